/*
 * Checks that a 200-byte controller image is written back into the job tree value by value. The
 * usual path is to encode a default or random job, overwrite a few bytes by offset, decode the
 * packet into a job and read the tree by path. Equipment 0 is the coordinator and 1 to 6 are cars,
 * each with packets 1 and 2. A refused packet must leave the tree as it was; an accepted one marks
 * as changed only values that differ. The round trips near the end run over every selectable
 * edition and depend on the random job generator, which has a test of its own.
 */
#include "comm/ImageDecoder.h"

#include "ImageTestSupport.h"
#include "RandomJob.h"
#include "comm/ImageEncoder.h"
#include "model/AuxParamGroup.h"
#include "model/CarControllerConfig.h"
#include "model/CoordinatorConfig.h"
#include "model/OutputsGroup.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace image_test;
using namespace image_test::image_paths;

/// Every value of the tree as "path = value".
std::vector<std::string> Values(const JobConfig& job)
{
    std::vector<std::string> values;
    ForEachImageValue(job, [&](const ConfigItem& item) {
        values.push_back(item.FullName() + " = " + ImageValueText(item));
    });
    return values;
}

std::string ValueAt(const JobConfig& job, const std::string& path)
{
    return ImageValueText(ItemAt(job, path));
}

int NumberAt(const JobConfig& job, const std::string& path)
{
    const ConfigItem& item = ItemAt(job, path);
    // Integers and switches are both read as numbers, a switch as 0 or 1; an item of another type
    // ends in std::bad_cast from the reference cast below.
    if (auto* number = dynamic_cast<const ConfigInt*>(&item)) {
        return number->Value();
    }
    return dynamic_cast<const ConfigBool&>(item).Value() ? 1 : 0;
}

template <class T> T& At(JobConfig& job, const std::string& path)
{
    return dynamic_cast<T&>(*FindByPath(job, path));
}

TEST(ImageDecoderTest, WrongOrUnexpectedPacketNumbersAreRefusedWithoutWriting)
{
    struct Case
    {
        int equipment;
        int expected; // the packet number the caller expects
        int byte0;
        size_t length;
    };
    // The first four have a packet number other than the expected one. Then come numbers that
    // agree but name no packet: 3, 0 and -1, whose byte is 255. The last two have a right number
    // but 199 bytes and none.
    const std::vector<Case> cases = {
        {0, 1, 2, 200}, {0, 2, 1, 200},    {3, 1, 2, 200}, {3, 2, 1, 200}, {1, 3, 3, 200},
        {0, 0, 0, 200}, {2, -1, 255, 200}, {1, 1, 1, 199}, {0, 2, 2, 0},
    };
    // A packet full of values that would all change the tree.
    const auto source = MakeRandomJob(Edition::BAS, ShippedDefinition(Edition::BAS), 7);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.equipment) + ": expected " + std::to_string(c.expected) + ", byte " +
                     std::to_string(c.byte0) + ", " + std::to_string(c.length) + " bytes");
        // At least one element, because byte 0 is written below even for the case of length 0; the
        // resize then cuts the buffer to its real length.
        std::vector<uint8_t> bytes(std::max<size_t>(c.length, 1), 0x00);
        if (c.expected == 1 || c.expected == 2) {
            const ImagePacket image = Encode(*source, c.equipment, c.expected);
            std::copy_n(image.begin(), std::min<size_t>(c.length, 200), bytes.begin());
        }
        bytes[0] = static_cast<uint8_t>(c.byte0);
        bytes.resize(c.length);
        auto job = DefaultJob();
        const std::vector<std::string> before = Values(*job);
        EXPECT_FALSE(DecodeImage(*job, c.equipment, c.expected, bytes));
        // The values are compared as well as the changed mark, so a write that forgot the mark
        // would show.
        EXPECT_EQ(Values(*job), before);
        EXPECT_FALSE(job->IsChanged());
    }
}

TEST(ImageDecoderTest, EquipmentOutsideTheJobIsAProgrammingError)
{
    auto job = DefaultJob();
    const ImagePacket image = Encode(*job, 0, 1);
    // The image itself is good, so the exception can come from the equipment number alone. Unlike
    // a bad packet, which comes from the line and gives false, this is an error of the caller.
    EXPECT_THROW(DecodeImage(*job, 7, 1, image), std::out_of_range);
    EXPECT_THROW(DecodeImage(*job, -1, 1, image), std::out_of_range);
}

