/*
 * Takes frames apart one byte at a time: marks V and U, a body in which each U is sent twice, U
 * and V as the end, then a checksum byte. The checksum is the sum modulo 256 of the bytes before
 * it, marks and doubled U bytes included. The state, the body and the running sum persist between
 * calls, so a frame may be split anywhere. Every failure goes through Reject, which counts it and
 * waits for a new start.
 */
#include "comm/DeviceFrameParser.h"

#include "comm/Frame.h"

#include <numeric>

std::optional<DeviceFrameParser::Frame> DeviceFrameParser::Push(uint8_t byte)
{
    switch (m_state) {
    case State::WaitStart:
        if (byte == kFrameMarkV) {
            m_body.clear();
            m_checksum = kFrameMarkV;
            m_state = State::WaitU;
        }
        return std::nullopt;
    case State::WaitU:
        if (byte == kFrameMarkU) {
            m_checksum = static_cast<uint8_t>(m_checksum + byte);
            m_state = State::Body;
            return std::nullopt;
        }
        Reject(Fault::NotAStart);
        // Another start mark begins a frame afresh.
        if (byte == kFrameMarkV) {
            // The sequence V V U therefore counts one fault and still receives the frame that
            // begins at the second V.
            m_checksum = kFrameMarkV;
            m_state = State::WaitU;
        }
        return std::nullopt;
    case State::Body:
        m_checksum = static_cast<uint8_t>(m_checksum + byte);
        if (byte == kFrameMarkU) {
            m_state = State::AfterU;
        } else {
            Append(byte);
        }
        return std::nullopt;
    case State::AfterU:
        m_checksum = static_cast<uint8_t>(m_checksum + byte);
        if (byte == kFrameMarkU) {
            // The state is set before Append, because Append may reject the frame and its return
            // to WaitStart must stand.
            m_state = State::Body;
            Append(byte);
        } else if (byte == kFrameMarkV) {
            m_state = State::Checksum;
        } else {
            Reject(Fault::BadAfterU);
        }
        return std::nullopt;
    case State::Checksum:
        return Complete(byte);
    }
    return std::nullopt;
}

std::vector<DeviceFrameParser::Frame> DeviceFrameParser::Feed(const uint8_t* bytes, size_t length)
{
    std::vector<Frame> frames;
    for (size_t i = 0; i < length; ++i) {
        if (std::optional<Frame> frame = Push(bytes[i])) {
            frames.push_back(std::move(*frame));
        }
    }
    return frames;
}

// The fault counts are kept; only the frame in progress is lost.
void DeviceFrameParser::Reset()
{
    m_state = State::WaitStart;
    m_body.clear();
    m_checksum = 0;
}

size_t DeviceFrameParser::RejectedTotal() const
{
    return std::accumulate(m_rejected.begin(), m_rejected.end(), size_t{0});
}

void DeviceFrameParser::Reject(Fault fault)
{
    ++m_rejected[static_cast<size_t>(fault)];
    m_body.clear();
    m_state = State::WaitStart;
}

void DeviceFrameParser::Append(uint8_t byte)
{
    // With kMaxBody bytes held, the next one drops the whole frame.
    if (m_body.size() >= kMaxBody) {
        Reject(Fault::TooLong);
        return;
    }
    m_body.push_back(byte);
}

std::optional<DeviceFrameParser::Frame> DeviceFrameParser::Complete(uint8_t received)
{
    m_state = State::WaitStart;
    if (received != m_checksum) {
        Reject(Fault::Checksum);
        return std::nullopt;
    }
    // This check protects front() and back() below from an empty body. Exactly three bytes make a
    // valid frame with an empty payload.
    if (m_body.size() < 3) {
        Reject(Fault::TooShort);
        return std::nullopt;
    }
    if (m_body.front() != m_body.back()) {
        Reject(Fault::DestinationNotRepeated);
        return std::nullopt;
    }
    Frame frame;
    frame.destination = m_body[0];
    frame.origin = m_body[1];
    frame.payload.assign(m_body.begin() + 2, m_body.end() - 1);
    m_body.clear();
    return frame;
}
