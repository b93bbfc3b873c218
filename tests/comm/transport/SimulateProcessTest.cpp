// `vtx73ctl simulate --pty` run as a child process, the way a technician or a script starts it, with the
// transports of the configurator on the pseudo-terminal it prints.

#include "TransportTestSupport.h"

#include "comm/modem/TapiConstants.h"
#include "comm/modem/TapiListener.h"
#include "comm/modem/TapiTexts.h"
#include "comm/transport/CComModem.h"
#include "comm/transport/CComSerial.h"
#include "comm/transport/Telephony.h"
#include "support/TV_BaseExc.h"

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

/// Keeps how the call went.
class CallOutcome : public TapiListener
{
public:
    void OnBusy() override { busy = true; }
    void OnDisconnect(uint32_t mode) override { disconnect = mode; }
    void OnConnect(ModemLine*) override { connected = true; }
    // Ends the wait on whichever outcome comes first. A disconnect is recognised by its nonzero
    // mode, as 0 stands for none so far.
    bool Decided() const { return busy || connected || disconnect != 0; }

    bool busy = false;
    bool connected = false;
    uint32_t disconnect = 0;
};

class SimulateProcess : public ::testing::Test
{
protected:
    void SetUp() override
    {
#if defined(__SANITIZE_THREAD__)
        // QProcess starts its child with a clone that shares the parent's memory until exec, which
        // ThreadSanitizer cannot follow; the same serving code runs in process in ModemOverPty.
        GTEST_SKIP() << "child processes are not run under ThreadSanitizer";
#endif
        const QString program = QStringLiteral(VTX73_BIN_DIR "/vtx73ctl");
        if (!QFileInfo::exists(program)) {
            GTEST_SKIP() << "vtx73ctl is not built";
        }
        // Telephony is one instance shared by the whole process, and Times gives access to its own
        // values: the shorter guard time would stay for later tests if TearDown did not put this
        // copy back.
        saved = Telephony::Instance().Times();
        Telephony::Instance().Times().guardMs = 100;
        process.setProgram(program);
        // Keeps the child's error output out of the stream from which Start reads the path.
        process.setProcessChannelMode(QProcess::SeparateChannels);
    }

    void TearDown() override
    {
        // A test may already have seen the child end, and then there is nothing to stop or check.
        if (process.state() != QProcess::NotRunning) {
            process.terminate(); // SIGTERM: the simulator stops serving
            EXPECT_TRUE(process.waitForFinished(5000));
            // A child killed by the signal would count as crashed, so this shows that it handled
            // SIGTERM and left by itself.
            EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        }
        Telephony::Instance().Shutdown();
        Telephony::Instance().Times() = saved;
    }

    /// Starts the simulator and returns the path it prints first.
    std::string Start(const QStringList& arguments)
    {
        process.setArguments(QStringList{"simulate", "--pty"} + arguments);
        process.start();
        // Waits for a whole line, so a path that has arrived in part is not taken. Failure gives
        // an empty string, which the callers assert against.
        if (!process.waitForStarted(5000) || !WaitFor([&] { return process.canReadLine(); }, 10000)) {
            return {};
        }
        return process.readLine().trimmed().toStdString();
    }

    Telephony::Timing saved;
    QProcess process;
};

TEST_F(SimulateProcess, ServesAPseudoTerminalToASerialPort)
{
    const std::string path = Start({"--equipment", "3", "--serial", "4242"});
    ASSERT_EQ(path.rfind("/dev/pts/", 0), 0u) << path;
    RecordingPackets packets;
    CComSerial port(path, 2);
    port.SetReceiver(&packets);
    port.Create();
    port.Open();
    const std::vector<uint8_t> frame = VersionRequestFrame();
    port.SendData(frame.data(), frame.size());
    ASSERT_TRUE(WaitFor([&] { return !packets.packets.empty(); }));
    const std::vector<uint8_t>& reply = packets.packets[0];
    ASSERT_EQ(reply.size(), 15u);
    // The serial number comes high byte first: 4242 is 0x1092, so 0x10 and then 0x92.
    EXPECT_EQ(reply[12], 4242 >> 8);
    EXPECT_EQ(reply[13], 4242 & 0xFF);
    EXPECT_EQ(reply[14], '3'); // plugged into car controller 3
    port.Close();
    port.Destroy();
    EXPECT_FALSE(port.IsWorkerRunning());
}

TEST_F(SimulateProcess, AnswersAsAModemThenAsTheControllers)
{
    const std::string path = Start({"--modem"});
    ASSERT_FALSE(path.empty());
    RecordingPackets packets;
    CallOutcome outcome;
    CComModem modem(path, "0114551234");
    modem.SetReceiver(&packets);
    modem.Create();
    // Registered before dialling, so no outcome of the call can be missed.
    Telephony::Instance().Register(&outcome);
    modem.Marcar();
    // Waits for any outcome and not just a connection: a busy or dropped call then fails at the
    // next line at once instead of using up the time-out.
    ASSERT_TRUE(WaitFor([&] { return outcome.Decided(); }));
    ASSERT_TRUE(outcome.connected);
    modem.Open();
    const std::vector<uint8_t> frame = VersionRequestFrame();
    modem.SendData(frame.data(), frame.size());
    ASSERT_TRUE(WaitFor([&] { return !packets.packets.empty(); }));
    EXPECT_EQ(packets.packets[0][1], 'v');
    modem.Close();
    modem.Colgar();
    EXPECT_FALSE(modem.IsOpen());
    // Hanging up from this side was not reported to the listener as a disconnect.
    EXPECT_EQ(outcome.disconnect, 0u);

    // The same modem, a busy number.
    CallOutcome busy;
    Telephony::Instance().Register(&busy);
    CComModem again(path, "0114550000");
    again.Create();
    again.Marcar();
    ASSERT_TRUE(WaitFor([&] { return busy.Decided(); }));
    EXPECT_TRUE(busy.busy);
    EXPECT_FALSE(again.IsOpen());
    again.Destroy();
    modem.Destroy();
    // Neither the finished call nor the busy one leaves an attempt pending.
    EXPECT_FALSE(Telephony::Instance().CallAttemptActive());
}

TEST_F(SimulateProcess, EndsWhenItsParentClosesStandardInput)
{
    // The printed path shows that the child is up before its input is closed.
    ASSERT_FALSE(Start({}).empty());
    // The child reads end of file on its standard input; no signal is sent, so the exit code below
    // is its own.
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(5000));
    EXPECT_EQ(process.exitCode(), 0);
}

} // namespace