TEST(ImageDecoderTest, IndicatorOutputComesFromBitsZeroAndThree)
{
    const std::string indicator = Car(2) + "\\Salidas\\Salida de indicador";
    // Bit 3 gives 2 and wins over bit 0, which gives 1; the rest of the byte does not matter to
    // this value. So 0x09 is 2, 0xF6 with both bits clear is 0, and 0xF7 with bit 0 but not bit 3
    // is 1.
    for (const auto& [byte82, value] :
         std::vector<std::pair<int, int>>{{0x00, 0}, {0x01, 1}, {0x08, 2}, {0x09, 2}, {0xF6, 0}, {0xF7, 1}}) {
        auto job = DefaultJob();
        At<ConfigInt>(*job, indicator).SetValue(1);
        ImagePacket image = Encode(*job, 2, 2);
        image[82] = static_cast<uint8_t>(byte82);
        ASSERT_TRUE(DecodeImage(*job, 2, 2, image));
        EXPECT_EQ(NumberAt(*job, indicator), value) << "byte 82 = " << byte82;
        // 0x01 gives back the 1 already there and changes nothing. 0xF7 gives 1 as well, but its
        // other set bits belong to other values of the tree, which do change.
        EXPECT_EQ(job->IsChanged(), value != 1 || byte82 == 0xF7) << byte82;
    }
}

TEST(ImageDecoderTest, TextsLoseTrailingBlanksOnly)
{
    struct Case
    {
        std::string bytes; // Windows-1252, 15 bytes
        std::string text;  // UTF-8
    };
    // Control characters turn into blanks before the trimming, which is why the twelve zero bytes
    // after Sur vanish and the 0x7F in the last case leaves nothing. In the middle each one leaves
    // its own blank: \r\n between A and B gives two.
    const std::vector<Case> cases = {
        {std::string(15, ' '), ""},
        {"AB" + std::string(13, ' '), "AB"},
        {"  Sur" + std::string(10, ' '), "  Sur"},
        {"Tarvelo S.A.   ", "Tarvelo S.A."},
        {"A\xF1o \x80" + std::string(10, ' '), "Año €"},
        {"123456789012345", "123456789012345"},
        {"A B  C         ", "A B  C"},
        // Control characters from the controller become blanks: a job file cannot hold them.
        {"A\r\nB" + std::string(11, ' '), "A  B"},
        {std::string("Sur") + std::string(12, '\0'), "Sur"},
        {"A\tB\x7F" + std::string(11, ' '), "A B"},
    };
    for (const Case& c : cases) {
        // The field is 15 bytes wide; a shorter text would leave bytes of the encoded default
        // behind it.
        ASSERT_EQ(c.bytes.size(), 15u);
        auto job = DefaultJob();
        ImagePacket image = Encode(*job, 4, 1);
        std::copy(c.bytes.begin(), c.bytes.end(), image.begin() + 43);
        ASSERT_TRUE(DecodeImage(*job, 4, 1, image));
        EXPECT_EQ(ValueAt(*job, kGeneral + "\\Logotipo, línea 1"), "'" + c.text + "'");
    }
}

TEST(ImageDecoderTest, StopNamesKeepTheirLeadingBlank)
{
    for (const auto& [bytes, text] : std::vector<std::pair<std::string, std::string>>{
             {" P", " P"}, {"PB", "PB"}, {"  ", ""}, {"P ", "P"}, {" \xF1", " ñ"}}) {
        for (int equipment : {0, 1}) {
            auto job = DefaultJob();
            const int packet = equipment == 0 ? 2 : 1;
            // The names are two bytes each, in stop order: name 39 is at 1 + 78 = 79 in the
            // coordinator's packet 2 and at 80 + 78 = 158 in a car's packet 1.
            const int offset = equipment == 0 ? 1 + 2 * 39 : 80 + 2 * 39;
            ImagePacket image = Encode(*job, equipment, packet);
            image[offset] = static_cast<uint8_t>(bytes[0]);
            image[offset + 1] = static_cast<uint8_t>(bytes[1]);
            ASSERT_TRUE(DecodeImage(*job, equipment, packet, image));
            EXPECT_EQ(ValueAt(*job, kGeneral + "\\Nombre de parada\\39"), "'" + text + "'") << equipment;
            EXPECT_EQ(ValueAt(*job, kGeneral + "\\Nombre de parada\\38"), "'?"
                                                                          "?'");
        }
    }
}

