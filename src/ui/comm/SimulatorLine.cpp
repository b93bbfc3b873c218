/*
 * Forwards link events and host bytes to a controller simulator that is created on first need and
 * then kept. The selected equipment is remembered separately, so it can change before the
 * simulator exists.
 */
#include "ui/comm/SimulatorLine.h"

#include "comm/ControllerSimulator.h"
#include "model/ProgramDefinition.h"

SimulatorLine::SimulatorLine(Edition edition, DefinitionSource definition)
    : m_edition(edition), m_definition(std::move(definition))
{
}

SimulatorLine::~SimulatorLine() = default;

void SimulatorLine::PlugInto(int equipment)
{
    // A number out of range is ignored and the cable stays where it was.
    if (equipment < 0 || equipment >= ControllerSimulator::kEquipmentCount) {
        return;
    }
    m_equipment = equipment;
    if (m_simulator) {
        m_simulator->PlugInto(equipment);
    }
}

ControllerSimulator& SimulatorLine::Simulator()
{
    if (!m_simulator) {
        const ProgramDefinition* definition = m_definition ? m_definition() : nullptr;
        m_simulator = definition && definition->IsLoaded()
                          ? std::make_unique<ControllerSimulator>(m_edition, *definition)
                          : std::make_unique<ControllerSimulator>(m_edition);
        // Applies a selection made before the simulator existed.
        m_simulator->PlugInto(m_equipment);
    }
    return *m_simulator;
}

void SimulatorLine::OnHostBytes(const uint8_t* bytes, size_t length, const Reply& reply)
{
    Simulator().OnHostBytes(bytes, length, reply);
}

void SimulatorLine::OnLinkOpened()
{
    Simulator().OnLinkOpened();
}

void SimulatorLine::OnLinkClosed()
{
    // Closing does not create a simulator just to tell it that the link has closed.
    if (m_simulator) {
        m_simulator->OnLinkClosed();
    }
}
