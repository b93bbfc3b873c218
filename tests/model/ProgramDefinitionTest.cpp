/*
 * Checks how a definition file is unpacked, verified and read into tables, and what the getters
 * return for entries that are absent or out of range. Small texts go in through LoadFromPlainText,
 * stored bytes through LoadFromBytes, and files through LoadFromFile. A failed load leaves the
 * object unloaded, and its getters then return empty texts and zero counts instead of the default
 * texts of a loaded one. The parameterized tests at the end compare the built files with expected
 * counts and with their sources.
 */
#include "model/ProgramDefinition.h"

#include "model/DefinitionScramble.h"
#include "support/Cp1252.h"
#include "support/StringTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Skips the scrambling and the check byte. The text is converted first because definitions are
// held in code page 1252, while the literals here are UTF-8.
ProgramDefinition FromText(const std::string& utf8Text, Edition edition = Edition::BAS)
{
    ProgramDefinition definition(edition);
    definition.LoadFromPlainText(Utf8ToCp1252(utf8Text));
    return definition;
}

// Three digits with leading zeros, the form in which the definition looks up its indexes: 7
// becomes "007".
std::string Key(int i)
{
    char key[8];
    std::snprintf(key, sizeof key, "%03d", i);
    return key;
}

TEST(ProgramDefinitionTest, TitleAndFileNameFollowTheEdition)
{
    struct Case
    {
        Edition edition;
        const char* title;
        const char* suffix;
        const char* file;
    };
    const Case cases[] = {
        {Edition::BAS, "Configurador Z73", "", "vtx73-bas.cfg"},
        {Edition::HV, "Configurador Z73-HV", "HV", "vtx73-hv.cfg"},
        {Edition::MDX, "Configurador Z73-MDX", "MDX", "vtx73-mdx.cfg"},
        {Edition::None, "Configurador Z73", "??", "??"},
    };
    for (const Case& c : cases) {
        const ProgramDefinition definition(c.edition);
        EXPECT_EQ(definition.Title(), c.title);
        EXPECT_EQ(definition.EditionSuffix(), c.suffix);
        EXPECT_EQ(definition.DefinitionFileName(), c.file);
        EXPECT_FALSE(definition.IsLoaded());
        EXPECT_EQ(definition.TimeCount(), 0);
        // Before a load even a valid index gives an empty text. After one, a relay without an
        // entry gives text 35701.
        EXPECT_EQ(definition.RelayName(0), "");
    }
}

// Each stored byte is the plain byte XORed with the key, and one more byte holds the sum of the
// stored bytes modulo 256. Stored bytes 0xF0 and 0x20 add up to 0x110, so their check byte would
// be 0x10.
TEST(ProgramDefinitionTest, ScrambleRoundTripsAndAddsTheCheckByte)
{
    const std::string plain = Utf8ToCp1252("[Rele - Nombre]\n000=Sin función\n");
    const std::string stored = ScrambleDefinition(plain);
    ASSERT_EQ(stored.size(), plain.size() + 1);
    EXPECT_NE(stored.substr(0, plain.size()), plain);
    unsigned sum = 0;
    // Stops one short of the end, because the last byte is the sum and not content.
    for (size_t i = 0; i + 1 < stored.size(); ++i) {
        EXPECT_EQ(static_cast<unsigned char>(stored[i]),
                  static_cast<unsigned char>(plain[i]) ^ kDefinitionScrambleKey);
        // Adds the scrambled byte, not the plain one; a sum over the plain text would not match.
        sum += static_cast<unsigned char>(stored[i]);
    }
    EXPECT_EQ(static_cast<unsigned char>(stored.back()), sum % 256);
    EXPECT_EQ(DescrambleDefinition(stored), plain);
    // An empty input has not even a check byte, so it gives no value instead of an empty text.
    EXPECT_EQ(DescrambleDefinition(""), std::nullopt);
}

