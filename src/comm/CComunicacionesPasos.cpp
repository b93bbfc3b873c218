// The steps of the device commands and the checks of the replies they run on.

#include "comm/CComunicaciones.h"

#include "comm/CommandBytes.h"
#include "comm/EventRecord.h"
#include "comm/ImageDecoder.h"
#include "comm/ImageEncoder.h"
#include "comm/ImageLayout.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

#include <string>
#include <vector>

namespace {

/// Reply data of the counter request.
constexpr size_t kCarCounterLength = 7;
constexpr size_t kCoordinatorCounterLength = 1;

// Texts of the string table.
constexpr int kTextFamily = 35401;
constexpr int kTextNotExpected = 35402;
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

int Word24(const std::vector<uint8_t>& data, size_t at)
{
    return data[at] << 16 | data[at + 1] << 8 | data[at + 2];
}

} // namespace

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
    Terminar(CommandResult::UnknownCommand);
}

// ---- The steps ----

void CComunicaciones::StepInfo()
{
    switch (m_step) {
    case 0:
        SendVersionRequest();
        return;
    case 1:
        if (!CheckVersion()) {
            return;
        }
        if (m_infoOut != nullptr) {
            *m_infoOut = m_connected;
        }
        Terminar(CommandResult::Ok);
        return;
    default:
        Terminar(CommandResult::UnknownStep);
        return;
    }
}

void CComunicaciones::StepChangeCode()
{
    switch (m_step) {
    case 0:
        SendVersionRequest();
        return;
    case 1:
        if (!CheckVersion() || !CheckIdentity()) {
            return;
        }
        ShowProgress(kTextSendingCode);
        if (EnviarComando(CommandBytes::kChangeCode,
                          {static_cast<uint8_t>(m_newCode >> 8), static_cast<uint8_t>(m_newCode & 0xFF)})) {
            m_step = 2;
            ShowProgress(kTextWaitingCodeReply);
        }
        return;
    case 2:
        ShowProgress(kTextCheckingCodeReply);
        if (m_reply.size() != 1) {
            Terminar(CommandResult::BadLength);
        } else if (m_reply[0] == CommandBytes::kStatusInvalidData) {
            Terminar(CommandResult::InvalidData);
        } else if (m_reply[0] == CommandBytes::kStatusAccepted) {
            m_access.CodeChanged(m_newCode);
            Terminar(CommandResult::Ok);
        }
        // Any other letter: wait for the timer.
        return;
    default:
        Terminar(CommandResult::UnknownStep);
        return;
    }
}

void CComunicaciones::StepSendConfiguration()
{
    CommandResult result = CommandResult::Ok;
    switch (m_step) {
    case 0:
        SendVersionRequest();
        return;
    case 1:
        if (CheckVersion() && CheckIdentity()) {
            SendConfigurationPacket(1);
        }
        return;
    case 2:
        ShowProgress(kTextCheckingAcknowledgement1);
        if (!CheckAcknowledgement(1, result)) {
            return;
        }
        if (result != CommandResult::Ok) {
            Terminar(result);
            return;
        }
        SendConfigurationPacket(2);
        return;
    case 3:
        ShowProgress(kTextCheckingAcknowledgement2);
        if (CheckAcknowledgement(2, result)) {
            Terminar(result);
        }
        return;
    default:
        Terminar(CommandResult::UnknownStep);
        return;
    }
}

void CComunicaciones::StepReceiveConfiguration()
{
    CommandResult result = CommandResult::Ok;
    switch (m_step) {
    case 0:
        SendVersionRequest();
        return;
    case 1:
        if (CheckVersion() && CheckIdentity()) {
            RequestConfigurationPacket(1);
        }
        return;
    case 2:
        ShowProgress(kTextCheckingPacket1);
        if (!CheckReceivedPacket(1, result)) {
            return;
        }
        if (result != CommandResult::Ok) {
            Terminar(result);
            return;
        }
        RequestConfigurationPacket(2);
        return;
    case 3:
        ShowProgress(kTextCheckingPacket2);
        if (CheckReceivedPacket(2, result)) {
            Terminar(result);
        }
        return;
    default:
        Terminar(CommandResult::UnknownStep);
        return;
    }
}

