/*
 * Plays the device end of a serial line: host bytes go through one frame parser, and each whole
 * frame is offered to the single controller that is plugged in. That controller's answer is
 * altered by the fault plan, framed, altered again at byte level, and handed to the reply callback
 * whole or in pieces. Every frame raises the frame count and one outcome count. The parser state
 * belongs to the line and not to a controller, so it is reset whenever the line or the plug
 * changes.
 */
#include "comm/ControllerSimulator.h"

#include "comm/Frame.h"
#include "comm/ImageEncoder.h"
#include "model/JobConfig.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace {

/// The command byte as a console shows it: 'v', or 0x01 when it is not printable.
std::string CommandText(uint8_t command)
{
    char text[8];
    if (command >= 0x20 && command < 0x7F) {
        std::snprintf(text, sizeof text, "'%c'", command);
    } else {
        std::snprintf(text, sizeof text, "0x%02X", command);
    }
    return text;
}

/// The access status and reply payload bytes in front of the data.
constexpr size_t kReplyHeader = 2;

} // namespace

ControllerSimulator::ControllerSimulator(Edition edition) : m_edition(edition)
{
    for (int equipment = 0; equipment < kEquipmentCount; ++equipment) {
        m_controllers[equipment] = std::make_unique<SimulatedController>(edition, equipment);
    }
}

ControllerSimulator::ControllerSimulator(Edition edition, const ProgramDefinition& definition)
    : ControllerSimulator(edition)
{
    // The delegated constructor has already made the controllers, which must exist before images
    // can be given to them. The job tree is temporary and is freed at the end of this statement.
    LoadFactoryJob(*BuildJobTree(edition, definition));
}

ControllerSimulator::~ControllerSimulator() = default;

void ControllerSimulator::PlugInto(int equipment)
{
    // The check comes before any change, so a refused number leaves the plug and a half-received
    // frame as they were.
    if (equipment != kUnplugged && (equipment < 0 || equipment >= kEquipmentCount)) {
        throw std::out_of_range("equipment " + std::to_string(equipment));
    }
    m_plugged = equipment;
    m_parser.Reset();
}

SimulatedController& ControllerSimulator::Controller(int equipment)
{
    if (equipment < 0 || equipment >= kEquipmentCount) {
        throw std::out_of_range("equipment " + std::to_string(equipment));
    }
    return *m_controllers[equipment];
}

const SimulatedController& ControllerSimulator::Controller(int equipment) const
{
    // The cast only reuses the range check and lookup of the other overload, which changes
    // nothing; the result is const again for the caller.
    return const_cast<ControllerSimulator*>(this)->Controller(equipment);
}

void ControllerSimulator::LoadJob(const JobConfig& job)
{
    for (int equipment = 0; equipment < kEquipmentCount; ++equipment) {
        for (int packet = 1; packet <= 2; ++packet) {
            m_controllers[equipment]->SetPacket(packet, EncodeImage(job, equipment, packet).value());
        }
    }
}

void ControllerSimulator::LoadFactoryJob(const JobConfig& job)
{
    for (int equipment = 0; equipment < kEquipmentCount; ++equipment) {
        m_controllers[equipment]->SetFactoryImage(EncodeImage(job, equipment, 1).value(),
                                                  EncodeImage(job, equipment, 2).value());
    }
}

ControllerSimulator::Statistics ControllerSimulator::Stats() const
{
    // The parser keeps the count of broken frames, so it is filled into the copy here and m_stats
    // never holds it.
    Statistics stats = m_stats;
    stats.rejectedFrames = m_parser.RejectedTotal();
    return stats;
}

void ControllerSimulator::OnHostBytes(const uint8_t* bytes, size_t length, const Reply& reply)
{
    if (bytes == nullptr || length == 0) {
        return;
    }
    for (size_t i = 0; i < length; ++i) {
        // A frame is handled as soon as its last byte is in, before the next byte is parsed, so
        // two frames in one call are answered in order.
        if (FrameParser::Step step = m_parser.Push(bytes[i]); step.frame) {
            HandleFrame(*step.frame, reply);
        }
    }
}

void ControllerSimulator::OnLinkOpened()
{
    m_parser.Reset();
}

void ControllerSimulator::OnLinkClosed()
{
    m_parser.Reset();
}

