/*
 * Runs the serial transport against the controller simulator over a pseudo-terminal, checking
 * delivery, stop bits, failures and logging. A request frame leaves the test's thread through the
 * port's worker and crosses the line to the host's thread, where an endpoint records it before the
 * simulator answers. The reply is read by the worker and handed to the packet receiver on the
 * test's thread once that thread runs its event loop. A test first calls Start, which builds the
 * line, and then opens the port itself. The last two tests use a port with no simulator behind it.
 */
#include "TransportTestSupport.h"

#include "comm/ControllerSimulator.h"
#include "comm/FaultPlan.h"
#include "comm/LinePacer.h"
#include "comm/transport/CComSerial.h"
#include "comm/transport/LineDump.h"
#include "comm/transport/PtySimulatorHost.h"
#include "support/TV_BaseExc.h"

#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

/// Passes the host's bytes on to the simulator and keeps a copy of them, in the order they came.
class RecordingEndpoint : public DeviceEndpoint
{
public:
    explicit RecordingEndpoint(DeviceEndpoint& device) : m_device(device) {}
    void OnHostBytes(const uint8_t* bytes, size_t length, const Reply& reply) override
    {
        // Copied before the device sees the bytes, so a request whose reply has arrived is already
        // on record.
        received.insert(received.end(), bytes, bytes + length);
        m_device.OnHostBytes(bytes, length, reply);
    }
    std::vector<uint8_t> received; // on the host's thread: read through RunOnHost

private:
    DeviceEndpoint& m_device;
};

/// A serial transport on the slave side of a pseudo-terminal whose master side is the controller
/// simulator (plugged into car controller 1), served by a PtySimulatorHost on its own thread.
class SerialOverPty : public ::testing::Test
{
protected:
    void SetUp() override {}

    // Called by each test rather than by SetUp, because stop bits, host options and simulator
    // faults differ and must be settled first. The host comes before the port, since StartPty
    // supplies the device path, and the receiver and error handler are in place before Create.
    void Start(int stopBits = 1, PtySimulatorHost::Options options = {})
    {
        host = std::make_unique<PtySimulatorHost>(endpoint, options);
        path = host->StartPty();
        port = std::make_unique<CComSerial>(path, stopBits);
        port->SetReceiver(&packets);
        port->SetErrorHandler([this](const std::string& message) { errors.push_back(message); });
        port->Create();
    }

    // The port goes before the host, so that stopping the host is not seen by a live worker as a
    // lost device. A test that has already destroyed its port gets a second Destroy here, which
    // must do no harm.
    void TearDown() override
    {
        if (port) {
            port->Destroy();
            // The worker and its thread are gone in every test.
            EXPECT_FALSE(port->IsWorkerRunning());
        }
        if (host) {
            host->Stop();
        }
    }

    void SendFrame(const std::vector<uint8_t>& frame) { port->SendData(frame.data(), frame.size()); }

    /// Sends the version request and waits for the reply packet.
    bool AskVersion(uint16_t code = 1234)
    {
        // Counted before sending, so that only a packet arriving after this request ends the wait,
        // not one left from an earlier request.
        const size_t before = packets.packets.size();
        SendFrame(VersionRequestFrame(code));
        return WaitFor([&] { return packets.packets.size() > before; });
    }

    std::vector<uint8_t> DeviceReceived()
    {
        // The host's thread appends to the record, so the copy is made there. The lambda writes to
        // a local by reference, which relies on RunOnHost returning only after it has run.
        std::vector<uint8_t> copy;
        host->RunOnHost([&] { copy = endpoint.received; });
        return copy;
    }

    TestLog log;
    // Declaration order matters: the endpoint refers to the simulator and the host to the
    // endpoint, so each is destroyed before what it uses.
    ControllerSimulator simulator{Edition::BAS};
    RecordingEndpoint endpoint{simulator};
    std::unique_ptr<PtySimulatorHost> host;
    std::string path;
    RecordingPackets packets;
    std::unique_ptr<CComSerial> port;
    std::vector<std::string> errors;
};

