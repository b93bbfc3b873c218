/*
 * Builds jobs, sets single items through their paths, encodes them and checks the packet bytes by
 * offset. Equipment 0 is the coordinator and 1 to 6 are the car controllers, with packets 1 and 2
 * for both kinds. Whole-packet checks build the wanted bytes with a small chained builder that
 * starts as filler, so a stray byte shows up as well as a wrong one. The other tests look at
 * single offsets, after changing a fresh job or loading a definition written in the test. Refused
 * packet numbers, short buffers and unknown equipment are covered too.
 */
#include "comm/ImageEncoder.h"

#include "ImageTestSupport.h"
#include "model/AuxParamGroup.h"
#include "model/CarControllerConfig.h"
#include "model/CoordinatorConfig.h"
#include "support/Cp1252.h"
#include "support/StringTable.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace image_test;
using namespace image_test::image_paths;

/// An expected packet: filler everywhere but where a field is placed.
class Expected
{
public:
    // Byte 0 carries the packet number. Bytes that no later call places stay 0xFF, so the
    // comparison also proves that the encoder leaves them as filler.
    explicit Expected(int packet)
    {
        m_bytes.fill(0xFF);
        m_bytes[0] = static_cast<uint8_t>(packet);
    }
    // Writes consecutive bytes from `offset`, which is a by-value copy used as the cursor.
    // Returning the object lets calls be chained, and a later call overwrites what an earlier one
    // placed.
    Expected& Bytes(int offset, std::initializer_list<int> bytes)
    {
        for (int b : bytes) {
            m_bytes.at(offset++) = static_cast<uint8_t>(b);
        }
        return *this;
    }
    // Covers `offset` to `offset + count - 1`: Repeat(87, 6, 1) sets bytes 87 to 92, and the next
    // field can start at 93.
    Expected& Repeat(int offset, int count, int byte)
    {
        for (int i = 0; i < count; ++i) {
            m_bytes.at(offset + i) = static_cast<uint8_t>(byte);
        }
        return *this;
    }
    /// A text already in Windows-1252, padded with blanks to `size`.
    Expected& Text(int offset, const std::string& cp1252, int size)
    {
        // The loop runs over the field and not over the text, so a longer text is cut at `size`
        // and an empty one gives only blanks.
        for (int i = 0; i < size; ++i) {
            m_bytes.at(offset + i) =
                i < static_cast<int>(cp1252.size()) ? static_cast<uint8_t>(cp1252[i]) : 0x20;
        }
        return *this;
    }
    // Returns a reference into this object, so it must not be kept longer than the builder itself.
    const ImagePacket& Packet() const { return m_bytes; }

private:
    ImagePacket m_bytes;
};

// Places what packet 1 of the coordinator and of a car have in common: serial number 0 in bytes 1
// and 2, then three texts of 40, 15 and 15 bytes. They end at 3 + 40 + 15 + 15 = 73, where the
// callers go on with their own fields. The texts come from the string table, so the default job
// must hold the same ones.
Expected& Header(Expected& e)
{
    return e.Bytes(1, {0x00, 0x00})
        .Text(3, Utf8ToCp1252(LoadText(34600)), 40)
        .Text(43, Utf8ToCp1252(LoadText(34601)), 15)
        .Text(58, Utf8ToCp1252(LoadText(34602)), 15);
}

