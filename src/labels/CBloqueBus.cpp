#include "labels/CBloqueBus.h"

#include "labels/CBloqueBornes.h"
#include "labels/CBornera.h"

namespace {

constexpr int kFirstScrew = 21;
// A name's box starts this far below the corner, so that it stands level with its screw.
constexpr int kNamesTop = 12;

// Children, in order.
constexpr size_t kNames = 1;

} // namespace

CBloqueBus::CBloqueBus(LabelPoint corner, const std::vector<std::string>& names, int nameOffset)
{
    const int count = static_cast<int>(names.size());
    const int height = 2 * kFirstScrew + CBornera::kPitch * (count - 1);
    Emplace<CBloqueBornes>(LabelRect{corner.x, corner.y, corner.x + kBlockWidth, corner.y + height}, count,
                           CBloqueBornes::Direction::Down, kFirstScrew);
    Emplace<CBornera>(LabelPoint{corner.x + nameOffset, corner.y + kNamesTop}, names, 1);
}

std::unique_ptr<CFigura> CBloqueBus::Clone() const
{
    return std::unique_ptr<CFigura>(new CBloqueBus(*this));
}

std::string CBloqueBus::GetName(int index) const
{
    return static_cast<const CBornera&>(GetChild(kNames)).GetTerminalText(index);
}
