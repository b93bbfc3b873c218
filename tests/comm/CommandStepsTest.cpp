// The steps of each device command: what it sends, what it shows while it runs, and how it judges the
// replies of the configuration, event and counter requests.

#include "CommandTestSupport.h"
#include "ImageTestSupport.h"
#include "support/FakeLogClient.h"

#include "comm/EventRecord.h"
#include "comm/ImageEncoder.h"
#include "model/GeneralConfig.h"
#include "support/StringTable.h"
#include "support/TV_LogHub.h"
#include "support/TextFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Kind = CComunicaciones::Kind;

// The last result as a number, so that the tables can hold plain integers: 0 is success, 10 a
// wrong length, 11 a wrong format, 12 invalid data, 13 a wrong packet number and 14 a
// configuration fixed in ROM.
int Result(const CComunicaciones& com)
{
    return static_cast<int>(com.LastResult());
}

// Loads the texts in the order of the ids, so that the expected progress follows the string table
// and not a copy of its wording.
std::vector<std::string> Texts(std::initializer_list<int> ids)
{
    std::vector<std::string> texts;
    for (int id : ids) {
        texts.push_back(LoadText(id));
    }
    return texts;
}

/// A reply to `command` with `data`, the code accepted.
Bytes Reply(uint8_t command, const Bytes& data)
{
    // The command byte comes back first and the verdict on the access code second; the command's
    // own data starts at the third byte.
    Bytes reply{command, 'v'};
    reply.insert(reply.end(), data.begin(), data.end());
    return reply;
}

// Adds to CommandFixture a BAS job tree to send from and receive into, and a way to replace the
// data of one reply.
class CommandStepsTest : public CommandFixture
{
protected:
    CommandStepsTest()
    {
        job = BuildJobTree(Edition::BAS, image_test::ShippedDefinition(Edition::BAS));
        // Byte 0 of a received packet must be its number. With another number there the receive
        // command ends with result 11, as ReceivedPackets shows.
        device->packets[0][0] = 1;
        device->packets[1][0] = 2;
    }

    /// The controller answers `command` with `data` and everything else as usual.
    void Answer(uint8_t command, Bytes data)
    {
        // The lambda copies the command and the data, since the device calls it long after Answer
        // has returned. It stays in force until answerFor is set again.
        device->answerFor = [command, data](const DeviceRequest& request, size_t) -> std::optional<Bytes> {
            if (request.command != command) {
                return std::nullopt;
            }
            return Reply(command, data);
        };
    }

    std::unique_ptr<JobConfig> job;
};

} // namespace

TEST_F(CommandStepsTest, ProgressTextsOfEveryCommand)
{
    // The version request comes first in seven of the eight commands, so its three texts are the
    // common start of their lists. Clearing the configuration sends 'g' at once and does without
    // them.
    const std::vector<std::string> version = Texts({35407, 35408, 35409});
    auto with = [&version](std::vector<std::string> more) {
        std::vector<std::string> texts = version;
        texts.insert(texts.end(), more.begin(), more.end());
        return texts;
    };
    // Declared outside the table because the lambdas capture them by reference and run later, in
    // the loop.
    EventRecord events;
    int a = 0, b = 0, c = 0;
    VersionInfo info;

    const struct
    {
        const char* name;
        std::function<bool()> run;
        std::string commands;
        std::vector<std::string> progress;
    } cases[] = {
        {"info", [&] { return com.PedirInfo(info); }, "v", version},
        {"code", [&] { return com.CambiarCodigo(1234); }, "vw", with(Texts({35410, 35411, 35412}))},
        {"send", [&] { return com.EnviarConfiguracion(*job); }, "vaa",
         with({TextPrintf(35403, 1), TextPrintf(35404, 1), LoadText(35413), TextPrintf(35403, 2),
               TextPrintf(35404, 2), LoadText(35414)})},
        {"receive", [&] { return com.RecibirConfiguracion(*job); }, "vbb",
         with({TextPrintf(35405, 1), TextPrintf(35406, 1), LoadText(35415), TextPrintf(35405, 2),
               TextPrintf(35406, 2), LoadText(35416)})},
        {"records", [&] { return com.PedirRegistros(events, a, b, c); }, "vce",
         with(Texts({35417, 35418, 35419, 35420, 35421, 35422}))},
        {"clear events", [&] { return com.BorrarEventos(); }, "vd", with(Texts({35423, 35424}))},
        {"clear times", [&] { return com.BorrarTiempos(); }, "vf", with(Texts({35425, 35426}))},
        {"clear configuration", [&] { return com.BorrarConfiguracion(); }, "g", Texts({35427, 35428})},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Progress and requests are compared whole, so they start empty for each command. The list
        // of ends keeps growing, which is why its last entry is the one checked.
        host.progress.clear();
        device->requests.clear();
        EXPECT_TRUE(k.run());
        EXPECT_EQ(device->Commands(), k.commands);
        EXPECT_EQ(host.progress, k.progress);
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(host.ends.back(), 0);
        EXPECT_EQ(port->IsOpen(), false); // closed after every command
    }
    // Eight rows, so eight opens and eight closes: one pair for each command.
    EXPECT_EQ(port->opens, 8);
    EXPECT_EQ(port->closes, 8);
}

