#include "labels/CBloqueSalidas.h"

#include "labels/CBloqueBornes.h"
#include "labels/CBloqueBus.h"
#include "labels/CBornera.h"
#include "labels/CLinea.h"
#include "labels/CTexto.h"
#include "labels/LabelLayout.h"
#include "labels/LabelStyle.h"
#include "labels/LabelTexts.h"
#include "support/StringTable.h"

#include <string>
#include <vector>

namespace {

// The position of each part, for the large and the small label.
struct Placement
{
    LabelPoint units; // top-left corner of the "UNIDADES" caption
    LabelPoint tens;  // top-left corner of the "DECENAS" caption
};
constexpr Placement kLarge = {{200, 622}, {440, 622}};
constexpr Placement kSmall = {{188, 616}, {200, 128}};

constexpr int kCaptionHeight = 24;
constexpr int kBlockTop = 28; // below the caption's corner
constexpr int kBlockWidth = 25;
constexpr int kFirstScrew = 21;
constexpr int kNamesGap = 8;
constexpr int kRelayColumn = 60;    // relay texts, from the block's left edge
constexpr int kFunctionColumn = 95; // auxiliary functions, from the block's left edge
constexpr int kRelayTextLength = 110;

// Children, in order.
constexpr size_t kBus = 0;
constexpr size_t kUnitNames = 3; // after the bus, the units caption and block

// The seven-segment figure: a digit 48 wide and 96 high. Segments a to g as lines from its corner,
// and where each caption stands (G first, as the terminals run).
constexpr int kDigitWidth = 48;
constexpr int kDigitHalf = 48;
constexpr int kSegmentCaption = 17;

const Placement& PlacementOf(LabelSize size)
{
    return size == LabelSize::Small ? kSmall : kLarge;
}

std::vector<std::string> Texts(int first, int count)
{
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
        texts.push_back(LoadText(first + i));
    }
    return texts;
}

} // namespace

