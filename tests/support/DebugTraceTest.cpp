/*
 * Exercises the debug trace through a real file: each test opens the trace on a path in a
 * temporary folder, writes texts or byte dumps, and compares the whole file with the expected
 * content. The open path, the enabled flag and the record counter belong to the trace functions
 * and not to an object, so they carry over from call to call and the fixture closes the trace
 * after each test. The last two tests cover how the default path is chosen, which needs no open
 * trace.
 */
#include "support/DebugTrace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace {

const unsigned char kPacket[] = {0x56, 0x55, 0xFF};

// Gives each test its own folder and a path inside it where no file exists yet, so a test can tell
// whether opening or writing made the file.
class DebugTraceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so this must be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/vtx73-trace-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        m_path = m_folder + "/vtx73_dbg.txt";
    }
    void TearDown() override
    {
        // Closing comes first so that the trace is off before its folder goes, and the next test
        // does not start with this path still open.
        DebugTraceClose();
        std::filesystem::remove_all(m_folder);
    }

    bool Open(const std::string& path) { return DebugTraceOpen(true, path.c_str(), path.size()); }
    bool Open() { return Open(m_path); }

    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string Read() const { return Read(m_path); }

    std::string m_folder;
    std::string m_path;
};

TEST_F(DebugTraceTest, PacketAsTheFramingWritesIt)
{
    ASSERT_TRUE(Open());
    EXPECT_TRUE(DebugTraceEnabled());
    EXPECT_EQ(Read(), "") << "opening creates the file empty";
    DebugTraceText("Enviando paquete");
    // One byte per line with no separator. 0x56 is 86, 0x55 is 85, and 0xFF read as signed is -1.
    // The whole dump is one record: it takes the number 1 once, and the text after it gets 2.
    DebugTraceBytes(kPacket, sizeof kPacket, TraceRadix::Decimal, true, 1, 0);
    DebugTraceText("Recibiendo paquete");
    EXPECT_EQ(Read(), "0|Enviando paquete\n1|86\n85\n-1\n2|Recibiendo paquete\n");
}

TEST_F(DebugTraceTest, ByteForms)
{
    const struct
    {
        TraceRadix radix;
        bool isSigned;
        int perLine;
        char separator;
        const char* expected;
    } cases[] = {
        {TraceRadix::Decimal, true, 1, 0, "0|86\n85\n-1\n"},
        {TraceRadix::Decimal, false, 1, 0, "0|86\n85\n255\n"},
        {TraceRadix::Decimal, true, 0, ';', "0|86;85;-1;\n"},
        {TraceRadix::Decimal, false, 0, ' ', "0|86 85 255 \n"},
        {TraceRadix::Decimal, false, 0, 0, "0|8685255\n"},
        {TraceRadix::Hexadecimal, false, 2, ',', "0|0X56,0X55,\n0XFF,\n"},
        {TraceRadix::Hexadecimal, true, 0, 0, "0|0X560X550XFF\n"},
        {TraceRadix::Hexadecimal, true, 3, '-', "0|0X56-0X55-0XFF-\n"},
        {TraceRadix::Decimal, true, -1, 0, "0|8685-1\n"},
    };
    for (const auto& c : cases) {
        // Without the removal, the new row would be appended to the dump of the previous one.
        // Opening again also restarts the counter, which is why each expected text begins with
        // "0|".
        std::filesystem::remove(m_path);
        ASSERT_TRUE(Open());
        // A separator follows each byte, the last one included, and a line break ends each full
        // line. With two per line, three bytes give "0X56,0X55," and then "0XFF,"; with three per
        // line the dump ends in one break, not two. Zero or a negative count per line keeps
        // everything on one line.
        DebugTraceBytes(kPacket, sizeof kPacket, c.radix, c.isSigned, c.perLine, c.separator);
        EXPECT_EQ(Read(), c.expected);
    }
}