// A single byte is a check byte over empty content. The sum of nothing is 0, so the other 255
// values fail.
TEST(ProgramDefinitionTest, OneByteFileIsValidOnlyWhenThatByteIsZero)
{
    for (int byte = 0; byte < 256; ++byte) {
        ProgramDefinition definition(Edition::BAS);
        const bool loaded = definition.LoadFromBytes(std::string(1, static_cast<char>(byte)));
        EXPECT_EQ(loaded, byte == 0) << byte;
        EXPECT_EQ(definition.IsLoaded(), byte == 0) << byte;
    }
    ProgramDefinition definition(Edition::BAS);
    // Loaded but without a single section: the texts that have a default show it, and the short
    // name, event type, version and date stay empty.
    ASSERT_TRUE(definition.LoadFromBytes(std::string(1, '\0')));
    EXPECT_EQ(definition.RelayName(255), LoadText(35701));
    EXPECT_EQ(definition.RelayDescription(0), LoadText(35700));
    EXPECT_EQ(definition.RelayShortName(0), "");
    EXPECT_EQ(definition.EventType(17), "");
    EXPECT_EQ(definition.EventDescription(17), LoadText(35702));
    EXPECT_EQ(definition.TimeCount(), 0);
    EXPECT_EQ(definition.ScreenCodeCount(), 0);
    EXPECT_EQ(definition.ScreenSystemCount(), 0);
    EXPECT_EQ(definition.AuxCount(), 0);
    EXPECT_EQ(definition.DefinitionVersion(), "");
    EXPECT_EQ(definition.DefinitionDate(), "");
}

TEST(ProgramDefinitionTest, EmptyFileIsInvalid)
{
    ProgramDefinition definition(Edition::HV);
    EXPECT_FALSE(definition.LoadFromBytes(""));
    EXPECT_FALSE(definition.IsLoaded());
}

// Changing one byte shifts the sum by an amount that is not a multiple of 256, so it no longer
// fits the check byte. For a byte b, flipping 0x01 shifts it by 1, 0x80 by 128 and 0xFF by 255 -
// 2b, which is odd and so never 0.
TEST(ProgramDefinitionTest, ChangingAnyStoredByteFailsTheCheck)
{
    const std::string stored = ScrambleDefinition(
        Utf8ToCp1252("[Rele - Nombre]\n000=Sin función\n[Version configuracion]\n000=1.0\n"));
    {
        // The undamaged bytes have to load, or the failures below would prove nothing.
        ProgramDefinition definition(Edition::BAS);
        ASSERT_TRUE(definition.LoadFromBytes(stored));
        EXPECT_EQ(definition.RelayName(0), "Sin función");
    }
    // Runs up to the last byte, so damage to the check byte itself is covered too.
    for (size_t i = 0; i < stored.size(); ++i) {
        for (int flip : {0x01, 0x80, 0xFF}) {
            std::string damaged = stored;
            damaged[i] = static_cast<char>(damaged[i] ^ flip);
            ProgramDefinition definition(Edition::BAS);
            EXPECT_FALSE(definition.LoadFromBytes(damaged)) << "byte " << i << " flip " << flip;
            EXPECT_FALSE(definition.IsLoaded());
            EXPECT_EQ(definition.RelayName(0), "");
        }
    }
}

// A failed load must not leave tables of the previous file behind.
TEST(ProgramDefinitionTest, FailedLoadClearsAnEarlierOne)
{
    ProgramDefinition definition(Edition::BAS);
    ASSERT_TRUE(definition.LoadFromBytes(ScrambleDefinition("[Tiempo - Por defecto]\n000=5\n")));
    EXPECT_EQ(definition.TimeCount(), 1);
    // One byte other than zero, so the check fails.
    EXPECT_FALSE(definition.LoadFromBytes("x"));
    EXPECT_FALSE(definition.IsLoaded());
    EXPECT_EQ(definition.TimeCount(), 0);
    // The title comes from the edition and survives the failed load.
    EXPECT_EQ(definition.Title(), "Configurador Z73");
}

// Relay 1 and event 2 have no entries. A missing name or description takes a default text, while a
// missing event type stays empty.
TEST(ProgramDefinitionTest, RelaysAndEventsWithDefaults)
{
    const ProgramDefinition definition = FromText("[Rele - Nombre]\n000=Sin función\n002=Luz de cabina\n"
                                                  "[Rele - Mnemotecnico]\n002=LUZ\n"
                                                  "[Rele - Descripcion]\n002=Enciende la luz\n"
                                                  "[Evento - Tipo]\n001=Fallo\n"
                                                  "[Evento - Descripcion]\n001=Fallo de red\n");
    EXPECT_TRUE(definition.IsLoaded());
    EXPECT_EQ(definition.RelayName(0), "Sin función");
    EXPECT_EQ(definition.RelayName(1), "Función no asignada");
    // Compared both with the literal and with the string table, which ties text number 35701 to
    // its wording.
    EXPECT_EQ(definition.RelayName(1), LoadText(35701));
    EXPECT_EQ(definition.RelayShortName(2), "LUZ");
    EXPECT_EQ(definition.RelayDescription(2), "Enciende la luz");
    EXPECT_EQ(definition.RelayDescription(0), LoadText(35700));
    EXPECT_EQ(definition.EventType(1), "Fallo");
    EXPECT_EQ(definition.EventDescription(1), "Fallo de red");
    EXPECT_EQ(definition.EventDescription(2), "Evento sin descripción");
    EXPECT_EQ(definition.EventType(2), "");
    // Outside the tables.
    EXPECT_EQ(definition.RelayName(256), "");
    // Outside 0 to 255 the result is empty, not the default text, so callers can tell an
    // unassigned relay from an impossible one.
    EXPECT_EQ(definition.RelayName(-1), "");
    EXPECT_EQ(definition.EventDescription(256), "");
}

