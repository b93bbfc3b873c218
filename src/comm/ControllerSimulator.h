#pragma once

#include "comm/DeviceEndpoint.h"
#include "comm/FaultPlan.h"
#include "comm/FrameParser.h"
#include "comm/SimulatedController.h"
#include "support/Edition.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class JobConfig;
class ProgramDefinition;

/// The controllers of one installation at the other end of the line: a group coordinator and six car
/// controllers of one edition. Like a real installation, the cable reaches one of them at a time: the
/// simulator is plugged into one equipment (0 the coordinator, 1 to 6 a car controller) and that one
/// answers; frames for the other kind of controller (the other link codes) go unanswered. All car
/// controllers share one pair of link codes, so the one plugged in answers whichever car the configurator
/// means, and tells its own number in its version reply.
///
/// It works on a byte stream: OnHostBytes takes whatever the host wrote, in pieces of any size, and every
/// reply goes out through the Reply callback, one call per piece (see FaultPlan's chunk). So it serves a
/// LoopbackPort in process as well as a pseudo-terminal host that paces the pieces itself.
///
/// Bad input (noise, broken or oversized frames) is dropped without an answer, as a controller drops it;
/// no buffer grows past FrameParser::kMaxBody. Everything is deterministic. One thread at a time.
class ControllerSimulator : public DeviceEndpoint
{
public:
    static constexpr int kEquipmentCount = 7;
    /// Plugged into nothing: every frame goes unanswered.
    static constexpr int kUnplugged = -1;

    /// What happened on the line since the simulator was made.
    struct Statistics
    {
        size_t frames = 0;         ///< frames that arrived whole
        size_t otherLink = 0;      ///< of them, frames for a controller that is not plugged in
        size_t unanswered = 0;     ///< of them, requests the controller does not answer (unknown, short)
        size_t silenced = 0;       ///< of them, requests not answered because of the silent fault
        size_t answered = 0;       ///< of them, requests whose reply went out
        size_t dropped = 0;        ///< of them, requests whose reply the drop fault kept back
        size_t rejectedFrames = 0; ///< broken frames the parser dropped
    };

    /// Controllers of `edition` with images of only filler (the packet number, then 0xFF), plugged into
    /// car controller 1.
    explicit ControllerSimulator(Edition edition);
    /// The same, with every controller holding, as its factory image, the image of a new job of the
    /// edition built with `definition` (which is needed only here).
    ControllerSimulator(Edition edition, const ProgramDefinition& definition);
    ~ControllerSimulator() override;

    Edition GetEdition() const { return m_edition; }

    /// Connects the cable to equipment 0 to 6, or to nothing (kUnplugged). A frame half received is
    /// forgotten. Throws std::out_of_range for anything else.
    void PlugInto(int equipment);
    int PluggedInto() const { return m_plugged; }

    /// Controller 0 (the coordinator) to 6; throws std::out_of_range for another number.
    SimulatedController& Controller(int equipment);
    const SimulatedController& Controller(int equipment) const;

    /// Gives every controller the image that the job encodes for it (its factory image stays).
    void LoadJob(const JobConfig& job);
    /// Gives every controller the job's image as its factory image and as its image now.
    void LoadFactoryJob(const JobConfig& job);

    /// The faults to play; the counted ones are used up as replies go out.
    FaultPlan& Faults() { return m_faults; }
    const FaultPlan& Faults() const { return m_faults; }
    void SetFaults(const FaultPlan& faults) { m_faults = faults; }

    /// Called with one line of text for every frame handled ("car 3: 'v' -> 15 bytes"), for a console.
    using Trace = std::function<void(const std::string& line)>;
    void SetTrace(Trace trace) { m_trace = std::move(trace); }

    Statistics Stats() const;
    const FrameParser& Parser() const { return m_parser; }

    void OnHostBytes(const uint8_t* bytes, size_t length, const Reply& reply) override;
    void OnLinkOpened() override;
    void OnLinkClosed() override;

private:
    void HandleFrame(const FrameParser::Frame& frame, const Reply& reply);
    /// Applies the faults that change the reply's content; false when the reply is dropped.
    bool Distort(uint8_t command, std::vector<uint8_t>& payload);
    void Send(std::vector<uint8_t> bytes, const Reply& reply);
    void Note(const std::string& line) const;
    std::string Who() const;

    Edition m_edition;
    std::array<std::unique_ptr<SimulatedController>, kEquipmentCount> m_controllers;
    int m_plugged = 1;
    FaultPlan m_faults;
    FrameParser m_parser;
    Statistics m_stats;
    Trace m_trace;
};
