// The records of the device commands: the version reply and how the result dialog shows it, the event
// places, the access state, and the result messages.

#include "CommandTestSupport.h"

#include "comm/AccessState.h"
#include "comm/CommandResult.h"
#include "comm/EventRecord.h"
#include "comm/VersionInfo.h"

#include <gtest/gtest.h>

#include <string>

// Tries the stand-alone conversions of the command layer on hand-written values, with no port or
// device. Reply bytes are decoded into version and event records; the text functions get their own
// tables of values, not the decoders' output. The tests share no state, but in the event record
// and access state tests each call starts from what the one before left, so their order matters.
TEST(VersionReplyTest, Decoding)
{
    const struct
    {
        // VersionData takes major, minor, family, serial and identity letter. The serial is an
        // unsigned 16-bit number: 0x0102 gives 1 * 256 + 2 = 258. With LMR73 the digits 1 to 6 are
        // car numbers and other letters decode as kOtherCar; BRN73 must say 'C', which gives
        // controller 0.
        Bytes data;
        CommandResult result;
        int major, minor, serial, controller;
    } cases[] = {
        {VersionData(15, 123, "LMR73", 77, '3'), CommandResult::Ok, 15, 123, 77, 3},
        {VersionData(5, 7, "LMR73", 0xFFFF, '6'), CommandResult::Ok, 5, 7, 65535, 6},
        {VersionData(16, 45, "BRN73", 0x0102, 'C'), CommandResult::Ok, 16, 45, 258, 0},
        // The older form: a blank, then the two digits of the minor number.
        {VersionData(20, 5, "LMR73", 1, '1', true), CommandResult::Ok, 20, 5, 1, 1},
        {VersionData(15, 1, "LMR73", 1, '0'), CommandResult::Ok, 15, 1, 1, VersionInfo::kOtherCar},
        {VersionData(15, 1, "LMR73", 1, '7'), CommandResult::Ok, 15, 1, 1, VersionInfo::kOtherCar},
        {VersionData(15, 1, "LMR73", 1, 'C'), CommandResult::Ok, 15, 1, 1, VersionInfo::kOtherCar},
        {VersionData(15, 1, "BRN73", 1, '1'), CommandResult::BadFormat, 0, 0, 0, -1},
        {VersionData(15, 1, "lmr73", 1, '1'), CommandResult::BadFormat, 0, 0, 0, -1},
        {Bytes(12, '0'), CommandResult::BadLength, 0, 0, 0, -1},
        {Bytes(), CommandResult::BadLength, 0, 0, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.data.begin(), c.data.end()));
        // A new record for each row, because refused replies compare the fields too: they must
        // read 0, 0, 0 and -1, not the numbers of the row before.
        VersionInfo info;
        EXPECT_EQ(DecodeVersionReply(c.data, info), c.result);
        EXPECT_EQ(info.major, c.major);
        EXPECT_EQ(info.minor, c.minor);
        EXPECT_EQ(info.serial, c.serial);
        EXPECT_EQ(info.controller, c.controller);
    }
}

TEST(VersionReplyTest, ResultDialogLines)
{
    const struct
    {
        // The second number is printed before the point, blank-padded to two places, the first
        // after it with at least two digits: {5, 1} gives " 1.05". The name depends on the second
        // number and the controller: 15 is BRN73QA for controller 0 but LMR73QB-BAS for car 3.
        VersionInfo info;
        const char* equipment;
        const char* serial;
        const char* version;
        bool showsSerial, showsCar;
    } cases[] = {
        {{5, 1, 42, 2}, "LMR73-??", "00042", " 1.05", true, true}, // a version the table does not know
        {{105, 1, 42, 2}, "LMR73-??", "00042", " 1.105", true, true},
        {{5, 10, 42, 2}, "LMR73QA-BAS", "00042", "10.05", true, true},
        {{0, 27, 42, 5}, "LMR73QD-HV", "00042", "27.00", true, true},
        {{0, 36, 42, 5}, "LMR73-MDX", "00042", "36.00", true, true},
        {{99, 15, 42, 3}, "LMR73QB-BAS", "00042", "15.99", true, true},
        {{100, 15, 42, 3}, "LMR73QB-BAS", "00042", "15.100", true, true},
        {{3, 16, 65535, 0}, "BRN73QB", "65535", "16.03", true, false},
        {{3, 15, 7, 0}, "BRN73QA", "00007", "15.03", true, false},
        {{3, 15, 7, VersionInfo::kOtherCar}, "LMR73QB-BAS", "00007", "15.03", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.equipment);
        EXPECT_EQ(VersionEquipmentText(c.info), c.equipment);
        EXPECT_EQ(VersionSerialText(c.info), c.serial);
        EXPECT_EQ(VersionNumberText(c.info), c.version);
        EXPECT_EQ(VersionShowsSerial(c.info), c.showsSerial);
        EXPECT_EQ(VersionShowsCar(c.info), c.showsCar);
    }
    EXPECT_EQ(VersionCarText({0, 15, 0, 4}), "4");
}