// The number of times is the number of entries under "Tiempo - Por defecto", but each time is read
// by the key made from its index. Keys 000, 001 and 003 give three times, of which the third looks
// for 002, and the 30 under 003 is not used.
TEST(ProgramDefinitionTest, TimesAreCountedAndReadByIndex)
{
    const ProgramDefinition definition =
        FromText("[Tiempo - Por defecto]\n000=10\n001=20\n003=30\n"
                 "[Tiempo - Minimo]\n000=1\n001=2\n003=3\n"
                 "[Tiempo - Maximo]\n000=100\n001=200\n"
                 "[Tiempo - Nombre]\n000=Tiempo de puerta\n001=Tiempo de luz\n"
                 "[Tiempo - Mnemotecnico]\n000=TPU\n"
                 "[Tiempo - Descripcion]\n001=Apagado de la luz\n"
                 "[Tiempo - Unidad]\n000=s\n001=min\n");
    ASSERT_EQ(definition.TimeCount(), 3);
    EXPECT_EQ(definition.TimeDefault(0), 10);
    EXPECT_EQ(definition.TimeMinimum(0), 1);
    EXPECT_EQ(definition.TimeMaximum(0), 100);
    EXPECT_EQ(definition.TimeName(0), "Tiempo de puerta");
    EXPECT_EQ(definition.TimeShortName(0), "TPU");
    EXPECT_EQ(definition.TimeDescription(0), LoadText(35703));
    EXPECT_EQ(definition.TimeUnit(0), "s");
    EXPECT_EQ(definition.TimeDescription(1), "Apagado de la luz");
    EXPECT_EQ(definition.TimeUnit(1), "min");
    // Time 2 is read from key 002, which is absent: all defaults.
    EXPECT_EQ(definition.TimeDefault(2), 0);
    EXPECT_EQ(definition.TimeMinimum(2), 0);
    EXPECT_EQ(definition.TimeMaximum(2), 0);
    EXPECT_EQ(definition.TimeName(2), LoadText(35704));
    EXPECT_EQ(definition.TimeShortName(2), "");
    EXPECT_EQ(definition.TimeDescription(2), LoadText(35703));
    EXPECT_EQ(definition.TimeUnit(2), LoadText(35705));
    // Index 3 is past the count, so it gives an empty text where time 2 gives the default unit.
    EXPECT_EQ(definition.TimeUnit(3), "");
    EXPECT_EQ(definition.Times().size(), 3u);
}

// Overfills several tables in one definition. Each has to stop at its own capacity and still read
// the entries before that limit correctly.
TEST(ProgramDefinitionTest, CapacitiesAreNeverExceeded)
{
    std::string text = "[Tiempo - Por defecto]\n";
    // 40 entries against a capacity of 32: index 31 is the last one read, and index 32 gives 0
    // although the text holds 32 for it.
    for (int i = 0; i < 40; ++i) {
        text += Key(i) + "=" + std::to_string(i) + "\n";
    }
    text += "[SPantalla - PAS]\n";
    for (int i = 0; i < 300; ++i) {
        // An entry is three digits, the equals sign and a null. Entry i starts at byte 5i, and the
        // last start that counts is at most 1021, so entries 0 to 204 are seen.
        text += Key(i) + "=\n"; // five bytes each: the section buffer shows 205 of them
    }
    text += "[SPantalla - Descripcion]\n000=Sistema\n[SPantalla 000 - GrisadosPuerta]\n";
    for (int i = 0; i < 12; ++i) {
        text += Key(i) + "=Opción " + std::to_string(i) + "\n";
    }
    text += "[SPantalla 000 - GrisadosPuertaDefault]\n";
    for (int i = 0; i < 12; ++i) {
        // Values run one ahead of their index, so option 7 has the value 8 and a shifted lookup
        // would show.
        text += Key(i) + "=" + std::to_string(i + 1) + "\n";
    }
    text += "[ParamAux - NombreBase]\n";
    for (int i = 0; i < 120; ++i) {
        text += Key(i) + "=Parámetro " + std::to_string(i) + "\n";
    }
    const ProgramDefinition definition = FromText(text);
    EXPECT_EQ(definition.TimeCount(), ProgramDefinition::kMaxTimes);
    EXPECT_EQ(definition.TimeDefault(31), 31);
    EXPECT_EQ(definition.TimeDefault(32), 0);
    // 300 entries "NNN=" of five bytes: the buffer shows 205 of them, within the capacity.
    EXPECT_EQ(definition.ScreenCodeCount(), 205);
    ASSERT_EQ(definition.ScreenSystemCount(), 1);
    EXPECT_EQ(definition.ScreenSystems()[0].unavailableDoorOptions.size(),
              static_cast<size_t>(ProgramDefinition::kMaxDoorOptions));
    EXPECT_EQ(definition.UnavailableDoorOptionValue(0, "Opción 7"), 8);
    // Option 8 would be the ninth and is dropped, so asking for it gives the same -1 as an unknown
    // name.
    EXPECT_EQ(definition.UnavailableDoorOptionValue(0, "Opción 8"), -1);
    EXPECT_EQ(definition.AuxCount(), ProgramDefinition::kMaxAuxParams);
}

