// The steps of the device commands and the checks of the replies they run on.

#include "comm/CComunicaciones.h"

#include "comm/CommandBytes.h"
#include "comm/EventRecord.h"
#include "comm/ImageDecoder.h"
#include "comm/ImageEncoder.h"
#include "comm/ImageLayout.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace {

/// Reply data of the counter request.
constexpr size_t kCarCounterLength = 7;
constexpr size_t kCoordinatorCounterLength = 1;

// Texts of the string table.
constexpr int kTextFamily = 35401;
constexpr int kTextNotExpected = 35402;
// This text and the three after it are formats: they go through TextPrintf with the packet number,
// 1 or 2.
constexpr int kTextSendingPacket = 35403;
constexpr int kTextWaitingAcknowledgement = 35404;
constexpr int kTextRequestingPacket = 35405;
constexpr int kTextWaitingPacket = 35406;
constexpr int kTextRequestingInfo = 35407;
constexpr int kTextWaitingInfo = 35408;
constexpr int kTextCheckingInfo = 35409;
constexpr int kTextSendingCode = 35410;
constexpr int kTextWaitingCodeReply = 35411;
constexpr int kTextCheckingCodeReply = 35412;
constexpr int kTextCheckingAcknowledgement1 = 35413;
constexpr int kTextCheckingAcknowledgement2 = 35414;
constexpr int kTextCheckingPacket1 = 35415;
constexpr int kTextCheckingPacket2 = 35416;
constexpr int kTextSendingEvents = 35417;
constexpr int kTextWaitingEvents = 35418;
constexpr int kTextCheckingEvents = 35419;
constexpr int kTextSendingCounters = 35420;
constexpr int kTextWaitingCounters = 35421;
constexpr int kTextCheckingCounters = 35422;
constexpr int kTextSendingClearEvents = 35423;
constexpr int kTextWaitingClearEvents = 35424;
constexpr int kTextSendingClearTimes = 35425;
constexpr int kTextWaitingClearTimes = 35426;
constexpr int kTextSendingClearConfiguration = 35427;
constexpr int kTextWaitingClearConfiguration = 35428;
constexpr int kTextAttention = 35610;

// Three bytes, high byte first: 00 01 2C gives 300. The result lies between 0 and 16777215, so it
// is never negative. The caller must have checked that `data` reaches index `at` + 2.
int Word24(const std::vector<uint8_t>& data, size_t at)
{
    return data[at] << 16 | data[at + 1] << 8 | data[at + 2];
}

} // namespace

// Picks the step list by m_kind; the list then picks the step by m_step. Both are plain numbers
// kept between replies, so each call finds its place again from these two fields alone.
void CComunicaciones::RunStep()
{
    switch (static_cast<Kind>(m_kind)) {
    case Kind::Info:
        StepInfo();
        return;
    case Kind::ChangeCode:
        StepChangeCode();
        return;
    case Kind::SendConfiguration:
        StepSendConfiguration();
        return;
    case Kind::ReceiveConfiguration:
        StepReceiveConfiguration();
        return;
    case Kind::Records:
        StepRecords();
        return;
    case Kind::ClearEvents:
        StepClear(CommandBytes::kClearEvents, kTextSendingClearEvents, kTextWaitingClearEvents);
        return;
    case Kind::ClearTimes:
        StepClear(CommandBytes::kClearTimes, kTextSendingClearTimes, kTextWaitingClearTimes);
        return;
    case Kind::ClearConfiguration:
        StepClearConfiguration();
        return;
    }
    // Reached when m_kind names no command, since Ejecutar takes any number. The cast above is
    // valid for such a number because Kind has int as its fixed underlying type.
    Terminar(CommandResult::UnknownCommand);
}

// ---- The steps ----

void CComunicaciones::RunSteps(std::initializer_list<std::function<void()>> steps)
{
    // The negative test comes first because the cast to size_t would turn -1 into a huge number. A
    // list of three steps accepts 0, 1 and 2.
    if (m_step < 0 || static_cast<size_t>(m_step) >= steps.size()) {
        Terminar(CommandResult::UnknownStep);
        return;
    }
    // One call runs one step. The index is read before the step starts, so a step that raises
    // m_step does not run its successor; that waits for the reply. The lambdas may capture the
    // caller's parameters by reference, because the call ends before RunSteps returns.
    std::data(steps)[m_step]();
}

void CComunicaciones::StepInfo()
{
    RunSteps({
        [this] { SendVersionRequest(); },
        [this] {
            // On false the command has already been ended with its result, so ending it again here
            // would replace that result.
            if (!CheckVersion()) {
                return;
            }
            if (m_infoOut != nullptr) {
                *m_infoOut = m_connected;
            }
            Terminar(CommandResult::Ok);
        },
    });
}

