/*
 * Builds the car controller's label once for a given edition, program definition, car and model,
 * then rewrites its changeable parts from a job. The constructor adds the blocks in drawing order
 * and records the child index of each block needed later; the accessors turn those indices back
 * into typed references. Refresh reads the car's configuration and passes texts and visibilities
 * to the blocks. It adds and removes no shapes, so the recorded indices hold for the label's life.
 */
#include "labels/CEtiquetaCabina.h"

#include "labels/CBloqueBornes.h"
#include "labels/CBloqueComunicacion.h"
#include "labels/CBloqueExpansion.h"
#include "labels/CBloqueSalidas.h"
#include "labels/CBloqueTitulo.h"
#include "labels/CBornera.h"
#include "labels/CBorneraLlamadas.h"
#include "labels/CFilaRele.h"
#include "labels/CMarcaDisplay.h"
#include "labels/CMarcaEncoder.h"
#include "labels/CTexto.h"
#include "labels/LabelLayout.h"
#include "labels/LabelStyle.h"
#include "labels/LabelTexts.h"
#include "model/AdvancedGroup.h"
#include "model/CarControllerConfig.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/JobConfig.h"
#include "model/JobLimits.h"
#include "model/OutputsGroup.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

#include <stdexcept>
#include <string>

namespace {

// Input strips: the names stand above their terminal block, whose corner lies 9 units left of and 10
// units below the strip's start.
constexpr int kInputBlockLeft = 9;
constexpr int kInputBlockTop = 10;
constexpr int kInputBlockLength = 196;
constexpr int kInputBlockDepth = 25;
constexpr int kInputBottom = 50; // the strips' line, above the label's bottom edge
constexpr int kLargeInputX = 19;
// Blocks are 196 long, so this step leaves 16 units between neighbours.
constexpr int kLargeInputStep = 212;
// The small label staggers them up and to the right.
constexpr int kSmallInputStepX = 71;
constexpr int kSmallInputStepY = 108;

constexpr LabelRect kLargeJobLine = {345, 220, 695, 254};
constexpr LabelRect kSmallJobLine = {200, 305, 550, 339};
constexpr LabelRect kSmallModelLine = {235, 340, 455, 365};
constexpr int kLargeModelLineLeft = 270;
constexpr int kLargeModelLineRightGap = 160;
constexpr int kLargeModelLineTop = 255;
constexpr int kLargeModelLineBottom = 285;
constexpr int kModelLineHeight = 20;

constexpr int kTitleLineHeight = 30;

// Children of the input block: the four strips, then their terminal blocks.
constexpr int kInputStrips = 4;

// Children of the relay group: the rows, then the contact strip.
constexpr size_t kContactStrip = 10;

// Supervision port values that show the expansion board's connectors.
constexpr int kSupervisionRs232 = 1;
constexpr int kSupervisionRs422 = 2;

// Reads one number from an array held as a group within a group. The caller must name a child that
// is itself a group and an element that is a ConfigInt.
int ArrayIntAt(const ConfigGroup& group, int arrayIndex, int element)
{
    return group.ChildRef<ConfigGroup>(arrayIndex).ChildRef<ConfigInt>(element).Value();
}

} // namespace

