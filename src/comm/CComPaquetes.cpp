#include "comm/CComPaquetes.h"

#include "comm/Frame.h"
#include "comm/OperationLog.h"
#include "comm/Port.h"
#include "comm/RequestSecrets.h"
#include "support/DebugTrace.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

#include <utility>

namespace {

// Texts of the string table.
constexpr int kTextPortNotOpen = 34021;
constexpr int kTextReceiving = 34022;
constexpr int kTextNotAStart = 34024;
constexpr int kTextBadAfterU = 34025;
constexpr int kTextChecksum = 34026;
constexpr int kTextDestinationNotRepeated = 34027;
constexpr int kTextWrongOrigin = 34028;
constexpr int kTextWrongDestination = 34029;

/// What the trace shows in place of a secret byte of a request.
constexpr uint8_t kTraceMask = '*';

} // namespace

CComPaquetes::CComPaquetes()
{
    m_buffer.reserve(255);
}

CComPaquetes::~CComPaquetes() = default;

void CComPaquetes::SetTxIndicator(bool /*on*/) {}

void CComPaquetes::SetRxIndicator(bool /*on*/) {}

bool CComPaquetes::SetCodes(uint8_t host, uint8_t device)
{
    m_hostCode = host;
    m_deviceCode = device;
    return true;
}

bool CComPaquetes::SendPacket(const uint8_t* payload, size_t length)
{
    OperationLog log("CComPaquetes::SendPacket");
    if (m_port == nullptr || !m_port->IsOpen()) {
        AddMessage(LoadText(kTextPortNotOpen));
        return false;
    }
    if (m_replyPending) {
        AddMessage(LoadText(kTextReceiving));
        return false;
    }
    if (!m_txIndicator) {
        SetTxIndicator(true);
        m_txIndicator = true;
    }
    const std::vector<uint8_t> frame = BuildFrame(m_deviceCode, m_hostCode, payload, length);
    TraceSent(payload, length);
    try {
        m_port->SendData(frame.data(), frame.size());
    } catch (...) {
        // The indicator must not stay lit when a transport throws after all.
        SetTxIndicator(false);
        m_txIndicator = false;
        throw;
    }
    if (m_txIndicator) {
        SetTxIndicator(false);
        m_txIndicator = false;
    }
    m_replyPending = true;
    return true;
}

void CComPaquetes::TraceSent(const uint8_t* payload, size_t length) const
{
    if (!DebugTraceEnabled()) {
        return;
    }
    // The access code (and a new code) is a secret: the trace shows the frame of the same payload with
    // those bytes masked.
    std::vector<uint8_t> shown(payload, payload + length);
    for (size_t i = kFirstSecretByte; i < SecretEnd(payload, length); ++i) {
        shown[i] = kTraceMask;
    }
    const std::vector<uint8_t> frame = BuildFrame(m_deviceCode, m_hostCode, shown.data(), shown.size());
    DebugTraceText("Enviando paquete");
    DebugTraceBytes(frame.data(), frame.size(), TraceRadix::Decimal, true, 1, 0);
}

void CComPaquetes::OnData(const uint8_t* bytes, size_t length)
{
    OperationLog log("CComPaquetes::OnData");
    if (length == 0) {
        return;
    }
    // The indicator is lit exactly while the chunk is processed.
    if (!m_rxIndicator) {
        SetRxIndicator(true);
        m_rxIndicator = true;
    }
    bool complete = false;
    for (size_t i = 0; i < length; ++i) {
        if (Parse(bytes[i])) {
            complete = true; // the rest of the chunk is dropped
            break;
        }
    }
    if (m_rxIndicator) {
        SetRxIndicator(false);
        m_rxIndicator = false;
    }
    if (!complete) {
        return;
    }
    DebugTraceText("Recibiendo paquete");
    DebugTraceBytes(bytes, length, TraceRadix::Decimal, true, 1, 0);
    // The body without the destination and origin codes at its start and the destination at its end.
    std::vector<uint8_t> payload(m_buffer.begin() + 2, m_buffer.end() - 1);
    m_replyPending = false;
    OnPacket(std::move(payload));
}

bool CComPaquetes::Parse(uint8_t byte)
{
    switch (m_state) {
    case State::WaitStart:
        if (byte == kFrameMarkV) {
            m_buffer.clear();
            m_checksum = kFrameMarkV;
            m_state = State::WaitU;
        }
        return false;
    case State::WaitU:
        if (byte == kFrameMarkU) {
            m_checksum = static_cast<uint8_t>(m_checksum + byte);
            m_state = State::Body;
            return false;
        }
        AddMessage(LoadText(kTextNotAStart));
        // Another 0x56 is taken as the start of a frame; the checksum is still just that 0x56.
        m_state = byte == kFrameMarkV ? State::WaitU : State::WaitStart;
        return false;
    case State::Body:
        m_checksum = static_cast<uint8_t>(m_checksum + byte);
        if (byte == kFrameMarkU) {
            m_state = State::AfterU;
        } else {
            AppendBody(byte);
        }
        return false;
    case State::AfterU:
        m_checksum = static_cast<uint8_t>(m_checksum + byte);
        if (byte == kFrameMarkU) {
            m_state = State::Body;
            AppendBody(byte);
        } else if (byte == kFrameMarkV) {
            m_state = State::Checksum;
        } else {
            AddMessage(LoadText(kTextBadAfterU));
            m_state = State::WaitStart;
        }
        return false;
    case State::Checksum:
        m_state = State::WaitStart;
        return CheckFrame(byte);
    }
    return false;
}

void CComPaquetes::AppendBody(uint8_t byte)
{
    if (m_buffer.size() >= kMaxBody) {
        // No frame of the protocol comes near this: the stream is noise. Drop it and wait for a start.
        AddMessage(kMessageTooLong);
        m_buffer.clear();
        m_state = State::WaitStart;
        return;
    }
    if (m_buffer.size() + 1 >= m_buffer.capacity()) {
        m_buffer.reserve(m_buffer.capacity() * 2);
    }
    m_buffer.push_back(byte);
}

bool CComPaquetes::CheckFrame(uint8_t received)
{
    if (received != m_checksum) {
        AddMessage(TextPrintf(kTextChecksum, static_cast<int>(received), static_cast<int>(m_checksum)));
        return false;
    }
    // Destination, origin, at least the two header bytes of a reply, destination again.
    if (m_buffer.size() < kMinPayload + 3) {
        AddMessage(kMessageTooShort);
        return false;
    }
    if (m_buffer.front() != m_buffer.back()) {
        AddMessage(LoadText(kTextDestinationNotRepeated));
        return false;
    }
    if (m_buffer[0] != m_hostCode) {
        AddMessage(LoadText(kTextWrongOrigin));
        return false;
    }
    if (m_buffer[1] != m_deviceCode) {
        AddMessage(LoadText(kTextWrongDestination));
        return false;
    }
    return true;
}

void CComPaquetes::AddMessage(const std::string& text)
{
    m_messages.AddLine(text);
    m_messages.AddToCount(1);
}
