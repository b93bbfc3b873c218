/*
 * Gives the later models the small label and every other model number the large one.
 */
#include "labels/LabelSize.h"

#include "support/Edition.h"

LabelSize CarLabelSize(int model)
{
    return IsLaterModel(model) ? LabelSize::Small : LabelSize::Large;
}
