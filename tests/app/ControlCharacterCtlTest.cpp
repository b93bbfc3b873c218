// Values of a job file that hold control characters reach the terminal visibly escaped, never raw: an ESC
// sequence or a C1 control among them would otherwise clear the screen or steer the terminal.

#include "CtlRunner.h"

#include "support/Cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kGeneral = "Configuración de obra\\Configuración general";
const std::string kName = kGeneral + "\\Nombre de la obra";

// ESC [2J clears the screen; 0x9D, undefined in Windows-1252, is read as U+009D, a C1 control.
const std::string kRawName = "Torre \x1b[2J\x9d Norte";
const std::string kShownName = "Torre \\x1b[2J\\x9d Norte";

class ControlCharacterCtlTest : public CtlTest
{
protected:
    /// A new job whose line `key=...` of the general section holds `rawValue` (Windows-1252 bytes).
    std::string JobWith(const std::string& name, const std::string& key, const std::string& rawValue) const
    {
        std::string job = NewJob(name);
        std::string bytes = ReadWholeFile(job);
        const std::string line = Utf8ToCp1252(key + "=");
        const size_t at = bytes.find("\r\n" + line);
        EXPECT_NE(at, std::string::npos) << key;
        const size_t start = at + 2 + line.size();
        bytes.replace(start, bytes.find("\r\n", start) - start, rawValue);
        WriteWholeFile(job, bytes);
        return job;
    }

    /// Whether `text` holds a byte or character that steers a terminal: ESC, BEL or U+009D.
    static bool HoldsRawControl(const std::string& text)
    {
        return text.find('\x1b') != std::string::npos || text.find('\x07') != std::string::npos ||
               text.find("\xC2\x9D") != std::string::npos;
    }
};

TEST_F(ControlCharacterCtlTest, GetPrintsTheValueEscapedOnItsLine)
{
    const std::string job = JobWith("obra.e73", "Nombre de la obra", kRawName);
    const CtlResult get = Run({"get", job, kName, kGeneral + "\\Cantidad de paradas"});
    ASSERT_EQ(get.exitCode, 0) << get.err;
    EXPECT_EQ(get.out, kShownName + "\n16\n");
}

TEST_F(ControlCharacterCtlTest, ReportsShowTheValueEscaped)
{
    // The HTML page's title is the file's name, which may hold them too.
    const std::string job = JobWith("obra\x1b[2J.e73", "Nombre de la obra", kRawName);
    const struct
    {
        const char* format;
        std::string shown; ///< part of the output
    } cases[] = {
        {"text", kShownName},
        {"html", kShownName},
        {"html", "<title>obra\\x1b[2J.e73 - Controlador de cabina 1</title>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const CtlResult report = Run({"report", "--equipment", "1", "--format", c.format, job});
        ASSERT_EQ(report.exitCode, 0) << report.err;
        EXPECT_NE(report.out.find(c.shown), std::string::npos) << report.out.substr(0, 800);
        EXPECT_FALSE(HoldsRawControl(report.out));
    }
}

TEST_F(ControlCharacterCtlTest, DiffShowsTheValueEscapedInTextAndInJson)
{
    const std::string plain = NewJob("plain.e73");
    const std::string job = JobWith("obra.e73", "Nombre de la obra", kRawName);
    const CtlResult text = Run({"diff", plain, job});
    EXPECT_EQ(text.exitCode, 1) << text.err;
    EXPECT_NE(text.out.find("\t\"" + kShownName + "\"\n"), std::string::npos) << text.out;
    const CtlResult json = Run({"diff", "--format", "json", plain, job});
    EXPECT_EQ(json.exitCode, 1) << json.err;
    EXPECT_NE(json.out.find("\"right\": \"Torre \\u001b[2J\\u009d Norte\""), std::string::npos) << json.out;
    EXPECT_FALSE(HoldsRawControl(text.out + json.out));
}

TEST_F(ControlCharacterCtlTest, AValueThatCouldNotBeReadIsQuotedEscaped)
{
    // ESC ] 0 ; ... BEL would retitle the terminal's window.
    const std::string job = JobWith("obra.e73", "Con Coordinador", "\x1b]0;x\x07");
    const CtlResult get = Run({"get", job, kGeneral + "\\Con Coordinador"});
    ASSERT_EQ(get.exitCode, 0) << get.err;
    EXPECT_EQ(get.out, "SI\n");
    EXPECT_NE(get.err.find("Con Coordinador - Formato booleano incorrecto: \\x1b]0;x\\x07"),
              std::string::npos)
        << get.err;
    EXPECT_FALSE(HoldsRawControl(get.err));
}

} // namespace
