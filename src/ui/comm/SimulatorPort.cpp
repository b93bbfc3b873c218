/*
 * Connects a loopback port to a simulator line that several ports can share in turn. The port owns
 * its endpoint, but the endpoint only holds a share of the line.
 */
#include "ui/comm/SimulatorPort.h"

#include "ui/comm/SimulatorLine.h"

namespace {

/// Hands the port's traffic to the shared simulator line.
class SharedEndpoint : public DeviceEndpoint
{
public:
    explicit SharedEndpoint(std::shared_ptr<SimulatorLine> line) : m_line(std::move(line)) {}
    void OnHostBytes(const uint8_t* bytes, size_t length, const Reply& reply) override
    {
        m_line->OnHostBytes(bytes, length, reply);
    }
    void OnLinkOpened() override { m_line->OnLinkOpened(); }
    void OnLinkClosed() override { m_line->OnLinkClosed(); }

private:
    std::shared_ptr<SimulatorLine> m_line;
};

} // namespace

// The base class is initialized first, so the endpoint gets its copy of the pointer before the
// move empties the parameter.
SimulatorPort::SimulatorPort(EventQueue& queue, std::shared_ptr<SimulatorLine> line)
    : LoopbackPort(queue, std::make_unique<SharedEndpoint>(line)), m_line(std::move(line))
{
}

SimulatorPort::~SimulatorPort() = default;