CBloqueSalidas::CBloqueSalidas(LabelSize size)
{
    const Placement& at = PlacementOf(size);
    const TextLayout captionLayout = TextLayout::Left | TextLayout::Bottom | TextLayout::SingleLine;

    Emplace<CBloqueBus>(LabelLayout::kBusCorner, LabelLayout::CarBusNames(4));

    // Units: caption, terminal block, names (the first terminal has none).
    const LabelPoint u = at.units;
    CTexto* unitsCaption = Emplace<CTexto>(LabelRect{u.x, u.y, u.x + 200, u.y + kCaptionHeight},
                                           LoadText(LabelText::kUnits), captionLayout);
    unitsCaption->SetFont(LabelStyle::BoldFont(kCaptionHeight));
    const int blockTop = u.y + kBlockTop;
    const int unitsBottom = blockTop + 2 * kFirstScrew + CBornera::kPitch * (kUnitTerminals - 1);
    Emplace<CBloqueBornes>(LabelRect{u.x, blockTop, u.x + kBlockWidth, unitsBottom}, kUnitTerminals,
                           CBloqueBornes::Direction::Down, kFirstScrew);
    std::vector<std::string> unitNames{std::string()};
    for (const std::string& segment : Texts(LabelText::kSegmentFirst, kUnitRelays)) {
        unitNames.push_back(segment);
    }
    const int namesTop = blockTop + kFirstScrew - CBornera::kNameHeight / 2;
    Emplace<CBornera>(LabelPoint{u.x + kBlockWidth + kNamesGap, namesTop}, unitNames, 1);

    // The relays the units terminals drive, level with terminals G to A.
    m_relays = GetCount();
    Emplace<CBornera>(LabelPoint{u.x + kRelayColumn, namesTop + CBornera::kPitch},
                      std::vector<std::string>(kUnitRelays), 1);

    // The seven-segment figure beside the terminals, each segment captioned with its terminal's letter.
    m_figure = GetCount();
    CGrupo* figure = Emplace<CGrupo>();
    {
        const int x = u.x + kRelayColumn + 40;
        const int y = blockTop + 30;
        const int w = kDigitWidth;
        const int h = kDigitHalf;
        figure->SetPen(LabelStyle::ThinPen());
        figure->SetFont(LabelStyle::Font(kSegmentCaption));
        // a (top), b (upper right), c (lower right), d (bottom), e (lower left), f (upper left), g (middle)
        const LabelPoint segments[7][2] = {
            {{x, y}, {x + w, y}},
            {{x + w, y}, {x + w, y + h}},
            {{x + w, y + h}, {x + w, y + 2 * h}},
            {{x, y + 2 * h}, {x + w, y + 2 * h}},
            {{x, y + h}, {x, y + 2 * h}},
            {{x, y}, {x, y + h}},
            {{x, y + h}, {x + w, y + h}},
        };
        for (const auto& segment : segments) {
            figure->Emplace<CLinea>(segment[0], segment[1]);
        }
        // Captions G, F, E, D, C, B, A at segments g, f, e, d, c, b, a.
        const int c = kSegmentCaption;
        const LabelRect captions[7] = {
            {x + 4, y + h - c - 2, x + w - 4, y + h - 2},                     // G: above the middle bar
            {x - c - 4, y + h / 2 - c / 2, x - 4, y + h / 2 + c / 2},         // F
            {x - c - 4, y + h + h / 2 - c / 2, x - 4, y + h + h / 2 + c / 2}, // E
            {x + 4, y + 2 * h + 2, x + w - 4, y + 2 * h + 2 + c},             // D
            {x + w + 4, y + h + h / 2 - c / 2, x + w + 4 + c, y + h + h / 2 + c / 2}, // C
            {x + w + 4, y + h / 2 - c / 2, x + w + 4 + c, y + h / 2 + c / 2},         // B
            {x + 4, y - c - 2, x + w - 4, y - 2},                                     // A
        };
        const std::vector<std::string> letters = Texts(LabelText::kSegmentFirst, kUnitRelays);
        for (int i = 0; i < kUnitRelays; ++i) {
            figure->Emplace<CTexto>(captions[i], letters[static_cast<size_t>(i)],
                                    TextLayout::Centre | TextLayout::VCentre | TextLayout::SingleLine);
        }
    }

    // Tens: caption, terminal block, the five names and the two auxiliary functions.
    const LabelPoint t = at.tens;
    CTexto* tensCaption = Emplace<CTexto>(LabelRect{t.x, t.y, t.x + 200, t.y + kCaptionHeight},
                                          LoadText(LabelText::kTens), captionLayout);
    tensCaption->SetFont(LabelStyle::BoldFont(kCaptionHeight));
    const std::vector<std::string> tensNames = {LoadText(LabelText::kAux3), LoadText(LabelText::kAux4), "24V",
                                                LoadText(LabelText::kZeroVolt), "AAA"};
    const int tensCount = static_cast<int>(tensNames.size());
    const int tensTop = t.y + kBlockTop;
    Emplace<CBloqueBornes>(LabelRect{t.x, tensTop, t.x + kBlockWidth,
                                     tensTop + 2 * kFirstScrew + CBornera::kPitch * (tensCount - 1)},
                           tensCount, CBloqueBornes::Direction::Down, kFirstScrew);
    m_tens = GetCount();
    const int tensNamesTop = tensTop + kFirstScrew - CBornera::kNameHeight / 2;
    Emplace<CBornera>(LabelPoint{t.x + kBlockWidth + kNamesGap, tensNamesTop}, tensNames, 1);
    const TextLayout functionLayout = TextLayout::Left | TextLayout::VCentre | TextLayout::SingleLine;
    m_aux3 = GetCount();
    CTexto* aux3 = Emplace<CTexto>(LabelRect{t.x + kFunctionColumn, tensNamesTop,
                                             t.x + kFunctionColumn + kRelayTextLength,
                                             tensNamesTop + CBornera::kNameHeight},
                                   "", functionLayout);
    aux3->SetFont(LabelStyle::Font(CBornera::kNameHeight));
    m_aux4 = GetCount();
    CTexto* aux4 = Emplace<CTexto>(LabelRect{t.x + kFunctionColumn, tensNamesTop + CBornera::kPitch,
                                             t.x + kFunctionColumn + kRelayTextLength,
                                             tensNamesTop + CBornera::kPitch + CBornera::kNameHeight},
                                   "", functionLayout);
    aux4->SetFont(LabelStyle::Font(CBornera::kNameHeight));
}

std::unique_ptr<CFigura> CBloqueSalidas::Clone() const
{
    return std::unique_ptr<CFigura>(new CBloqueSalidas(*this));
}

void CBloqueSalidas::SetIndicator(const PositionIndicatorTexts& texts)
{
    auto& relays = static_cast<CBornera&>(GetChild(m_relays));
    for (int i = 0; i < kUnitRelays; ++i) {
        relays.SetTerminalText(i,
                               texts.auxiliaryRelays ? texts.relays[static_cast<size_t>(i)] : std::string());
    }
    Figure().SetVisible(!texts.auxiliaryRelays);
    static_cast<CTexto&>(GetChild(m_aux3)).SetText(texts.aux3);
    static_cast<CTexto&>(GetChild(m_aux4)).SetText(texts.aux4);
}

std::string CBloqueSalidas::GetBusName(int index) const
{
    return static_cast<const CBloqueBus&>(GetChild(kBus)).GetName(index);
}

std::string CBloqueSalidas::GetUnitTerminal(int index) const
{
    return static_cast<const CBornera&>(GetChild(kUnitNames)).GetTerminalText(index);
}

std::string CBloqueSalidas::GetUnitRelay(int index) const
{
    return static_cast<const CBornera&>(GetChild(m_relays)).GetTerminalText(index);
}

CGrupo& CBloqueSalidas::Figure() const
{
    return static_cast<CGrupo&>(GetChild(m_figure));
}

std::string CBloqueSalidas::GetAux3Function() const
{
    return static_cast<const CTexto&>(GetChild(m_aux3)).GetText();
}

std::string CBloqueSalidas::GetAux4Function() const
{
    return static_cast<const CTexto&>(GetChild(m_aux4)).GetText();
}

std::string CBloqueSalidas::GetTensTerminal(int index) const
{
    return static_cast<const CBornera&>(GetChild(m_tens)).GetTerminalText(index);
}
