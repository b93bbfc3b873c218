/*
 * Takes a byte stream apart into frames with a state machine that moves one byte at a time, so it
 * does not matter how the stream was cut into pieces. Push picks the action from the current
 * state; Append stores unstuffed body bytes, Complete checks a finished frame, and every failure
 * goes through Reject, which counts it and returns to waiting for a start mark. Feed is a loop
 * over Push that keeps only the completed frames.
 */
#include "comm/FrameParser.h"

#include "comm/Frame.h"

#include <numeric>
#include <utility>

FrameParser::Step FrameParser::Push(uint8_t byte)
{
    switch (m_state) {
    case State::WaitStart:
        if (byte == kFrameMarkV) {
            m_body.clear();
            m_checksum = kFrameMarkV;
            m_state = State::WaitU;
        }
        return {};
    case State::WaitU: {
        if (byte == kFrameMarkU) {
            m_checksum = static_cast<uint8_t>(m_checksum + byte);
            m_state = State::Body;
            return {};
        }
        // Reject goes back to WaitStart, so the byte is tested again afterwards: in 56 56 55 the
        // second 56 is the real start.
        Step step = Reject(Fault::NotAStart);
        // Another start mark begins a frame afresh.
        if (byte == kFrameMarkV) {
            m_checksum = kFrameMarkV;
            m_state = State::WaitU;
        }
        return step;
    }
    case State::Body:
        // The sum is taken before unstuffing, as the sender does: a doubled 0x55 adds 0xAA
        // although it puts one byte in the body.
        m_checksum = static_cast<uint8_t>(m_checksum + byte);
        if (byte == kFrameMarkU) {
            m_state = State::AfterU;
            return {};
        }
        return Append(byte);
    case State::AfterU:
        m_checksum = static_cast<uint8_t>(m_checksum + byte);
        if (byte == kFrameMarkU) {
            m_state = State::Body;
            return Append(byte);
        }
        if (byte == kFrameMarkV) {
            m_state = State::Checksum;
            return {};
        }
        // The byte cannot be 0x56 here, so no start mark is lost by dropping it with the frame.
        return Reject(Fault::BadAfterU);
    case State::Checksum:
        return Complete(byte);
    }
    return {};
}

std::vector<FrameParser::Frame> FrameParser::Feed(const uint8_t* bytes, size_t length)
{
    std::vector<Frame> frames;
    for (size_t i = 0; i < length; ++i) {
        if (Step step = Push(bytes[i]); step.frame) {
            frames.push_back(std::move(*step.frame));
        }
    }
    return frames;
}

void FrameParser::Reset()
{
    m_state = State::WaitStart;
    m_body.clear();
    m_checksum = 0;
}

size_t FrameParser::RejectedTotal() const
{
    return std::accumulate(m_rejected.begin(), m_rejected.end(), size_t{0});
}

FrameParser::Step FrameParser::Reject(Fault fault)
{
    ++m_rejected[static_cast<size_t>(fault)];
    m_body.clear();
    m_state = State::WaitStart;
    Step step;
    step.rejection = Rejection{fault};
    return step;
}

FrameParser::Step FrameParser::Append(uint8_t byte)
{
    if (m_body.size() >= kMaxBody) {
        // No frame of the protocol comes near this: the stream is noise. Drop it and wait for a start.
        return Reject(Fault::TooLong);
    }
    m_body.push_back(byte);
    return {};
}

FrameParser::Step FrameParser::Complete(uint8_t received)
{
    if (received != m_checksum) {
        const uint8_t computed = m_checksum;
        Step step = Reject(Fault::Checksum);
        step.rejection->receivedChecksum = received;
        step.rejection->computedChecksum = computed;
        return step;
    }
    // This must come before the checks below: it guarantees at least three bytes, which front,
    // back and the payload range rely on. Exactly three give an empty payload.
    if (m_body.size() < kCodeBytes + m_minPayload) {
        return Reject(Fault::TooShort);
    }
    if (m_body.front() != m_body.back()) {
        return Reject(Fault::DestinationNotRepeated);
    }
    m_state = State::WaitStart;
    Step step;
    step.frame = Frame{m_body[0], m_body[1], std::vector<uint8_t>(m_body.begin() + 2, m_body.end() - 1)};
    m_body.clear();
    return step;
}
