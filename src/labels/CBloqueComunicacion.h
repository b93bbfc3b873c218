#pragma once

#include "labels/CGrupo.h"

/// A serial-line connector of a controller, captioned with its port.
///
/// - RS485: the coordinator's connector, drawn as the outline of the plug (four rectangles) under the
///   caption "RS485", with the two wires "TX" and "RX" as circles above it and the connector's name
///   "CB1" on the plug.
/// - RS232 ("RX", "TX", connector "CC1"), RS422 ("CAA1", "CAA2", "CAAC") and TTL ("TXO", "RXO"): a
///   terminal block with one screw per wire and the wires' names beside the screws, under the caption.
///
/// The position is the element's top-left corner.
class CBloqueComunicacion : public CGrupo
{
public:
    enum class Port
    {
        Rs485,
        Rs232,
        Rs422,
        Ttl,
    };

    CBloqueComunicacion(LabelPoint position, Port port);

    std::unique_ptr<CFigura> Clone() const override;

    Port GetPort() const { return m_port; }

protected:
    CBloqueComunicacion(const CBloqueComunicacion&) = default;

private:
    void BuildPlug(LabelPoint p);
    void BuildTerminals(LabelPoint p);

    Port m_port;
};