TEST_F(CommandStepsTest, SendEncodesBothPacketsForTheSelectedController)
{
    // Changes the tree after it was built, so that the packets must come from its present values.
    job->General().SerialNumber().ChangeValue(4242);
    for (int equipment : {0, 3}) {
        SCOPED_TRACE(equipment);
        com.SeleccionarControlador(equipment);
        // The device has to answer as the selected equipment, 'C' for the coordinator and '3' for
        // car 3; otherwise the version check ends the command before a packet is sent.
        device->family = equipment == 0 ? "BRN73" : "LMR73";
        device->identity = equipment == 0 ? 'C' : '3';
        device->requests.clear();
        device->stored.clear();
        EXPECT_TRUE(com.EnviarConfiguracion(*job));
        ASSERT_EQ(device->stored.size(), 2u);
        for (int packet = 1; packet <= 2; ++packet) {
            // The expected bytes come from the encoder itself. What is tested here is that the
            // command passes on the right equipment and packet number and sends the image
            // unchanged, not how the image is laid out.
            const std::optional<ImagePacket> expected = EncodeImage(*job, equipment, packet);
            ASSERT_TRUE(expected);
            EXPECT_EQ(device->stored[packet - 1], Bytes(expected->begin(), expected->end()));
        }
    }
}

TEST_F(CommandStepsTest, AcknowledgementsOfAPacket)
{
    const struct
    {
        // An acknowledgement is exactly two bytes, the packet number and a status letter. {1, 'o',
        // 0} and {1} therefore fail on length, while {2, 'o'} has the right length but fails on
        // format.
        Bytes ack; ///< the answer to packet 1
        int result;
        const char* message;
    } cases[] = {
        {{1, 'o'}, 0, nullptr},
        {{1, 'd'}, 12, "Datos inválidos o fuera de rango."},
        {{1, 'f'}, 11, "Formato del mensaje incorrecto"},
        {{1, 'n'}, 13, "Número de paquete desconocido o fuera de secuencia."},
        {{1, 'r'}, 14, "El equipo tiene configuración fija en ROM."},
        {{2, 'o'}, 11, "Formato del mensaje incorrecto"}, // the acknowledgement of another packet
        {{1, 'o', 0}, 10, "Largo del paquete incorrecto."},
        {{1}, 10, "Largo del paquete incorrecto."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Hex(c.ack));
        host.messages.clear();
        device->requests.clear();
        device->answerFor = [&c](const DeviceRequest& request, size_t) -> std::optional<Bytes> {
            // Packet 2 keeps its usual answer, so a good first acknowledgement lets the command
            // run to its end.
            if (request.command == 'a' && request.data.at(0) == 1) {
                return Reply('a', c.ack);
            }
            return std::nullopt;
        };
        EXPECT_EQ(com.EnviarConfiguracion(*job), c.result == 0);
        EXPECT_EQ(Result(com), c.result);
        if (c.message) {
            EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{c.message}));
            // A bad acknowledgement ends the command with one message, and packet 2 is not sent.
            EXPECT_EQ(device->Commands(), "va");
        } else {
            EXPECT_TRUE(host.messages.empty());
            EXPECT_EQ(device->Commands(), "vaa");
        }
    }
}

TEST_F(CommandStepsTest, UnknownStatusLetterWaitsAndTheRetrySendsThePacketAgain)
{
    // The first acknowledgement of packet 1 carries a letter outside the protocol: the command waits for
    // its timer, then sends packet 1 again (not the version request), and goes on normally.
    device->answerFor = [](const DeviceRequest& request, size_t index) -> std::optional<Bytes> {
        // Index 0 is the version request and index 1 the first sending of packet 1. The resend has
        // index 2 and so gets the usual answer.
        if (request.command == 'a' && index == 1) {
            return Reply('a', {1, 'z'});
        }
        return std::nullopt;
    };
    EXPECT_TRUE(com.EnviarConfiguracion(*job));
    EXPECT_EQ(device->Commands(), "vaaa");
    ASSERT_EQ(device->requests.size(), 4u);
    EXPECT_EQ(device->requests[1].data.at(0), 1);
    EXPECT_EQ(device->requests[2].data.at(0), 1);
    EXPECT_EQ(device->requests[3].data.at(0), 2);
    // The reply timer runs 4000 ms from the first sending of the packet, and the port's retry hook
    // is called at the same moment.
    EXPECT_EQ(device->requests[2].at, 4000);
    EXPECT_EQ(port->retryHooks, (std::vector<int64_t>{4000}));
    EXPECT_TRUE(host.questions.empty());
}

