#pragma once

// What the device-command tests share: a host that drives the modal run with the manual clock, a
// controller answering from a script through the in-process loopback, and a port that counts its retry
// hooks. Frames are taken apart and built here independently of the packet layer under test.

#include "FramingTestSupport.h"

#include "comm/CComunicaciones.h"
#include "comm/CommandHost.h"
#include "comm/DeviceEndpoint.h"
#include "comm/EventRecord.h"
#include "comm/LoopbackPort.h"
#include "support/ManualEventQueue.h"
#include "support/TV_StringExc.h"
#include "support/TextFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const EventEntry& entry, std::ostream* out)
{
    *out << "{" << entry.code << ", " << entry.origin << ", " << entry.stop << "}";
}

/// A message box the host was asked to show.
struct HostMessage
{
    std::string text;
    CommandHost::MessageKind kind = CommandHost::MessageKind::Error;
    std::string caption;
    int64_t at = 0;
};

/// A CommandHost whose modal loop is the manual clock: it runs the posted work, and when nothing is left
/// moves the clock on to the next timer. Questions and code prompts are answered from queues.
class TestCommandHost : public CommandHost
{
public:
    explicit TestCommandHost(ManualEventQueue& queue) : m_queue(queue) {}

    void ShowProgress(const std::string& text) override
    {
        progress.push_back(text);
        if (onProgress) {
            onProgress(text);
        }
    }
    void ShowMessage(const std::string& text, MessageKind kind, const std::string& caption) override
    {
        messages.push_back({text, kind, caption, m_queue.Now()});
        messagesWhileRunning.push_back(m_inRun);
    }
    bool AskYesNo(const std::string& text, const std::string& caption) override
    {
        questions.push_back({text, MessageKind::Information, caption, m_queue.Now()});
        if (answers.empty()) {
            return defaultAnswer;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<int> AskAccessCode() override
    {
        ++codePrompts;
        if (codes.empty()) {
            return defaultCode;
        }
        const std::optional<int> code = codes.front();
        codes.pop_front();
        return code;
    }
    int RunModal(CommandRun& command) override
    {
        ++runs;
        m_inRun = true;
        m_ended = false;
        command.Begin();
        while (!m_ended) {
            m_queue.RunPending();
            if (m_ended) {
                break;
            }
            if (cancelWhen && cancelWhen()) {
                command.Cancel();
                continue;
            }
            const int64_t next = m_queue.NextTimerIn();
            if (next < 0) {
                ADD_FAILURE() << "the command waits for nothing and never ends";
                break;
            }
            m_queue.Advance(next);
        }
        m_inRun = false;
        return m_result;
    }
    void EndModal(int result) override
    {
        m_ended = true;
        m_result = result;
        endedAt = m_queue.Now();
        ends.push_back(result);
    }

    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const HostMessage& message : messages) {
            texts.push_back(message.text);
        }
        return texts;
    }

    std::vector<std::string> progress;
    std::vector<HostMessage> messages;
    std::vector<bool> messagesWhileRunning;
    std::vector<HostMessage> questions;
    std::deque<bool> answers;
    bool defaultAnswer = false;
    std::deque<std::optional<int>> codes;
    std::optional<int> defaultCode = 1234;
    int codePrompts = 0;
    int runs = 0;
    std::vector<int> ends;
    int64_t endedAt = -1;
    /// Called with each progress text as it is shown.
    std::function<void(const std::string&)> onProgress;
    /// Asked between events of the loop; true makes the host press "Cancelar".
    std::function<bool()> cancelWhen;

private:
    ManualEventQueue& m_queue;
    bool m_inRun = false;
    bool m_ended = false;
    int m_result = -100;
};

/// One request as the controller received it.
struct DeviceRequest
{
    uint8_t command = 0;
    uint16_t code = 0;
    Bytes data;
    int64_t at = 0;
};

