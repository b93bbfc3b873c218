/*
 * Supplies the shared contact and car-bus captions from the string table, in the order in which
 * the labels place them.
 */
#include "labels/LabelLayout.h"

#include "labels/LabelTexts.h"
#include "support/StringTable.h"

namespace LabelLayout {

std::vector<std::string> ContactNames(LabelSize size)
{
    if (size == LabelSize::Small) {
        return {LoadText(LabelText::kContactNA), LoadText(LabelText::kContactNC),
                LoadText(LabelText::kContactC)};
    }
    return {LoadText(LabelText::kContactC), LoadText(LabelText::kContactNC), LoadText(LabelText::kContactNA)};
}

std::vector<std::string> CarBusNames(int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        // The captions have consecutive numbers from 35944; a fifth would already be 35948, the
        // first segment caption.
        names.push_back(LoadText(LabelText::kCarBusFirst + i));
    }
    return names;
}

} // namespace LabelLayout
