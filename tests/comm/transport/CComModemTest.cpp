/*
 * Runs the modem transport against an emulated modem on a real pseudo-terminal, from the first AT
 * to the hang-up. Marcar throws a TV_BaseExc when the call cannot be started; otherwise the
 * outcome arrives as listener events, for which the tests wait with WaitFor. Colgar or Destroy
 * ends the call. All tests share the one Telephony instance, so the fixture saves its timing,
 * restores it, and leaves no listener or call attempt behind.
 */
#include "TransportTestSupport.h"

#include "comm/ControllerSimulator.h"
#include "comm/modem/HayesModemEmulator.h"
#include "comm/modem/TapiConstants.h"
#include "comm/modem/TapiListener.h"
#include "comm/modem/TapiTexts.h"
#include "comm/transport/CComModem.h"
#include "comm/transport/ModemScan.h"
#include "comm/transport/PtySimulatorHost.h"
#include "comm/transport/Telephony.h"
#include "support/TV_BaseExc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

/// Keeps the line events in the order they came.
class RecordingListener : public TapiListener
{
public:
    void OnDialTone() override { events.push_back("dialtone"); }
    void OnDialing() override { events.push_back("dialing"); }
    void OnProceeding() override { events.push_back("proceeding"); }
    void OnRingBack() override { events.push_back("ringback"); }
    // Busy has an event of its own and leaves modes empty; the table of failed calls relies on
    // that to tell it from a disconnection.
    void OnBusy() override
    {
        events.push_back("busy");
        ended = true;
    }
    // Does not set ended, because our own hang-up also leads to idle and must not look like a call
    // that ended by itself.
    void OnIdle() override { events.push_back("idle"); }
    void OnSpecialInfo() override { events.push_back("specialinfo"); }
    // Keeps the mode twice: in the text, for comparing events in order, and as a number, for
    // looking up its message.
    void OnDisconnect(uint32_t mode) override
    {
        events.push_back("disconnect " + std::to_string(mode));
        modes.push_back(mode);
        ended = true;
    }
    void OnConnect(ModemLine* line) override
    {
        events.push_back("connect");
        connectedLine = line;
    }

