/*
 * Sends one request at a time to a device and picks its reply out of the incoming bytes.
 * SendPacket frames the payload and marks a reply as pending; OnData feeds the parser until a
 * frame with the right codes arrives, then clears the mark and passes the payload to OnPacket.
 * Until then, or until ClearReplyPending, further sends are refused. Receive faults are counted
 * per reply window, which limits how many messages a noisy line can leave.
 */
#include "comm/CComPaquetes.h"

#include "comm/Frame.h"
#include "comm/OperationLog.h"
#include "comm/Port.h"
#include "comm/RequestSecrets.h"
#include "support/DebugTrace.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

#include <limits>
#include <optional>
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

/// The message a dropped frame leaves in the packet layer's messages.
std::string RejectionMessage(const FrameParser::Rejection& rejection)
{
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a new Fault is added.
    switch (rejection.fault) {
    case FrameParser::Fault::NotAStart:
        return LoadText(kTextNotAStart);
    case FrameParser::Fault::BadAfterU:
        return LoadText(kTextBadAfterU);
    case FrameParser::Fault::Checksum:
        return TextPrintf(kTextChecksum, static_cast<int>(rejection.receivedChecksum),
                          static_cast<int>(rejection.computedChecksum));
    case FrameParser::Fault::TooShort:
        return CComPaquetes::kMessageTooShort;
    case FrameParser::Fault::DestinationNotRepeated:
        return LoadText(kTextDestinationNotRepeated);
    case FrameParser::Fault::TooLong:
        return CComPaquetes::kMessageTooLong;
    }
    return {};
}

} // namespace

CComPaquetes::CComPaquetes() = default;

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
    // Closes the previous window first, so its summary of unwritten faults comes before any
    // message of this request, even if the send is then refused.
    EndReplyWindow();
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
    // The device is the destination and the host the origin; IsForUs expects a reply with the two
    // swapped.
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
    // Set only after SendData has returned, so a transport that throws leaves the object free to
    // send again.
    m_replyPending = true;
    return true;
}

void CComPaquetes::TraceSent(const uint8_t* payload, size_t length) const
{
    // Leaves early to spare the copy and the second frame when nothing is traced.
    if (!DebugTraceEnabled()) {
        return;
    }
    // The access code (and a new code) is a secret: the trace shows the frame of the same payload with
    // those bytes masked.
    std::vector<uint8_t> shown(payload, payload + length);
    // Only the copy is changed, and the frame is built again from it, so whatever BuildFrame
    // derives from the payload comes from the masked bytes too.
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
    std::optional<FrameParser::Frame> accepted;
    // The parser is a member and keeps its state between calls, so a frame may arrive split over
    // several chunks. A rejected or misaddressed frame leaves its message and the loop goes on
    // with the next byte.
    for (size_t i = 0; i < length && !accepted; ++i) {
        FrameParser::Step step = m_parser.Push(bytes[i]);
        if (step.rejection) {
            AddReceiveMessage(RejectionMessage(*step.rejection));
        } else if (step.frame && IsForUs(*step.frame)) {
            accepted = std::move(step.frame); // the rest of the chunk is dropped
        }
    }
    if (m_rxIndicator) {
        SetRxIndicator(false);
        m_rxIndicator = false;
    }
    // Without an accepted frame the reply stays pending and the window stays open, so faults go on
    // adding up over later chunks.
    if (!accepted) {
        return;
    }
    DebugTraceText("Recibiendo paquete");
    DebugTraceBytes(bytes, length, TraceRadix::Decimal, true, 1, 0);
    // The pending mark and the window are cleared before OnPacket, so that its handler can already
    // send the next request.
    m_replyPending = false;
    EndReplyWindow();
    OnPacket(std::move(accepted->payload));
}

// Gives up on the outstanding reply, so that SendPacket accepts a request again without one having
// arrived.
void CComPaquetes::ClearReplyPending()
{
    m_replyPending = false;
    EndReplyWindow();
}

bool CComPaquetes::IsForUs(const FrameParser::Frame& frame)
{
    if (frame.destination != m_hostCode) {
        AddReceiveMessage(LoadText(kTextWrongOrigin));
        return false;
    }
    if (frame.origin != m_deviceCode) {
        AddReceiveMessage(LoadText(kTextWrongDestination));
        return false;
    }
    return true;
}

void CComPaquetes::AddMessage(const std::string& text)
{
    m_messages.AddLine(text);
    m_messages.AddToCount(1);
}

// Writes faults in full up to the limit, then one notice, then only counts them. With a limit of
// 5, faults 1 to 5 are written, the 6th writes kMessageTooMany, the 7th and 8th write nothing, and
// EndReplyWindow reports 3 as unwritten. The message count still rises by one for each fault.
void CComPaquetes::AddReceiveMessage(const std::string& text)
{
    // The counter stops at its maximum, because overflowing a signed int is undefined.
    if (m_windowFaults < std::numeric_limits<int>::max()) {
        ++m_windowFaults;
    }
    if (m_windowFaults <= kMaxReceiveMessages) {
        AddMessage(text);
        return;
    }
    if (m_windowFaults == kMaxReceiveMessages + 1) {
        m_messages.AddLine(kMessageTooMany);
    }
    m_messages.AddToCount(1);
}

// Writes a summary only if the limit was passed, but restarts the count either way. A second call
// in a row therefore adds nothing.
void CComPaquetes::EndReplyWindow()
{
    if (m_windowFaults > kMaxReceiveMessages) {
        m_messages.AddLine(StrPrintf(kMessageNotWritten, m_windowFaults - kMaxReceiveMessages));
    }
    m_windowFaults = 0;
}
