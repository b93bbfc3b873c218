/*
 * Composes a serial connector from simpler figures, entirely during construction. The constructor
 * stores the port and then takes one of two paths: RS485 gets fixed rectangles and wire circles,
 * while the other ports share one routine that picks the texts first and derives the block's
 * height from their number. Both paths measure from the given corner and append children to this
 * group, which no method here alters afterwards.
 */
#include "labels/CBloqueComunicacion.h"

#include "labels/CBloqueBornes.h"
#include "labels/CBornera.h"
#include "labels/CCirculo.h"
#include "labels/CRectangulo.h"
#include "labels/CTexto.h"
#include "labels/LabelStyle.h"
#include "labels/LabelTexts.h"
#include "support/StringTable.h"

#include <string>
#include <vector>

namespace {

constexpr int kCaptionHeight = 24;
constexpr int kWireRadius = 10;
// Terminal kinds: the caption line, then the block with the names on its right.
constexpr int kCaptionLine = 26;
constexpr int kBlockWidth = 25;
constexpr int kFirstScrew = 21;
constexpr int kNamesGap = 8;
constexpr int kConnectorName = 90;

} // namespace

// The port is stored before the body runs because BuildTerminals takes no port argument and reads
// the member.
CBloqueComunicacion::CBloqueComunicacion(LabelPoint position, Port port) : m_port(port)
{
    if (port == Port::Rs485) {
        BuildPlug(position);
    } else {
        BuildTerminals(position);
    }
}

std::unique_ptr<CFigura> CBloqueComunicacion::Clone() const
{
    // The copy constructor is protected, so std::make_unique could not call it; a new expression
    // inside a member can.
    return std::unique_ptr<CFigura>(new CBloqueComunicacion(*this));
}

void CBloqueComunicacion::BuildPlug(LabelPoint p)
{
    const auto at = [&](int left, int top, int right, int bottom) {
        return LabelRect{p.x + left, p.y + top, p.x + right, p.y + bottom};
    };
    // The plug seen from the front: two side posts, the body and the base plate.
    Emplace<CRectangulo>(at(0, 105, 20, 135));
    Emplace<CRectangulo>(at(30, 95, 100, 135));
    Emplace<CRectangulo>(at(110, 105, 130, 135));
    Emplace<CRectangulo>(at(0, 125, 130, 135));
    CTexto* caption = Emplace<CTexto>(at(0, 60, 130, 84), LoadText(LabelText::kRs485),
                                      TextLayout::Centre | TextLayout::VCentre | TextLayout::SingleLine);
    caption->SetFont(LabelStyle::Font(kCaptionHeight));
    CTexto* name = Emplace<CTexto>(at(30, 97, 100, 125), LoadText(LabelText::kCb1),
                                   TextLayout::Centre | TextLayout::VCentre | TextLayout::SingleLine);
    name->SetFont(LabelStyle::Font(CBornera::kNameHeight));
    // The two wires, each with its name on a line above it.
    const int wireX[] = {35, 95};
    const int wireText[] = {LabelText::kTx, LabelText::kRx};
    for (int i = 0; i < 2; ++i) {
        Emplace<CCirculo>(p.x + wireX[i], p.y + 40, kWireRadius);
        // Each name box reaches 25 units either side of its wire: 10 to 60 for TX and 70 to 120
        // for RX, so the two do not meet.
        CTexto* wire = Emplace<CTexto>(at(wireX[i] - 25, 0, wireX[i] + 25, 28), LoadText(wireText[i]),
                                       TextLayout::Centre | TextLayout::Bottom | TextLayout::SingleLine);
        wire->SetFont(LabelStyle::Font(CBornera::kNameHeight));
    }
}

void CBloqueComunicacion::BuildTerminals(LabelPoint p)
{
    // The TTL caption is set up front and kept by the default case; connector stays 0 for a port
    // that has no connector name to draw.
    int caption = LabelText::kTtl;
    int connector = 0;
    std::vector<int> wires;
    switch (m_port) {
    case Port::Rs232:
        caption = LabelText::kRs232;
        connector = LabelText::kCc1;
        wires = {LabelText::kRx, LabelText::kTx};
        break;
    case Port::Rs422:
        caption = LabelText::kRs422;
        wires = {LabelText::kCaa1, LabelText::kCaa2, LabelText::kCaac};
        break;
    default:
        wires = {LabelText::kTxo, LabelText::kRxo};
        break;
    }
    std::vector<std::string> names;
    for (int id : wires) {
        names.push_back(LoadText(id));
    }
    const int count = static_cast<int>(names.size());
    const int blockTop = p.y + kCaptionLine;
    // This leaves 21 units beyond both the first and the last screw, provided CBornera::kPitch
    // equals the default pitch of CBloqueBornes (22), since no pitch is passed to the block below.
    // Two wires then give 42 + 22 = 64 units, three give 86.
    const int blockBottom = blockTop + 2 * kFirstScrew + CBornera::kPitch * (count - 1);

    CTexto* title = Emplace<CTexto>(LabelRect{p.x, p.y, p.x + 130, p.y + kCaptionHeight}, LoadText(caption),
                                    TextLayout::Left | TextLayout::Bottom | TextLayout::SingleLine);
    title->SetFont(LabelStyle::BoldFont(kCaptionHeight));
    Emplace<CBloqueBornes>(LabelRect{p.x, blockTop, p.x + kBlockWidth, blockBottom}, count,
                           CBloqueBornes::Direction::Down, kFirstScrew);
    // Name i's box is centred on screw i.
    const int namesTop = blockTop + kFirstScrew - CBornera::kNameHeight / 2;
    Emplace<CBornera>(LabelPoint{p.x + kBlockWidth + kNamesGap, namesTop}, names, 1);
    if (connector != 0) {
        // The connector's own name stands right of the wires' names, level with the block.
        CTexto* name = Emplace<CTexto>(
            LabelRect{p.x + kConnectorName, blockTop, p.x + kConnectorName + 50, blockBottom},
            LoadText(connector), TextLayout::Left | TextLayout::VCentre | TextLayout::SingleLine);
        name->SetFont(LabelStyle::Font(CBornera::kNameHeight));
    }
}
