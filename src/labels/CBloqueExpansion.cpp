/*
 * Assembles the expansion board figure in one constructor, then hands out its parts through typed
 * accessors. The kind decides the area, the offsets and which children exist, so a part's place in
 * the group differs between labels; the constructor therefore records each index the accessors
 * need just before adding the child. The accessors cast the child at that index without a check,
 * so the recorded index and the type added must stay in step. Parts that a kind lacks keep the
 * index kNone.
 */
#include "labels/CBloqueExpansion.h"

#include "labels/CBloqueBus.h"
#include "labels/CBloqueComunicacion.h"
#include "labels/CBloqueTitulo.h"
#include "labels/CBornera.h"
#include "labels/CBorneraLlamadas.h"
#include "labels/CFilaRele.h"
#include "labels/CMarcaEncoder.h"
#include "labels/CRectangulo.h"
#include "labels/LabelLayout.h"
#include "labels/LabelTexts.h"
#include "support/StringTable.h"

#include <string>
#include <vector>

namespace {

constexpr LabelRect kLargeArea = {178, 119, 739, 1389};
constexpr LabelRect kSmallArea = {520, 0, 695, 1275};

// Offsets from the block's corner.
constexpr LabelPoint kBus = {10, 10};
constexpr LabelPoint kEncoder = {60, 160};
constexpr LabelRect kEncoderText = {38, 180, 81, 205};
constexpr LabelPoint kTitle = {170, 298};
constexpr int kTitleWidth = 340;
constexpr int kTitleLineHeight = 34;
// Large car label: the connectors along the top, the relays down the left side.
constexpr LabelPoint kLargeRs232 = {152, 5};
constexpr LabelPoint kLargeRs422 = {312, 5};
constexpr LabelPoint kLargeRelays = {10, 521};
constexpr int kLargeRelayStep = 92;
// Small car label: a narrow column left of the call strips.
constexpr LabelPoint kSmallRs232 = {6, 380};
constexpr LabelPoint kSmallRs422 = {6, 520};
constexpr LabelPoint kSmallRelays = {6, 640};
constexpr int kSmallRelayStep = 78;
constexpr int kBusNames = 33;
constexpr int kSmallBusNames = 30;
// The first expansion relay follows the ten of the base board.
constexpr int kFirstRelayNumber = 11;
constexpr int kLegendX = 180;
constexpr int kLegendTop = 11;

constexpr const char* kSmallTitle = "HLD73QC";

} // namespace