// Pins down both packets of the coordinator and of car 1 for an unchanged job. An empty list of
// differences means that the 200 bytes match, filler included.
TEST(ImageEncoderTest, DefaultBasJobGivesTheExpectedFourPackets)
{
    const auto job = DefaultJob(Edition::BAS);

    Expected coordinator1(1);
    // Bytes 73 and 74 are the numbers of cars and stops. Six car names of two bytes follow, then
    // the six first stops at 87 and the six last stops at 93.
    Header(coordinator1).Bytes(73, {3, 16}).Text(75, "????????????", 12).Repeat(87, 6, 1).Repeat(93, 6, 2);
    EXPECT_EQ(Differences(Encode(*job, 0, 1), coordinator1.Packet()), std::vector<std::string>{});

    Expected coordinator2(2);
    // Forty stop names of two bytes take up bytes 1 to 80, whatever the number of stops in the
    // job; this one has 16.
    coordinator2.Text(1, std::string(80, '?'), 80)
        .Repeat(81, 18, 0) // stations: first stop, zone width, hold time
        .Bytes(99, {0x00}) // no station doors, independent buttons nor interlock
        .Bytes(100, {0, 0, 0})
        .Repeat(103, 10, 0)  // no cancelled calls
        .Bytes(113, {0xB0})  // dispatch 3, external-call controller
        .Repeat(114, 30, 0); // relays; the auxiliary parameters hold 255 like the filler
    EXPECT_EQ(Differences(Encode(*job, 0, 2), coordinator2.Packet()), std::vector<std::string>{});

    Expected car1(1);
    // A car has no car count here: byte 73 is the number of stops, then come function, car number,
    // its own name and its first and last stop. The stop names fill 80 to 159 and the rest is
    // filler.
    Header(car1).Bytes(73, {16, 1, 1}).Text(76, "??", 2).Bytes(78, {1, 2}).Text(80, std::string(80, '?'), 80);
    EXPECT_EQ(Differences(Encode(*job, 1, 1), car1.Packet()), std::vector<std::string>{});

    Expected car2(2);
    // Bytes 1 to 9 are three stations of three bytes: the isolated-operation one and the first two
    // shared ones. The 21 times from 100 end at 120, so 121 to 131 must remain filler before the
    // fixed fields at 132.
    car2.Repeat(1, 9, 0)
        .Bytes(10, {0x00, 1, 0, 0, 0, 0})
        .Repeat(16, 40, 0x01) // primary door at every stop
        .Bytes(56, {0x66})    // (3 × 16 + 3) × 2
        .Bytes(57, {1, 60})
        .Repeat(59, 22, 0)
        .Bytes(81, {0x06, 0x00}) // auxiliary output function 3; the auxiliary parameters start at 255
        .Bytes(100, {5, 3, 10, 12, 3, 45, 0, 5, 8, 20, 5, 5, 2, 0, 60, 30, 30, 5, 20, 10, 10})
        .Bytes(132, {0, 0, 2, 2, 0x21, 0x25, 0, 3})
        .Text(140, "??", 2)
        .Bytes(142, {1, 2})
        .Repeat(144, 7, 0);
    EXPECT_EQ(Differences(Encode(*job, 1, 2), car2.Packet()), std::vector<std::string>{});
}

// A bad packet number is an ordinary refusal: the returning overload gives an empty optional and
// the buffer overload gives -1.
TEST(ImageEncoderTest, PacketNumbersOtherThanOneAndTwoAreRefused)
{
    const auto job = DefaultJob();
    for (int equipment : {0, 1, 6}) {
        for (int packet : {-1, 0, 3, 255}) {
            EXPECT_FALSE(EncodeImage(*job, equipment, packet).has_value()) << equipment << "/" << packet;
            // The buffer has exactly the packet size, so the -1 can only be due to the packet
            // number. The 0x5A pattern reveals any write made before the refusal.
            std::vector<uint8_t> output(200, 0x5A);
            EXPECT_EQ(EncodeImage(*job, equipment, packet, output), -1);
            EXPECT_EQ(output, std::vector<uint8_t>(200, 0x5A)) << "nothing is written";
        }
    }
    // A buffer larger than needed is accepted. The result is the number of bytes written, 200, and
    // not the buffer size.
    std::vector<uint8_t> output(256, 0x5A);
    ASSERT_EQ(EncodeImage(*job, 2, 2, output), 200);
    const ImagePacket image = Encode(*job, 2, 2);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), output.begin()));
    EXPECT_EQ(output[200], 0x5A) << "only the packet is written";

    // One byte too few is refused before anything is written, so there is no partial packet.
    std::vector<uint8_t> tooShort(199, 0x5A);
    EXPECT_EQ(EncodeImage(*job, 0, 1, tooShort), -1);
    EXPECT_EQ(tooShort, std::vector<uint8_t>(199, 0x5A));
}

// Unlike a bad packet number, a bad equipment number throws, even with a valid packet. The values
// -1 and 7 lie just outside the range 0 to 6.
TEST(ImageEncoderTest, EquipmentOutsideTheJobIsAProgrammingError)
{
    const auto job = DefaultJob();
    EXPECT_THROW(EncodeImage(*job, -1, 1), std::out_of_range);
    EXPECT_THROW(EncodeImage(*job, 7, 2), std::out_of_range);
}