TEST_F(SerialOverPty, SendsAFrameAndDeliversTheReplyOnTheUserInterfaceThread)
{
    Start();
    port->Open();
    ASSERT_TRUE(AskVersion());
    ASSERT_EQ(packets.packets.size(), 1u);
    const std::vector<uint8_t>& reply = packets.packets[0];
    // Two leading bytes, the command and the access status, and then 13 bytes of data. The text
    // compared below sits at payload bytes 7 to 11, which is data offset 5 to 9.
    ASSERT_EQ(reply.size(), 2u + 13u);
    EXPECT_EQ(reply[0], 'v');
    EXPECT_EQ(reply[1], 'v'); // access granted: the factory code
    EXPECT_EQ(std::string(reply.begin() + 7, reply.begin() + 12), "LMR73");
    ASSERT_FALSE(packets.threads.empty());
    for (QThread* thread : packets.threads) {
        EXPECT_EQ(thread, QThread::currentThread());
    }
    EXPECT_EQ(DeviceReceived(), VersionRequestFrame());
    EXPECT_TRUE(errors.empty());
    port->Close();
}

TEST_F(SerialOverPty, TwoSendsInARowReachTheDeviceInOrder)
{
    Start();
    port->Open();
    const std::vector<uint8_t> first = VersionRequestFrame(1234);
    // A different access code makes the two frames differ, so a swapped order would show in the
    // comparison.
    const std::vector<uint8_t> second = VersionRequestFrame(4321);
    SendFrame(first);
    SendFrame(second);
    std::vector<uint8_t> both = first;
    both.insert(both.end(), second.begin(), second.end());
    ASSERT_TRUE(WaitFor([&] { return DeviceReceived().size() >= both.size(); }));
    EXPECT_EQ(DeviceReceived(), both);
}

