#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

/// The controller's end of the framing: reassembles frames from the byte stream the configurator sends,
/// whatever pieces it comes in, and hands back each frame that arrived whole. It knows the marks, the
/// stuffing, the checksum and the repeated destination code; which codes a controller answers to is the
/// caller's business.
///
/// Bad input never stops it: a broken frame is counted and dropped, and the stream resynchronises at the
/// next start mark. The body of a frame is bounded (kMaxBody), so noise cannot make it grow.
class DeviceFrameParser
{
public:
    /// Most bytes of a body (codes and payload, unstuffed); a longer one is dropped.
    static constexpr size_t kMaxBody = 4096;

    /// One frame that arrived whole.
    struct Frame
    {
        uint8_t destination = 0;
        uint8_t origin = 0;
        std::vector<uint8_t> payload; ///< between the origin and the repeated destination
    };

    /// Why a frame was dropped.
    enum class Fault
    {
        NotAStart,              ///< a start mark not followed by the second mark
        BadAfterU,              ///< the stuffing byte followed by something else than itself or the end mark
        Checksum,               ///< the checksum byte does not match
        DestinationNotRepeated, ///< the last body byte differs from the first
        TooShort,               ///< fewer than the three code bytes
        TooLong,                ///< more than kMaxBody body bytes
    };
    static constexpr size_t kFaultCount = 6;

    /// Feeds one byte; the frame it completed, if any.
    std::optional<Frame> Push(uint8_t byte);
    /// Feeds a run of bytes; every frame completed in it, in order.
    std::vector<Frame> Feed(const uint8_t* bytes, size_t length);
    /// Forgets a half-received frame.
    void Reset();

    /// Frames dropped so far for that reason.
    size_t Rejected(Fault fault) const { return m_rejected[static_cast<size_t>(fault)]; }
    size_t RejectedTotal() const;
    /// Body bytes held for the frame being received.
    size_t Buffered() const { return m_body.size(); }

private:
    enum class State
    {
        WaitStart,
        WaitU,
        Body,
        AfterU,
        Checksum,
    };

    void Reject(Fault fault);
    void Append(uint8_t byte);
    std::optional<Frame> Complete(uint8_t received);

    State m_state = State::WaitStart;
    uint8_t m_checksum = 0;
    std::vector<uint8_t> m_body;
    std::array<size_t, kFaultCount> m_rejected{};
};