TEST(ImageDecoderTest, SerialNumberIsReadHighByteFirst)
{
    auto job = DefaultJob();
    ImagePacket image = Encode(*job, 0, 1);
    // 0x04 * 256 + 0xD2 = 1024 + 210 = 1234; read the other way round it would be 53764.
    image[1] = 0x04;
    image[2] = 0xD2;
    ASSERT_TRUE(DecodeImage(*job, 0, 1, image));
    EXPECT_EQ(NumberAt(*job, kGeneral + "\\Número de serie"), 1234);
}

TEST(ImageDecoderTest, CoordinatorPacketOneLeavesTheCarsAlone)
{
    auto source = DefaultJob();
    for (int c = 0; c < 6; ++c) {
        const std::string shaft = kGeneral + "\\Cabina\\" + std::to_string(c);
        At<ConfigText>(*source, shaft + "\\Nombre de cabina").SetValue("C" + std::to_string(c + 1));
        At<ConfigInt>(*source, shaft + "\\Primera parada del pasadizo").SetValue(3);
        At<ConfigInt>(*source, shaft + "\\Última parada del pasadizo").SetValue(9);
    }
    At<ConfigInt>(*source, kGeneral + "\\Número de serie").SetValue(999);
    At<ConfigText>(*source, kGeneral + "\\Nombre de la obra").SetValue("Obra");
    At<ConfigInt>(*source, kGeneral + "\\Cantidad de cabinas").SetValue(5);
    At<ConfigInt>(*source, kGeneral + "\\Cantidad de paradas").SetValue(22);
    const ImagePacket image = Encode(*source, 0, 1);

    auto job = DefaultJob();
    ASSERT_TRUE(DecodeImage(*job, 0, 1, image));
    EXPECT_EQ(NumberAt(*job, kGeneral + "\\Número de serie"), 999);
    EXPECT_EQ(ValueAt(*job, kGeneral + "\\Nombre de la obra"), "'Obra'");
    EXPECT_EQ(NumberAt(*job, kGeneral + "\\Cantidad de cabinas"), 5);
    EXPECT_EQ(NumberAt(*job, kGeneral + "\\Cantidad de paradas"), 22);
    for (int c = 0; c < 6; ++c) {
        const std::string shaft = kGeneral + "\\Cabina\\" + std::to_string(c);
        EXPECT_EQ(ValueAt(*job, shaft + "\\Nombre de cabina"), "'?"
                                                               "?'");
        EXPECT_EQ(NumberAt(*job, shaft + "\\Primera parada del pasadizo"), 1);
        EXPECT_EQ(NumberAt(*job, shaft + "\\Última parada del pasadizo"), 2);
    }
}

