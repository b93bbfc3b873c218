/*
 * Plays a Hayes modem between a host and a device endpoint, with the caller supplying the clock.
 * Bytes from the host are command text until a dialled number connects; from then on they go to
 * the device, and its replies come back through the output, until the call ends or a guarded "+++"
 * returns to command mode. m_inCall and m_online are kept apart because an escaped call still
 * exists and can be resumed. Dial results and escapes happen only when time is passed in, so the
 * caller must call OnTime at the moment NextDeadline gives.
 */
#include "comm/modem/HayesModemEmulator.h"

#include <cctype>
#include <string_view>
#include <utility>

namespace {

bool EndsWith(const std::string& text, std::string_view tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

/// The digits of a dial string (the modifiers and pauses say nothing about who answers).
std::string DigitsOf(const std::string& dialString)
{
    std::string digits;
    for (char c : dialString) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits.push_back(c);
        }
    }
    return digits;
}

constexpr uint8_t kEscapeCharacter = '+';

} // namespace

// The last four digits pick the outcome: "555-1111" becomes "5551111" and is not answered. An
// ending outside the table, or no digits at all, connects.
HayesModemEmulator::Outcome HayesModemEmulator::OutcomeFor(const std::string& number)
{
    const std::string digits = DigitsOf(number);
    if (EndsWith(digits, "0000")) {
        return Outcome::Busy;
    }
    if (EndsWith(digits, "1111")) {
        return Outcome::NoAnswer;
    }
    if (EndsWith(digits, "2222")) {
        return Outcome::NoDialTone;
    }
    if (EndsWith(digits, "3333")) {
        return Outcome::NoCarrier;
    }
    if (EndsWith(digits, "4444")) {
        return Outcome::DropAfterReply;
    }
    return Outcome::Connect;
}

HayesModemEmulator::HayesModemEmulator(DeviceEndpoint& device, Output output)
    : m_device(device), m_output(std::move(output))
{
}

void HayesModemEmulator::OnHostBytes(const uint8_t* bytes, size_t length, int64_t nowMs)
{
    m_now = nowMs;
    // Overdue events come first, so bytes arriving after an escape has fallen due are read as
    // commands, not sent to the device.
    OnTime(nowMs);
    if (m_online) {
        DataBytes(bytes, length, nowMs);
    } else {
        for (size_t i = 0; i < length; ++i) {
            CommandByte(bytes[i], nowMs);
        }
    }
    // Set last, so that DataBytes measures the silence from the previous block.
    m_lastHostByte = nowMs;
}

void HayesModemEmulator::OnTime(int64_t nowMs)
{
    m_now = nowMs;
    // Waiting for this call keeps the device from being told of the closed link inside its own
    // reply.
    if (m_dropPending) {
        m_dropPending = false;
        DropCarrier();
    }
    if (m_dialDue && nowMs >= *m_dialDue) {
        m_dialDue.reset();
        DialOutcome();
    }
    if (m_escapeDue && nowMs >= *m_escapeDue) {
        m_escapeDue.reset();
        m_plus = 0;
        // m_inCall stays set, so ATO can resume the call and ATH can end it.
        m_online = false;
        Result("OK", 0);
    }
}

std::optional<int64_t> HayesModemEmulator::NextDeadline() const
{
    std::optional<int64_t> next;
    const auto consider = [&](const std::optional<int64_t>& due) {
        if (due && (!next || *due < *next)) {
            next = due;
        }
    };
    consider(m_dialDue);
    consider(m_escapeDue);
    if (m_dropPending) {
        // The last known time has already passed, which asks for OnTime without delay.
        consider(m_now);
    }
    return next;
}

void HayesModemEmulator::DropCarrier()
{
    if (!m_inCall && !m_dialling) {
        return;
    }
    EndCall();
    Result("NO CARRIER", 3);
}

