/*
 * Holds three flags, all off by default, under a caller-supplied name; their creation order must
 * match the header's indices.
 */
#include "model/CarCancelledCallsGroup.h"

#include "model/ConfigBool.h"

CarCancelledCallsGroup::CarCancelledCallsGroup(std::string name) : ConfigGroup(std::move(name))
{
    Add<ConfigBool>("Ascendente", false);
    Add<ConfigBool>("Descendente", false);
    Add<ConfigBool>("De cabina", false);
}

std::unique_ptr<ConfigItem> CarCancelledCallsGroup::Clone() const
{
    return std::unique_ptr<ConfigItem>(new CarCancelledCallsGroup(*this));
}