TEST(ImageDecoderTest, StationDoorsComeBackOnlyFromCarOneOfATwoCarJob)
{
    struct Case
    {
        int equipment;
        int carsInTree; // before decoding
        int carsInPacket;
        int byte10Bits; // bits 0 and 1
        bool stored;
    };
    // Two conditions decide: the packet comes from car 1 and its own count says 2. In the second
    // case the tree says 3 cars and the packet 2, so the doors are stored; in the third it is the
    // other way round, and they are not. This holds only if the count is written before the doors
    // are looked at.
    const std::vector<Case> cases = {
        {1, 2, 2, 0x03, true},  {1, 3, 2, 0x03, true}, // the count the same packet has just set decides
        {1, 2, 3, 0x03, false}, {1, 2, 1, 0x03, false}, {2, 2, 2, 0x03, false},
        {5, 2, 2, 0x03, false}, {1, 2, 2, 0x01, true},  {1, 2, 2, 0x02, true},
    };
    const std::string door0 = kGeneral + "\\Estación\\0\\Puerta en estación";
    const std::string door1 = kGeneral + "\\Estación\\1\\Puerta en estación";
    for (const Case& c : cases) {
        SCOPED_TRACE("car " + std::to_string(c.equipment) + ", " + std::to_string(c.carsInTree) + " cars, " +
                     std::to_string(c.carsInPacket) + " in the packet, bits " + std::to_string(c.byte10Bits));
        auto job = DefaultJob();
        At<ConfigInt>(*job, kGeneral + "\\Cantidad de cabinas").SetValue(c.carsInTree);
        ImagePacket image = Encode(*job, c.equipment, 2);
        // Bits 0 and 1 are the doors of stations 0 and 1 and are replaced by the case's; bit 2,
        // the car's own station door, is set in all cases.
        image[10] = static_cast<uint8_t>((image[10] & ~0x03) | c.byte10Bits | 0x04);
        image[139] = static_cast<uint8_t>(c.carsInPacket);
        ASSERT_TRUE(DecodeImage(*job, c.equipment, 2, image));
        EXPECT_EQ(NumberAt(*job, kGeneral + "\\Cantidad de cabinas"), c.carsInPacket);
        // Stored bits 0x02 give door 0 clear and door 1 set; doors not stored keep the default 0.
        EXPECT_EQ(NumberAt(*job, door0), c.stored ? (c.byte10Bits & 1) : 0);
        EXPECT_EQ(NumberAt(*job, door1), c.stored ? (c.byte10Bits >> 1) : 0);
        EXPECT_EQ(
            NumberAt(*job, Car(c.equipment) + "\\Estaciones\\Funcionamiento aislado\\Puerta en estación"), 1)
            << "the controller's own station door is always stored";
    }

    // Stored also means cleared: a two-car job's doors set in the tree come back as the packet says.
    auto job = DefaultJob();
    At<ConfigInt>(*job, kGeneral + "\\Cantidad de cabinas").SetValue(2);
    At<ConfigBool>(*job, door0).SetValue(true);
    At<ConfigBool>(*job, door1).SetValue(true);
    ImagePacket image = Encode(*job, 1, 2);
    image[10] &= static_cast<uint8_t>(~0x03);
    ASSERT_TRUE(DecodeImage(*job, 1, 2, image));
    EXPECT_EQ(NumberAt(*job, door0), 0);
    EXPECT_EQ(NumberAt(*job, door1), 0);
}

TEST(ImageDecoderTest, MultiBitFieldsAndValueFlagsComeBackUnchecked)
{
    auto job = DefaultJob();
    const std::string k = Car(4);
    ImagePacket car = Encode(*job, 4, 2);
    car[10] = 0x60;  // the "equals 1" flags come back as their bits
    car[56] = 0xFF;  // flag 1, terminal layout 15, dispatch 7: out of range, left to validation
    car[81] = 0x0E;  // auxiliary output function from bits 1 to 3: 7
    car[57] = 0;     // screen system 0
    // As an unsigned byte; read as signed it would be -56.
    car[134] = 0xC8; // 200 opening attempts
    ASSERT_TRUE(DecodeImage(*job, 4, 2, car));
    EXPECT_EQ(NumberAt(*job, k + "\\Avanzada\\Tipo de mensaje de anunciador vocal al iniciar viaje"), 1);
    EXPECT_EQ(NumberAt(*job, k + "\\Avanzada\\Servicio asociado a borne ASC"), 1);
    EXPECT_EQ(NumberAt(*job, kGeneral + "\\Pulsadores de llamadas externas independientes"), 1);
    EXPECT_EQ(NumberAt(*job, k + "\\Configuración de bornes"), 15);
    EXPECT_EQ(NumberAt(*job, kGeneral + "\\Tipo de despacho"), 7);
    EXPECT_EQ(NumberAt(*job, k + "\\Salidas\\Modelo de salida auxiliar"), 0);
    EXPECT_EQ(NumberAt(*job, k + "\\Salidas\\Función de salida auxiliar"), 7);
    EXPECT_EQ(NumberAt(*job, k + "\\Sistema de pantallas"), 0);
    EXPECT_EQ(NumberAt(*job, k + "\\Puerta\\Intentos de apertura"), 200);
    // Decoding checks the packet, not the range of the values in it; a job read from a controller
    // has to pass IsValid separately.
    EXPECT_FALSE(job->IsValid()) << "the out-of-range values are stored as they came";

    auto coordinatorJob = DefaultJob();
    ImagePacket coordinator = Encode(*coordinatorJob, 0, 2);
    // 0x5F is 0101 1111: bits 4 to 6 are 101, the dispatch 5, and the clear bit 7 is the absent
    // controller.
    coordinator[113] = 0x5F; // layout 7, expansion board, dispatch 5, no external-call controller
    ASSERT_TRUE(DecodeImage(*coordinatorJob, 0, 2, coordinator));
    EXPECT_EQ(NumberAt(*coordinatorJob, kCoordinator + "\\Configuración de bornes"), 7);
    EXPECT_EQ(NumberAt(*coordinatorJob, kCoordinator + "\\Placa de expansión"), 1);
    EXPECT_EQ(NumberAt(*coordinatorJob, kGeneral + "\\Tipo de despacho"), 5);
    EXPECT_EQ(NumberAt(*coordinatorJob, kGeneral + "\\Con Controlador de llamadas externas"), 0);
}