TEST_F(CommandStepsTest, ReceivedPackets)
{
    // It has the full length of 200 bytes, so that the wrong number in byte 0 is its one error and
    // the result is 11, not 10.
    Bytes wrongNumber(200, 0xFF);
    wrongNumber[0] = 2;
    const struct
    {
        // A single 'n' is the controller's refusal of the packet number and gives 13. Another
        // single byte, an empty reply, or 150 or 201 bytes count as a wrong length.
        Bytes packet1; ///< the answer to the request of packet 1
        int result;
    } cases[] = {
        {{'n'}, 13}, {Bytes(150, 1), 10}, {Bytes(201, 1), 10}, {{}, 10}, {{'x'}, 10}, {wrongNumber, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Hex(c.packet1).substr(0, 8));
        device->requests.clear();
        Answer('b', c.packet1);
        EXPECT_FALSE(com.RecibirConfiguracion(*job));
        EXPECT_EQ(Result(com), c.result);
        EXPECT_EQ(device->Commands(), "vb");
    }
}

TEST_F(CommandStepsTest, ReceiveDecodesIntoTheGivenTree)
{
    // A second tree plays the controller's configuration. Its serial number and stop count are
    // changed, so that they can be recognised when they arrive in the fixture's own tree.
    auto source = BuildJobTree(Edition::BAS, image_test::ShippedDefinition(Edition::BAS));
    source->General().SerialNumber().ChangeValue(31000);
    source->General().StopCount().ChangeValue(12);
    for (int packet = 1; packet <= 2; ++packet) {
        const std::optional<ImagePacket> image = EncodeImage(*source, 3, packet);
        ASSERT_TRUE(image);
        // Replaces the whole packet, including the number set by the fixture; the encoded image
        // brings its own.
        device->packets[packet - 1].assign(image->begin(), image->end());
    }
    EXPECT_TRUE(com.RecibirConfiguracion(*job));
    EXPECT_EQ(job->General().SerialNumber().Value(), 31000);
    EXPECT_EQ(job->General().StopCount().Value(), 12);
    ASSERT_EQ(device->requests.size(), 3u);
    // The request's data is just the number of the packet wanted.
    EXPECT_EQ(device->requests[1].data, Bytes{1});
    EXPECT_EQ(device->requests[2].data, Bytes{2});
}

TEST_F(CommandStepsTest, EventsAndCounters)
{
    // Events: code and place byte; place 200 is car 5 at stop 35.
    device->events = {12, 200, 7, 255, 9, 254, 3, 0, 4, 1, 5, 240};
    // A car answers seven bytes: one for the days, then three each for hours and operations,
    // highest byte first. 1, 2, 3 make 1 * 65536 + 2 * 256 + 3 = 66051 hours.
    device->counters = {45, 0x01, 0x02, 0x03, 0x0A, 0x0B, 0x0C};
    EventRecord events;
    int days = -1, hours = -1, operations = -1;
    EXPECT_TRUE(com.PedirRegistros(events, days, hours, operations));
    EXPECT_EQ(events.count, 6);
    EXPECT_EQ(events.events, (std::vector<EventEntry>{
                                 {12, 5, 35}, {7, 0, 0}, {9, 7, 0}, {3, 100, 0}, {4, 1, 0}, {5, 6, 34}}));
    EXPECT_EQ(days, 45);
    EXPECT_EQ(hours, 0x010203);
    EXPECT_EQ(operations, 0x0A0B0C);

    // The coordinator answers one counter.
    com.SeleccionarControlador(0);
    device->family = "BRN73";
    device->identity = 'C';
    // One byte, read as unsigned: 200 stays 200 and does not turn negative.
    device->counters = {200};
    device->events.clear();
    // The record still holds the six events of the car, so this also shows that an empty reply
    // clears it.
    EXPECT_TRUE(com.PedirRegistros(events, days, hours, operations));
    EXPECT_EQ(events.count, 0);
    EXPECT_TRUE(events.events.empty());
    EXPECT_EQ(days, 200);
}