void HayesModemEmulator::DataBytes(const uint8_t* bytes, size_t length, int64_t nowMs)
{
    for (size_t i = 0; i < length; ++i) {
        const uint8_t byte = bytes[i];
        if (byte == kEscapeCharacter && m_plus < 3) {
            // The first '+' only counts after a guard time of silence.
            const bool quietBefore = !m_lastHostByte || nowMs - *m_lastHostByte >= GuardMs();
            // Only the first byte of a block can follow a silence. "+++" after one counts 1, 2, 3
            // and starts the closing guard time, while in "a+++" none of them counts. The three
            // may also come in separate blocks.
            if (m_plus > 0 || (i == 0 && quietBefore)) {
                ++m_plus;
            } else {
                m_plus = 0;
            }
            if (m_plus == 3) {
                m_escapeDue = nowMs + GuardMs();
            }
        } else {
            // Anything else, or a fourth '+', is data: the escape does not count.
            m_plus = 0;
            m_escapeDue.reset();
        }
    }
    // The '+' characters reach the device too, even when they turn out to be an escape.
    m_device.OnHostBytes(bytes, length, DeviceReply());
}

DeviceEndpoint::Reply HayesModemEmulator::DeviceReply()
{
    // The number of the call is copied: if call 4 ends, m_call moves on and a late reply made for
    // it no longer matches. The emulator must outlive the returned function, which keeps a pointer
    // to it.
    const uint64_t call = m_call;
    return [this, call](std::vector<uint8_t> bytes) {
        if (call != m_call || !m_online) {
            return; // the call is over or escaped: the device's bytes go nowhere
        }
        m_output(std::move(bytes));
        if (m_dropAfterReply) {
            m_dropAfterReply = false;
            m_dropPending = true;
        }
    };
}

void HayesModemEmulator::CommandByte(uint8_t byte, int64_t nowMs)
{
    if (m_dialling) {
        // Any key aborts a dial in progress.
        m_dialDue.reset();
        m_dialling = false;
        // The aborting byte is neither echoed nor stored, and even a line feed after the dial
        // command's carriage return aborts.
        EndCall();
        Result("NO CARRIER", 3);
        return;
    }
    // The echo precedes the command, so with echo on ATE0 is itself still echoed in full.
    if (m_echo) {
        m_output({byte});
    }
    if (byte == '\r') {
        std::string line;
        line.swap(m_line);
        RunCommandLine(line, nowMs);
        return;
    }
    if (byte == '\n') {
        return;
    }
    if ((byte == 0x08 || byte == 0x7F) && !m_line.empty()) {
        m_line.pop_back();
        return;
    }
    // Bytes beyond 256 are dropped; the carriage return still runs what was kept.
    if (m_line.size() < 256) {
        m_line.push_back(static_cast<char>(byte));
    }
}

void HayesModemEmulator::RunCommandLine(const std::string& line, int64_t nowMs)
{
    // A line is a command only when it starts with "AT"; anything before it is noise.
    size_t at = std::string::npos;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(line[i])) == 'A' &&
            std::toupper(static_cast<unsigned char>(line[i + 1])) == 'T') {
            at = i;
            break;
        }
    }
    if (at == std::string::npos) {
        return;
    }
    m_lines.push_back(line.substr(at));
    bool answered = false;
    // One answer covers the whole line: "ATE0V1" gives a single OK. Commands ahead of a bad one
    // keep their effect, so "ATE0Y" turns the echo off and then gives ERROR.
    if (!RunCommands(line.substr(at + 2), nowMs, answered)) {
        Result("ERROR", 4);
    } else if (!answered) {
        Result("OK", 0);
    }
}