// The label keeps a pointer to the definition, not a copy, so the definition must outlive the
// label and its clones. The model settles both the overall dimensions and m_size, which selects
// the positions used throughout.
CEtiquetaCabina::CEtiquetaCabina(Edition edition, const ProgramDefinition& definition, int car, int model)
    : CEtiqueta(IsLaterModel(model) ? kSmallWidth : kLargeWidth,
                IsLaterModel(model) ? kSmallHeight : kLargeHeight),
      m_edition(edition), m_definition(&definition), m_car(car), m_model(model), m_size(CarLabelSize(model))
{
    // Cars are numbered from 1. The number is checked here because Refresh later uses it to select
    // the controller.
    if (car < 1 || car > kMaxCars) {
        throw std::invalid_argument("car label for car " + std::to_string(car));
    }
    const bool large = m_size == LabelSize::Large;
    // The qualified calls bypass virtual dispatch, so the layout uses the dimensions handed to the
    // base constructor.
    const int width = CEtiqueta::GetWidth();
    const int height = CEtiqueta::GetHeight();
    SetFont(LabelStyle::Font(LabelLayout::kRootFontHeight));

    // 2: the base-board relays and the names of their contacts.
    m_relays = GetCount();
    CGrupo* relays = Emplace<CGrupo>();
    const int relayTop = large ? LabelLayout::kLargeRelayTop : LabelLayout::kSmallRelayTop;
    const int relayStep = large ? LabelLayout::kLargeRelayStep : LabelLayout::kSmallRelayStep;
    // Relay numbers start at 1 while child indices start at 0. The rows must fill children 0 to 9
    // exactly, because ContactStrip looks for the strip at child 10.
    for (int i = 0; i < kRelayCount; ++i) {
        relays->Emplace<CFilaRele>(LabelLayout::kRelayX, relayTop + relayStep * i, i + 1, model);
    }
    relays->Emplace<CBornera>(large ? LabelLayout::kLargeContactStrip : LabelLayout::kSmallContactStrip,
                              LabelLayout::ContactNames(m_size), 1);

    // 3: the input block.
    m_inputs = GetCount();
    CGrupo* inputs = Emplace<CGrupo>();
    // These names only fill the strips until the first Refresh, which overwrites every terminal.
    // They also fix the number of terminals, as Refresh changes texts but appends none.
    const InputStripNames builtIn = BuiltInInputStripNames();
    LabelPoint starts[kInputStrips];
    for (int k = 0; k < kInputStrips; ++k) {
        // Large strips start at x = 19, 231, 443 and 655 on one line. Small ones start at 19, 90,
        // 161 and 232, each 108 units higher than the one before.
        starts[k] = large ? LabelPoint{kLargeInputX + kLargeInputStep * k, height - kInputBottom}
                          : LabelPoint{kLargeInputX + kSmallInputStepX * k,
                                       height - kInputBottom - kSmallInputStepY * k};
        inputs->Emplace<CBornera>(starts[k], std::vector<std::string>(builtIn[k].begin(), builtIn[k].end()),
                                  3);
    }
    // The blocks have their own loop so that the strips stay children 0 to 3, where InputStrip
    // expects them. The first block runs from x = 10 to 206, and on a large label it lies between
    // 40 and 15 units above the bottom edge.
    for (const LabelPoint& start : starts) {
        const int left = start.x - kInputBlockLeft;
        const int top = start.y + kInputBlockTop;
        inputs->Emplace<CBloqueBornes>(LabelRect{left, top, left + kInputBlockLength, top + kInputBlockDepth},
                                       kInputStripTerminals, CBloqueBornes::Direction::Right);
    }

    // 4: the call terminal strips along the right edge.
    m_callStrips = GetCount();
    Emplace<CBorneraLlamadas>(width, m_size, CallStripHost::CarLabel);

    // 5: the output block.
    m_outputs = GetCount();
    Emplace<CBloqueSalidas>(m_size);

    // 6: the encoder (large label only).
    if (large) {
        // The index is set only when the mark exists. Without it, each later child sits one place
        // earlier, which is why positions are taken from GetCount rather than written as
        // constants.
        m_encoder = GetCount();
        Emplace<CMarcaEncoder>();
    }

    // 7: the TTL port.
    Emplace<CBloqueComunicacion>(large ? LabelLayout::kLargeTtl : LabelLayout::kSmallTtl,
                                 CBloqueComunicacion::Port::Ttl);

    // 8: the title.
    m_title = GetCount();
    const std::vector<std::string> titleLines = {LoadText(LabelText::kCarTitle1),
                                                 LoadText(LabelText::kCarTitle2)};
    if (large) {
        // With line height 30 the tops are 383 and 421, then 497 and 535 for the logo, with the
        // line at 459 left free.
        Emplace<CBloqueTitulo>(255, 383, 425, titleLines, kTitleLineHeight);
    } else {
        Emplace<CBloqueTitulo>(135, 423, 310, titleLines, kTitleLineHeight);
    }

    // 9: the expansion board.
    m_expansion = GetCount();
    Emplace<CBloqueExpansion>(large ? CBloqueExpansion::Kind::CarLarge : CBloqueExpansion::Kind::CarSmall,
                              model);

    // 10: the job line.
    m_jobLine = GetCount();
    // The line stays empty until Refresh writes the job's text.
    CTexto* jobLine = Emplace<CTexto>(large ? kLargeJobLine : kSmallJobLine, "", LabelLayout::kJobLineLayout);
    jobLine->SetFont(LabelStyle::Font(LabelLayout::kJobLineHeight));

    // 11: the model line.
    m_modelLine = GetCount();
    const LabelRect modelBox = large ? LabelRect{kLargeModelLineLeft, kLargeModelLineTop,
                                                 width - kLargeModelLineRightGap, kLargeModelLineBottom}
                                     : kSmallModelLine;
    // This text depends only on edition, model and size, all fixed for the label, so Refresh does
    // not touch it.
    CTexto* modelLine =
        Emplace<CTexto>(modelBox, CarModelLine(edition, model, large), LabelLayout::kJobLineLayout);
    modelLine->SetFont(LabelStyle::Font(kModelLineHeight));

    // 12: the display of model 2.
    if (model == 2) {
        // This optional child comes last, so its presence shifts no other index.
        m_display = GetCount();
        Emplace<CMarcaDisplay>(width, height);
    }
}