TEST(ImageEncoderTest, TextsAreCutOrPaddedToTheirFields)
{
    struct Case
    {
        std::string value;    // UTF-8
        std::string expected; // Windows-1252, before padding
    };
    const std::string name45 = "Edificio Torre Norte de la Avenida Principal";
    // The name has 44 characters and the "X" added below makes 45. The check keeps the first case
    // longer than the 40-byte field if the text is edited.
    ASSERT_EQ(name45.size() + 1, 45u);
    const std::vector<Case> jobNames = {
        {name45 + "X", name45.substr(0, 40)},
        {"ABC", "ABC"},
        {"", ""},
        {std::string(40, 'Z'), std::string(40, 'Z')},
        // Characters are counted, not UTF-8 bytes: 45 "ñ" give 40 bytes 0xF1.
        {[] {
             std::string s;
             for (int i = 0; i < 45; ++i) {
                 s += "ñ";
             }
             return s;
         }(),
         std::string(40, '\xF1')},
        {"Año € ¿Qué?", "A\xF1o \x80 \xBFQu\xE9?"},
        {"  lead", "  lead"},
        {"日本", "??"}, // not in Windows-1252
    };
    // The job name sits at the same place in the coordinator's and a car's packet 1, so both are
    // tried.
    for (int equipment : {0, 4}) {
        for (const Case& c : jobNames) {
            auto job = DefaultJob();
            SetText(*job, kGeneral + "\\Nombre de la obra", c.value);
            const ImagePacket image = Encode(*job, equipment, 1);
            std::string padded = c.expected;
            padded.resize(40, ' ');
            EXPECT_EQ(std::string(image.begin() + 3, image.begin() + 43), padded)
                << equipment << ": " << c.value;
            EXPECT_EQ(image[43], Utf8ToCp1252(LoadText(34601))[0]) << "the next field follows untouched";
        }
    }

    auto job = DefaultJob();
    // The cut is made by length alone: the first 15 characters are "Ascensores del ", ending in a
    // blank. "Tel" gets 12 blanks.
    SetText(*job, kGeneral + "\\Logotipo, línea 1", "Ascensores del Sur S.A.");
    SetText(*job, kGeneral + "\\Logotipo, línea 2", "Tel");
    for (int equipment : {0, 1}) {
        const ImagePacket image = Encode(*job, equipment, 1);
        EXPECT_EQ(std::string(image.begin() + 43, image.begin() + 58), "Ascensores del ");
        EXPECT_EQ(std::string(image.begin() + 58, image.begin() + 73), "Tel            ");
    }
}

TEST(ImageEncoderTest, StopNamesAndCarNames)
{
    struct Case
    {
        std::string value;
        std::string stopBytes; // as a stop name
        std::string carBytes;  // as a car name: left-aligned
    };
    // The two kinds of name differ only for one character: "P" becomes " P" as a stop and "P " as
    // a car. Longer names keep their first two characters, and a blank typed by the user counts as
    // one.
    const std::vector<Case> cases = {
        {"P", " P", "P "},       {"PB", "PB", "PB"}, {"ABC", "AB", "AB"}, {"", "  ", "  "},
        {"ñ", " \xF1", "\xF1 "}, {"-1", "-1", "-1"}, {" 3", " 3", " 3"},
    };
    for (const Case& c : cases) {
        auto job = DefaultJob();
        SetText(*job, kGeneral + "\\Nombre de parada\\0", c.value);
        SetText(*job, kGeneral + "\\Nombre de parada\\39", c.value);
        SetText(*job, kGeneral + "\\Cabina\\0\\Nombre de cabina", c.value);
        SetText(*job, kGeneral + "\\Cabina\\1\\Nombre de cabina", c.value);
        SetText(*job, kGeneral + "\\Cabina\\5\\Nombre de cabina", c.value);
        const ImagePacket coordinator1 = Encode(*job, 0, 1);
        const ImagePacket coordinator2 = Encode(*job, 0, 2);
        const ImagePacket car1 = Encode(*job, 1, 1);
        const ImagePacket car1p2 = Encode(*job, 1, 2);
        const auto at = [](const ImagePacket& p, int offset) {
            return std::string(p.begin() + offset, p.begin() + offset + 2);
        };
        SCOPED_TRACE("'" + c.value + "'");
        // Stop i is at 1 + 2 × i, so stop 39 is at 79. Stop 1, at offset 3, was not renamed and
        // must keep its default.
        EXPECT_EQ(at(coordinator2, 1), c.stopBytes);
        EXPECT_EQ(at(coordinator2, 79), c.stopBytes);
        EXPECT_EQ(at(coordinator2, 3), "??");
        EXPECT_EQ(at(car1, 80), c.stopBytes);
        EXPECT_EQ(at(car1, 158), c.stopBytes);
        // Car name i is at 75 + 2 × i: indexes 0, 1 and 5 give 75, 77 and 85. Index 2, at 79, was
        // left alone.
        EXPECT_EQ(at(coordinator1, 75), c.carBytes);
        EXPECT_EQ(at(coordinator1, 85), c.carBytes);
        EXPECT_EQ(at(coordinator1, 77), c.carBytes);
        EXPECT_EQ(at(coordinator1, 79), "??");
        EXPECT_EQ(at(car1, 76), c.carBytes);
        EXPECT_EQ(at(car1p2, 140), c.carBytes);
    }
}