TEST(ProgramDefinitionTest, ScreenCodeCapacity)
{
    // Screen codes are counted through a 1024-byte buffer, which can list more than 256 entries
    // only with keys shorter than three digits.
    std::string text = "[SPantalla - PAS]\n";
    for (int i = 0; i < 300; ++i) {
        // Three bytes with the null, so the 300 entries take 900 bytes and the buffer shows them
        // all. Only the capacity can stop the count. Repeated keys still count as entries.
        text += std::string(1, static_cast<char>('a' + i % 26)) + "=\n";
    }
    const ProgramDefinition definition = FromText(text);
    EXPECT_EQ(definition.ScreenCodeCount(), ProgramDefinition::kMaxScreenCodes);
}

// Codes and systems are separate tables with their own counts: two codes from "SPantalla - PAS",
// but three systems from "SPantalla - Descripcion", whose third entry is empty.
TEST(ProgramDefinitionTest, ScreenCodesAndSystems)
{
    const ProgramDefinition definition =
        FromText("[SPantalla - PAS]\n000=PAS\n001=PAS\n"
                 "[SPantalla - PAD]\n000=PAD\n"
                 "[SPantalla - EXS]\n001=EXS\n"
                 "[SPantalla - EXD]\n001=EXD\n"
                 "[SPantalla - Descripcion]\n000=Pantalla simple\n001=Pantalla doble\n002=\n"
                 "[SPantalla 001 - Bornes1]\n000=B1\n007=B8\n"
                 "[SPantalla 001 - Bornes4]\n003=X4\n"
                 "[SPantalla 001 - GrisadosPuerta]\n000=Zona de puerta máxima\n001=Apertura condicionada\n"
                 "003=Después del hueco\n"
                 "[SPantalla 001 - GrisadosPuertaDefault]\n000=1\n");
    ASSERT_EQ(definition.ScreenCodeCount(), 2);
    EXPECT_EQ(definition.ScreenDescription(0), "Pantalla simple");
    EXPECT_EQ(definition.ScreenPAS(1), "PAS");
    EXPECT_EQ(definition.ScreenPAD(0), "PAD");
    // Code 1 exists but has no PAD entry, and it has no default text either.
    EXPECT_EQ(definition.ScreenPAD(1), "");
    EXPECT_EQ(definition.ScreenEXS(1), "EXS");
    EXPECT_EQ(definition.ScreenEXD(1), "EXD");
    // A third system exists but only two codes do, so the code getters treat index 2 as out of
    // range.
    EXPECT_EQ(definition.ScreenPAS(2), "");

    ASSERT_EQ(definition.ScreenSystemCount(), 3);
    EXPECT_EQ(definition.ScreenSystems()[1].description, "Pantalla doble");
    EXPECT_EQ(definition.ScreenSystems()[2].description, ""); // present but empty: no default
    // The arguments are the system, the terminal block from 1 to 4 and the terminal from 0 to 7.
    // The checks below step just outside each range and also ask for a block without a section.
    EXPECT_EQ(definition.ScreenTerminal(1, 1, 0), "B1");
    EXPECT_EQ(definition.ScreenTerminal(1, 1, 7), "B8");
    EXPECT_EQ(definition.ScreenTerminal(1, 4, 3), "X4");
    EXPECT_EQ(definition.ScreenTerminal(1, 2, 0), "");
    EXPECT_EQ(definition.ScreenTerminal(1, 0, 0), "");
    EXPECT_EQ(definition.ScreenTerminal(1, 5, 0), "");
    EXPECT_EQ(definition.ScreenTerminal(1, 1, 8), "");
    EXPECT_EQ(definition.ScreenTerminal(3, 1, 0), "");

    // The list ends at the first absent key: option 003 is never read.
    EXPECT_EQ(definition.ScreenSystems()[1].unavailableDoorOptions.size(), 2u);
    EXPECT_TRUE(definition.IsDoorOptionUnavailable(1, "Zona de puerta máxima"));
    EXPECT_EQ(definition.UnavailableDoorOptionValue(1, "Zona de puerta máxima"), 1);
    // Listed as unavailable but without a value of its own, so it gives 0. This differs from -1,
    // which means that the option is not listed.
    EXPECT_EQ(definition.UnavailableDoorOptionValue(1, "Apertura condicionada"), 0);
    EXPECT_FALSE(definition.IsDoorOptionUnavailable(1, "zona de puerta máxima")); // case counts
    EXPECT_FALSE(definition.IsDoorOptionUnavailable(1, "Después del hueco"));
    EXPECT_EQ(definition.UnavailableDoorOptionValue(1, "Después del hueco"), -1);
    // System 0 has no option section and system 7 does not exist; both answer like an option that
    // is not listed.
    EXPECT_EQ(definition.UnavailableDoorOptionValue(0, "Zona de puerta máxima"), -1);
    EXPECT_EQ(definition.UnavailableDoorOptionValue(7, "Zona de puerta máxima"), -1);
    EXPECT_FALSE(definition.IsDoorOptionUnavailable(-1, "Zona de puerta máxima"));
}