std::unique_ptr<CFigura> CEtiquetaCabina::Clone() const
{
    return std::unique_ptr<CFigura>(new CEtiquetaCabina(*this));
}

CFilaRele& CEtiquetaCabina::RelayRow(int i) const
{
    // Neither the index nor the types are checked. The casts are right only because the
    // constructor put a group at m_relays with relay rows at its front; i must be 0 to kRelayCount
    // - 1.
    return static_cast<CFilaRele&>(static_cast<CGrupo&>(GetChild(m_relays)).GetChild(static_cast<size_t>(i)));
}

CBornera& CEtiquetaCabina::ContactStrip() const
{
    return static_cast<CBornera&>(static_cast<CGrupo&>(GetChild(m_relays)).GetChild(kContactStrip));
}

CBornera& CEtiquetaCabina::InputStrip(int strip) const
{
    return static_cast<CBornera&>(
        static_cast<CGrupo&>(GetChild(m_inputs)).GetChild(static_cast<size_t>(strip)));
}

CBorneraLlamadas& CEtiquetaCabina::CallStrips() const
{
    return static_cast<CBorneraLlamadas&>(GetChild(m_callStrips));
}

CBloqueSalidas& CEtiquetaCabina::Outputs() const
{
    return static_cast<CBloqueSalidas&>(GetChild(m_outputs));
}

CBloqueTitulo& CEtiquetaCabina::Title() const
{
    return static_cast<CBloqueTitulo&>(GetChild(m_title));
}

CBloqueExpansion& CEtiquetaCabina::Expansion() const
{
    return static_cast<CBloqueExpansion&>(GetChild(m_expansion));
}

CFigura* CEtiquetaCabina::EncoderMark() const
{
    // Null means that this label was built without an encoder mark, as on the small size, so
    // callers must test the result.
    return m_encoder == kNone ? nullptr : &GetChild(m_encoder);
}

CFigura* CEtiquetaCabina::DisplayMark() const
{
    // Null for every model other than 2.
    return m_display == kNone ? nullptr : &GetChild(m_display);
}

std::string CEtiquetaCabina::GetJobLine() const
{
    return static_cast<const CTexto&>(GetChild(m_jobLine)).GetText();
}

std::string CEtiquetaCabina::GetModelLine() const
{
    return static_cast<const CTexto&>(GetChild(m_modelLine)).GetText();
}

LabelRect CEtiquetaCabina::GetJobLineRect() const
{
    return GetChild(m_jobLine).GetRect();
}

LabelRect CEtiquetaCabina::GetModelLineRect() const
{
    return GetChild(m_modelLine).GetRect();
}

