/*
 * Serves a simulated device over a pseudo-terminal or two byte streams from one thread that loops
 * in Serve. A pass waits in ppoll, reads what the host sent, hands the bytes that are due to the
 * modem or the device through HostBytes, and writes the replies QueueOutput has collected. The
 * byte queues and their pacers belong to that thread and have no lock; the stop and end flags, the
 * byte counters and the work list are shared under m_lock. Other threads reach the device through
 * RunOnHost, which queues a function and wakes the loop through an eventfd. Stop and Vanish join
 * the thread before they close descriptors.
 */
#include "comm/transport/PtySimulatorHost.h"

#include "comm/modem/HayesModemEmulator.h"
#include "support/SystemError.h"
#include "support/TV_Log.h"
#include "support/TV_StringExc.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <termios.h>
#include <unistd.h>

namespace {

/// One byte at 19200 baud with a start bit, 8 data bits and a stop bit, in microseconds.
constexpr size_t kReadSize = 4096;
constexpr size_t kWriteSize = 4096;

std::string SystemFailure(const char* what)
{
    // Taken first, since building the string may change errno. Callers likewise build the text
    // before they close a descriptor.
    const int code = errno;
    return std::string("PtySimulatorHost - ") + what + " - " + SystemErrorText(code);
}

// Gives -1 for a speed outside the table, which keeps it apart from the 0 SlaveBaudRate returns
// without a pseudo-terminal.
int BaudOf(speed_t speed)
{
    switch (speed) {
    case B1200:
        return 1200;
    case B2400:
        return 2400;
    case B4800:
        return 4800;
    case B9600:
        return 9600;
    case B19200:
        return 19200;
    case B38400:
        return 38400;
    case B57600:
        return 57600;
    case B115200:
        return 115200;
    default:
        return -1;
    }
}

} // namespace

PtySimulatorHost::PtySimulatorHost(DeviceEndpoint& device, Options options)
    : m_device(device), m_options(options)
{
    // Without the option m_modem stays null, and HostBytes then talks to the device directly.
    if (m_options.modem) {
        m_modem = std::make_unique<HayesModemEmulator>(
            m_device, [this](std::vector<uint8_t> bytes) { QueueOutput(std::move(bytes)); });
    }
}

PtySimulatorHost::~PtySimulatorHost()
{
    // Destroying a std::thread that is still joinable would terminate the program.
    Stop();
}

std::string PtySimulatorHost::StartPty()
{
    // A second start changes nothing and returns the path already in use.
    if (m_thread.joinable()) {
        return m_slavePath;
    }
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) {
        throw TV_StringExc(SystemFailure("posix_openpt"));
    }
    char name[PATH_MAX] = {};
    // The slave can be opened only after grantpt and unlockpt have both succeeded.
    if (grantpt(master) != 0 || unlockpt(master) != 0 || ptsname_r(master, name, sizeof name) != 0) {
        const std::string text = SystemFailure("grantpt");
        close(master);
        throw TV_StringExc(text);
    }
    // Raw mode keeps the terminal layer from echoing bytes or translating line ends, which would
    // corrupt binary traffic. A failure here is not fatal: the terminal then keeps its default
    // settings.
    termios settings{};
    if (tcgetattr(master, &settings) == 0) {
        cfmakeraw(&settings);
        cfsetispeed(&settings, B19200);
        cfsetospeed(&settings, B19200);
        settings.c_cflag |= CLOCAL | CREAD;
        tcsetattr(master, TCSANOW, &settings);
    }
    // With a blocking master, a full buffer would hold the serving thread in write, where Wake
    // cannot reach it.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    fcntl(master, F_SETFD, FD_CLOEXEC);
    // Held open by the host, so that the configurator closing its side does not hang the line up.
    const int slave = open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave < 0) {
        const std::string text = SystemFailure("open");
        close(master);
        throw TV_StringExc(text);
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_masterFd = master;
        m_slaveFd = slave;
        m_inputFd = master;
        m_outputFd = master;
    }
    m_slavePath = name;
    m_streams = false;
    Start();
    return m_slavePath;
}

void PtySimulatorHost::StartStreams(int inputFd, int outputFd)
{
    // While a thread is joinable the new descriptors are ignored.
    if (m_thread.joinable()) {
        return;
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_inputFd = inputFd;
        m_outputFd = outputFd;
    }
    // Set before Start, because the serving thread reads it: with streams the end of the input
    // ends the host, and CloseDescriptors leaves the numbers alone.
    m_streams = true;
    Start();
}