void CComunicaciones::StepChangeCode()
{
    RunSteps({
        [this] { SendVersionRequest(); },
        [this] {
            // The new code travels as two bytes, high byte first: 1234 is 0x04D2 and goes out as
            // 04 D2.
            SendStepAfterChecks(
                kTextSendingCode, CommandBytes::kChangeCode,
                {static_cast<uint8_t>(m_newCode >> 8), static_cast<uint8_t>(m_newCode & 0xFF)},
                kTextWaitingCodeReply);
        },
        [this] {
            ShowProgress(kTextCheckingCodeReply);
            // The length is checked before the status byte is read, so an empty reply ends as
            // BadLength and is never indexed.
            if (m_reply.size() != 1) {
                Terminar(CommandResult::BadLength);
            } else if (m_reply[0] == CommandBytes::kStatusInvalidData) {
                Terminar(CommandResult::InvalidData);
            } else if (m_reply[0] == CommandBytes::kStatusAccepted) {
                // Only the accepted status replaces the code in the access state; after a bad
                // length or invalid data it is not touched here.
                m_access.CodeChanged(m_newCode);
                Terminar(CommandResult::Ok);
            }
            // Any other letter: wait for the timer.
        },
    });
}

void CComunicaciones::StepSendConfiguration()
{
    StepPackets(&CComunicaciones::SendConfigurationPacket, &CComunicaciones::CheckAcknowledgement,
                kTextCheckingAcknowledgement1, kTextCheckingAcknowledgement2);
}

void CComunicaciones::StepReceiveConfiguration()
{
    StepPackets(&CComunicaciones::RequestConfigurationPacket, &CComunicaciones::CheckReceivedPacket,
                kTextCheckingPacket1, kTextCheckingPacket2);
}

// Sending and receiving share this sequence and differ only in the two member functions passed in.
// `request` must move the command on once its packet went; `check` returns false while the reply
// settles nothing, and otherwise true with the verdict in `result`.
void CComunicaciones::StepPackets(PacketRequest request, PacketCheck check, int checking1, int checking2)
{
    RunSteps({
        [this] { SendVersionRequest(); },
        [&] {
            // The order matters: CheckVersion stores the reply in m_connected, which CheckIdentity
            // then compares. Either one ends the command itself when it returns false.
            if (CheckVersion() && CheckIdentity()) {
                (this->*request)(1);
            }
        },
        [&] {
            ShowProgress(checking1);
            CommandResult result = CommandResult::Ok;
            // False leaves the command on this step without a result, so the reply timer decides.
            // True does not mean success: `result` still has to be Ok before packet 2 is
            // requested.
            if (!(this->*check)(1, result)) {
                return;
            }
            if (result != CommandResult::Ok) {
                Terminar(result);
                return;
            }
            (this->*request)(2);
        },
        [&] {
            ShowProgress(checking2);
            CommandResult result = CommandResult::Ok;
            // No request follows packet 2, so its verdict ends the command whether it is Ok or an
            // error.
            if ((this->*check)(2, result)) {
                Terminar(result);
            }
        },
    });
}

void CComunicaciones::StepRecords()
{
    RunSteps({
        [this] { SendVersionRequest(); },
        [this] { SendStepAfterChecks(kTextSendingEvents, CommandBytes::kEvents, {}, kTextWaitingEvents); },
        [this] {
            ShowProgress(kTextCheckingEvents);
            EventRecord decoded;
            // The events are decoded straight into the caller's record, before the counters are
            // requested, so that record may already be filled if the counter request fails later.
            // The local record takes the data when the caller gave none.
            const CommandResult result =
                DecodeEvents(m_reply, m_eventsOut != nullptr ? *m_eventsOut : decoded);
            if (result != CommandResult::Ok) {
                Terminar(result);
                return;
            }
            SendStep(kTextSendingCounters, CommandBytes::kCounters, {}, kTextWaitingCounters);
        },
        [this] { CheckCounters(); },
    });
}

// Serves both kinds that clear a log. Any accepted reply to the clear request ends the command
// with Ok; its bytes are not examined.
void CComunicaciones::StepClear(uint8_t command, int sendingText, int waitingText)
{
    RunSteps({
        [this] { SendVersionRequest(); },
        [&] { SendStepAfterChecks(sendingText, command, {}, waitingText); },
        [this] { Terminar(CommandResult::Ok); },
    });
}

void CComunicaciones::StepClearConfiguration()
{
    // The clear request is itself step 0, so no version, edition or identity check comes before it
    // and m_connected is not refreshed.
    RunSteps({
        [this] {
            SendStep(kTextSendingClearConfiguration, CommandBytes::kClearConfiguration, {},
                     kTextWaitingClearConfiguration);
        },
        [this] { Terminar(CommandResult::Ok); },
    });
}