CBloqueExpansion::CBloqueExpansion(Kind kind, int model)
    : m_kind(kind), m_area(kind == Kind::CarSmall ? kSmallArea : kLargeArea)
{
    const LabelPoint c{m_area.left, m_area.top};
    const bool small = kind == Kind::CarSmall;
    const bool car = kind != Kind::External;

    Emplace<CRectangulo>(m_area);
    // GetCount before Emplace is the index the next child will receive: the outline already holds
    // 0, so the strips get 1. Adding another figure between such a pair of lines would make the
    // index point at the wrong child.
    m_callStrips = GetCount();
    Emplace<CBorneraLlamadas>(m_area.right, small ? LabelSize::Small : LabelSize::Large,
                              car ? CallStripHost::CarExpansion : CallStripHost::ExternalExpansion);
    int legendY = 0;
    if (car) {
        const LabelPoint rs232 = small ? kSmallRs232 : kLargeRs232;
        const LabelPoint rs422 = small ? kSmallRs422 : kLargeRs422;
        m_rs232 = GetCount();
        Emplace<CBloqueComunicacion>(LabelPoint{c.x + rs232.x, c.y + rs232.y},
                                     CBloqueComunicacion::Port::Rs232);
        m_rs422 = GetCount();
        Emplace<CBloqueComunicacion>(LabelPoint{c.x + rs422.x, c.y + rs422.y},
                                     CBloqueComunicacion::Port::Rs422);
        const LabelPoint relays = small ? kSmallRelays : kLargeRelays;
        const int step = small ? kSmallRelayStep : kLargeRelayStep;
        m_firstRelay = GetCount();
        for (int i = 0; i < kRelayCount; ++i) {
            // The last pass leaves the top of the eighth row here for the legend: 119 + 521 + 92 *
            // 7 = 1284 on the large label, 0 + 640 + 78 * 7 = 1186 on the small one.
            legendY = c.y + relays.y + step * i;
            Emplace<CFilaRele>(c.x + relays.x, legendY, kFirstRelayNumber + i, model,
                               CFilaRele::kExpansionContacts);
        }
    }

    m_bus = GetCount();
    Emplace<CBloqueBus>(LabelPoint{c.x + kBus.x, c.y + kBus.y}, LabelLayout::CarBusNames(3),
                        small ? kSmallBusNames : kBusNames);

    if (!small) {
        Emplace<CMarcaEncoder>(LabelPoint{c.x + kEncoder.x, c.y + kEncoder.y}, kEncoderText.Offset(c.x, c.y));
    }

    std::vector<std::string> titleLines;
    if (kind == Kind::External) {
        titleLines = {LoadText(LabelText::kExternalTitle1), LoadText(LabelText::kExternalTitle2),
                      LoadText(LabelText::kExternalTitle3)};
    } else if (small) {
        titleLines = {std::string(), kSmallTitle};
    } else {
        titleLines = {LoadText(LabelText::kCarTitle1), LoadText(LabelText::kCarTitle2)};
    }
    // The title's index varies by kind: 14 on the large car label, 13 on the small one, which has
    // no encoder mark, and 4 on the external label, which has the mark but no connectors or
    // relays.
    m_title = GetCount();
    Emplace<CBloqueTitulo>(c.x + kTitle.x, c.y + kTitle.y, kTitleWidth, titleLines, kTitleLineHeight);

    if (car) {
        // Which screw of an expansion relay is which, beside the last row.
        m_legend = GetCount();
        CGrupo* legend = Emplace<CGrupo>();
        legend->Emplace<CBornera>(
            LabelPoint{c.x + (small ? kSmallRelays.x : kLargeRelays.x) + kLegendX - 10, legendY + kLegendTop},
            std::vector<std::string>{LoadText(LabelText::kContactNC), LoadText(LabelText::kContactNA)}, 1);
    }

    // These parts are built and then hidden, so their accessors return a child on this label too.
    // A small label is also a car label, so none of the pointers used below is null.
    if (small) {
        // The small label's expansion board only ever shows its strips, its bus and its RS422 port.
        Rs232()->SetVisible(false);
        Title().SetVisible(false);
        ContactLegend()->SetVisible(false);
        for (int i = 0; i < kRelayCount; ++i) {
            RelayRow(i)->SetVisible(false);
        }
    }
}

std::unique_ptr<CFigura> CBloqueExpansion::Clone() const
{
    return std::unique_ptr<CFigura>(new CBloqueExpansion(*this));
}

CBorneraLlamadas& CBloqueExpansion::CallStrips() const
{
    return static_cast<CBorneraLlamadas&>(GetChild(m_callStrips));
}

CBloqueTitulo& CBloqueExpansion::Title() const
{
    return static_cast<CBloqueTitulo&>(GetChild(m_title));
}

CBloqueBus& CBloqueExpansion::Bus() const
{
    return static_cast<CBloqueBus&>(GetChild(m_bus));
}

CBloqueComunicacion* CBloqueExpansion::Rs232() const
{
    return static_cast<CBloqueComunicacion*>(ChildOrNull(m_rs232));
}

CBloqueComunicacion* CBloqueExpansion::Rs422() const
{
    return static_cast<CBloqueComunicacion*>(ChildOrNull(m_rs422));
}

CFilaRele* CBloqueExpansion::RelayRow(int i) const
{
    // Without the kNone test the sum below would wrap round: kNone + 1 is 0, which would return
    // the outline cast to a relay row. The range test runs on the signed value, before a negative
    // i could turn into a huge size_t. The rows were added one after another, so row 3 is the
    // child at m_firstRelay + 3.
    if (m_firstRelay == kNone || i < 0 || i >= kRelayCount) {
        return nullptr;
    }
    return static_cast<CFilaRele*>(&GetChild(m_firstRelay + static_cast<size_t>(i)));
}

CGrupo* CBloqueExpansion::ContactLegend() const
{
    return static_cast<CGrupo*>(ChildOrNull(m_legend));
}