TEST_F(DebugTraceTest, EmptyDumpIsANumberedEmptyLine)
{
    ASSERT_TRUE(Open());
    DebugTraceBytes(kPacket, 0, TraceRadix::Decimal, true, 1, 0);
    // A null pointer counts as an empty dump even with a length of 5. The record still uses up a
    // number, hence "1|" on the second line.
    DebugTraceBytes(nullptr, 5, TraceRadix::Decimal, true, 1, 0);
    EXPECT_EQ(Read(), "0|\n1|\n");
}

TEST_F(DebugTraceTest, AppendsToAnExistingFileAndReopeningRestartsTheCounter)
{
    {
        std::ofstream out(m_path);
        out << "antes\n";
    }
    ASSERT_TRUE(Open());
    DebugTraceText("uno");
    // Opening again without closing is allowed. The content stays, but the counter returns to 0,
    // so the number 0 appears twice in the file.
    ASSERT_TRUE(Open());
    DebugTraceText("dos");
    EXPECT_EQ(Read(), "antes\n0|uno\n0|dos\n");
}

TEST_F(DebugTraceTest, FileIsClosedBetweenWritesAndAFailedWriteKeepsTheCounter)
{
    ASSERT_TRUE(Open());
    DebugTraceText("uno");
    // Deleted while tracing: the next write makes it again.
    std::filesystem::remove(m_path);
    // "uno" took number 0 and vanished with the file, so the recreated file starts at 1: the
    // counter follows successful writes, not the lines present.
    DebugTraceText("dos");
    EXPECT_EQ(Read(), "1|dos\n");

    // A folder in its place: the writes cannot open it, are skipped and do not count.
    std::filesystem::remove(m_path);
    std::filesystem::create_directory(m_path);
    DebugTraceText("perdido");
    DebugTraceBytes(kPacket, sizeof kPacket, TraceRadix::Decimal, true, 1, 0);
    // Failed writes do not turn tracing off. Once the folder is gone, the next text is written
    // with number 2, as if the two skipped calls had not happened.
    EXPECT_TRUE(DebugTraceEnabled());
    std::filesystem::remove(m_path);
    DebugTraceText("tres");
    EXPECT_EQ(Read(), "2|tres\n");
}

TEST_F(DebugTraceTest, PathLimitIs510Characters)
{
    // Folders that bring the file name to exactly 510 characters, then the same with 511.
    std::string folder = m_folder;
    // Each round adds 201 characters, and the loop stops once fewer than 222 would remain. The
    // temporary folder has 23 characters, so the path grows to 224 and then 425. The rest is
    // filled by a file name of 84 characters, because a single name of several hundred would pass
    // the file system's own limit and fail for the wrong reason.
    while (folder.size() + 1 + 200 + 1 + 20 < 510) {
        folder += "/" + std::string(200, 'd');
        ASSERT_TRUE(std::filesystem::create_directory(folder));
    }
    std::string stem = folder + "/";
    std::string path510 = stem + std::string(510 - stem.size() - 8, 'f') + "_dbg.txt";
    ASSERT_EQ(path510.size(), 510u);
    std::string path511 = stem + std::string(511 - stem.size() - 8, 'f') + "_dbg.txt";
    ASSERT_EQ(path511.size(), 511u);

    EXPECT_TRUE(Open(path510));
    DebugTraceText("dentro");
    EXPECT_EQ(Read(path510), "0|dentro\n");

    // The refused open also ends the trace that was running on the shorter path. The next text
    // therefore reaches neither file, and the earlier one keeps its single line.
    EXPECT_FALSE(Open(path511));
    EXPECT_FALSE(DebugTraceEnabled());
    DebugTraceText("fuera");
    EXPECT_FALSE(std::filesystem::exists(path511));
    EXPECT_EQ(Read(path510), "0|dentro\n");
}