// ---- Sending a step's request ----

void CComunicaciones::SendStep(int sending, uint8_t command, const std::vector<uint8_t>& data, int waiting)
{
    // The sending text is shown before the attempt, the waiting text only after the request went.
    // A refused send therefore never claims to be waiting for a reply.
    ShowProgress(sending);
    if (SendAndAdvance(command, data)) {
        ShowProgress(waiting);
    }
}

bool CComunicaciones::SendAndAdvance(uint8_t command, const std::vector<uint8_t>& data)
{
    // A refused send has ended the command; a request that went moves the command on, so that its reply
    // runs the next step and a time-out repeats this one.
    if (!EnviarComando(command, data)) {
        return false;
    }
    ++m_step;
    return true;
}

void CComunicaciones::SendStepAfterChecks(int sending, uint8_t command, const std::vector<uint8_t>& data,
                                          int waiting)
{
    if (CheckVersion() && CheckIdentity()) {
        SendStep(sending, command, data, waiting);
    }
}

void CComunicaciones::SendVersionRequest()
{
    SendStep(kTextRequestingInfo, CommandBytes::kVersion, {}, kTextWaitingInfo);
}

void CComunicaciones::SendConfigurationPacket(int packet)
{
    ShowProgress(TextPrintf(kTextSendingPacket, packet));
    std::vector<uint8_t> image(ImageLayout::kPacketSize);
    // The null test must come before the job is dereferenced. A negative return from EncodeImage
    // means there is no image to send, and both cases end the command before anything goes to the
    // port.
    if (m_sendJob == nullptr || EncodeImage(*m_sendJob, m_index, packet, image) < 0) {
        Terminar(CommandResult::BadPacketNumber);
        return;
    }
    // SendAndAdvance is called directly rather than through SendStep, because the progress texts
    // here carry the packet number and SendStep takes only plain text numbers.
    if (SendAndAdvance(CommandBytes::kStorePacket, image)) {
        ShowProgress(TextPrintf(kTextWaitingAcknowledgement, packet));
    }
}

void CComunicaciones::RequestConfigurationPacket(int packet)
{
    ShowProgress(TextPrintf(kTextRequestingPacket, packet));
    // The request data is one byte, the packet number. CheckReceivedPacket expects the same number
    // as the first byte of the image that comes back.
    if (SendAndAdvance(CommandBytes::kSendPacket, {static_cast<uint8_t>(packet)})) {
        ShowProgress(TextPrintf(kTextWaitingPacket, packet));
    }
}

// ---- Checks ----

bool CComunicaciones::CheckVersion()
{
    ShowProgress(kTextCheckingInfo);
    // Decoding works on a copy, so a reply that fails to decode leaves m_connected as it was.
    VersionInfo info = m_connected;
    const CommandResult result = DecodeVersionReply(m_reply, info);
    if (result != CommandResult::Ok) {
        Terminar(result);
        return false;
    }
    m_connected = info;
    // A car controller must be one of the edition's; the coordinator serves every edition.
    if (m_kind != static_cast<int>(Kind::Info) && !info.IsCoordinator() &&
        !VersionFitsEdition(AcceptedEdition(), info.major)) {
        // Only the controller number goes back to unknown; the other fields keep what this reply
        // said.
        m_connected.controller = VersionInfo::kUnknown;
        Terminar(CommandResult::WrongController);
        return false;
    }
    return true;
}

std::string CComunicaciones::NotExpectedQuestion() const
{
    // The question says what does not match, between its statement and its question.
    std::string details;
    if (m_connected.serial != m_expectedSerial) {
        // Job numbers are padded to five digits, so 42 is shown as 00042.
        details += StrPrintf("Número de obra: %05d en la obra abierta, %05d en el equipo\r\n",
                             m_expectedSerial, m_connected.serial);
    }
    // A car number the controller reports outside 1 to 6 tells nothing worth showing.
    if (m_connected.controller != m_index && m_connected.controller >= 1 && m_connected.controller <= 6) {
        details +=
            StrPrintf("Cabina: %d en la obra abierta, %d en el equipo\r\n", m_index, m_connected.controller);
    }
    std::string text = LoadText(kTextNotExpected);
    // The details go in right after the first line break of the text. With "A\r\nB" the break is
    // at 1 and the insertion point is 3, just before B. A text without a break gets the details at
    // its end.
    const size_t lineEnd = text.find("\r\n");
    const size_t at = lineEnd == std::string::npos ? text.size() : lineEnd + 2;
    if (lineEnd == std::string::npos) {
        // Without a break in the text, the details need one of their own to start on a new line.
        details.insert(0, "\r\n");
    }
    // `details` can be empty: with equal job numbers and a reported car number of 9, the question
    // appears without any figures.
    text.insert(at, details);
    return text;
}