// An absent description gives the default text, unlike a key that is present with an empty value.
TEST(ProgramDefinitionTest, ScreenSystemWithoutDescriptionTakesTheDefault)
{
    // Counted by the PAS section, described by "SPantalla - Descripcion": key 001 is absent there.
    const ProgramDefinition definition =
        FromText("[SPantalla - PAS]\n000=A\n001=B\n[SPantalla - Descripcion]\n000=Uno\n");
    EXPECT_EQ(definition.ScreenDescription(0), "Uno");
    EXPECT_EQ(definition.ScreenDescription(1), LoadText(35706));
    // The code without a description does not add a screen system.
    EXPECT_EQ(definition.ScreenSystemCount(), 1);
}

// The list is read until the first missing key of "ParamAux - NombreBase": 003 is absent, so 004
// is not reached. Defaults and display names are looked up by key name, while the bit functions
// are looked up by display name.
TEST(ProgramDefinitionTest, AuxiliaryParameters)
{
    const ProgramDefinition definition = FromText("[ParamAux - NombreBase]\n000=Retardo de arranque\n"
                                                  "001=Opciones de maniobra\n002=Sin nombre de clave\n"
                                                  "004=Nunca leído\n"
                                                  "[ParamAux - Nombre]\n000=2:083\n001=2:084\n"
                                                  "[ParamAux - Valor]\n000=12\n001=0x20\n"
                                                  "[ParamAux - Binario]\n001=1\n000=0\n"
                                                  "[ParamAux - 001 - Bits]\n000=Bit cero\n007=Bit siete\n"
                                                  "[ParamAux - 000 - Bits]\n000=No leído\n");
    ASSERT_EQ(definition.AuxCount(), 3);
    EXPECT_EQ(definition.AuxName(0), "2:083");
    // Parameter 2 exists but has no key name; index 3 is past the list. Both give an empty text.
    EXPECT_EQ(definition.AuxName(2), "");
    EXPECT_EQ(definition.AuxName(3), "");
    EXPECT_EQ(definition.AuxName(-1), "");
    EXPECT_EQ(definition.AuxDisplayName("2:084"), "Opciones de maniobra");
    EXPECT_EQ(definition.AuxDisplayName("2:099"), "");
    EXPECT_EQ(definition.AuxDefault("2:083"), 12);
    EXPECT_EQ(definition.AuxDefault("2:084"), 0); // "0x20": the leading digit only
    // An unknown key name gives 255, the same value the job tree uses for parameters without a
    // listed default.
    EXPECT_EQ(definition.AuxDefault("2:099"), 255);
    // The empty name matches parameter 2, which has no value entry and therefore gives 0 instead
    // of 255.
    EXPECT_EQ(definition.AuxDefault(""), 0); // parameter 2 has an empty key name
    EXPECT_EQ(definition.AuxIsBits("Opciones de maniobra"), 1);
    EXPECT_EQ(definition.AuxIsBits("Retardo de arranque"), 0);
    EXPECT_EQ(definition.AuxIsBits("No existe"), 0);
    EXPECT_EQ(definition.AuxBitName("Opciones de maniobra", 0), "Bit cero");
    EXPECT_EQ(definition.AuxBitName("Opciones de maniobra", 7), "Bit siete");
    EXPECT_EQ(definition.AuxBitName("Opciones de maniobra", 3), "");
    EXPECT_EQ(definition.AuxBitName("Opciones de maniobra", 8), "");
    // Bit names are read only for bit sets.
    EXPECT_EQ(definition.AuxBitName("Retardo de arranque", 0), "");
}