    // Tells whether the event came at all; its position and how often it came are not considered.
    bool Has(const std::string& event) const
    {
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    std::vector<std::string> events;
    std::vector<uint32_t> modes;
    // Set by OnConnect and not owned. The tests compare it with the transport and use it as the
    // sign that the call is up.
    ModemLine* connectedLine = nullptr;
    bool ended = false;
};

/// A modem transport on a pseudo-terminal whose far end is a Hayes modem in front of the controller
/// simulator, the way `vtx73ctl simulate --pty --modem` serves it.
class ModemOverPty : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Telephony::Timing& times = Telephony::Instance().Times();
        // Copied before the changes below, which write through the reference into the shared
        // instance.
        saved = times;
        times.guardMs = 100; // S12=5: the hang-up takes a fraction of a second
        times.replyMs = 2000;
        times.probeMs = 1000;
        PtySimulatorHost::Options options;
        options.modem = true;
        host = std::make_unique<PtySimulatorHost>(simulator, options);
        path = host->StartPty();
    }

    // The order matters: the transport goes first, while the host still runs and can answer the
    // hang-up, and the host stops last. The listener is taken out before the fixture that holds it
    // is destroyed.
    void TearDown() override
    {
        // Empty when a test made no transport or has already released it.
        if (modem) {
            modem->Destroy();
            EXPECT_FALSE(modem->IsWorkerRunning());
        }
        EXPECT_FALSE(Telephony::Instance().CallAttemptActive());
        Telephony::Instance().Unregister(&listener);
        Telephony::Instance().Shutdown();
        Telephony::Instance().Times() = saved;
        host->Stop();
    }

    // Builds the transport and connects it both ways with the packet receiver, but does not dial.
    // An empty device stands for the terminal of the fixture's own host.
    void MakeModem(const std::string& number, const std::string& device = {})
    {
        modem = std::make_unique<CComModem>(device.empty() ? path : device, number);
        modem->SetReceiver(&packets);
        packets.SetPort(modem.get());
        modem->Create();
        Telephony::Instance().Register(&listener);
    }

    /// Dials and waits for the call to connect or end.
    void Dial(const std::string& number)
    {
        MakeModem(number);
        modem->Marcar();
        // A failed ASSERT leaves this helper but not the test that called it, so callers check the
        // state of the call again. Either outcome ends the wait, which keeps a refused call from
        // running into the timeout.
        ASSERT_TRUE(WaitFor([&] { return listener.connectedLine != nullptr || listener.ended; }));
    }

    bool AskVersion()
    {
        // Counting first makes the wait depend on a new packet; one left from an earlier question
        // would otherwise satisfy it.
        const size_t before = packets.packets.size();
        const std::vector<uint8_t> frame = VersionRequestFrame();
        modem->SendData(frame.data(), frame.size());
        return WaitFor([&] { return packets.packets.size() > before; });
    }

    std::vector<std::string> ModemCommands()
    {
        std::vector<std::string> lines;
        // The emulator is read through the host, not directly from the test. The function writes
        // to a local variable by reference, so it must have finished when RunOnHost returns.
        host->RunOnHost([&] { lines = host->Modem()->CommandLines(); });
        return lines;
    }
    bool ModemInCall()
    {
        bool inCall = false;
        host->RunOnHost([&] { inCall = host->Modem()->InCall(); });
        return inCall;
    }

    Telephony::Timing saved;
    TestLog log;
    // Declared before the host that is built on it, so it outlives the host.
    ControllerSimulator simulator{Edition::BAS};
    std::unique_ptr<PtySimulatorHost> host;
    std::string path;
    RecordingPackets packets;
    RecordingListener listener;
    // Declared last, so it is destroyed before the receiver and the listener above, which it or
    // Telephony points to.
    std::unique_ptr<CComModem> modem;
};

TEST_F(ModemOverPty, DialsConnectsCarriesAFrameAndHangsUp)
{
    Dial("(011) 4555-1234");
    ASSERT_TRUE(modem->IsOpen());
    EXPECT_EQ(listener.connectedLine, modem.get());
    // Compares the whole list, so an extra, missing or misplaced event fails too.
    EXPECT_EQ(listener.events, (std::vector<std::string>{"dialtone", "dialing", "connect"}));
    EXPECT_TRUE(Telephony::Instance().HandedOver());
    EXPECT_TRUE(ModemInCall());

    // Open and Close enclose one exchange on the standing call. Close does not hang up: the second
    // pair below still gets its answer without a new dial.
    modem->Open();
    ASSERT_TRUE(AskVersion());
    EXPECT_EQ(packets.packets[0][1], 'v');
    // A second command on the same call.
    modem->Close();
    modem->Open();
    ASSERT_TRUE(AskVersion());
    modem->Close();

    modem->Colgar();
    EXPECT_FALSE(modem->IsOpen());
    EXPECT_TRUE(listener.Has("idle"));
    EXPECT_FALSE(listener.ended); // a hang-up of ours is no disconnection
    EXPECT_FALSE(Telephony::Instance().CallAttemptActive());
    EXPECT_FALSE(ModemInCall());
    const std::vector<std::string> commands = ModemCommands();
    // The modem is probed with a plain AT before anything else is sent.
    EXPECT_EQ(commands.front(), "AT");
    // The separators were dropped on the way: "(011) 4555-1234" reaches the modem as
    // "01145551234".
    EXPECT_NE(std::find(commands.begin(), commands.end(), "ATD01145551234"), commands.end());
    EXPECT_NE(std::find(commands.begin(), commands.end(), "ATH"), commands.end());
    EXPECT_TRUE(log.Contains("CComModem::Marcar - ENTRO", kLogGeneral));
    EXPECT_TRUE(log.Contains("CComModem::Colgar - SALGO", kLogGeneral));
}

