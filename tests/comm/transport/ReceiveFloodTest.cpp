// A peer that floods the line with noise as fast as a pseudo-terminal takes it: what waits for the
// user-interface thread stays bounded, the drops are logged in a few records and every byte is accounted
// for, and a device command waiting in the flood still ends at its time-out.

#include "TransportTestSupport.h"

#include "comm/CComunicaciones.h"
#include "comm/CommandHost.h"
#include "comm/CommandResult.h"
#include "comm/VersionInfo.h"
#include "comm/transport/CComSerial.h"
#include "comm/transport/QtEventQueue.h"
#include "comm/transport/ReceiveBudget.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <random>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

/// A raw pseudo-terminal and a thread that writes random bytes into its master side as fast as the line
/// takes them, either until stopped or until a given number of bytes has gone. The slave side is for the
/// transport; the test keeps a descriptor of it open so that the line never hangs up.
class PtyFlood
{
public:
    PtyFlood()
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0) {
            return;
        }
        char name[PATH_MAX] = {};
        if (grantpt(m_master) != 0 || unlockpt(m_master) != 0 ||
            ptsname_r(m_master, name, sizeof name) != 0) {
            return;
        }
        m_slave = open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        termios settings{};
        if (m_slave < 0 || tcgetattr(m_slave, &settings) != 0) {
            return;
        }
        cfmakeraw(&settings);
        tcsetattr(m_slave, TCSANOW, &settings);
        fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
        m_path = name;
        std::mt19937 random(73);
        m_noise.resize(65536);
        for (uint8_t& byte : m_noise) {
            byte = static_cast<uint8_t>(random());
        }
    }
    ~PtyFlood()
    {
        Stop();
        if (m_slave >= 0) {
            close(m_slave);
        }
        if (m_master >= 0) {
            close(m_master);
        }
    }
    PtyFlood(const PtyFlood&) = delete;
    PtyFlood& operator=(const PtyFlood&) = delete;

    const std::string& SlavePath() const { return m_path; }

    /// Starts writing; `limit` bytes in all, or without end until Stop when it is 0.
    void Start(uint64_t limit = 0)
    {
        m_thread = std::thread([this, limit] { Write(limit); });
    }
    void Stop()
    {
        m_stop = true;
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }
    uint64_t Written() const { return m_written.load(); }

private:
    void Write(uint64_t limit)
    {
        size_t offset = 0;
        while (!m_stop && (limit == 0 || m_written < limit)) {
            size_t length = m_noise.size() - offset;
            if (limit != 0) {
                length = static_cast<size_t>(std::min<uint64_t>(length, limit - m_written));
            }
            const ssize_t done = write(m_master, m_noise.data() + offset, length);
            if (done > 0) {
                m_written += static_cast<uint64_t>(done);
                offset = (offset + static_cast<size_t>(done)) % m_noise.size();
                continue;
            }
            if (done < 0 && errno != EAGAIN && errno != EINTR) {
                return;
            }
            // The line is full: wait until the other side has read some (or for a look at the stop flag).
            pollfd descriptor{m_master, POLLOUT, 0};
            poll(&descriptor, 1, 50);
        }
    }

    int m_master = -1;
    int m_slave = -1;
    std::string m_path;
    std::vector<uint8_t> m_noise;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<uint64_t> m_written{0};
};

/// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when it cannot be read.
long StatusKb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
        }
    }
    return -1;
}

/// Starts the peak of the resident set afresh at the current size (Linux: writing 5 to clear_refs).
void ResetPeakRss()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// The bytes a drop record of the worker says were dropped ("Se descartaron N bytes ..."); 0 for another
/// record.
uint64_t DroppedIn(const std::string& message)
{
    const std::string mark = "Se descartaron ";
    const size_t at = message.find(mark);
    return at == std::string::npos ? 0 : std::strtoull(message.c_str() + at + mark.size(), nullptr, 10);
}

/// A log hub for the test whose client keeps the warnings only (a flood makes a record of every read at
/// the level General).
struct WarningLog
{
    WarningLog() { scope.Hub().Register(&client); }
    ~WarningLog() { scope.Hub().Unregister(&client); }

    TV_LogHubScope scope;
    FakeLogClient client{kLogWarning};
};