void ControllerSimulator::HandleFrame(const FrameParser::Frame& frame, const Reply& reply)
{
    ++m_stats.frames;
    // Used for the trace and for choosing faults only; the controller gets the whole payload. An
    // empty payload counts as command 0 and is traced as 0x00.
    const uint8_t command = frame.payload.empty() ? 0 : frame.payload[0];
    // This must come before the array access below, because kUnplugged is -1 and no valid index.
    if (m_plugged == kUnplugged) {
        ++m_stats.otherLink;
        return;
    }
    SimulatedController& controller = *m_controllers[m_plugged];
    const LinkCodes link = controller.Link();
    // Both codes must match, the device's as destination and the host's as origin.
    if (frame.destination != link.device || frame.origin != link.host) {
        ++m_stats.otherLink;
        if (m_trace) {
            Note(Who() + ": frame for " + CommandText(frame.destination) + " from " +
                 CommandText(frame.origin) + " ignored");
        }
        return;
    }
    // This fault is not used up: it lasts until the plan is changed. The controller does not see
    // the request at all, so the request cannot change it.
    if (m_faults.silent) {
        ++m_stats.silenced;
        Note(Who() + ": " + CommandText(command) + " -> silent");
        return;
    }
    std::optional<std::vector<uint8_t>> payload = controller.Answer(frame.payload, m_faults.refuseCode);
    if (!payload) {
        ++m_stats.unanswered;
        Note(Who() + ": " + CommandText(command) + " -> no answer");
        return;
    }
    // The controller has already handled the request here, so a dropped reply, unlike a silenced
    // request, leaves any effect of the request in place.
    if (!Distort(command, *payload)) {
        ++m_stats.dropped;
        Note(Who() + ": " + CommandText(command) + " -> dropped");
        return;
    }
    ++m_stats.answered;
    // The reply travels the other way, so the host's code now comes first. Content faults are
    // already in the payload and get a matching checksum; the faults below act on the finished
    // frame.
    std::vector<uint8_t> bytes = BuildFrame(link.host, link.device, payload->data(), payload->size());
    std::string faults;
    if (FaultPlan::Take(m_faults.corruptChecksum)) {
        // The checksum is the frame's last byte; adding one makes it wrong even when 255 wraps to
        // 0.
        ++bytes.back();
        faults += ", bad checksum";
    }
    if (FaultPlan::Take(m_faults.garbage)) {
        bytes.insert(bytes.begin(), FaultPlan::kGarbage, FaultPlan::kGarbage + FaultPlan::kGarbageLength);
        faults += ", garbage first";
    }
    const uint8_t status = (*payload)[1];
    if (m_trace) {
        // The count leaves out the two header bytes but includes the byte that the wrong-length
        // fault adds: 15 data bytes are then traced as 16.
        Note(Who() + ": " + CommandText(command) + " -> " +
             (status == SimulatedController::kAccessGranted
                  ? std::to_string(payload->size() - kReplyHeader) + " bytes"
                  : std::string("access denied")) +
             faults);
    }
    Send(std::move(bytes), reply);
}

bool ControllerSimulator::Distort(uint8_t command, std::vector<uint8_t>& payload)
{
    // Tested first, so a dropped reply does not use up the other counted faults.
    if (FaultPlan::Take(m_faults.drop)) {
        return false;
    }
    // Only the acknowledgement of a packet and a packet itself carry a packet number.
    const bool granted = payload.size() >= kReplyHeader && payload[1] == SimulatedController::kAccessGranted;
    // The minimum keeps the unsigned subtraction from wrapping: a payload of 1 byte gives 0, one
    // of 5 bytes gives 3.
    const size_t dataLength = payload.size() - std::min(payload.size(), kReplyHeader);
    const bool numbered = granted && ((command == SimulatedController::kStorePacket && dataLength == 2) ||
                                      (command == SimulatedController::kSendPacket &&
                                       dataLength == static_cast<size_t>(ImageLayout::kPacketSize)));
    // The order of the test matters: a reply without a packet number leaves the fault waiting for
    // one that has it.
    if (numbered && FaultPlan::Take(m_faults.wrongPacket)) {
        payload[kReplyHeader] ^= 3; // 1 and 2 swap
    }
    if (FaultPlan::Take(m_faults.wrongLength)) {
        payload.push_back(0);
    }
    return true;
}

void ControllerSimulator::Send(std::vector<uint8_t> bytes, const Reply& reply)
{
    if (!reply) {
        return;
    }
    // A chunk size of zero or less means the whole reply in one piece.
    const size_t chunk = m_faults.chunk > 0 ? static_cast<size_t>(m_faults.chunk) : bytes.size();
    if (chunk >= bytes.size()) {
        reply(std::move(bytes));
        return;
    }
    // The last piece may be shorter: 10 bytes in chunks of 4 go out as 4, 4 and 2.
    for (size_t from = 0; from < bytes.size(); from += chunk) {
        const size_t to = std::min(bytes.size(), from + chunk);
        reply(std::vector<uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                                   bytes.begin() + static_cast<std::ptrdiff_t>(to)));
    }
}

void ControllerSimulator::Note(const std::string& line) const
{
    if (m_trace) {
        m_trace(line);
    }
}

std::string ControllerSimulator::Who() const
{
    return m_plugged == 0 ? std::string("coordinator") : "car " + std::to_string(m_plugged);
}
