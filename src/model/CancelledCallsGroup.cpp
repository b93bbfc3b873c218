/*
 * Holds two flags, both off by default, whose creation order must match kUp and kDown.
 */
#include "model/CancelledCallsGroup.h"

#include "model/ConfigBool.h"

CancelledCallsGroup::CancelledCallsGroup() : ConfigGroup("Llamadas eliminadas")
{
    Add<ConfigBool>("Ascendente", false);
    Add<ConfigBool>("Descendente", false);
}

std::unique_ptr<ConfigItem> CancelledCallsGroup::Clone() const
{
    return std::unique_ptr<ConfigItem>(new CancelledCallsGroup(*this));
}