void PtySimulatorHost::Start()
{
    m_wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_wakeFd < 0) {
        const std::string text = SystemFailure("eventfd");
        CloseDescriptors();
        throw TV_StringExc(text);
    }
    {
        // Cleared before the thread exists; a flag left from an earlier run would end Serve at
        // once.
        std::lock_guard<std::mutex> guard(m_lock);
        m_stop = false;
        m_ended = false;
    }
    m_thread = std::thread([this] { Serve(); });
}

void PtySimulatorHost::Stop()
{
    // Also true for a thread that has already left Serve, which still has to be joined. Stop must
    // not be called on the host's own thread, since a thread cannot join itself.
    if (m_thread.joinable()) {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_stop = true;
        }
        Wake();
        // The thread only ever waits in poll, which the wake-up ends.
        m_thread.join();
    }
    // Comes after the join, so the loop cannot poll or write a descriptor number that is closed or
    // already reused.
    CloseDescriptors();
}

void PtySimulatorHost::Vanish()
{
    if (m_thread.joinable()) {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_stop = true;
        }
        Wake();
        m_thread.join();
    }
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_masterFd >= 0) {
        close(m_masterFd);
        m_masterFd = -1;
        m_inputFd = -1;
        m_outputFd = -1;
    }
}

bool PtySimulatorHost::Running() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    // A thread that ended by itself stays joinable until Stop, so m_ended is needed as well.
    return m_thread.joinable() && !m_ended;
}

int PtySimulatorHost::SlaveStopBits() const
{
    // Both ends of a pseudo-terminal share one set of settings, so asking the master shows what
    // the configurator chose on the slave.
    std::lock_guard<std::mutex> guard(m_lock);
    termios settings{};
    if (m_masterFd < 0 || tcgetattr(m_masterFd, &settings) != 0) {
        return 0;
    }
    return (settings.c_cflag & CSTOPB) != 0 ? 2 : 1;
}

int PtySimulatorHost::SlaveBaudRate() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    termios settings{};
    if (m_masterFd < 0 || tcgetattr(m_masterFd, &settings) != 0) {
        return 0;
    }
    return BaudOf(cfgetospeed(&settings));
}

// The caller blocks until `work` has run, which is why the queued function may hold it by
// reference. Calling this on the host's thread would wait forever, as that thread is the one to
// run the queue.
void PtySimulatorHost::RunOnHost(const std::function<void()>& work)
{
    struct Item
    {
        bool done = false;
    };
    auto item = std::make_shared<Item>();
    {
        std::unique_lock<std::mutex> guard(m_lock);
        // Serve sets m_ended under the same lock, so an item is either queued before the end or
        // run here.
        if (!m_thread.joinable() || m_ended) {
            // `work` may take m_lock itself, as FlushOutput does, and the mutex is not recursive.
            guard.unlock();
            work();
            return;
        }
        m_work.emplace_back([item, &work] {
            work();
            item->done = true;
        });
    }
    Wake();
    std::unique_lock<std::mutex> guard(m_lock);
    m_changed.wait(guard, [&] { return item->done || m_ended; });
    if (!item->done) {
        // The host ended before it came to it; the device is free now.
        m_work.clear();
        guard.unlock();
        work();
    }
}

void PtySimulatorHost::DropCarrier()
{
    if (m_modem) {
        RunOnHost([this] { m_modem->DropCarrier(); });
    }
}

void PtySimulatorHost::Inject(std::vector<uint8_t> bytes)
{
    // QueueOutput and FlushOutput touch m_output, so both run on the host's thread. The flush
    // saves waiting for the next pass; with pacing, bytes not yet due stay queued.
    RunOnHost([this, &bytes] {
        QueueOutput(std::move(bytes));
        FlushOutput();
    });
}

size_t PtySimulatorHost::BytesIn() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_bytesIn;
}

size_t PtySimulatorHost::BytesOut() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_bytesOut;
}

void PtySimulatorHost::Wake()
{
    // The eventfd keeps its count until it is read, so a wake-up sent just before the loop enters
    // ppoll is not lost.
    if (m_wakeFd >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(m_wakeFd, &one, sizeof one);
    }
}

void PtySimulatorHost::RunQueuedWork()
{
    for (;;) {
        std::function<void()> work;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            if (m_work.empty()) {
                return;
            }
            // Moved out and run without the lock, so the work may call methods that lock and other
            // threads may queue more meanwhile.
            work = std::move(m_work.front());
            m_work.pop_front();
        }
        work();
        std::lock_guard<std::mutex> guard(m_lock);
        m_changed.notify_all();
    }
}

