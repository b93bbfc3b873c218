#pragma once

#include "comm/LoopbackPort.h"

#include <memory>

class SimulatorLine;

/// The port of the "Simulador" medium: the in-process line to the built-in controller simulator. Like
/// a cable it is always there to send on. The simulator is shared, so it outlives a port that is
/// replaced and keeps its controllers for the next one.
class SimulatorPort : public LoopbackPort
{
public:
    /// What the program shows while this port is in use: no real controller is on the line.
    static constexpr const char* kNotice = "Simulador: sin controlador real conectado";

    SimulatorPort(EventQueue& queue, std::shared_ptr<SimulatorLine> line);
    ~SimulatorPort() override;

    bool IsOpen() const override { return true; }
    std::string Name() const override { return "Simulador"; }

    SimulatorLine& Line() const { return *m_line; }

private:
    std::shared_ptr<SimulatorLine> m_line;
};