// Compares m_connected with the selected controller and the expected serial, so CheckVersion must
// have succeeded on the current reply first.
bool CComunicaciones::CheckIdentity()
{
    const int controller = m_connected.controller;
    if (controller == m_index && m_connected.serial == m_expectedSerial) {
        return true;
    }
    // True when exactly one side is the coordinator. Selected 3 and reported 0 ends the command
    // here, with or without an open job; selected 3 and reported 5 are both cars and go on to the
    // checks below.
    if ((controller == 0) != (m_index == 0)) {
        m_host.ShowMessage(LoadText(kTextFamily), CommandHost::MessageKind::Warning,
                           LoadText(kTextAttention));
        Terminar(CommandResult::WrongController);
        return false;
    }
    if (!m_jobOpen) {
        return true;
    }
    const bool proceed = m_host.AskYesNo(NotExpectedQuestion(), LoadText(kTextAttention));
    // Tested before the answer is used: the run has already ended, so it must neither send the
    // next request nor be ended a second time.
    if (!m_running) {
        return false; // cancelled while the question was open
    }
    if (!proceed) {
        Terminar(CommandResult::WrongController);
        return false;
    }
    return true;
}

void CComunicaciones::CheckCounters()
{
    ShowProgress(kTextCheckingCounters);
    int counters[3] = {0, 0, 0};
    // The selected controller decides which length is expected, not the reply. CheckIdentity has
    // already made sure that a coordinator is not answering for a car, or the reverse.
    if (m_index == 0) {
        if (m_reply.size() != kCoordinatorCounterLength) {
            Terminar(CommandResult::BadLength);
            return;
        }
        counters[0] = m_reply[0];
    } else {
        if (m_reply.size() != kCarCounterLength) {
            Terminar(CommandResult::BadLength);
            return;
        }
        // The seven bytes are one for the first counter and three for each of the others: 0A 00 01
        // 2C 00 10 00 gives 10, 300 and 4096.
        counters[0] = m_reply[0];
        counters[1] = Word24(m_reply, 1);
        counters[2] = Word24(m_reply, 4);
    }
    // The coordinator's reply only gives the first counter; the others are left as they were.
    const int given = m_index == 0 ? 1 : 3;
    for (int i = 0; i < given; ++i) {
        // A caller may pass null for a counter it does not want. Nothing is handed out before the
        // length check has passed.
        if (m_counterOut[i] != nullptr) {
            *m_counterOut[i] = counters[i];
        }
    }
    Terminar(CommandResult::Ok);
}

// The return value says whether the reply settles the packet, and `result` says how. For packet 1,
// a reply of 1 and the accepted status gives Ok, while 2 and the accepted status gives BadFormat;
// both return true.
bool CComunicaciones::CheckAcknowledgement(int packet, CommandResult& result) const
{
    if (m_reply.size() != 2) {
        result = CommandResult::BadLength;
        return true;
    }
    if (m_reply[0] != packet) {
        result = CommandResult::BadFormat;
        return true;
    }
    switch (m_reply[1]) {
    case CommandBytes::kStatusAccepted:
        result = CommandResult::Ok;
        return true;
    case CommandBytes::kStatusInvalidData:
        result = CommandResult::InvalidData;
        return true;
    case CommandBytes::kStatusWrongFormat:
        result = CommandResult::BadFormat;
        return true;
    case CommandBytes::kStatusUnknownPacket:
        result = CommandResult::BadPacketNumber;
        return true;
    case CommandBytes::kStatusFixedInRom:
        result = CommandResult::FixedInRom;
        return true;
    default:
        return false; // not a letter of the protocol: wait for the timer
    }
}

bool CComunicaciones::CheckReceivedPacket(int packet, CommandResult& result) const
{
    // This one-byte refusal must be recognised before the length check, which would otherwise
    // report it as BadLength.
    if (m_reply.size() == 1 && m_reply[0] == CommandBytes::kStatusUnknownPacket) {
        result = CommandResult::BadPacketNumber;
        return true;
    }
    // Past this check the reply is a full packet, so reading its first byte and decoding it cannot
    // meet an empty buffer.
    if (m_reply.size() != static_cast<size_t>(ImageLayout::kPacketSize)) {
        result = CommandResult::BadLength;
        return true;
    }
    if (m_reply[0] != packet) {
        result = CommandResult::BadFormat;
        return true;
    }
    // Decoding writes into the job behind m_receiveJob, which a const method may do because only
    // the pointer is a member. Packet 1 is therefore already in that job when packet 2 is
    // requested.
    if (m_receiveJob == nullptr || !DecodeImage(*m_receiveJob, m_index, packet, m_reply)) {
        return false; // refused: wait for the timer
    }
    result = CommandResult::Ok;
    return true;
}