int64_t PtySimulatorHost::NowUs()
{
    using namespace std::chrono;
    // A steady clock, so that setting the system time neither stalls nor rushes the paced bytes.
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t PtySimulatorHost::NowMs() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Keeps the earliest of the due times, and turns one already past into 0. With a modem deadline 3
// ms away and a paced byte due in 520 µs, `timeout` goes from -1 to 3000 and then to 520.
int64_t PtySimulatorHost::NextTimeoutUs() const
{
    int64_t timeout = -1;
    const auto consider = [&](int64_t us) {
        us = std::max<int64_t>(us, 0);
        if (timeout < 0 || us < timeout) {
            timeout = us;
        }
    };
    if (m_modem) {
        if (const auto due = m_modem->NextDeadline()) {
            consider((*due - NowMs()) * 1000);
        }
    }
    if (m_options.pace) {
        // To the microsecond: a byte handed on a millisecond late would add up over every frame.
        const int64_t nowUs = NowUs();
        if (!m_output.empty()) {
            consider(m_outputPace.NextUs() - nowUs);
        }
        if (!m_input.empty()) {
            consider(m_inputPace.NextUs() - nowUs);
        }
    }
    return timeout;
}

void PtySimulatorHost::Serve()
{
    int inputFd = -1;
    int outputFd = -1;
    {
        // One copy lasts for the whole run, since Stop and Vanish change these only after the
        // join.
        std::lock_guard<std::mutex> guard(m_lock);
        inputFd = m_inputFd;
        outputFd = m_outputFd;
    }
    bool inputOpen = true;
    for (;;) {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            if (m_stop) {
                break;
            }
        }
        // Runs before the wait is worked out, because the work may queue output or move a modem
        // deadline.
        RunQueuedWork();
        pollfd fds[3] = {};
        nfds_t count = 0;
        fds[count++] = {m_wakeFd, POLLIN, 0};
        const nfds_t inputIndex = count;
        if (inputOpen) {
            fds[count++] = {inputFd, POLLIN, 0};
        }
        const nfds_t outputIndex = count;
        // Paced output waits for its time instead: asking for POLLOUT on a writable line would end
        // every wait at once.
        const bool wantOutput = !m_output.empty() && !m_options.pace;
        if (wantOutput) {
            fds[count++] = {outputFd, POLLOUT, 0};
        }
        const int64_t timeoutUs = NextTimeoutUs();
        timespec wait{};
        // ppoll takes nanoseconds: 1500000 µs becomes 1 s and 500000000 ns. A negative timeout
        // passes a null pointer below, which waits without limit.
        wait.tv_sec = static_cast<time_t>(timeoutUs / 1000000);
        wait.tv_nsec = static_cast<long>(timeoutUs % 1000000) * 1000;
        const int ready = ppoll(fds, count, timeoutUs < 0 ? nullptr : &wait, nullptr);
        // An interrupted wait goes on as a pass without events, since the revents fields were
        // zeroed above.
        if (ready < 0 && errno != EINTR) {
            TV_Log(kLogError, "%s", SystemFailure("poll").c_str());
            break;
        }
        // Reading resets the count, however many wake-ups it holds; left unread, it would end
        // every later wait immediately.
        if ((fds[0].revents & POLLIN) != 0) {
            uint64_t value = 0;
            [[maybe_unused]] const ssize_t got = read(m_wakeFd, &value, sizeof value);
        }
        // A closed pipe may report POLLHUP without POLLIN, and read then returns 0 for the end.
        if (inputOpen && (fds[inputIndex].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            uint8_t buffer[kReadSize];
            const ssize_t got = read(inputFd, buffer, sizeof buffer);
            if (got > 0) {
                ReadFromHost(buffer, static_cast<size_t>(got));
            } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
                if (m_streams) {
                    inputOpen = false; // the configurator's side ended
                }
            }
        }
        // Called in each pass, not just after a read, because paced bytes come due with time
        // alone.
        DeliverInput();
        if (m_modem) {
            m_modem->OnTime(NowMs());
        }
        if (wantOutput && (fds[outputIndex].revents & (POLLERR | POLLNVAL)) != 0) {
            m_output.clear();
        }
        // Follows the delivery and the modem's timers, so replies they produce can leave in the
        // same pass.
        FlushOutput();
        if (!inputOpen) {
            // Whatever the device still had to say goes out, then the host ends.
            while (!m_output.empty()) {
                const size_t before = m_output.size();
                FlushOutput();
                // A write that took nothing ends the loop, which would otherwise spin.
                if (m_output.size() == before) {
                    break;
                }
            }
            break;
        }
    }
    // Wakes the callers in RunOnHost whose work was not reached; they then run it themselves.
    std::lock_guard<std::mutex> guard(m_lock);
    m_ended = true;
    m_changed.notify_all();
}