TEST_F(DebugTraceTest, DisabledWritesNothing)
{
    EXPECT_FALSE(DebugTraceOpen(false, m_path.c_str(), m_path.size()));
    EXPECT_FALSE(DebugTraceEnabled());
    DebugTraceText("nada");
    DebugTraceBytes(kPacket, sizeof kPacket, TraceRadix::Decimal, true, 1, 0);
    EXPECT_FALSE(std::filesystem::exists(m_path));

    // A null path, a zero length and a folder that does not exist each make opening fail, even
    // though tracing is requested.
    EXPECT_FALSE(DebugTraceOpen(true, nullptr, 10));
    EXPECT_FALSE(DebugTraceOpen(true, m_path.c_str(), 0));
    std::string unreachable = m_folder + "/no-existe/vtx73_dbg.txt";
    EXPECT_FALSE(Open(unreachable));
    EXPECT_FALSE(DebugTraceEnabled());
}

TEST_F(DebugTraceTest, CloseEndsTracing)
{
    ASSERT_TRUE(Open());
    DebugTraceText("uno");
    DebugTraceClose();
    EXPECT_FALSE(DebugTraceEnabled());
    DebugTraceText("dos");
    EXPECT_EQ(Read(), "0|uno\n");
}

TEST(DebugTracePath, BesideTheProgramOrInTheUserDataFolder)
{
    const struct
    {
        const char* exe;
        bool writable;
        const char* expected;
    } cases[] = {
        {"/opt/vtx73/bin/vtx73", true, "/opt/vtx73/bin/vtx73_dbg.txt"},
        {"/opt/vtx73/bin/vtx73.exe", true, "/opt/vtx73/bin/vtx73_dbg.txt"},
        {"/opt/vtx73.d/bin/vtx73ctl", true, "/opt/vtx73.d/bin/vtx73ctl_dbg.txt"},
        {"/usr/bin/vtx73", false, "/home/ana/.local/share/vtx73/vtx73_dbg.txt"},
        {"/usr/bin/vtx73.bin", false, "/home/ana/.local/share/vtx73/vtx73_dbg.txt"},
    };
    // Beside the program, the extension is dropped before "_dbg.txt" is added, but a dot in a
    // folder name such as "vtx73.d" is left alone. When that folder is not writable, just the file
    // name moves to the data folder.
    for (const auto& c : cases) {
        EXPECT_EQ(DebugTracePathFor(c.exe, c.writable, "/home/ana/.local/share/vtx73"), c.expected) << c.exe;
    }
    // A data folder that already ends in a slash does not get a second one.
    EXPECT_EQ(DebugTracePathFor("/usr/bin/vtx73", false, "/datos/"), "/datos/vtx73_dbg.txt");
}

/// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        const char* old = std::getenv(name);
        // Remembered apart from the value, so that a variable that was unset is removed again and
        // not left behind as an empty one.
        m_had = old != nullptr;
        // The old value is copied because setenv may invalidate the text that getenv returned.
        m_old = m_had ? old : "";
        setenv(name, value, 1);
    }
    ~ScopedEnv()
    {
        if (m_had) {
            setenv(m_name, m_old.c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }

private:
    // Holds the pointer and not a copy, so the name must outlive the object; the tests pass
    // literals.
    const char* m_name;
    bool m_had;
    std::string m_old;
};

TEST(DebugTracePath, DefaultAsksTheSystemWhetherTheFolderIsWritable)
{
    char pattern[] = "/tmp/vtx73-exe-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string folder = pattern;
    EXPECT_EQ(DefaultDebugTracePath(folder + "/vtx73"), folder + "/vtx73_dbg.txt");
    {
        ScopedEnv dataHome("XDG_DATA_HOME", folder.c_str());
        EXPECT_EQ(DefaultDebugTracePath("/no-existe-vtx73/bin/vtx73"), folder + "/vtx73/vtx73_dbg.txt");
    }
    {
        // The XDG rules require an absolute path here, so a relative value is ignored and the path
        // falls back to ".local/share" under HOME.
        ScopedEnv dataHome("XDG_DATA_HOME", "relativa");
        ScopedEnv home("HOME", folder.c_str());
        EXPECT_EQ(DefaultDebugTracePath("/no-existe-vtx73/bin/vtx73"),
                  folder + "/.local/share/vtx73/vtx73_dbg.txt");
    }
    std::filesystem::remove_all(folder);
}

} // namespace
