#pragma once

#include "comm/DeviceEndpoint.h"
#include "support/Edition.h"

#include <functional>
#include <memory>

class ControllerSimulator;
class ProgramDefinition;

/// The built-in controller simulator as the desktop's "Simulador" medium: one installation of the
/// running edition for the whole run, so its controllers keep what was sent to them whichever port is
/// in use meanwhile. Its cable is on the equipment the technician selected (PlugInto follows the
/// equipment selector). The simulator is made at its first use, with the factory images of the program
/// definition the source gives then (filler images without one).
class SimulatorLine : public DeviceEndpoint
{
public:
    using DefinitionSource = std::function<const ProgramDefinition*()>;

    SimulatorLine(Edition edition, DefinitionSource definition);
    ~SimulatorLine() override;

    /// Moves the cable to equipment 0 to 6 (kept for a simulator not made yet).
    void PlugInto(int equipment);
    int PluggedInto() const { return m_equipment; }
    /// The simulator, made now when it was not.
    ControllerSimulator& Simulator();

    void OnHostBytes(const uint8_t* bytes, size_t length, const Reply& reply) override;
    void OnLinkOpened() override;
    void OnLinkClosed() override;

private:
    Edition m_edition;
    DefinitionSource m_definition;
    int m_equipment = 1;
    std::unique_ptr<ControllerSimulator> m_simulator;
};