TEST(ReceiveFlood, WhileTheInterfaceIsBusyWhatWaitsStaysBoundedAndEveryByteIsAccountedFor)
{
    PtyFlood flood;
    ASSERT_FALSE(flood.SlavePath().empty());
    WarningLog log;
    RecordingPackets packets;
    CComSerial port(flood.SlavePath(), 1);
    port.SetReceiver(&packets);
    port.Create();
    port.Open();

    // Sixteen times what may wait, read by the worker while this thread does not run its loop.
    const uint64_t total = 16 * ReceiveBudget::kDefaultLimit;
    flood.Start(total);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (port.BytesReadByWorker() < total && std::chrono::steady_clock::now() < deadline) {
        EXPECT_LE(port.WaitingForReceiver(), ReceiveBudget::kDefaultLimit);
        QThread::msleep(1);
    }
    ASSERT_EQ(port.BytesReadByWorker(), total);
    EXPECT_LE(port.WaitingForReceiver(), ReceiveBudget::kDefaultLimit);
    EXPECT_GT(port.WaitingForReceiver(), ReceiveBudget::kDefaultLimit / 2) << "the budget was used";

    // The loop runs again: what waited comes through, in slices.
    ASSERT_TRUE(WaitFor([&] { return port.WaitingForReceiver() == 0; }));
    RunQueuedEvents();
    EXPECT_EQ(port.PendingReceived(), 0u);
    for (const auto& chunk : packets.chunks) {
        EXPECT_LE(chunk.size(), CComBase::kDeliverySlice);
    }
    EXPECT_LE(packets.ReceivedBytes(), ReceiveBudget::kDefaultLimit);
    // Receive faults are bounded too: at most the line-by-line ones and the note of the rest.
    EXPECT_LE(packets.Messages().Lines().size(), static_cast<size_t>(CComPaquetes::kMaxReceiveMessages) + 1);
    EXPECT_GT(packets.Messages().Count(), CComPaquetes::kMaxReceiveMessages);

    port.Close();
    port.Destroy();
    // Every byte read was either handed on or told as dropped, in a few records rather than per chunk.
    uint64_t dropped = 0;
    int records = 0;
    for (const TV_LogRecord& record : log.client.Records()) {
        if (const uint64_t bytes = DroppedIn(record.message)) {
            dropped += bytes;
            ++records;
        }
    }
    EXPECT_EQ(packets.ReceivedBytes() + dropped, total);
    EXPECT_GE(records, 1);
    EXPECT_LE(records, 25) << "one per burst, and at most one a second";
}

/// The command host of the test: the code 1234 when asked, the messages kept, and Qt's loop as the modal
/// run (with a guard that gives up after `guardMs`, should the command never end).
class LoopHost : public CommandHost
{
public:
    explicit LoopHost(int guardMs) : m_guardMs(guardMs) {}

    void ShowProgress(const std::string& /*text*/) override {}
    void ShowMessage(const std::string& text, MessageKind /*kind*/, const std::string& /*caption*/) override
    {
        messages.push_back(text);
    }
    bool AskYesNo(const std::string& /*text*/, const std::string& /*caption*/) override { return true; }
    std::optional<int> AskAccessCode() override { return 1234; }
    int RunModal(CommandRun& command) override
    {
        m_ended = false;
        command.Begin();
        if (!m_ended) {
            QTimer guard;
            guard.setSingleShot(true);
            QObject::connect(&guard, &QTimer::timeout, &m_loop, [this] {
                gaveUp = true;
                m_loop.quit();
            });
            guard.start(m_guardMs);
            m_loop.exec();
        }
        return m_result;
    }
    void EndModal(int result) override
    {
        m_ended = true;
        m_result = result;
        m_loop.quit();
    }

    std::vector<std::string> messages;
    bool gaveUp = false;

private:
    int m_guardMs;
    QEventLoop m_loop;
    bool m_ended = false;
    int m_result = 0;
};

TEST(ReceiveFlood, AVersionRequestInAFloodOfNoiseEndsAtItsTimeOutAndMemoryStaysBounded)
{
    PtyFlood flood;
    ASSERT_FALSE(flood.SlavePath().empty());
    QtEventQueue events;
    // Five requests four seconds apart make twenty seconds; the guard is far beyond.
    LoopHost host(60000);
    CComunicaciones comm(events, host);
    auto serial = std::make_unique<CComSerial>(flood.SlavePath(), 1);
    CComSerial* port = serial.get();
    comm.AsignarPuerto(std::move(serial));
    comm.SeleccionarControlador(1);

    // What waits for this thread, looked at while the command runs.
    size_t mostWaiting = 0;
    size_t mostPending = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        mostWaiting = std::max(mostWaiting, port->WaitingForReceiver());
        mostPending = std::max(mostPending, port->PendingReceived());
    });
    watch.start(20);

    ResetPeakRss();
    const long rssBefore = StatusKb("VmRSS");
    ASSERT_GT(rssBefore, 0);
    flood.Start();
    VersionInfo info;
    const bool ok = comm.PedirInfo(info);
    const uint64_t read = port->BytesReadByWorker();
    flood.Stop();
    const long peak = StatusKb("VmHWM");
    watch.stop();

    EXPECT_FALSE(host.gaveUp) << "the reply timer stopped firing";
    EXPECT_FALSE(ok);
    EXPECT_EQ(comm.LastResult(), CommandResult::Timeout);
    EXPECT_EQ(comm.Resends(), CComunicaciones::kRetries);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back(), CommandResultMessage(CommandResult::Timeout));
    // The flood was real: far more came than may wait.
    EXPECT_GT(read, 20 * ReceiveBudget::kDefaultLimit);
    EXPECT_LE(mostWaiting, ReceiveBudget::kDefaultLimit);
    EXPECT_LE(mostPending, ReceiveBudget::kDefaultLimit);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed blocks in its quarantine (up to 256 MB), so there the peak tells nothing
    // of what the receive side holds; the bounds of what waits, above, still do.
    (void)peak;
#else
    EXPECT_LE(peak - rssBefore, 64L * 1024) << "peak " << peak << " kB, before " << rssBefore << " kB";
#endif
    // Each of the five requests' windows writes at most its line-by-line faults and two notes.
    EXPECT_LE(comm.Messages().Lines().size(),
              static_cast<size_t>(5 * (CComPaquetes::kMaxReceiveMessages + 2)));
}

} // namespace