TEST(ImageDecoderTest, UndefinedAuxiliaryAddressesAndSpareTimeBytesAreNotStored)
{
    for (Edition edition : kSelectableEditions) {
        auto job = DefaultJob(edition);
        ImagePacket car = Encode(*job, 3, 2);
        ImagePacket coordinator = Encode(*job, 0, 2);
        // All 49 bytes from 83 to 131 get one value, whether an item uses them or not, and the
        // coordinator's 56 bytes from 144 another, so a stored byte tells which packet it came
        // from.
        for (int offset = 83; offset <= 131; ++offset) {
            car[offset] = 7;
        }
        for (int offset = 144; offset <= 199; ++offset) {
            coordinator[offset] = 9;
        }
        ASSERT_TRUE(DecodeImage(*job, 3, 2, car));
        ASSERT_TRUE(DecodeImage(*job, 0, 2, coordinator));
        const auto listed = [&](const std::string& name) {
            for (const auto& p : job->Definition().AuxParams()) {
                if (p.keyName == name) {
                    return true;
                }
            }
            return false;
        };
        const AuxParamGroup& carAux = job->CarController(3).AuxParams();
        for (int a = 0; a < carAux.ChildCount(); ++a) {
            const ConfigItem& item = *carAux.Child(a);
            // Items without a definition are in the tree as well but keep 255, although their byte
            // in the packet was 7.
            EXPECT_EQ(ImageValueText(item), listed(item.Name()) ? "7" : "255")
                << EditionName(edition) << " " << item.Name();
        }
        const AuxParamGroup& coordinatorAux = job->Coordinator().AuxParams();
        for (int a = 0; a < coordinatorAux.ChildCount(); ++a) {
            const ConfigItem& item = *coordinatorAux.Child(a);
            EXPECT_EQ(ImageValueText(item), listed(item.Name()) ? "9" : "255")
                << EditionName(edition) << " " << item.Name();
        }
        const TimesGroup& times = job->CarController(3).Times();
        for (int t = 0; t < times.ChildCount(); ++t) {
            EXPECT_EQ(ImageValueText(*times.Child(t)), "7");
        }
        // Byte 132 comes right after the filled range, so this value must come from that byte and
        // not from the 7s before it.
        EXPECT_EQ(NumberAt(*job, Car(3) + "\\Avanzada\\Cantidad de paradas falsas"), car[132]);
    }
}

TEST(ImageDecoderTest, DecodingAJobsOwnImageChangesNothing)
{
    auto job = MakeRandomJob(Edition::HV, ShippedDefinition(Edition::HV), 11);
    // Seven pieces of equipment with two packets each. A value stored again unchanged must not be
    // marked, and the job is not reset between rounds, so one false mark fails all that follow.
    for (int equipment = 0; equipment <= 6; ++equipment) {
        for (int packet : {1, 2}) {
            const ImagePacket image = Encode(*job, equipment, packet);
            ASSERT_TRUE(DecodeImage(*job, equipment, packet, image));
            EXPECT_FALSE(job->IsChanged()) << equipment << "/" << packet;
        }
    }
}