TEST(ImageEncoderTest, SerialNumberIsAWordHighByteFirst)
{
    // 1234 is 4 × 256 + 210, hence 0x04 and 0xD2. 255 and 256 test the carry into the high byte,
    // and 65535 is the largest value a word holds.
    for (const auto& [serial, high, low] : std::vector<std::tuple<int, int, int>>{
             {1234, 0x04, 0xD2}, {0, 0, 0}, {255, 0x00, 0xFF}, {256, 0x01, 0x00}, {65535, 0xFF, 0xFF}}) {
        auto job = DefaultJob();
        SetNumber(*job, kGeneral + "\\Número de serie", serial);
        for (int equipment : {0, 1, 6}) {
            const ImagePacket image = Encode(*job, equipment, 1);
            EXPECT_EQ(image[1], high) << serial;
            EXPECT_EQ(image[2], low) << serial;
        }
    }
}

/// A definition with `count` time parameters, time i defaulting to i + 1.
ProgramDefinition DefinitionWithTimes(int count)
{
    // Collects three sections in one pass, so that each time has a default, a maximum and a name
    // under the same three-digit key. With a count of 2 the defaults are 000=1 and 001=2.
    std::string defaults = "[Tiempo - Por defecto]\r\n", maxima = "[Tiempo - Maximo]\r\n",
                names = "[Tiempo - Nombre]\r\n";
    for (int i = 0; i < count; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "%03d", i);
        defaults += std::string(key) + "=" + std::to_string(i + 1) + "\r\n";
        maxima += std::string(key) + "=250\r\n";
        names += std::string(key) + "=Tiempo " + std::to_string(i) + "\r\n";
    }
    ProgramDefinition definition(Edition::BAS);
    definition.LoadFromPlainText(defaults + maxima + names + "[SPantalla - Descripcion]\r\n000=Una\r\n");
    return definition;
}

TEST(ImageEncoderTest, TimeParametersFillFromOneHundredThenFiller)
{
    // 32 is the full window, bytes 100 to 131; 0 leaves it all filler.
    for (int count : {0, 1, 20, 32}) {
        const ProgramDefinition definition = DefinitionWithTimes(count);
        auto job = BuildJobTree(Edition::BAS, definition);
        ASSERT_EQ(job->CarController(3).Times().ChildCount(), count);
        // A marker for byte 132. It would move if the fields after the times were packed behind
        // the last one instead of having a fixed offset.
        SetNumber(*job, Car(3) + "\\Avanzada\\Cantidad de paradas falsas", 9);
        const ImagePacket image = Encode(*job, 3, 2);
        for (int t = 0; t < 32; ++t) {
            EXPECT_EQ(image[100 + t], t < count ? t + 1 : 0xFF) << count << " times, offset " << 100 + t;
        }
        EXPECT_EQ(image[132], 9) << "the fields after the times stay at 132";
        // This definition lists no auxiliary parameters, so the byte just before the times stays
        // filler.
        EXPECT_EQ(image[99], 0xFF);
    }
}