TEST_F(SerialOverPty, BytesThatArriveWhileTheUserInterfaceIsBusyComeInOneDelivery)
{
    Start();
    port->Open();
    ASSERT_TRUE(AskVersion());
    // Only one reply has come in so far, so the total received is the size of one reply.
    const size_t replySize = packets.ReceivedBytes();
    const uint64_t deliveries = port->Deliveries();
    const size_t chunks = packets.chunks.size();

    // The user-interface thread does not run its loop while both replies come in: the worker reads them
    // meanwhile (waited for without running the loop).
    const uint64_t readBefore = port->BytesReadByWorker();
    SendFrame(VersionRequestFrame());
    SendFrame(VersionRequestFrame());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Sleeps instead of using WaitFor, which would run the event loop and could deliver the first
    // reply alone, splitting what has to be one delivery.
    while (port->BytesReadByWorker() < readBefore + 2 * replySize &&
           std::chrono::steady_clock::now() < deadline) {
        QThread::msleep(1);
    }
    ASSERT_GE(port->BytesReadByWorker(), readBefore + 2 * replySize);
    EXPECT_EQ(packets.chunks.size(), chunks);

    ASSERT_TRUE(WaitFor([&] { return packets.chunks.size() > chunks; }));
    // Lets any further queued delivery happen, so that the exact counts below would expose a
    // second one.
    RunQueuedEvents();
    EXPECT_EQ(port->Deliveries(), deliveries + 1);
    ASSERT_EQ(packets.chunks.size(), chunks + 1);
    EXPECT_EQ(packets.chunks.back().size(), 2 * replySize);
    EXPECT_EQ(port->PendingReceived(), 0u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SerialOverPty, ABurstLargerThanASliceComesWholeAndInOrderInSlices)
{
    Start();
    port->Open();
    // Two full slices and 1000 bytes more, so at least three deliveries are needed.
    std::vector<uint8_t> burst(2 * CComBase::kDeliverySlice + 1000);
    for (size_t i = 0; i < burst.size(); ++i) {
        // The values run from 0x00 to 0x4F, below the start mark 0x56, so no frame seems to begin
        // and no receive fault is written.
        burst[i] = static_cast<uint8_t>(i % 0x50); // no marks: plain bytes for the parser to skip
    }
    // All of it is read while this thread is busy, then handed on a slice per delivery.
    host->Inject(burst);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (port->BytesReadByWorker() < burst.size() && std::chrono::steady_clock::now() < deadline) {
        QThread::msleep(1);
    }
    ASSERT_EQ(port->BytesReadByWorker(), burst.size());
    ASSERT_TRUE(WaitFor([&] { return packets.ReceivedBytes() >= burst.size(); }));
    EXPECT_EQ(packets.AllBytes(), burst);
    ASSERT_GE(packets.chunks.size(), 3u);
    for (const auto& chunk : packets.chunks) {
        EXPECT_LE(chunk.size(), CComBase::kDeliverySlice);
    }
    EXPECT_EQ(port->WaitingForReceiver(), 0u);
    EXPECT_TRUE(packets.Messages().Lines().empty());
}

TEST_F(SerialOverPty, AppliesTheStopBitsAndAlternatesThemOnEveryRetry)
{
    Start(2);
    port->Open();
    EXPECT_EQ(host->SlaveBaudRate(), 19200);
    EXPECT_EQ(host->SlaveStopBits(), 2);
    // Starting from the configured 2, each retry switches to the other value: 1, 2, 1, 2.
    const int expected[] = {1, 2, 1, 2};
    for (int stopBits : expected) {
        port->RetryHook();
        EXPECT_EQ(port->CurrentStopBits(), stopBits);
        EXPECT_EQ(host->SlaveStopBits(), stopBits);
    }
    // A fifth retry leaves the device at 1, so finding 2 after the reopening proves that Open
    // applied the reset value.
    port->RetryHook();
    EXPECT_EQ(host->SlaveStopBits(), 1);
    // The next command starts again with the configured value, applied when it opens the port.
    port->RetryReset();
    EXPECT_EQ(port->CurrentStopBits(), 2);
    port->Close();
    port->Open();
    EXPECT_EQ(host->SlaveStopBits(), 2);
    ASSERT_TRUE(AskVersion());
}

TEST_F(SerialOverPty, OneStopBitSettingStartsAtOneAndGoesToTwo)
{
    Start(1);
    port->Open();
    EXPECT_EQ(host->SlaveStopBits(), 1);
    port->RetryHook();
    EXPECT_EQ(host->SlaveStopBits(), 2);
    port->RetryReset();
    EXPECT_EQ(port->CurrentStopBits(), 1);
}

TEST_F(SerialOverPty, ARetryWithoutAnOpenPortThrowsTheStateText)
{
    Start();
    try {
        port->RetryHook();
        FAIL() << "no exception";
    } catch (const TV_BaseExc& e) {
        // A search limited to position 0 is a prefix test: the message must start with this text,
        // and whatever follows is free.
        EXPECT_EQ(e.Text().rfind("No se pudo obtener el estado del puerto", 0), 0u) << e.Text();
    }
}

TEST_F(SerialOverPty, InputWaitingBeforeTheCommandIsDiscarded)
{
    Start();
    // Injected before Open, so the bytes are already waiting on the line when the port opens.
    host->Inject({'s', 't', 'a', 'l', 'e'});
    port->Open();
    ASSERT_TRUE(AskVersion());
    const std::vector<uint8_t> all = packets.AllBytes();
    EXPECT_EQ(std::string(all.begin(), all.end()).find("stale"), std::string::npos);
    EXPECT_EQ(all.front(), kFrameMarkV);
}

TEST_F(SerialOverPty, ASecondOpenDoesNothing)
{
    Start();
    port->Open();
    port->Open();
    ASSERT_TRUE(AskVersion());
    EXPECT_TRUE(port->DeviceOpen());
    // Closed and opened again at once, the port works.
    port->Close();
    port->Open();
    ASSERT_TRUE(AskVersion());
}

TEST_F(SerialOverPty, GarbageAndRepliesInSmallPiecesStillGiveThePacket)
{
    host = nullptr;
    // Set while no host is running, because the simulator is used from the host's thread once
    // Start has run.
    simulator.SetFaults(*FaultPlan::Parse("garbage=1,chunk=3"));
    PtySimulatorHost::Options options;
    options.pace = true; // the pieces trickle in at the rate of the line
    Start(1, options);
    port->Open();
    // Holds a start mark followed by 0x00 instead of the second mark, a broken frame that the
    // parser reports.
    host->Inject({0x13, 0x56, 0x00, 0xFF});
    ASSERT_TRUE(AskVersion());
    ASSERT_EQ(packets.packets.size(), 1u);
    EXPECT_EQ(packets.packets[0][1], 'v');
    // The noise was reported and skipped; the line never failed.
    EXPECT_GE(packets.Messages().Count(), 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SerialOverPty, APacedLineTakesTheWireTimeOfTheBytesBothWays)
{
    host = nullptr;
    PtySimulatorHost::Options options;
    options.pace = true;
    Start(1, options);
    port->Open();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(AskVersion());
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
            .count();
    // The request crossed to the controller byte by byte before it could answer, and the answer back.
    const auto bytes = static_cast<int64_t>(host->BytesIn() + host->BytesOut());
    EXPECT_EQ(host->BytesIn(), VersionRequestFrame().size());
    // A lower bound only, since a slow machine can lengthen the exchange but not shorten it. With
    // 10 bytes in and 20 out, at least 30 byte times must pass.
    EXPECT_GE(elapsed, bytes * LinePacer::kByteTimeUs19200);
}

TEST_F(SerialOverPty, TheDeviceVanishingInTheMiddleIsReportedAndClosesTheLink)
{
    Start();
    port->Open();
    ASSERT_TRUE(AskVersion());
    host->Vanish();
    ASSERT_TRUE(WaitFor([&] { return !errors.empty(); }));
    EXPECT_EQ(errors[0].rfind("Error de comunicaciónes:\r\n", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
    EXPECT_FALSE(port->DeviceOpen());
    EXPECT_TRUE(log.Contains("CComBase::Run - ", kLogError));
    // Sending on the dead line is dropped quietly; closing and opening again names the device.
    SendFrame(VersionRequestFrame());
    // Gives a late error the chance to arrive before the final count, which allows just the one
    // from the loss itself. The failed Open reports by exception, not through the handler.
    RunQueuedEvents();
    port->Close();
    try {
        port->Open();
        FAIL() << "the vanished device opened";
    } catch (const TV_BaseExc& e) {
        EXPECT_EQ(e.Text().rfind("No se pudo abrir el puerto " + path, 0), 0u) << e.Text();
    }
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SerialOverPty, LogsTheOperationsAndTheBytesWithTheAccessCodeMasked)
{
    Start();
    port->Open();
    // The two code bytes are the letters A and B, so an unmasked code would be readable as AB in
    // the dump.
    ASSERT_TRUE(AskVersion(0x4142));
    port->Close();
    const std::vector<uint8_t> frame = VersionRequestFrame(0x4142);
    EXPECT_TRUE(log.Contains("SEND: " + MaskedSendDump(frame.data(), frame.size()), kLogInfo1));
    for (const std::string& message : log.Messages(kLogInfo1)) {
        if (message.rfind("SEND: ", 0) == 0) {
            EXPECT_EQ(message.find("AB"), std::string::npos) << message; // 0x41 0x42 never shows
        }
    }
    EXPECT_TRUE(log.Contains("RECV: ", kLogInfo1));
    for (const char* text :
         {"CComBase::Create - ENTRO", "CComBase::Create - SALGO", "CComSerial::Open - ENTRO",
          "CComSerial::Open - SALGO", "CComSerial::Close - ENTRO", "CComBase::SendData - Size (",
          "CComBase::OnRead - Size (", "CComBase::OnSendData - Enviado ("}) {
        EXPECT_TRUE(log.Contains(text, kLogGeneral)) << text;
    }
    port->Destroy();
    EXPECT_TRUE(log.Contains("CComBase::Destroy - SALGO", kLogGeneral));
    // Checked without waiting, so Destroy must return only after the worker has logged its exit.
    EXPECT_TRUE(log.Contains("CComBase::Run - SALGO", kLogGeneral));
}

TEST(SerialPort, OpeningADeviceThatDoesNotExistNamesIt)
{
    CComSerial port(std::string("/dev/vtx73-no-such-port"), 1);
    port.Create();
    try {
        port.Open();
        FAIL() << "no exception";
    } catch (const TV_BaseExc& e) {
        const std::string start = "No se pudo abrir el puerto /dev/vtx73-no-such-port";
        EXPECT_EQ(e.Text().rfind(start, 0), 0u) << e.Text();
        // The prefix alone would pass without a reason, so the text must also be longer than it.
        EXPECT_GT(e.Text().size(), start.size()) << "the system's description follows";
    }
    EXPECT_FALSE(port.DeviceOpen());
    port.Destroy();
    EXPECT_FALSE(port.IsWorkerRunning());
}

TEST(SerialPort, APortNumberNamesADeviceAndSendingBeforeCreateIsHarmless)
{
    CComSerial port(50, 2);
    EXPECT_EQ(port.PortNumber(), 50);
    EXPECT_EQ(port.StopBitsSetting(), 2);
    EXPECT_FALSE(port.Device().empty());
    const uint8_t byte = 0x56;
    port.SendData(&byte, 1); // no worker: logged and dropped
    // True although neither Create nor Open was called, so IsOpen does not tell whether a device
    // is open; the other tests ask DeviceOpen for that.
    EXPECT_TRUE(port.IsOpen());
}

} // namespace