TEST_F(ModemOverPty, ReportsTheCallsThatCannotBeMadeWithTheirTexts)
{
    struct Case
    {
        const char* number;
        const char* event;
        const char* text;
    };
    // The emulator picks the outcome by the ending of the number. The one ending in 3333 answers
    // NO CARRIER, which during a dial counts as no answer, so it gives the same event and text as
    // the one ending in 1111.
    const Case cases[] = {
        {"0114550000", "busy", "La línea se encuentra ocupada"},
        {"0114551111", "disconnect 64", "El sistema remoto no contesta"},
        {"0114552222", "disconnect 4096", "No hay tono de marcado"},
        {"0114553333", "disconnect 64", "El sistema remoto no contesta"},
    };
    for (const Case& c : cases) {
        // Clears what the previous row recorded; a leftover ended would let Dial return at once.
        // The object is assigned in place, so its address stays the same.
        listener = RecordingListener();
        Dial(c.number);
        EXPECT_TRUE(listener.Has(c.event)) << c.number;
        // No recorded mode means that OnBusy came, as for "0114550000"; kDisconnectBusy then
        // stands in to look up the text.
        const uint32_t mode = listener.modes.empty() ? kDisconnectBusy : listener.modes[0];
        EXPECT_EQ(DisconnectModeText(mode), c.text);
        EXPECT_EQ(listener.connectedLine, nullptr);
        EXPECT_FALSE(modem->IsOpen());
        EXPECT_FALSE(Telephony::Instance().CallAttemptActive());
        EXPECT_FALSE(Telephony::Instance().DialInProgress());
        // Ends this transport before the next row opens the same terminal with a new one. The
        // listener is taken out as well, because MakeModem registers it again.
        modem->Destroy();
        modem.reset();
        Telephony::Instance().Unregister(&listener);
    }
}

TEST_F(ModemOverPty, ANumberWithACarriageReturnNeverReachesTheModem)
{
    MakeModem("5551234\rATH");
    try {
        modem->Marcar();
        // Reached if Marcar returns without throwing, which would mean that the number was
        // accepted.
        FAIL() << "dialled";
    } catch (const TV_BaseExc& e) {
        EXPECT_EQ(e.Text().rfind("No se pudo traducir la dirección: ", 0), 0u) << e.Text();
        EXPECT_NE(e.Text().find("retorno de carro"), std::string::npos) << e.Text();
    }
    // Not even the AT probe was sent: the number is checked before the modem is spoken to.
    EXPECT_EQ(host->BytesIn(), 0u);
    EXPECT_FALSE(Telephony::Instance().CallAttemptActive());
    EXPECT_FALSE(Telephony::Instance().DialInProgress());
    EXPECT_TRUE(listener.events.empty());
}

TEST_F(ModemOverPty, TheFarEndHangingUpIsADisconnection)
{
    Dial("0114554444"); // drops after the first reply
    ASSERT_TRUE(modem->IsOpen());
    modem->Open();
    ASSERT_TRUE(AskVersion());
    // The drop follows the first reply, so the answer to the version request arrives before the
    // call is reported as ended.
    ASSERT_TRUE(WaitFor([&] { return listener.ended; }));
    EXPECT_EQ(listener.modes, std::vector<uint32_t>{kDisconnectNormal});
    EXPECT_EQ(DisconnectModeText(listener.modes[0]), "El equipo remoto cortó la conexión");
    EXPECT_FALSE(modem->IsOpen());
    EXPECT_FALSE(Telephony::Instance().CallAttemptActive());
    // Open was called before the call dropped, so the matching Close has to work on a call that is
    // already gone.
    modem->Close();
}

