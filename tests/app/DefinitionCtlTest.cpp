// vtx73ctl definition, run as a user runs it.

#include "CtlRunner.h"

#include "support/Cp1252.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Adds nothing to CtlTest but a suite name, which becomes part of each test's folder name.
class DefinitionCtlTest : public CtlTest
{
};

// The accented letters and the euro sign take several bytes in UTF-8 but one each in Windows-1252.
// Three two-byte letters and one three-byte sign make this text 5 bytes longer than its converted
// form, so a pack that skipped the conversion would show up in the size.
const std::string kPlain = "; Definición de prueba\n"
                           "[Rele - Nombre]\n000=Sin función\n001=Señal de sobrecarga €\n"
                           "[Version configuracion]\n000=1.0\n";

TEST_F(DefinitionCtlTest, PackThenUnpackRoundTrips)
{
    WriteWholeFile(Path("plain.ini"), kPlain);
    CtlResult pack = Run({"definition", "--pack", Path("plain.ini"), "-o", Path("packed.cfg")});
    ASSERT_EQ(pack.exitCode, 0) << pack.err;
    EXPECT_EQ(pack.err, "");

    // Stored as Windows-1252 (one byte per character) plus the check byte, and not as plain text.
    const std::string packed = ReadWholeFile(Path("packed.cfg"));
    EXPECT_EQ(packed.size(), Cp1252Length(kPlain) + 1);
    EXPECT_EQ(packed.find("Rele"), std::string::npos);

    CtlResult unpack = Run({"definition", "--unpack", Path("packed.cfg"), "--output", Path("back.ini")});
    ASSERT_EQ(unpack.exitCode, 0) << unpack.err;
    // Both files are compared byte for byte, so the leading comment line, the section order and
    // the line ends have to survive as well as the entries.
    EXPECT_EQ(ReadWholeFile(Path("back.ini")), kPlain);
}

TEST_F(DefinitionCtlTest, DamagedOrMissingFilesGiveUsageExit)
{
    WriteWholeFile(Path("plain.ini"), kPlain);
    // A good file is packed first, so that each bad one differs from it by a single known change.
    ASSERT_EQ(Run({"definition", "--pack", Path("plain.ini"), "-o", Path("good.cfg")}).exitCode, 0);
    const std::string good = ReadWholeFile(Path("good.cfg"));
    ASSERT_FALSE(good.empty());

    struct Case
    {
        const char* what;
        std::string bytes;
    };
    std::string flippedText = good;
    // Inverting one bit always yields a different byte, so this case can never equal the good file
    // by chance. The packed text is far longer than four bytes, which keeps index 3 within it.
    flippedText[3] = static_cast<char>(flippedText[3] ^ 0x01);
    std::string flippedCheck = good;
    // Adding 1 also always changes the byte, as 255 wraps to 0. The check byte is the last one in
    // the file.
    flippedCheck.back() = static_cast<char>(flippedCheck.back() + 1);
    const Case cases[] = {
        {"a text byte changed", flippedText},
        {"the check byte changed", flippedCheck},
        {"cut short", good.substr(0, good.size() - 1)},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        WriteWholeFile(Path("bad.cfg"), c.bytes);
        CtlResult result = Run({"definition", "--unpack", Path("bad.cfg"), "-o", Path("out.ini")});
        EXPECT_EQ(result.exitCode, 2) << c.what;
        EXPECT_NE(result.err.find("bad.cfg"), std::string::npos) << c.what << ": " << result.err;
        // All cases name the same output file, so one written by an earlier case would fail the
        // later ones too.
        EXPECT_FALSE(fs::exists(Path("out.ini"))) << c.what;
    }

    CtlResult missing = Run({"definition", "--unpack", Path("absent.cfg"), "-o", Path("out.ini")});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("absent.cfg"), std::string::npos) << missing.err;

    // The same rule in the packing direction: a source that cannot be read must not leave an
    // output file behind.
    CtlResult missingSource = Run({"definition", "--pack", Path("absent.ini"), "-o", Path("out.cfg")});
    EXPECT_EQ(missingSource.exitCode, 2);
    EXPECT_FALSE(fs::exists(Path("out.cfg")));
}

TEST_F(DefinitionCtlTest, DumpPrintsTheRunningEditionsFile)
{
    WriteWholeFile(Path("plain.ini"), kPlain);
    // The output takes the HV edition's file name, because the dump looks its file up by edition
    // name within the folder given to --definitions.
    ASSERT_EQ(Run({"definition", "--pack", Path("plain.ini"), "-o", Path("vtx73-hv.cfg")}).exitCode, 0);

    CtlResult hv = Run({"--edition", "HV", "--definitions", m_folder.string(), "definition", "--dump"});
    EXPECT_EQ(hv.exitCode, 0) << hv.err;
    // The dump matches the UTF-8 source, so the stored Windows-1252 text is converted back before
    // it is printed.
    EXPECT_EQ(hv.out, kPlain);

    // The folder holds no BAS file, and BAS is the edition when none is given.
    CtlResult bas = Run({"--definitions", m_folder.string(), "definition", "--dump"});
    EXPECT_EQ(bas.exitCode, 2);
    // Standard output stays empty on failure, so a redirected dump holds no error text.
    EXPECT_EQ(bas.out, "");
    EXPECT_NE(bas.err.find("vtx73-bas.cfg"), std::string::npos) << bas.err;
}

TEST_F(DefinitionCtlTest, DumpFindsTheShippedFilesBesideTheProgram)
{
    struct Case
    {
        const char* edition;
        const char* source;
    };
    // The lower-case "hv" also shows that the edition name is accepted in either case.
    const Case cases[] = {{"BAS", "vtx73-bas.ini"}, {"hv", "vtx73-hv.ini"}, {"MDX", "vtx73-mdx.ini"}};
    for (const Case& c : cases) {
        CtlResult result = Run({"--edition", c.edition, "definition", "--dump"});
        EXPECT_EQ(result.exitCode, 0) << c.edition << ": " << result.err;
        // No --definitions is given here, so the program has to find the packed files by itself,
        // and each must still match the source it was packed from.
        EXPECT_EQ(result.out, ReadWholeFile(fs::path(VTX73_SOURCE_DIR) / "res/definitions" / c.source))
            << c.edition;
    }
}

TEST_F(DefinitionCtlTest, RefusesTextWindows1252CannotHold)
{
    // The arrow U+2192 has no Windows-1252 code. The command must refuse the whole file rather
    // than write a substitute character.
    WriteWholeFile(Path("plain.ini"), "[Rele - Nombre]\n000=Flecha \u2192\n");
    CtlResult result = Run({"definition", "--pack", Path("plain.ini"), "-o", Path("out.cfg")});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("Windows-1252"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(Path("out.cfg")));
}

TEST_F(DefinitionCtlTest, BadUsageGivesUsageExit)
{
    // In turn: no action at all, packing without an output, a dump combined with packing, and
    // packing combined with unpacking.
    const std::vector<std::string> cases[] = {
        {"definition"},
        {"definition", "--pack", Path("plain.ini")},
        {"definition", "--dump", "--pack", "x", "-o", "y"},
        {"definition", "--pack", "a", "--unpack", "b", "-o", "c"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        CtlResult result = Run(arguments);
        EXPECT_EQ(result.exitCode, 2) << QuotedArguments(arguments);
        EXPECT_FALSE(result.err.empty()) << QuotedArguments(arguments);
    }
}

} // namespace