void PtySimulatorHost::ReadFromHost(const uint8_t* bytes, size_t length)
{
    if (!m_options.pace) {
        HostBytes(bytes, length);
        return;
    }
    // The pacer is told whether the line was idle, so this has to precede the insert.
    m_inputPace.Queued(NowUs(), m_input.empty());
    m_input.insert(m_input.end(), bytes, bytes + length);
}

void PtySimulatorHost::DeliverInput()
{
    const size_t due = m_inputPace.Due(NowUs(), m_input.size());
    if (due == 0) {
        return;
    }
    // Copied because HostBytes needs contiguous memory, which a deque does not offer.
    const std::vector<uint8_t> across(m_input.begin(), m_input.begin() + static_cast<std::ptrdiff_t>(due));
    m_input.erase(m_input.begin(), m_input.begin() + static_cast<std::ptrdiff_t>(due));
    m_inputPace.Consumed(due);
    HostBytes(across.data(), across.size());
}

void PtySimulatorHost::HostBytes(const uint8_t* bytes, size_t length)
{
    {
        // The lock covers just the counter, so BytesIn does not have to wait while the device
        // works.
        std::lock_guard<std::mutex> guard(m_lock);
        m_bytesIn += length;
    }
    if (m_modem) {
        m_modem->OnHostBytes(bytes, length, NowMs());
        return;
    }
    m_device.OnHostBytes(bytes, length,
                         [this](std::vector<uint8_t> reply) { QueueOutput(std::move(reply)); });
}

void PtySimulatorHost::QueueOutput(std::vector<uint8_t> bytes)
{
    if (m_options.pace) {
        m_outputPace.Queued(NowUs(), m_output.empty());
    }
    // The inner min keeps the unsigned subtraction from wrapping. With 65530 bytes waiting and 10
    // arriving, room is 6: the first 6 are queued and the last 4 dropped.
    const size_t room = kMaxPendingOutput - std::min(kMaxPendingOutput, m_output.size());
    if (bytes.size() > room) {
        TV_Log(kLogWarning, "PtySimulatorHost - %zu bytes descartados", bytes.size() - room);
        bytes.resize(room);
    }
    m_output.insert(m_output.end(), bytes.begin(), bytes.end());
}

void PtySimulatorHost::FlushOutput()
{
    if (m_output.empty()) {
        return;
    }
    // One call makes at most one write, no larger than the buffer below; the rest stays queued.
    size_t allowed = std::min(m_output.size(), kWriteSize);
    if (m_options.pace) {
        // A byte goes to the host once it has wholly crossed the line.
        allowed = m_outputPace.Due(NowUs(), allowed);
        if (allowed == 0) {
            return;
        }
    }
    uint8_t buffer[kWriteSize];
    std::copy_n(m_output.begin(), allowed, buffer);
    int outputFd = -1;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        outputFd = m_outputFd;
    }
    const ssize_t written = write(outputFd, buffer, allowed);
    // Only what the system took leaves the queue: if 1000 of 4096 bytes are written, 3096 stay in
    // front for the next call. On EAGAIN or EINTR nothing is removed.
    if (written > 0) {
        m_output.erase(m_output.begin(), m_output.begin() + written);
        if (m_options.pace) {
            m_outputPace.Consumed(static_cast<size_t>(written));
        }
        std::lock_guard<std::mutex> guard(m_lock);
        m_bytesOut += static_cast<size_t>(written);
    } else if (written < 0 && errno != EAGAIN && errno != EINTR) {
        m_output.clear(); // nobody at the other end any more
    }
}

// Resetting each number to -1 lets a repeated Stop, such as the destructor's, find nothing left to
// close.
void PtySimulatorHost::CloseDescriptors()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_slaveFd >= 0) {
        close(m_slaveFd);
        m_slaveFd = -1;
    }
    if (m_masterFd >= 0) {
        close(m_masterFd);
        m_masterFd = -1;
    }
    if (m_wakeFd >= 0) {
        close(m_wakeFd);
        m_wakeFd = -1;
    }
    if (!m_streams) {
        m_inputFd = -1;
        m_outputFd = -1;
    }
}