/// The payload of the frame the configurator sent, or nothing when the bytes are not one whole frame
/// from `codes.host` to `codes.device`.
inline std::optional<Bytes> RequestPayload(const Bytes& frame, LinkCodes codes)
{
    if (frame.size() < 9 || frame[0] != 0x56 || frame[1] != 0x55) {
        return std::nullopt;
    }
    Bytes body;
    size_t i = 2;
    for (;; ++i) {
        if (i + 1 >= frame.size()) {
            return std::nullopt;
        }
        if (frame[i] != 0x55) {
            body.push_back(frame[i]);
            continue;
        }
        ++i;
        if (frame[i] == 0x55) {
            body.push_back(0x55);
        } else if (frame[i] == 0x56) {
            break;
        } else {
            return std::nullopt;
        }
    }
    unsigned sum = 0;
    for (size_t k = 0; k <= i; ++k) {
        sum += frame[k];
    }
    if (i + 2 != frame.size() || frame[i + 1] != static_cast<uint8_t>(sum) || body.size() < 3 ||
        body[0] != codes.device || body[1] != codes.host || body.back() != codes.device) {
        return std::nullopt;
    }
    return Bytes(body.begin() + 2, body.end() - 1);
}

/// The 13 bytes of a version reply.
inline Bytes VersionData(int major, int minor, const std::string& family, int serial, char identity,
                         bool twoDigitMinor = false)
{
    const std::string numbers = twoDigitMinor ? StrPrintf("%02d %02d", major % 100, minor % 100)
                                              : StrPrintf("%02d%03d", major % 100, minor % 1000);
    Bytes data;
    for (char c : numbers + family) {
        data.push_back(static_cast<uint8_t>(c));
    }
    data.push_back(static_cast<uint8_t>(serial >> 8));
    data.push_back(static_cast<uint8_t>(serial & 0xFF));
    data.push_back(static_cast<uint8_t>(identity));
    return data;
}

/// A controller that answers from a script. By default it is car controller 3 of a BAS job numbered 77
/// with access code 1234, answers every request at once with what the protocol expects, and keeps the
/// packets it is sent. `answer` replaces the default for the requests it answers (returning a reply
/// payload: command byte, access status, data), `silent` leaves requests unanswered.
class ScriptedDevice : public DeviceEndpoint
{
public:
    explicit ScriptedDevice(ManualEventQueue& queue) : m_queue(queue) {}

    void OnHostBytes(const uint8_t* bytes, size_t length, const Reply& reply) override
    {
        const Bytes frame(bytes, bytes + length);
        // Requests go from the host code (origin) to the device code (destination).
        const LinkCodes codes{frame.size() > 3 ? frame[3] : uint8_t(0),
                              frame.size() > 2 ? frame[2] : uint8_t(0)};
        const std::optional<Bytes> payload = RequestPayload(frame, codes);
        if (!payload || payload->size() < 3) {
            ++badFrames;
            return;
        }
        DeviceRequest request;
        request.command = (*payload)[0];
        request.code = static_cast<uint16_t>((*payload)[1] << 8 | (*payload)[2]);
        request.data.assign(payload->begin() + 3, payload->end());
        request.at = m_queue.Now();
        requests.push_back(request);
        const size_t index = requests.size() - 1;
        if (silent && silent(request, index)) {
            return;
        }
        std::optional<Bytes> answer = answerFor ? answerFor(request, index) : std::nullopt;
        if (!answer) {
            answer = DefaultAnswer(request);
        }
        const Bytes replyFrame = ReplyFrame(linkCodes ? *linkCodes : codes, *answer);
        if (delayMs <= 0) {
            reply(replyFrame);
        } else {
            m_queue.StartTimer(delayMs, [reply, replyFrame] { reply(replyFrame); });
        }
    }

    /// What the controller answers unless the script says otherwise.
    Bytes DefaultAnswer(const DeviceRequest& request)
    {
        const uint8_t status = request.code == accessCode ? 'v' : 'x';
        Bytes reply{request.command, status};
        auto append = [&reply](const Bytes& data) { reply.insert(reply.end(), data.begin(), data.end()); };
        switch (request.command) {
        case 'v':
            append(VersionData(major, minor, family, serial, identity));
            break;
        case 'w':
            if (status == 'v') {
                accessCode = static_cast<uint16_t>(request.data.at(0) << 8 | request.data.at(1));
            }
            append({'o'});
            break;
        case 'a':
            stored.push_back(request.data);
            append({request.data.empty() ? uint8_t(0) : request.data[0], 'o'});
            break;
        case 'b': {
            const int n = request.data.empty() ? 0 : request.data[0];
            if (n == 1 || n == 2) {
                append(packets[n - 1]);
            } else {
                append({'n'});
            }
            break;
        }
        case 'c':
            append(events);
            break;
        case 'e':
            append(counters);
            break;
        default:
            break;
        }
        return reply;
    }