// Car paths under the general group count from 0 while Car() counts from 1, so index 4 is car 5
// and index 1 is car 2. Packet 1 carries the car's own name and stops, packet 2 those of car 2.
TEST(ImageEncoderTest, CarFivePacketsCarryCarTwoAndTheFirstTwoStations)
{
    auto job = DefaultJob();
    SetText(*job, kGeneral + "\\Cabina\\1\\Nombre de cabina", "B2");
    SetNumber(*job, kGeneral + "\\Cabina\\1\\Primera parada del pasadizo", 3);
    SetNumber(*job, kGeneral + "\\Cabina\\1\\Última parada del pasadizo", 14);
    SetText(*job, kGeneral + "\\Cabina\\4\\Nombre de cabina", "E5");
    SetNumber(*job, kGeneral + "\\Cabina\\4\\Primera parada del pasadizo", 2);
    SetNumber(*job, kGeneral + "\\Cabina\\4\\Última parada del pasadizo", 9);
    // Distinct values per station and item make a swapped order or a wrong station visible.
    for (int s = 0; s < 6; ++s) {
        const std::string station = kGeneral + "\\Estación\\" + std::to_string(s);
        SetNumber(*job, station + "\\Tiempo de retención", 10 + s);
        SetNumber(*job, station + "\\Primera parada de estación", 20 + s);
        SetNumber(*job, station + "\\Amplitud de zona de estación", 30 + s);
    }
    SetNumber(*job, Car(5) + "\\Velocidad de la cabina", 123);
    SetNumber(*job, Car(2) + "\\Velocidad de la cabina", 77);

    const ImagePacket packet2 = Encode(*job, 5, 2);
    EXPECT_EQ(std::string(packet2.begin() + 140, packet2.begin() + 142), "B2");
    EXPECT_EQ(packet2[142], 3);
    EXPECT_EQ(packet2[143], 14);
    // A car stores hold time, first stop and zone width station by station, while the coordinator
    // groups the stations by item.
    EXPECT_EQ(std::vector<int>(packet2.begin() + 4, packet2.begin() + 10),
              (std::vector<int>{10, 20, 30, 11, 21, 31}));
    EXPECT_EQ(packet2[58], 123) << "its own speed";

    const ImagePacket packet1 = Encode(*job, 5, 1);
    EXPECT_EQ(std::string(packet1.begin() + 76, packet1.begin() + 78), "E5");
    EXPECT_EQ(packet1[74], 1) << "function";
    EXPECT_EQ(packet1[75], 5) << "car number";
    EXPECT_EQ(packet1[78], 2);
    EXPECT_EQ(packet1[79], 9);
}

TEST(ImageEncoderTest, TimeValuesGoToTheirOwnBytes)
{
    auto job = DefaultJob();
    const TimesGroup& times = job->CarController(2).Times();
    ASSERT_GE(times.ChildCount(), 2);
    // The cast to a reference throws if the child is not an integer item, so a changed tree fails
    // here and not with a wrong byte.
    dynamic_cast<ConfigInt&>(*times.Child(0)).SetValue(42);
    dynamic_cast<ConfigInt&>(*times.Child(times.ChildCount() - 1)).SetValue(43);
    const ImagePacket image = Encode(*job, 2, 2);
    EXPECT_EQ(image[100], 42);
    EXPECT_EQ(image[100 + times.ChildCount() - 1], 43);
    // Holds only while the definition has fewer than 32 times, since offset 132 belongs to another
    // field.
    EXPECT_EQ(image[100 + times.ChildCount()], 0xFF);
}

TEST(ImageEncoderTest, AuxiliaryWindowHoldsOnlyTheAddressesTheDefinitionLists)
{
    for (Edition edition : kSelectableEditions) {
        auto job = DefaultJob(edition);
        const ProgramDefinition& definition = job->Definition();
        // Compares by the parameter's name, because the tree has a child for each address of the
        // window whether the definition lists it or not.
        const auto listed = [&](int address) {
            const std::string name = AuxParamGroup::ParamName(2, address);
            for (const auto& p : definition.AuxParams()) {
                if (p.keyName == name) {
                    return true;
                }
            }
            return false;
        };
        for (int a = 0; a < 9; ++a) {
            dynamic_cast<ConfigInt&>(*job->Coordinator().AuxParams().Child(a)).SetValue(a);
        }
        // Values 100 to 116 differ from the filler 0xFF, so a listed address cannot pass by
        // accident.
        for (int a = 0; a < 17; ++a) {
            dynamic_cast<ConfigInt&>(*job->CarController(6).AuxParams().Child(a)).SetValue(100 + a);
        }
        const ImagePacket coordinator = Encode(*job, 0, 2);
        const ImagePacket car = Encode(*job, 6, 2);
        int unlisted = 0;
        for (int a = 0; a < 9; ++a) {
            EXPECT_EQ(coordinator[144 + a], listed(144 + a) ? a : 0xFF)
                << EditionName(edition) << " 2:" << 144 + a;
        }
        for (int a = 0; a < 17; ++a) {
            unlisted += listed(83 + a) ? 0 : 1;
            EXPECT_EQ(car[83 + a], listed(83 + a) ? 100 + a : 0xFF)
                << EditionName(edition) << " 2:0" << 83 + a;
        }
        // Makes sure that the filler branch above was really exercised for these two editions.
        if (edition == Edition::BAS || edition == Edition::MDX) {
            EXPECT_GT(unlisted, 0) << "the shipped definition leaves some addresses out";
        }
    }
}

} // namespace