TEST_F(CommandStepsTest, BadEventAndCounterReplies)
{
    const struct
    {
        const char* what;
        int equipment;
        Bytes events;
        Bytes counters;
        int result;
        // The commands tell which reply was judged bad: "vc" stops at the events, while "vce" has
        // accepted them and gone on to the counters. 240 event bytes are 120 pairs and pass; 242
        // are even too, but too long.
        const char* commands;
    } cases[] = {
        {"seven event bytes", 3, Bytes(7, 1), Bytes(7, 0), 10, "vc"},
        {"242 event bytes", 3, Bytes(242, 1), Bytes(7, 0), 10, "vc"},
        {"240 event bytes", 3, Bytes(240, 1), Bytes(7, 0), 0, "vce"},
        {"place 241", 3, {1, 1, 2, 241}, Bytes(7, 0), 12, "vc"},
        {"place 253", 3, {2, 253}, Bytes(7, 0), 12, "vc"},
        {"car counters of six bytes", 3, {}, Bytes(6, 0), 10, "vce"},
        {"car counters of one byte", 3, {}, Bytes(1, 0), 10, "vce"},
        {"coordinator counters of seven bytes", 0, {}, Bytes(7, 0), 10, "vce"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Selection and identity change together, because the accepted length depends on the
        // equipment: seven counter bytes are right for a car and wrong for the coordinator.
        com.SeleccionarControlador(c.equipment);
        device->family = c.equipment == 0 ? "BRN73" : "LMR73";
        device->identity = c.equipment == 0 ? 'C' : '3';
        device->events = c.events;
        device->counters = c.counters;
        device->requests.clear();
        EventRecord events;
        int a = 0, b = 0, d = 0;
        EXPECT_EQ(com.PedirRegistros(events, a, b, d), c.result == 0);
        EXPECT_EQ(Result(com), c.result);
        EXPECT_EQ(device->Commands(), c.commands);
    }
}

TEST_F(CommandStepsTest, TheAccessCodeNeverReachesTheLogInClear)
{
    // Declared before the client, so the scope outlives it. The client is unregistered before its
    // records are read.
    TV_LogHubScope scope;
    FakeLogClient client(kLogInfo1);
    scope.Hub().Register(&client);
    // The host gives this code when asked, and the device must hold the same one or the first
    // command would be refused.
    host.defaultCode = 0x1234; // bytes 0x12 0x34
    device->accessCode = 0x1234;
    EXPECT_TRUE(com.BorrarEventos());
    EXPECT_TRUE(com.CambiarCodigo(0x0ABC));
    scope.Hub().Unregister(&client);

    std::vector<std::string> sent;
    for (const TV_LogRecord& record : client.Records()) {
        if (record.message.find("SEND:") != std::string::npos) {
            // Drops what the record has before "SEND:", so that the comparison does not depend on
            // it. Each hidden byte shows as two stars: 77 with eight stars is the 'w' command, two
            // bytes of code and two of the new code.
            sent.push_back(record.message.substr(record.message.find("SEND:")));
        }
    }
    // The command byte shows; the code (and the new code of a change) does not.
    EXPECT_EQ(sent,
              (std::vector<std::string>{"SEND: 76****", "SEND: 64****", "SEND: 76****", "SEND: 77********"}));
    // Goes through all records, not just those of sending, since another message could carry the
    // code too.
    for (const TV_LogRecord& record : client.Records()) {
        EXPECT_EQ(record.message.find("1234"), std::string::npos) << record.message;
        EXPECT_EQ(record.message.find("0abc"), std::string::npos) << record.message;
    }
}

TEST_F(CommandStepsTest, EveryOperationLogsItsEntryAndExit)
{
    TV_LogHubScope scope;
    FakeLogClient client(kLogGeneral);
    scope.Hub().Register(&client);
    // Two commands are enough to pass through the shared steps listed below, from starting a run
    // to ending it.
    EXPECT_TRUE(com.BorrarTiempos());
    VersionInfo info;
    EXPECT_TRUE(com.PedirInfo(info));
    scope.Hub().Unregister(&client);

    std::vector<std::string> messages;
    for (const TV_LogRecord& record : client.Records()) {
        messages.push_back(record.message);
    }
    auto has = [&messages](const std::string& text) {
        // Compares whole messages, so text added before or after the operation's name would fail
        // the test.
        return std::find(messages.begin(), messages.end(), text) != messages.end();
    };
    for (const char* operation :
         {"CComunicaciones::BorrarTiempos", "CComunicaciones::PedirInfo", "CComunicaciones::Ejecutar",
          "CComunicaciones::Paso", "CComunicaciones::OnPacket", "CComunicaciones::Terminar",
          "CComunicaciones::EnviarComando"}) {
        EXPECT_TRUE(has(std::string(operation) + " - ENTRO")) << operation;
        EXPECT_TRUE(has(std::string(operation) + " - SALGO")) << operation;
    }
    // These two messages stand around the closing of the port at the end of the operation.
    EXPECT_TRUE(has("CComunicaciones::PedirInfo - Antes de Close()"));
    EXPECT_TRUE(has("CComunicaciones::PedirInfo - Despues de Close()"));
}