void CComunicaciones::StepRecords()
{
    switch (m_step) {
    case 0:
        SendVersionRequest();
        return;
    case 1:
        if (!CheckVersion() || !CheckIdentity()) {
            return;
        }
        ShowProgress(kTextSendingEvents);
        if (EnviarComando(CommandBytes::kEvents)) {
            m_step = 2;
            ShowProgress(kTextWaitingEvents);
        }
        return;
    case 2: {
        ShowProgress(kTextCheckingEvents);
        EventRecord decoded;
        const CommandResult result = DecodeEvents(m_reply, m_eventsOut != nullptr ? *m_eventsOut : decoded);
        if (result != CommandResult::Ok) {
            Terminar(result);
            return;
        }
        ShowProgress(kTextSendingCounters);
        if (EnviarComando(CommandBytes::kCounters)) {
            m_step = 3;
            ShowProgress(kTextWaitingCounters);
        }
        return;
    }
    case 3: {
        ShowProgress(kTextCheckingCounters);
        int counters[3] = {0, 0, 0};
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
            counters[0] = m_reply[0];
            counters[1] = Word24(m_reply, 1);
            counters[2] = Word24(m_reply, 4);
        }
        // The coordinator's reply only gives the first counter; the others are left as they were.
        const int given = m_index == 0 ? 1 : 3;
        for (int i = 0; i < given; ++i) {
            if (m_counterOut[i] != nullptr) {
                *m_counterOut[i] = counters[i];
            }
        }
        Terminar(CommandResult::Ok);
        return;
    }
    default:
        Terminar(CommandResult::UnknownStep);
        return;
    }
}

void CComunicaciones::StepClear(uint8_t command, int sendingText, int waitingText)
{
    switch (m_step) {
    case 0:
        SendVersionRequest();
        return;
    case 1:
        if (!CheckVersion() || !CheckIdentity()) {
            return;
        }
        ShowProgress(sendingText);
        if (EnviarComando(command)) {
            m_step = 2;
            ShowProgress(waitingText);
        }
        return;
    case 2:
        Terminar(CommandResult::Ok);
        return;
    default:
        Terminar(CommandResult::UnknownStep);
        return;
    }
}

void CComunicaciones::StepClearConfiguration()
{
    switch (m_step) {
    case 0:
        ShowProgress(kTextSendingClearConfiguration);
        if (EnviarComando(CommandBytes::kClearConfiguration)) {
            m_step = 1;
            ShowProgress(kTextWaitingClearConfiguration);
        }
        return;
    case 1:
        Terminar(CommandResult::Ok);
        return;
    default:
        Terminar(CommandResult::UnknownStep);
        return;
    }
}

// ---- Checks ----

void CComunicaciones::SendVersionRequest()
{
    ShowProgress(kTextRequestingInfo);
    if (EnviarComando(CommandBytes::kVersion)) {
        m_step = 1;
        ShowProgress(kTextWaitingInfo);
    }
}

bool CComunicaciones::CheckVersion()
{
    ShowProgress(kTextCheckingInfo);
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
        m_connected.controller = VersionInfo::kUnknown;
        Terminar(CommandResult::WrongController);
        return false;
    }
    return true;
}

bool CComunicaciones::CheckIdentity()
{
    const int controller = m_connected.controller;
    if (controller == m_index && m_connected.serial == m_expectedSerial) {
        return true;
    }
    if ((controller == 0) != (m_index == 0)) {
        m_host.ShowMessage(LoadText(kTextFamily), CommandHost::MessageKind::Warning,
                           LoadText(kTextAttention));
        Terminar(CommandResult::WrongController);
        return false;
    }
    if (!m_jobOpen) {
        return true;
    }
    const bool proceed = m_host.AskYesNo(LoadText(kTextNotExpected), LoadText(kTextAttention));
    if (!m_running) {
        return false; // cancelled while the question was open
    }
    if (!proceed) {
        Terminar(CommandResult::WrongController);
        return false;
    }
    return true;
}

void CComunicaciones::SendConfigurationPacket(int packet)
{
    ShowProgress(TextPrintf(kTextSendingPacket, packet));
    std::vector<uint8_t> image(ImageLayout::kPacketSize);
    if (m_sendJob == nullptr || EncodeImage(*m_sendJob, m_index, packet, image) < 0) {
        Terminar(CommandResult::BadPacketNumber);
        return;
    }
    if (EnviarComando(CommandBytes::kStorePacket, image)) {
        m_step = packet + 1;
        ShowProgress(TextPrintf(kTextWaitingAcknowledgement, packet));
    }
}

void CComunicaciones::RequestConfigurationPacket(int packet)
{
    ShowProgress(TextPrintf(kTextRequestingPacket, packet));
    if (EnviarComando(CommandBytes::kSendPacket, {static_cast<uint8_t>(packet)})) {
        m_step = packet + 1;
        ShowProgress(TextPrintf(kTextWaitingPacket, packet));
    }
}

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

bool CComunicaciones::CheckReceivedPacket(int packet, CommandResult& result)
{
    if (m_reply.size() == 1 && m_reply[0] == CommandBytes::kStatusUnknownPacket) {
        result = CommandResult::BadPacketNumber;
        return true;
    }
    if (m_reply.size() != static_cast<size_t>(ImageLayout::kPacketSize)) {
        result = CommandResult::BadLength;
        return true;
    }
    if (m_reply[0] != packet) {
        result = CommandResult::BadFormat;
        return true;
    }
    if (m_receiveJob == nullptr || !DecodeImage(*m_receiveJob, m_index, packet, m_reply)) {
        return false; // refused: wait for the timer
    }
    result = CommandResult::Ok;
    return true;
}