// Duplicate names are accepted, and the entry with the lower index answers. The two entries differ
// in value and bit flag, so taking the second would show.
TEST(ProgramDefinitionTest, AuxLookupsTakeTheFirstMatch)
{
    const ProgramDefinition definition = FromText("[ParamAux - NombreBase]\n000=Doble\n001=Doble\n"
                                                  "[ParamAux - Nombre]\n000=2:090\n001=2:090\n"
                                                  "[ParamAux - Valor]\n000=1\n001=2\n"
                                                  "[ParamAux - Binario]\n001=1\n");
    EXPECT_EQ(definition.AuxDefault("2:090"), 1);
    EXPECT_EQ(definition.AuxIsBits("Doble"), 0);
    // Names are compared exactly, so a trailing blank makes it an unknown one.
    EXPECT_EQ(definition.AuxDefault("2:090 "), 255);
}

TEST(ProgramDefinitionTest, VersionAndDate)
{
    const ProgramDefinition definition =
        FromText("[Version configuracion]\n000=3.2\n[Fecha configuracion]\n000=\"12/03/2024\"\n");
    EXPECT_EQ(definition.DefinitionVersion(), "3.2");
    // The quotes around the date belong to the file format and are removed on reading.
    EXPECT_EQ(definition.DefinitionDate(), "12/03/2024");
}

// Covers loading by path first and then the process-wide object, which depends on the running
// edition and the search folder. Both are global and would affect later tests, so the end of the
// test puts them back. It uses only EXPECT checks, because a failing ASSERT would return before
// that cleanup.
TEST(ProgramDefinitionTest, LoadFromFile)
{
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vtx73-definition-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "vtx73-hv.cfg").string();
    {
        // The inner block closes the stream, so the bytes are in the file before it is loaded.
        std::ofstream out(path, std::ios::binary);
        out << ScrambleDefinition(Utf8ToCp1252("[Rele - Nombre]\n001=Freno\n"));
    }
    ProgramDefinition definition(Edition::HV);
    EXPECT_TRUE(definition.LoadFromFile(path));
    EXPECT_EQ(definition.RelayName(1), "Freno");
    // A missing file counts as a failed load and also clears the tables loaded just before.
    EXPECT_FALSE(definition.LoadFromFile((folder / "absent.cfg").string()));
    EXPECT_FALSE(definition.IsLoaded());

    // The process-wide object looks in the search folder for the running edition's file.
    const Edition before = RunningEdition();
    SetRunningEdition(Edition::HV);
    // Dropping the object makes the next ProgramDefinitionInstance() call create a new one. The
    // search path may be set after this line, because nothing is loaded until that call.
    SetProgramDefinitionInstance(nullptr);
    SetProgramDefinitionSearchPath(folder.string());
    EXPECT_TRUE(ProgramDefinitionInstance().IsLoaded());
    EXPECT_EQ(ProgramDefinitionInstance().Title(), "Configurador Z73-HV");
    EXPECT_EQ(ProgramDefinitionInstance().RelayName(1), "Freno");

    SetRunningEdition(Edition::MDX); // no MDX file there
    // Without this the instance loaded for HV would stay in use, whatever edition is now running.
    SetProgramDefinitionInstance(nullptr);
    EXPECT_FALSE(ProgramDefinitionInstance().IsLoaded());
    // The instance exists even when its file could not be loaded, and it still knows its edition.
    EXPECT_EQ(ProgramDefinitionInstance().Title(), "Configurador Z73-MDX");

    auto replacement = std::make_unique<ProgramDefinition>(Edition::BAS);
    replacement->LoadFromPlainText("[Rele - Nombre]\n000=X\n");
    // Hands over ownership. This object is used as it is, so neither the search path nor the
    // running edition matters for it.
    SetProgramDefinitionInstance(std::move(replacement));
    EXPECT_EQ(ProgramDefinitionInstance().RelayName(0), "X");

    // Removes the replacement too, so later users do not find relay "X".
    SetProgramDefinitionInstance(nullptr);
    SetProgramDefinitionSearchPath("");
    SetRunningEdition(before);
    std::filesystem::remove_all(folder);
}

} // namespace

