#pragma once

#include "comm/DeviceEndpoint.h"
#include "comm/LinePacer.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class HayesModemEmulator;

/// Puts a device (the controller simulator) at the far end of a real line: a pseudo-terminal whose slave
/// side the configurator opens like any serial port, or a pair of byte streams (standard input and
/// output). It serves the line on a thread of its own, which is also where the device lives: everything
/// the device does happens there.
///
/// With the modem option a Hayes modem (HayesModemEmulator) answers first, and the device is reached once a
/// call is connected. With the pace option the bytes cross at the real rate of the line, 19200 baud with 10
/// bits per byte, in both directions, as a controller's serial port receives and sends them: what the host
/// writes reaches the device byte by byte as each byte would have arrived; otherwise as fast as the
/// pseudo-terminal takes them.
///
/// The pseudo-terminal is in raw mode. The host keeps a descriptor of the slave open itself, so the
/// configurator may open and close its side as often as it likes; bytes sent while nobody listens wait in
/// the slave (the configurator discards them when it opens) and are dropped beyond kMaxPendingOutput.
class PtySimulatorHost
{
public:
    struct Options
    {
        bool modem = false; ///< answer as a Hayes modem first
        bool pace = false;  ///< both directions at 19200 baud, 10 bits per byte
    };

    /// Most bytes waiting to go out; more are dropped, as a line drops what nobody reads.
    static constexpr size_t kMaxPendingOutput = 65536;
    /// Longest wait for the serving thread to stop.
    static constexpr int kStopTimeoutMs = 5000;

    /// The device must outlive the host; from Start to Stop it is used on the host's thread only.
    PtySimulatorHost(DeviceEndpoint& device, Options options);
    ~PtySimulatorHost();
    PtySimulatorHost(const PtySimulatorHost&) = delete;
    PtySimulatorHost& operator=(const PtySimulatorHost&) = delete;

    /// Opens a pseudo-terminal and starts serving it; returns the path of its slave side. Throws
    /// TV_StringExc when the system refuses.
    std::string StartPty();
    /// Serves the byte stream of `inputFd` (what the configurator sends) and `outputFd` (what it gets)
    /// instead; the host ends by itself when the input ends. The descriptors stay the caller's.
    void StartStreams(int inputFd, int outputFd);
    /// Stops serving and closes the pseudo-terminal (its slave path disappears).
    void Stop();
    /// The device goes away in the middle: serving stops and the master side closes, so the configurator's
    /// side of the line fails. The host's own descriptor of the slave stays open until Stop, which keeps the
    /// number of the pseudo-terminal from being given to another one meanwhile.
    void Vanish();
    bool Running() const;

    /// The stop bits the slave side is set to now (1 or 2), 0 when there is no pseudo-terminal.
    int SlaveStopBits() const;
    /// The baud rate the slave side is set to now, 0 when there is no pseudo-terminal.
    int SlaveBaudRate() const;

    /// Runs `work` on the host's thread and waits for it: the way to look at the device or change it
    /// while the host serves. Runs it at once when the host is not serving.
    void RunOnHost(const std::function<void()>& work);
    /// The far end drops the call (with the modem option): NO CARRIER.
    void DropCarrier();
    /// Sends bytes to the configurator as if the device had sent them (noise on the line, a stale reply).
    void Inject(std::vector<uint8_t> bytes);
    /// The modem, with the modem option (use it through RunOnHost while serving).
    HayesModemEmulator* Modem() const { return m_modem.get(); }

    /// Bytes that came from the configurator and went to it so far.
    size_t BytesIn() const;
    size_t BytesOut() const;

private:
    void Start();
    void Serve();
    void HostBytes(const uint8_t* bytes, size_t length);
    /// What the host wrote, handed to the device as it comes (paced: the bytes that have crossed).
    void ReadFromHost(const uint8_t* bytes, size_t length);
    void DeliverInput();
    void QueueOutput(std::vector<uint8_t> bytes);
    void FlushOutput();
    /// Microseconds until the next thing is due, -1 for none.
    int64_t NextTimeoutUs() const;
    void RunQueuedWork();
    void Wake();
    void CloseDescriptors();
    int64_t NowMs() const;
    static int64_t NowUs();

    DeviceEndpoint& m_device;
    Options m_options;
    std::unique_ptr<HayesModemEmulator> m_modem;

    int m_masterFd = -1;
    int m_slaveFd = -1;
    int m_inputFd = -1;
    int m_outputFd = -1;
    int m_wakeFd = -1;
    bool m_streams = false;
    std::string m_slavePath;

    std::thread m_thread;
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_stop = false;
    bool m_ended = false;
    std::deque<std::function<void()>> m_work;
    uint64_t m_workDone = 0;
    uint64_t m_workQueued = 0;
    size_t m_bytesIn = 0;
    size_t m_bytesOut = 0;

    // Only on the host's thread.
    std::deque<uint8_t> m_output;
    LinePacer m_outputPace;
    std::deque<uint8_t> m_input;
    LinePacer m_inputPace;
};
