#include "sheet/SheetLists.h"

#include "model/CarControllerConfig.h"
#include "model/CoordinatorConfig.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

namespace {

constexpr int kCoordinatorLayoutCount = 4;
constexpr int kCarLayoutCount = 7;
// The names of the two terminal layouts of edition MDX.
constexpr int kMdxLayoutText = 61446;
constexpr int kMdxLayoutCount = 2;
// "%d bit de dirección y %d de habilitación"
constexpr int kAuxOutputModelText = 280;

} // namespace

std::vector<SheetListItem> NumberedTextItems(int firstText, int count)
{
    std::vector<SheetListItem> items;
    for (int index = 0; index < count; ++index) {
        items.push_back({StrPrintf("%d - %s", index, LoadText(firstText + index).c_str()), index});
    }
    return items;
}

std::vector<SheetListItem> CoordinatorTerminalLayoutItems()
{
    return NumberedTextItems(CoordinatorConfig::kTerminalLayoutNameText, kCoordinatorLayoutCount);
}

std::vector<SheetListItem> CarTerminalLayoutItems(Edition edition)
{
    if (edition == Edition::MDX) {
        return NumberedTextItems(kMdxLayoutText, kMdxLayoutCount);
    }
    return NumberedTextItems(CarControllerConfig::kTerminalLayoutNameText, kCarLayoutCount);
}

std::vector<SheetListItem> AuxOutputModelItems(int stopCount)
{
    // Address bits and enable bits of the two models: more stops need more enable lines.
    struct Model
    {
        int addressBits;
        int enableBits;
    };
    Model models[2] = {{4, 1}, {5, 1}};
    if (stopCount > 32) {
        models[0] = {4, 3};
        models[1] = {5, 2};
    } else if (stopCount > 16) {
        models[0] = {4, 2};
    }
    std::vector<SheetListItem> items;
    for (int index = 0; index < 2; ++index) {
        items.push_back(
            {TextPrintf(kAuxOutputModelText, models[index].addressBits, models[index].enableBits), index});
    }
    return items;
}