    int CountOf(uint8_t command) const
    {
        int count = 0;
        for (const DeviceRequest& request : requests) {
            count += request.command == command ? 1 : 0;
        }
        return count;
    }
    std::string Commands() const
    {
        std::string text;
        for (const DeviceRequest& request : requests) {
            text.push_back(static_cast<char>(request.command));
        }
        return text;
    }

    // The controller.
    int major = 15;
    int minor = 123;
    std::string family = "LMR73";
    int serial = 77;
    char identity = '3';
    uint16_t accessCode = 1234;
    Bytes packets[2] = {Bytes(200, 0xFF), Bytes(200, 0xFF)};
    Bytes events;
    Bytes counters{0, 0, 0, 0, 0, 0, 0};
    /// The link codes it answers with; by default the request's reversed.
    std::optional<LinkCodes> linkCodes;
    /// Answers come this much later (0: at once).
    int delayMs = 0;

    std::function<std::optional<Bytes>(const DeviceRequest&, size_t index)> answerFor;
    std::function<bool(const DeviceRequest&, size_t index)> silent;

    std::vector<DeviceRequest> requests;
    std::vector<Bytes> stored;
    int badFrames = 0;

private:
    ManualEventQueue& m_queue;
};

/// The loopback port, counting the retry hooks and noting when they came.
class CountingPort : public LoopbackPort
{
public:
    CountingPort(ManualEventQueue& queue, std::unique_ptr<DeviceEndpoint> endpoint)
        : LoopbackPort(queue, std::move(endpoint)), m_queue(queue)
    {
    }
    void Open() override
    {
        ++opens;
        if (throwOnOpen) {
            throw TV_StringExc("No se pudo abrir el puerto loopback");
        }
        LoopbackPort::Open();
    }
    void Close() override
    {
        ++closes;
        LoopbackPort::Close();
    }
    void RetryHook() override
    {
        retryHooks.push_back(m_queue.Now());
        if (throwOnRetry) {
            throw TV_StringExc("El puerto dejó de responder");
        }
    }
    void RetryReset() override { ++retryResets; }

    std::vector<int64_t> retryHooks;
    int retryResets = 0;
    int opens = 0;
    int closes = 0;
    bool throwOnOpen = false;
    bool throwOnRetry = false;

private:
    ManualEventQueue& m_queue;
};

/// The command layer with its internal entries open to the tests.
class TestComunicaciones : public CComunicaciones
{
public:
    using CComunicaciones::CComunicaciones;
    using CComunicaciones::Ejecutar;
    using CComunicaciones::SetStep;
};

/// A command layer talking to a scripted car controller 3 over the loopback, the job numbered 77 open.
class CommandFixture : public ::testing::Test
{
protected:
    CommandFixture()
    {
        auto scripted = std::make_unique<ScriptedDevice>(queue);
        device = scripted.get();
        auto counting = std::make_unique<CountingPort>(queue, std::move(scripted));
        port = counting.get();
        com.AsignarPuerto(std::move(counting));
        com.SetEdition(Edition::BAS);
        com.SeleccionarControlador(3);
        com.SetExpectedSerial(77);
        com.SetJobOpen(true);
    }

    /// The times at which the controller received each request.
    std::vector<int64_t> RequestTimes() const
    {
        std::vector<int64_t> times;
        for (const DeviceRequest& request : device->requests) {
            times.push_back(request.at);
        }
        return times;
    }

    ManualEventQueue queue;
    TestCommandHost host{queue};
    TestComunicaciones com{queue, host};
    ScriptedDevice* device = nullptr;
    CountingPort* port = nullptr;
};