// The definition files built from res/definitions, as the program finds them beside itself.
struct ShippedFile
{
    // Selects both the packed file to load and the name of the test case.
    Edition edition;
    // The plain text under res/definitions from which the packed file is built.
    const char* source;
    // Expected numbers of used entries. They have to be updated together with the definition
    // sources, like the version below.
    int relays, events, times, screenSystems, aux;
    const char* version;
};

// Names the case in failure messages (gtest would otherwise dump the struct's bytes, padding included).
void PrintTo(const ShippedFile& file, std::ostream* os)
{
    *os << file.source;
}

// Holds no state; it only passes one row of expectations to the test.
class ShippedDefinitionTest : public ::testing::TestWithParam<ShippedFile>
{
};

// Reads the bytes unchanged. A file that cannot be opened gives an empty text, which then shows up
// as a wrong parameter count.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Counts what each table holds and checks that no used entry falls back on a default text.
TEST_P(ShippedDefinitionTest, LoadsWithTheWrittenTables)
{
    const ShippedFile& file = GetParam();
    ProgramDefinition definition(file.edition);
    ASSERT_TRUE(definition.LoadFromFile(std::string(VTX73_BIN_DIR) + "/" + definition.DefinitionFileName()));
    EXPECT_EQ(definition.DefinitionVersion(), file.version);
    EXPECT_FALSE(definition.DefinitionDate().empty());

    int relays = 0, events = 0;
    for (int i = 0; i < ProgramDefinition::kRelayCount; ++i) {
        // Relays have a fixed number of places, so a used one is recognized by a name that differs
        // from the default text.
        if (definition.RelayName(i) != LoadText(35701)) {
            ++relays;
            EXPECT_FALSE(definition.RelayShortName(i).empty()) << i;
            // The limit is in characters: an accented letter takes two bytes in UTF-8 but counts
            // as one here.
            EXPECT_LE(Cp1252Length(definition.RelayShortName(i)), 6u) << i;
            EXPECT_NE(definition.RelayDescription(i), LoadText(35700)) << i;
        }
    }
    for (int i = 0; i < ProgramDefinition::kEventCount; ++i) {
        if (definition.EventDescription(i) != LoadText(35702)) {
            ++events;
            EXPECT_FALSE(definition.EventType(i).empty()) << i;
        }
    }
    EXPECT_EQ(relays, file.relays);
    EXPECT_EQ(events, file.events);
    EXPECT_EQ(definition.RelayName(0), "Sin función");

    ASSERT_EQ(definition.TimeCount(), file.times);
    for (int i = 0; i < definition.TimeCount(); ++i) {
        EXPECT_NE(definition.TimeName(i), LoadText(35704)) << i;
        EXPECT_NE(definition.TimeDescription(i), LoadText(35703)) << i;
        EXPECT_NE(definition.TimeUnit(i), LoadText(35705)) << i;
        EXPECT_FALSE(definition.TimeShortName(i).empty()) << i;
        // Together these four lines require 0 <= minimum <= default <= maximum <= 255, so a new
        // job starts with times inside their own limits.
        EXPECT_LE(0, definition.TimeMinimum(i)) << i;
        EXPECT_LE(definition.TimeMinimum(i), definition.TimeDefault(i)) << i;
        EXPECT_LE(definition.TimeDefault(i), definition.TimeMaximum(i)) << i;
        EXPECT_LE(definition.TimeMaximum(i), 255) << i;
    }

    // Here codes and systems must agree in number. They are counted from different sections, so an
    // entry forgotten in one of them shows.
    ASSERT_EQ(definition.ScreenCodeCount(), file.screenSystems);
    ASSERT_EQ(definition.ScreenSystemCount(), file.screenSystems);
    int withDoorOptions = 0;
    for (int j = 0; j < definition.ScreenSystemCount(); ++j) {
        EXPECT_NE(definition.ScreenDescription(j), LoadText(35706)) << j;
        EXPECT_FALSE(definition.ScreenPAS(j).empty()) << j;
        EXPECT_FALSE(definition.ScreenEXD(j).empty()) << j;
        EXPECT_EQ(definition.ScreenTerminal(j, 1, 1), "0V") << j;
        EXPECT_EQ(definition.ScreenTerminal(j, 4, 2), "ASC") << j;
        for (const ProgramDefinition::DoorOption& option :
             definition.ScreenSystems()[j].unavailableDoorOptions) {
            // Options are matched by exact name, so a spelling that differs even in case would not
            // match any door option.
            EXPECT_TRUE(option.name == "Zona de puerta máxima" || option.name == "Apertura condicionada")
                << option.name;
        }
        withDoorOptions += definition.ScreenSystems()[j].unavailableDoorOptions.empty() ? 0 : 1;
    }
    EXPECT_GE(withDoorOptions, 2);

    ASSERT_EQ(definition.AuxCount(), file.aux);
    int bitSets = 0;
    for (int k = 0; k < definition.AuxCount(); ++k) {
        const std::string name = definition.AuxName(k);
        // Comparing text works as a number range because the digits have a fixed width. The size
        // check is needed as well: "2:0850" would also sort between the two bounds. The ranges are
        // those of the car controller's 17 and the coordinator's 9 parameters.
        const bool car = name >= "2:083" && name <= "2:099";
        const bool coordinator = name >= "2:144" && name <= "2:152";
        EXPECT_TRUE(name.size() == 5 && (car || coordinator)) << name;
        const ProgramDefinition::AuxParam& param = definition.AuxParams()[k];
        EXPECT_EQ(definition.AuxDisplayName(name), param.displayName) << name; // key names are unique
        EXPECT_EQ(definition.AuxIsBits(param.displayName), param.isBits ? 1 : 0)
            << name; // so are display names
        // 255 is the answer for an unknown name, so a listed default must stay below it to be told
        // apart.
        EXPECT_LE(definition.AuxDefault(name), 254) << name;
        if (param.isBits) {
            ++bitSets;
            // A bit set must name all eight bits; an empty name would mean a missing entry.
            for (int b = 0; b < 8; ++b) {
                EXPECT_FALSE(definition.AuxBitName(param.displayName, b).empty()) << name << " bit " << b;
            }
        }
    }
    EXPECT_GE(bitSets, 4);

    // The packed file holds exactly its source.
    ProgramDefinition fromSource(file.edition);
    // Loads the source without packing, so a packed file left over from an older source shows up
    // as a difference.
    fromSource.LoadFromPlainText(
        Utf8ToCp1252(ReadText(std::string(VTX73_SOURCE_DIR) + "/res/definitions/" + file.source)));
    EXPECT_EQ(fromSource.AuxCount(), definition.AuxCount());
    for (int i = 0; i < ProgramDefinition::kRelayCount; ++i) {
        EXPECT_EQ(fromSource.RelayDescription(i), definition.RelayDescription(i));
    }
}