// Brings everything that depends on the job up to date. Each value is read afresh and no reference
// into the job is kept, so a later change to the job shows only after another call.
bool CEtiquetaCabina::Refresh(const JobConfig& job)
{
    const bool large = m_size == LabelSize::Large;
    const CarControllerConfig& controller = job.CarController(m_car);
    const OutputsGroup& outputs = controller.Outputs();
    CBloqueExpansion& expansion = Expansion();

    // Title, job line, car name.
    const std::array<std::string, 2> logo = LabelLogoLines(job);
    // The title text serves as the format, and the car's name fills it in. The temporary name
    // lives until the end of the statement, so the pointer from c_str() stays valid during the
    // call.
    const std::string carLine =
        TextPrintf(LabelText::kCarTitle2, LabelCarName(job, controller.CarNumber().Value()).c_str());
    Title().SetLogoLines(logo[0], logo[1]);
    Title().SetLine(1, carLine);
    static_cast<CTexto&>(GetChild(m_jobLine)).SetText(LabelJobLine(job));

    // This switches the board as a whole. The steps below update its parts even when it is hidden.
    expansion.SetVisible(controller.ExpansionBoard().Value());

    // Relay functions.
    for (int i = 0; i < kRelayCount; ++i) {
        // The stored number is turned into a mnemonic through the definition given at
        // construction, which is why the job must belong to the same definition.
        RelayRow(i).SetFunctionText(
            RelayMnemonic(*m_definition, ArrayIntAt(outputs, OutputsGroup::kBaseBoardRelays, i)));
    }
    for (int i = 0; i < CBloqueExpansion::kRelayCount; ++i) {
        // Function texts are written on the large label only; the small one hides these rows
        // further down.
        if (CFilaRele* row = expansion.RelayRow(i); row != nullptr && large) {
            row->SetFunctionText(
                RelayMnemonic(*m_definition, ArrayIntAt(outputs, OutputsGroup::kExpansionBoardRelays, i)));
        }
    }

    Outputs().SetIndicator(CarPositionIndicatorTexts(job, m_car, *m_definition));

    // Input strips.
    const InputStripNames names = CarInputStripNames(job, m_car, m_edition, *m_definition, large);
    // Every terminal is written each time, so no name from an earlier job remains.
    for (int k = 0; k < kInputStrips; ++k) {
        for (int i = 0; i < kInputStripTerminals; ++i) {
            InputStrip(k).SetTerminalText(i, names[k][i]);
        }
    }

    // The expansion board's supervision port and, on the large label, its title.
    const int port = controller.Advanced().ChildRef<ConfigInt>(AdvancedGroup::kSupervisionPort).Value();
    // The two connectors exclude each other: port 1 shows RS-232, port 2 shows RS-422 and any
    // other value hides both. On the small label RS-232 stays hidden whatever the port, so only
    // RS-422 follows the setting.
    expansion.Rs422()->SetVisible(port == kSupervisionRs422);
    if (large) {
        expansion.Rs232()->SetVisible(port == kSupervisionRs232);
        expansion.Title().SetLogoLines(logo[0], logo[1]);
        expansion.Title().SetLine(1, carLine);
    } else {
        expansion.Rs232()->SetVisible(false);
        expansion.Title().SetVisible(false);
        // The small label shows only part of the expansion board. Its title, relay rows and
        // contact legend are hidden at each Refresh, so no texts are prepared for them.
        for (int i = 0; i < CBloqueExpansion::kRelayCount; ++i) {
            expansion.RelayRow(i)->SetVisible(false);
        }
        expansion.ContactLegend()->SetVisible(false);
    }

    // The call strips of both boards.
    const int layout = controller.TerminalLayout().Value();
    // Both sets of strips get the same stops and terminal layout, but each plans with its own host
    // and so may show different stops. If there is no plan for one of them, that one keeps its
    // previous contents while the other is still updated.
    CallStrips().Refresh(m_edition, job.General(), layout);
    expansion.CallStrips().Refresh(m_edition, job.General(), layout);
    return true;
}
