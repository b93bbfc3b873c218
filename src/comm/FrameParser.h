#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

/// Reassembles frames from a received byte stream, whatever pieces it comes in, for either end of the
/// line. It knows the marks, the stuffing, the checksum and the repeated destination code; which codes
/// are acceptable, and what a dropped frame means to the user, is the caller's business.
///
/// Bad input never stops it: a broken frame is counted and dropped, and the stream resynchronises at the
/// next start mark. The body of a frame is bounded (kMaxBody), so noise cannot make it grow. State, running
/// checksum and body persist from one Push to the next; only a start mark or Reset begins afresh.
class FrameParser
{
public:
    /// Most bytes of a body (codes and payload, unstuffed); a longer one is dropped.
    static constexpr size_t kMaxBody = 4096;
    /// Bytes of a body that are codes, not payload: destination, origin, destination again.
    static constexpr size_t kCodeBytes = 3;

    /// Where the parser stands in the stream.
    enum class State
    {
        WaitStart, ///< ignoring bytes until the start mark 0x56
        WaitU,     ///< after 0x56, expecting 0x55
        Body,      ///< collecting body bytes
        AfterU,    ///< after a 0x55 inside the body: 0x55 is data, 0x56 ends the body
        Checksum,  ///< expecting the checksum byte
    };

    /// One frame that arrived whole.
    struct Frame
    {
        uint8_t destination = 0;
        uint8_t origin = 0;
        std::vector<uint8_t> payload; ///< between the origin and the repeated destination

        bool operator==(const Frame&) const = default;
    };

    /// Why a frame was dropped, in the order the checks run.
    enum class Fault
    {
        NotAStart,              ///< a start mark not followed by the second mark
        BadAfterU,              ///< the stuffing byte followed by something else than itself or the end mark
        Checksum,               ///< the checksum byte does not match
        TooShort,               ///< fewer payload bytes than the parser was made to accept
        DestinationNotRepeated, ///< the last body byte differs from the first
        TooLong,                ///< more than kMaxBody body bytes
    };
    static constexpr size_t kFaultCount = 6;

    /// A dropped frame: why, and for a checksum fault the two sums.
    struct Rejection
    {
        Fault fault = Fault::NotAStart;
        uint8_t receivedChecksum = 0; ///< Checksum only: the byte that came
        uint8_t computedChecksum = 0; ///< Checksum only: the sum of the bytes before it

        bool operator==(const Rejection&) const = default;
    };

    /// What one byte did: completed a frame, dropped one, or neither (never both).
    struct Step
    {
        std::optional<Frame> frame;
        std::optional<Rejection> rejection;
    };

    /// A parser that drops, as TooShort, a frame with fewer than `minPayload` payload bytes.
    explicit FrameParser(size_t minPayload = 0) : m_minPayload(minPayload) {}

    /// Feeds one byte.
    Step Push(uint8_t byte);
    /// Feeds a run of bytes; every frame completed in it, in order (the faults are only counted).
    std::vector<Frame> Feed(const uint8_t* bytes, size_t length);
    /// Forgets a half-received frame and waits for a start mark; the fault counts stay.
    void Reset();

    /// Frames dropped so far for that reason.
    size_t Rejected(Fault fault) const { return m_rejected[static_cast<size_t>(fault)]; }
    size_t RejectedTotal() const;
    /// Body bytes held for the frame being received.
    size_t Buffered() const { return m_body.size(); }
    State CurrentState() const { return m_state; }

private:
    Step Reject(Fault fault);
    Step Append(uint8_t byte);
    Step Complete(uint8_t received);

    size_t m_minPayload;
    State m_state = State::WaitStart;
    uint8_t m_checksum = 0;
    std::vector<uint8_t> m_body;
    std::array<size_t, kFaultCount> m_rejected{};
};
