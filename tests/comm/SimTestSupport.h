#pragma once

// What the simulator tests share: a small program definition, request frames as the configurator builds
// them, and a host-side packet layer that reads the simulator's replies.

#include "FramingTestSupport.h"

#include "comm/ControllerSimulator.h"
#include "comm/Frame.h"
#include "comm/LinkCodes.h"
#include "model/ProgramDefinition.h"
#include "support/Cp1252.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

/// A definition with two time parameters, two screen systems and one auxiliary parameter per kind of
/// controller: enough for a job tree and its image.
inline const ProgramDefinition& SimDefinition(Edition edition)
{
    static const auto build = [](Edition e) {
        auto definition = std::make_unique<ProgramDefinition>(e);
        definition->LoadFromPlainText(Utf8ToCp1252("[Tiempo - Por defecto]\n000=5\n001=30\n"
                                                   "[Tiempo - Minimo]\n000=1\n001=0\n"
                                                   "[Tiempo - Maximo]\n000=60\n001=99\n"
                                                   "[Tiempo - Nombre]\n000=Puerta abierta\n001=Viaje\n"
                                                   "[SPantalla - PAS]\n000=A\n001=B\n"
                                                   "[SPantalla - Descripcion]\n000=Pantalla cero\n"
                                                   "001=Pantalla uno\n"
                                                   "[ParamAux - NombreBase]\n000=Retardo\n001=Coordinado\n"
                                                   "[ParamAux - Nombre]\n000=2:085\n001=2:144\n"
                                                   "[ParamAux - Valor]\n000=7\n001=3\n"));
        return definition;
    };
    static const std::unique_ptr<ProgramDefinition> definitions[] = {build(Edition::BAS), build(Edition::HV),
                                                                     build(Edition::MDX)};
    return *definitions[static_cast<int>(edition) - 1];
}

/// A request payload: the command byte, the access code high byte first, the data.
inline Bytes Request(uint8_t command, uint16_t code, const Bytes& data = {})
{
    Bytes payload{command, static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code)};
    payload.insert(payload.end(), data.begin(), data.end());
    return payload;
}

/// The frame the configurator sends over `link`: destination the device code, origin the host code.
inline Bytes RequestFrame(LinkCodes link, const Bytes& payload)
{
    return BuildFrame(link.device, link.host, payload.data(), payload.size());
}

/// Drives a simulator with raw bytes and reads its replies with the configurator's own packet layer.
class SimulatorHarness
{
public:
    explicit SimulatorHarness(ControllerSimulator& simulator) : m_simulator(simulator) {}

    /// Feeds raw bytes; returns the Reply calls they caused, one entry per call.
    std::vector<Bytes> Feed(const Bytes& bytes)
    {
        std::vector<Bytes> chunks;
        m_simulator.OnHostBytes(bytes.data(), bytes.size(),
                                [&chunks](Bytes chunk) { chunks.push_back(std::move(chunk)); });
        return chunks;
    }

    /// The bytes of all the Reply calls of one request, joined.
    Bytes Raw(LinkCodes link, const Bytes& payload)
    {
        Bytes joined;
        for (const Bytes& chunk : Feed(RequestFrame(link, payload))) {
            joined.insert(joined.end(), chunk.begin(), chunk.end());
        }
        return joined;
    }

    /// Sends one request and returns the reply payload that the packet layer accepted, if any. Each Reply
    /// call is handed to the packet layer as one received chunk.
    std::optional<Bytes> Ask(LinkCodes link, const Bytes& payload)
    {
        host.SetCodes(link);
        const size_t before = host.packets.size();
        for (const Bytes& chunk : Feed(RequestFrame(link, payload))) {
            host.OnData(chunk.data(), chunk.size());
        }
        if (host.packets.size() == before) {
            return std::nullopt;
        }
        EXPECT_EQ(host.packets.size(), before + 1) << "one reply per request";
        return host.packets.back();
    }

    /// The packet layer that reads the replies.
    RecordingPaquetes host;

private:
    ControllerSimulator& m_simulator;
};

/// The reply data: the reply payload after its first byte and the access status.
inline Bytes DataOf(const Bytes& reply)
{
    return reply.size() < 2 ? Bytes() : Bytes(reply.begin() + 2, reply.end());
}