TEST(ImageDecoderTest, DecodedValuesThatDifferAreMarkedChanged)
{
    auto source = DefaultJob();
    At<ConfigInt>(*source, Car(2) + "\\Velocidad de la cabina").SetValue(150);
    At<ConfigBool>(*source, Car(2) + "\\Puerta\\Preapertura").SetValue(true);
    At<ConfigText>(*source, kGeneral + "\\Cabina\\1\\Nombre de cabina").SetValue("B");
    auto job = DefaultJob();
    ASSERT_TRUE(DecodeImage(*job, 2, 2, Encode(*source, 2, 2)));
    std::vector<std::string> changed;
    ForEachImageValue(*job, [&](const ConfigItem& item) {
        if (item.IsChanged()) {
            changed.push_back(item.FullName());
        }
    });
    // The order is that of the walk through the tree, not of the assignments above. Cabina\1
    // counts from 0 and belongs to car 2.
    EXPECT_EQ(changed, (std::vector<std::string>{kGeneral + "\\Cabina\\1\\Nombre de cabina",
                                                 Car(2) + "\\Velocidad de la cabina",
                                                 Car(2) + "\\Puerta\\Preapertura"}));
}

/// Encodes both packets of a random job, decodes them into a fresh tree and compares: every value the
/// packets carry equals the job's, every other value is still the fresh tree's default.
void RoundTrip(Edition edition, int equipment, uint32_t seed)
{
    const ProgramDefinition& definition = ShippedDefinition(edition);
    const auto source = MakeRandomJob(edition, definition, seed);
    auto decoded = BuildJobTree(edition, definition);
    const auto fresh = BuildJobTree(edition, definition);
    for (int packet : {1, 2}) {
        ASSERT_TRUE(DecodeImage(*decoded, equipment, packet, Encode(*source, equipment, packet)));
    }

    std::set<std::string> carried;
    for (int packet : {1, 2}) {
        for (const std::string& path : ImageCarriedPaths(*source, equipment, packet)) {
            carried.insert(path);
            EXPECT_EQ(ValueAt(*decoded, path), ValueAt(*source, path)) << path;
        }
    }
    // The reverse check: a byte stored in the wrong item could land in a value that is not carried
    // and make it differ from its default.
    ForEachImageValue(*decoded, [&](const ConfigItem& item) {
        const std::string path = item.FullName();
        if (!carried.count(path)) {
            EXPECT_EQ(ImageValueText(item), ValueAt(*fresh, path)) << path << " is not carried";
        }
    });
}

TEST(ImageDecoderTest, RandomJobsSurviveTheImageForEveryEditionAndEquipment)
{
    for (Edition edition : kSelectableEditions) {
        for (int equipment = 0; equipment <= 6; ++equipment) {
            for (uint32_t seed = 1; seed <= 8; ++seed) {
                SCOPED_TRACE(EditionName(edition) + " equipment " + std::to_string(equipment) + " seed " +
                             std::to_string(seed));
                // A multiplier larger than the equipment numbers keeps the seeds apart: seed 1
                // gives 7919 to 7925, seed 2 starts at 15838.
                RoundTrip(edition, equipment, seed * 7919u + static_cast<uint32_t>(equipment));
                // An assertion in RoundTrip only leaves that function, so the loops have to stop
                // here; otherwise later rounds would go on and report as well.
                if (HasFailure()) {
                    return;
                }
            }
        }
    }
}

TEST(ImageDecoderTest, RandomJobsAreValidAndVaried)
{
    // The generator the round trips rely on: values within their limits, and not stuck at the defaults.
    const ProgramDefinition& definition = ShippedDefinition(Edition::BAS);
    const auto fresh = BuildJobTree(Edition::BAS, definition);
    std::set<std::string> differing;
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        const auto job = MakeRandomJob(Edition::BAS, definition, seed);
        EXPECT_TRUE(job->IsValid()) << seed;
        const std::vector<std::string> values = Values(*job);
        const std::vector<std::string> defaults = Values(*fresh);
        ASSERT_EQ(values.size(), defaults.size());
        for (size_t i = 0; i < values.size(); ++i) {
            if (values[i] != defaults[i]) {
                // Cuts the path off in front of the equals sign, so the set holds each path once
                // however many jobs differ in it.
                differing.insert(values[i].substr(0, values[i].find(" = ")));
            }
        }
    }
    // Over 24 jobs every carried value of car controller 1 differs from its default at least once,
    // except those that the linking step fixes.
    for (int packet : {1, 2}) {
        for (const std::string& path : ImageCarriedPaths(*fresh, 1, packet)) {
            if (path.ends_with("\\Función") || path.ends_with("\\Número de cabina")) {
                continue;
            }
            EXPECT_TRUE(differing.count(path)) << path;
        }
    }
}

} // namespace