TEST_F(ModemOverPty, TheModemVanishingInTheCallIsADisconnection)
{
    Dial("5551234");
    ASSERT_TRUE(modem->IsOpen());
    // Takes the terminal away without any NO CARRIER, so the transport has to notice the loss of
    // the device itself.
    host->Vanish();
    ASSERT_TRUE(WaitFor([&] { return listener.ended; }));
    // A mode different from the kDisconnectNormal of a far end that hangs up, so the user gets
    // another text.
    EXPECT_EQ(listener.modes, std::vector<uint32_t>{kDisconnectUnavailable});
    EXPECT_FALSE(modem->IsOpen());
    EXPECT_FALSE(Telephony::Instance().CallAttemptActive());
}

TEST_F(ModemOverPty, DialsInPartsWhereTheModemLacksAModifier)
{
    MakeModem("9W5551234");
    ModemCapabilities capabilities;
    capabilities.dialDialTone = false;
    // Has to come before Marcar, which uses the capabilities to split the number.
    modem->SetCapabilities(capabilities);
    modem->Marcar();
    ASSERT_TRUE(WaitFor([&] { return listener.connectedLine != nullptr || listener.ended; }));
    EXPECT_TRUE(modem->IsOpen());
    const std::vector<std::string> commands = ModemCommands();
    const auto dial = std::find(commands.begin(), commands.end(), "ATD9;");
    ASSERT_NE(dial, commands.end());
    // Makes sure that a command follows, so that dial + 1 can be dereferenced below.
    ASSERT_NE(dial + 1, commands.end());
    // The parts go out one right after the other, and the W itself is not sent: "9W5551234"
    // becomes "ATD9;" and "ATD5551234".
    EXPECT_EQ(*(dial + 1), "ATD5551234");
    modem->Colgar();
}

TEST_F(ModemOverPty, RefusesAPartialDialTheModemCannotDo)
{
    MakeModem("9W5551234");
    // Without waiting for the dial tone the number would have to be split at the W, and the last
    // flag rules out dialing in parts.
    modem->SetCapabilities({true, false, true, false});
    try {
        modem->Marcar();
        FAIL() << "dialled";
    } catch (const TV_BaseExc& e) {
        EXPECT_EQ(e.Text(), "TAPI: El dipositivo no soporta discado parcial");
    }
    // The exception must leave nothing half started, or the next Marcar would find an attempt
    // still active.
    EXPECT_FALSE(Telephony::Instance().CallAttemptActive());
    EXPECT_FALSE(ModemInCall());
}

TEST_F(ModemOverPty, ASecondDialWhileOneIsInProgressDoesNothing)
{
    Dial("5551234");
    ASSERT_TRUE(modem->IsOpen());
    // The call is already up, so this returns without an exception and without a second ATD, as
    // the count below shows.
    modem->Marcar();
    const std::vector<std::string> commands = ModemCommands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "ATD5551234"), 1);
    // Destroying the transport of a connected call hangs it up.
    modem->Destroy();
    EXPECT_FALSE(Telephony::Instance().CallAttemptActive());
    EXPECT_FALSE(ModemInCall());
}

TEST_F(ModemOverPty, ADeviceThatIsNoModemOrNoDeviceAtAllIsRefused)
{
    // Shortens the wait for a device that will not answer. TearDown restores the saved value.
    Telephony::Instance().Times().replyMs = 300;
    ControllerSimulator plain{Edition::BAS};
    // Without the modem option the host serves the bare controller simulator, which gives no modem
    // answer to AT.
    PtySimulatorHost silent(plain, {});
    const std::string silentPath = silent.StartPty();
    MakeModem("5551234", silentPath);
    try {
        modem->Marcar();
        FAIL() << "dialled";
    } catch (const TV_BaseExc& e) {
        EXPECT_EQ(e.Text(),
                  "TAPI: Imposible obtener la línea, posiblemente otro dispositivo la esté utilizando");
    }
    EXPECT_FALSE(Telephony::Instance().CallAttemptActive());
    // Closes the first transport before its pointer is replaced.
    modem->Destroy();

    // Built without MakeModem, which would register the listener a second time.
    modem = std::make_unique<CComModem>(std::string("/dev/vtx73-no-such-modem"), "5551234");
    modem->Create();
    try {
        modem->Marcar();
        FAIL() << "dialled";
    } catch (const TV_BaseExc& e) {
        // Compares the beginning alone, so the rest of the message may vary.
        EXPECT_EQ(e.Text().rfind("TAPI: Error al pedir información de la línea", 0), 0u) << e.Text();
    }
    EXPECT_FALSE(Telephony::Instance().CallAttemptActive());
    // This host belongs to the test, not to the fixture, so TearDown does not stop it.
    silent.Stop();
}