// The edition name becomes the last part of the test name, so it has to be unique and use only
// characters that gtest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Editions, ShippedDefinitionTest,
    ::testing::Values(ShippedFile{Edition::BAS, "vtx73-bas.ini", 42, 53, 21, 5, 25, "4.12"},
                      ShippedFile{Edition::HV, "vtx73-hv.ini", 44, 53, 21, 5, 26, "4.11"},
                      ShippedFile{Edition::MDX, "vtx73-mdx.ini", 34, 46, 15, 3, 16, "2.05"}),
    [](const ::testing::TestParamInfo<ShippedFile>& info) { return EditionName(info.param.edition); });

// Compares the editions with each other instead of with fixed numbers.
TEST(ShippedDefinitionEditionsTest, MdxOffersLessThanHvAndBas)
{
    ProgramDefinition bas(Edition::BAS), hv(Edition::HV), mdx(Edition::MDX);
    // Later checks read all three tables, so one that did not load ends the test here.
    ASSERT_TRUE(bas.LoadFromFile(std::string(VTX73_BIN_DIR) + "/vtx73-bas.cfg"));
    ASSERT_TRUE(hv.LoadFromFile(std::string(VTX73_BIN_DIR) + "/vtx73-hv.cfg"));
    ASSERT_TRUE(mdx.LoadFromFile(std::string(VTX73_BIN_DIR) + "/vtx73-mdx.cfg"));
    EXPECT_LT(mdx.TimeCount(), bas.TimeCount());
    EXPECT_LT(mdx.ScreenSystemCount(), bas.ScreenSystemCount());
    EXPECT_EQ(hv.ScreenSystemCount(), bas.ScreenSystemCount());
    // The screen system number 4 carries the "ASC" service terminal the BAS pages enable with it.
    EXPECT_GE(bas.ScreenSystemCount(), 4);
    // The door option table of a screen system matches between BAS and HV.
    for (int j = 0; j < bas.ScreenSystemCount(); ++j) {
        EXPECT_EQ(bas.ScreenDescription(j), hv.ScreenDescription(j));
        // An option that is not listed gives -1 on both sides, so this also requires the same
        // options to be available in both editions.
        EXPECT_EQ(bas.UnavailableDoorOptionValue(j, "Zona de puerta máxima"),
                  hv.UnavailableDoorOptionValue(j, "Zona de puerta máxima"));
    }
}