TEST(EventPlaceTest, Decoding)
{
    const struct
    {
        // Places 1 to 240 give each car 41 stops, 0 to 40: origin = (place - 1) / 41 + 1, stop =
        // (place - 1) % 41. For 200 that is 199 / 41 + 1 = 5 and 199 - 164 = 35. Places 255, 254
        // and 0 stand outside this sum.
        int place;
        bool valid;
        int origin, stop;
    } cases[] = {
        {255, true, 0, 0},  {254, true, 7, 0},  {0, true, 100, 0},  {1, true, 1, 0},   {41, true, 1, 40},
        {42, true, 2, 0},   {200, true, 5, 35}, {205, true, 5, 40}, {206, true, 6, 0}, {240, true, 6, 34},
        {241, false, 0, 0}, {247, false, 0, 0}, {253, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        // Starting at -1 tells a decoded 0 from a value left untouched.
        int origin = -1, stop = -1;
        EXPECT_EQ(DecodeEventPlace(static_cast<uint8_t>(c.place), origin, stop), c.valid);
        if (c.valid) {
            EXPECT_EQ(origin, c.origin);
            EXPECT_EQ(stop, c.stop);
        }
    }
}

TEST(EventPlaceTest, HowTheRecordsDialogShowsThem)
{
    const struct
    {
        // Origin 100 comes from a valid place, 0, yet shows dashes like 9 and -1.
        int origin;
        const char* text;
    } origins[] = {{0, "COO"}, {1, "CAB1"}, {6, "CAB6"}, {7, "EXT"}, {9, "---"}, {100, "---"}, {-1, "---"}};
    for (const auto& c : origins) {
        EXPECT_EQ(EventOriginText(c.origin), c.text) << c.origin;
    }
    EXPECT_EQ(EventStopText(0), "-");
    EXPECT_EQ(EventStopText(35), "35");
}

TEST(EventPlaceTest, RecordKeepsWhatCameBeforeAnInvalidPlace)
{
    EventRecord record;
    record.events = {{1, 1, 1}};
    record.count = 1;
    // Events are pairs of code and place, so three bytes fail on length before the record is
    // cleared.
    EXPECT_EQ(DecodeEvents(Bytes{1, 2, 3}, record), CommandResult::BadLength);
    EXPECT_EQ(record.count, 1); // untouched
    // The pair 8, 255 stays, decoding stops at the invalid place 250, and the good pair 10, 1 is
    // not reached. The old entry is gone.
    EXPECT_EQ(DecodeEvents(Bytes{8, 255, 9, 250, 10, 1}, record), CommandResult::InvalidData);
    EXPECT_EQ(record.events, (std::vector<EventEntry>{{8, 0, 0}}));
    EXPECT_EQ(DecodeEvents(Bytes{}, record), CommandResult::Ok);
    EXPECT_EQ(record.count, 0);
}

TEST(AccessStateTest, Transitions)
{
    AccessState access;
    EXPECT_TRUE(access.NeedsCode());
    EXPECT_EQ(access.Code(), 0);
    access.Enter(1234);
    EXPECT_FALSE(access.NeedsCode());
    EXPECT_TRUE(access.Entered());
    access.Refused();
    EXPECT_TRUE(access.NeedsCode());
    EXPECT_EQ(access.Code(), 1234); // the code is kept, only its standing changes
    // With these two there are three refusals, and the prompt is still allowed; the fourth locks
    // it.
    access.Refused();
    access.Refused();
    EXPECT_TRUE(access.MayPrompt());
    access.Refused();
    EXPECT_FALSE(access.MayPrompt());
    EXPECT_TRUE(access.Locked());
    access.Accepted();
    EXPECT_TRUE(access.Granted());
    EXPECT_FALSE(access.Entered());
    EXPECT_EQ(access.Failures(), 0);
    EXPECT_FALSE(access.NeedsCode());
}

TEST(CommandResultTest, Messages)
{
    const struct
    {
        // Each row is given command 9 and step 5, but just the two internal errors print them.
        CommandResult result;
        const char* text;
    } cases[] = {
        {CommandResult::Ok, ""},
        {CommandResult::SendRefused, "No se puede transmitir"},
        {CommandResult::Timeout, "Tiempo de espera agotado"},
        {CommandResult::WrongController, "No está conectado al equipo correcto"},
        {CommandResult::PortNotOpen, "El puerto no ha sido abierto."},
        {CommandResult::AccessDenied, "Acceso Denegado - Código erróneo."},
        {CommandResult::UnknownCommand, "Error interno: Comando 9 desconocido."},
        {CommandResult::UnknownStep, "Error interno: Paso 5 desconocido para el comando 9."},
        {CommandResult::Cancelled, "Comando cancelado por el usuario."},
        {CommandResult::BadLength, "Largo del paquete incorrecto."},
        {CommandResult::BadFormat, "Formato del mensaje incorrecto"},
        {CommandResult::InvalidData, "Datos inválidos o fuera de rango."},
        {CommandResult::BadPacketNumber, "Número de paquete desconocido o fuera de secuencia."},
        {CommandResult::FixedInRom, "El equipo tiene configuración fija en ROM."},
        {CommandResult::Exception, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommandResultMessage(c.result, 9, 5), c.text) << static_cast<int>(c.result);
    }
}