TEST_F(ModemOverPty, EnumeratesTheDevicesThatAnswerAsModems)
{
    ControllerSimulator plain{Edition::BAS};
    PtySimulatorHost silent(plain, {});
    const std::string silentPath = silent.StartPty();
    // A device's number is its position in this list, counted from 0. The modem stands in the
    // middle, at 1, so its number must not shift when the silent device before it is left out.
    Telephony::Instance().Init({silentPath, path, "/dev/vtx73-no-such-modem"});
    std::vector<TapiDevice> devices = Telephony::Instance().EnumerateDevices(kMediaModeDataModem);
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].id, 1u);
    EXPECT_EQ(devices[0].device, path);
    EXPECT_EQ(Telephony::Instance().DevicePath(1), path);
    devices = Telephony::Instance().EnumerateDevices(0x8); // another media mode: none
    EXPECT_TRUE(devices.empty());

    // A modem given by its device number dials the same line.
    modem = std::make_unique<CComModem>(1u, "5551234");
    // The steps of MakeModem are repeated here because that helper takes a path and not a device
    // number.
    modem->SetReceiver(&packets);
    modem->Create();
    Telephony::Instance().Register(&listener);
    // The number 1 has been resolved to the path of the terminal.
    EXPECT_EQ(modem->Name(), path);
    modem->Marcar();
    ASSERT_TRUE(WaitFor([&] { return listener.connectedLine != nullptr || listener.ended; }));
    EXPECT_TRUE(modem->IsOpen());
    // The device of the call is listed without being asked.
    devices = Telephony::Instance().EnumerateDevices(kMediaModeDataModem);
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].device, path);
    modem->Colgar();
    silent.Stop();
}

TEST_F(ModemOverPty, AScanAnnouncesEachModemAsItAnswersWithoutWaiting)
{
    ControllerSimulator plain{Edition::BAS};
    PtySimulatorHost silent(plain, {});
    const std::string silentPath = silent.StartPty();
    Telephony::Instance().Init({silentPath, path, "/dev/vtx73-no-such-modem"});
    std::unique_ptr<ModemScan> scan = Telephony::Instance().ScanDevices(kMediaModeDataModem);
    ASSERT_NE(scan, nullptr);
    std::vector<TapiDevice> found;
    bool finished = false;
    // Both signals are connected before Start, so no announcement can be missed. The functions
    // write to locals of this test.
    QObject::connect(scan.get(), &ModemScan::Found,
                     [&found](const TapiDevice& device) { found.push_back(device); });
    QObject::connect(scan.get(), &ModemScan::Finished, [&finished] { finished = true; });
    // Start returns at once: the answers come through the event loop.
    scan->Start();
    // Nothing has been delivered yet, because the event loop has not run since Start; the waits
    // below let it run.
    EXPECT_TRUE(found.empty());
    ASSERT_TRUE(WaitFor([&] { return !found.empty(); }));
    EXPECT_EQ(found[0].id, 1u);
    EXPECT_EQ(found[0].device, path);
    // The device that says nothing holds the end back until the time is up.
    EXPECT_FALSE(finished);
    ASSERT_TRUE(WaitFor([&] { return finished; }));
    // One entry for each device in the order given to Init: the silent one, the modem, and the
    // path that does not exist.
    EXPECT_EQ(scan->Answers(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(found.size(), 1u);
    silent.Stop();
}

} // namespace
