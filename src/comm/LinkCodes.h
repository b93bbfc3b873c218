#pragma once

#include <cstdint>

/// The pair of link codes that addresses one kind of controller. Frames the configurator sends go from
/// the host code to the device code; frames it accepts come from the device code to the host code.
struct LinkCodes
{
    uint8_t host;   ///< the configurator's code
    uint8_t device; ///< the controller's code
};

/// The group coordinator.
inline constexpr LinkCodes kCoordinatorLink{'d', 'p'};
/// A car controller, whatever its car number.
inline constexpr LinkCodes kCarLink{'c', 'o'};

/// The codes of equipment `index`: 0 the coordinator, anything else a car controller.
constexpr LinkCodes LinkCodesFor(int index)
{
    return index == 0 ? kCoordinatorLink : kCarLink;
}