bool HayesModemEmulator::RunCommands(const std::string& commands, int64_t nowMs, bool& answered)
{
    size_t i = 0;
    // A missing number reads as 0, which makes "ATH" the same as "ATH0".
    const auto number = [&]() {
        int value = 0;
        while (i < commands.size() && std::isdigit(static_cast<unsigned char>(commands[i]))) {
            value = value * 10 + (commands[i] - '0');
            ++i;
        }
        return value;
    };
    while (i < commands.size()) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(commands[i++])));
        switch (c) {
        case ' ':
            break;
        case 'E':
            m_echo = number() != 0;
            break;
        case 'V':
            m_verbose = number() != 0;
            break;
        case 'Q':
            // Takes effect before the line is answered, so ATQ1 gets no OK.
            m_quiet = number() != 0;
            break;
        case 'X':
        case 'L':
        case 'M':
        case 'B':
            // The digits must be consumed, or the next turn would reject them as commands.
            number();
            break;
        case '&':
        case '\\':
            if (i >= commands.size()) {
                return false;
            }
            ++i;
            number();
            break;
        case 'S': {
            const int reg = number();
            if (i < commands.size() && commands[i] == '=') {
                ++i;
                const int value = number();
                if (reg == 12) {
                    m_s12 = value;
                }
            } else if (i < commands.size() && commands[i] == '?') {
                ++i;
                // Registers other than 12 accept a value but read back as 0.
                Send("\r\n" + std::to_string(reg == 12 ? m_s12 : 0) + "\r\n");
            } else {
                return false;
            }
            break;
        }
        case 'Z':
            number();
            if (m_inCall) {
                EndCall();
            }
            m_echo = true;
            m_verbose = true;
            m_quiet = false;
            m_s12 = 50;
            break;
        case 'I':
            number();
            Send("\r\nVTX73 SIMULATED MODEM\r\n");
            break;
        case 'H':
            number();
            // A number left unfinished by a ';' is given up too.
            if (m_inCall || m_partial) {
                EndCall();
            }
            break;
        case 'O':
            number();
            if (!m_inCall) {
                Result("NO CARRIER", 3);
                answered = true;
                return true;
            }
            m_online = true;
            Result(("CONNECT " + std::to_string(kRate)).c_str(), 1);
            answered = true;
            return true;
        case 'A':
            Result("NO CARRIER", 3);
            answered = true;
            return true;
        case 'D':
            // The rest of the line is the dial string.
            Dial(commands.substr(i), nowMs, answered);
            return true;
        default:
            return false;
        }
    }
    return true;
}

void HayesModemEmulator::Dial(const std::string& dialString, int64_t nowMs, bool& answered)
{
    if (m_inCall) {
        Result("ERROR", 4);
        answered = true;
        return;
    }
    std::string part = dialString;
    const bool partial = !part.empty() && part.back() == ';';
    if (partial) {
        part.pop_back();
    }
    // "ATD55;" and then "ATD1111" build "551111", so the outcome is judged by the whole number.
    if (!m_partial) {
        m_number.clear();
    }
    m_number += part;
    if (partial) {
        // Dialled; the modem waits in command mode for the rest of the number.
        m_partial = true;
        return; // answered OK by the caller
    }
    m_partial = false;
    m_dialling = true;
    m_outcome = OutcomeFor(m_number);
    m_dialDue = nowMs + kDialDelayMs;
    answered = true; // the outcome answers later
}

void HayesModemEmulator::DialOutcome()
{
    m_dialling = false;
    switch (m_outcome) {
    case Outcome::Connect:
    case Outcome::DropAfterReply:
        ++m_call;
        m_inCall = true;
        m_online = true;
        m_plus = 0;
        m_dropAfterReply = m_outcome == Outcome::DropAfterReply;
        ++m_connections;
        // The device is told of the link before CONNECT lets the host start sending.
        m_device.OnLinkOpened();
        Result(("CONNECT " + std::to_string(kRate)).c_str(), 1);
        return;
    case Outcome::Busy:
        Result("BUSY", 7);
        return;
    case Outcome::NoAnswer:
        Result("NO ANSWER", 8);
        return;
    case Outcome::NoDialTone:
        Result("NO DIALTONE", 6);
        return;
    case Outcome::NoCarrier:
        Result("NO CARRIER", 3);
        return;
    }
}

void HayesModemEmulator::EndCall()
{
    // Remembered because the flag is cleared before the device is told; an aborted dial never
    // opened the link and so must not close it.
    const bool wasInCall = m_inCall;
    ++m_call;
    m_inCall = false;
    m_online = false;
    m_partial = false;
    m_dialling = false;
    m_dialDue.reset();
    m_escapeDue.reset();
    m_plus = 0;
    m_dropAfterReply = false;
    m_dropPending = false;
    if (wasInCall) {
        m_device.OnLinkClosed();
    }
}

void HayesModemEmulator::Result(const char* verbose, int numeric)
{
    // Register values and the identification text bypass this and are sent even when quiet.
    if (m_quiet) {
        return;
    }
    if (m_verbose) {
        Send(std::string("\r\n") + verbose + "\r\n");
    } else {
        Send(std::to_string(numeric) + "\r");
    }
}

void HayesModemEmulator::Send(const std::string& text)
{
    m_output(std::vector<uint8_t>(text.begin(), text.end()));
}
