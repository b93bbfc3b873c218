/*
 * Drives WriteFileAtomically and ReadWholeFile against real files in temporary folders, with POSIX
 * calls for permissions, FIFOs and processes. A save is judged from outside: by its result, by the
 * bytes then found under the path, and by the folder's listing, where a left-over temporary file
 * shows as an extra entry. Failures in the middle of a save come from a FileWriter subclass passed
 * as the last argument, which stops after a set number of bytes or refuses to sync.
 */
#include "document/AtomicFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Passes the first `limit` bytes to the disk, then fails every write as a full disk does; or fails the
// sync instead.
class FailingWriter : public FileWriter
{
public:
    // The limit is a budget for the writer's whole life, not for one call, so a second save with
    // the same writer would start with what the first one left.
    explicit FailingWriter(size_t limit, bool failSync = false) : m_left(limit), m_failSync(failSync) {}

    // The caller has to loop until its data is out: with a limit of 10 and enough data, the calls
    // return 7, then 3, then -1 with ENOSPC.
    long Write(int fd, const char* data, size_t size) override
    {
        if (m_left == 0) {
            errno = ENOSPC;
            return -1;
        }
        // Short writes on the way, as a real descriptor may give them.
        size_t now = std::min({size, m_left, size_t{7}});
        long written = FileWriter::Write(fd, data, now);
        // A failed write returns -1, which cast to size_t would raise the budget instead of
        // lowering it.
        if (written > 0) {
            m_left -= static_cast<size_t>(written);
        }
        return written;
    }
    bool Sync(int fd) override
    {
        if (m_failSync) {
            errno = EIO;
            return false;
        }
        return FileWriter::Sync(fd);
    }

private:
    size_t m_left;
    bool m_failSync;
};

std::string Content(size_t size)
{
    std::string bytes;
    for (size_t i = 0; i < size; ++i) {
        // The literal has nine characters, so index 9 picks its closing NUL. Zero bytes, line ends
        // and the byte F3 together expose code that handles the content as text or as a C string.
        bytes += static_cast<char>("[]=\r\nabc\xF3"[i % 10]);
    }
    return bytes;
}

TEST(AtomicFile, WritesANewFileAndLeavesNothingElse)
{
    TempFolder folder;
    const std::string path = folder.File("Obra 00005.e73");
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, Content(1000), &error)) << error;
    EXPECT_EQ(ReadBytes(path), Content(1000));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Obra 00005.e73"});
}

TEST(AtomicFile, ReplacesAFileKeepingItsPermissions)
{
    TempFolder folder;
    const std::string path = folder.File("obra.e73");
    // The old content is longer so that an overwrite in place without truncation would leave its
    // tail behind "new".
    WriteBytes(path, "old content that is longer than the new one");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(ReadBytes(path), "new");
    struct stat info
    {
    };
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries and keeps the permission bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"obra.e73"});
}

TEST(AtomicFile, AnEmptyContentMakesAnEmptyFile)
{
    TempFolder folder;
    const std::string path = folder.File("obra.e73");
    WriteBytes(path, "old");
    // With no bytes to write the old content must still go; an empty save is not a save left out.
    ASSERT_TRUE(WriteFileAtomically(path, ""));
    EXPECT_EQ(ReadBytes(path), "");
}

// A failure part-way, whenever it comes, leaves the previous file byte for byte and no temporary file.
TEST(AtomicFile, AFailurePartWayLeavesTheOldFileIntact)
{
    // The old content shares its first 333 bytes with the replacement and differs from there on,
    // and it is 336 bytes long against 4000, so a mixture of both would not compare equal.
    const std::string old = Content(333) + "old";
    const std::string replacement = Content(4000);
    struct Case
    {
        const char* what;
        size_t limit;
        bool failSync;
    };
    // The limits come to 0, 1, 2000, 3999 and 4000 bytes. In the last case the budget covers the
    // whole content, so the sync is what fails.
    const Case cases[] = {
        {"nothing written", 0, false},
        {"one byte written", 1, false},
        {"half written", replacement.size() / 2, false},
        {"all but the last byte", replacement.size() - 1, false},
        {"all written, sync fails", replacement.size(), true},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string path = folder.File("obra.d73");
        WriteBytes(path, old);
        // Writer and folder are new for each case, because the budget is used up and the listing
        // must hold this case's file alone.
        FailingWriter writer(c.limit, c.failSync);
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(path, replacement, &error, &writer)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(ReadBytes(path), old) << c.what;
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"obra.d73"}) << c.what;
    }
}

TEST(AtomicFile, AFailureWithoutAnOldFileLeavesNoFile)
{
    TempFolder folder;
    FailingWriter writer(10);
    // The writes give 7 and 3 bytes before the disk is "full". The null argument shows that a
    // caller may do without the error text.
    EXPECT_FALSE(WriteFileAtomically(folder.File("obra.e73"), Content(100), nullptr, &writer));
    EXPECT_TRUE(folder.Names().empty());
}

TEST(AtomicFile, PlacesThatCannotHoldTheFileFail)
{
    TempFolder folder;
    WriteBytes(folder.File("plain"), "x");
    fs::create_directory(folder.Path() / "folder");
    const std::string cases[] = {
        folder.File("missing/obra.e73"), // no such folder
        folder.File("plain/obra.e73"),   // the folder is a file
        folder.File("folder"),           // the target is a folder
        "",                              // no name
    };
    for (const std::string& path : cases) {
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(path, "content", &error)) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"folder", "plain"}));
    // A temporary file put inside the target folder would not show in the listing above, so that
    // folder is checked too.
    EXPECT_TRUE(fs::is_empty(folder.Path() / "folder"));
}

TEST(AtomicFile, AReadOnlyFolderFails)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    TempFolder folder;
    const std::string path = folder.File("obra.e73");
    WriteBytes(path, "old");
    ::chmod(folder.Path().c_str(), 0555);
    // The folder denies new entries while the file itself stays writable, so success here would
    // mean an overwrite in place. EXPECT is used because a failed ASSERT would leave the test
    // before the permissions are restored.
    EXPECT_FALSE(WriteFileAtomically(path, "new"));
    ::chmod(folder.Path().c_str(), 0755);
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"obra.e73"});
}

// Renaming a temporary file onto the link's own path would replace the link, so the save has to
// work on the file that the link names.
TEST(AtomicFile, FollowsASymbolicLink)
{
    TempFolder folder;
    fs::create_directory(folder.Path() / "real");
    const std::string real = folder.File("real/obra.e73");
    WriteBytes(real, "old");
    fs::create_symlink(real, folder.Path() / "link.e73");
    ASSERT_TRUE(WriteFileAtomically(folder.File("link.e73"), "new"));
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "link.e73"));
    EXPECT_EQ(ReadBytes(real), "new");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"link.e73", "real"}));
}

TEST(AtomicFile, LongPathsAreNotCut)
{
    TempFolder folder;
    fs::path deep = folder.Path();
    // Six folders of 60 characters and their separators add 366 bytes to the path.
    for (int i = 0; i < 6; ++i) {
        deep /= std::string(60, static_cast<char>('a' + i));
    }
    fs::create_directories(deep);
    // A name near the file system's limit of 255 bytes still leaves room for the temporary file.
    const std::string path =
        (deep / (std::string(120, 'o') + std::string(60, 'n') + "ñññññ" + std::string(60, 'o') + ".e73"))
            .string();
    // The file name is 120 + 60 + 10 + 60 + 4 = 254 bytes, as each ñ takes two in UTF-8. A
    // temporary name made by adding a suffix to it would pass 255.
    ASSERT_GT(path.size(), 460u);
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, "content", &error)) << error;
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, "content");
    EXPECT_EQ(std::distance(fs::directory_iterator(deep), fs::directory_iterator()), 1);
}

TEST(AtomicFile, ReadWholeFileTellsAMissingFile)
{
    TempFolder folder;
    // The old text must be gone after a failed read, so that a caller cannot mistake it for the
    // file's content.
    std::string bytes = "stale";
    EXPECT_FALSE(ReadWholeFile(folder.File("missing"), bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(ReadWholeFile(folder.Path().string(), bytes)); // a folder is no file
}

} // namespace

TEST(AtomicFile, OnlyARegularFileIsReplaced)
{
    TempFolder folder;
    const std::string fifo = folder.File("tuberia.e73");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(folder.Path() / "carpeta.e73");
    // The two links name each other, so following them never arrives at a file.
    fs::create_symlink(folder.Path() / "b.e73", folder.Path() / "a.e73");
    fs::create_symlink(folder.Path() / "a.e73", folder.Path() / "b.e73");
    for (const std::string name : {"tuberia.e73", "carpeta.e73", "a.e73"}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(folder.File(name), "[S]\r\n", &error));
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
    // Nothing was replaced, and no temporary file stays behind.
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_directory(folder.Path() / "carpeta.e73"));
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "a.e73"));
    // The four entries are the FIFO, the folder and the two links.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 4);

    // A dangling link creates the file it names.
    fs::create_symlink(folder.Path() / "nueva.e73", folder.Path() / "enlace.e73");
    EXPECT_TRUE(WriteFileAtomically(folder.File("enlace.e73"), "[S]\r\n"));
    EXPECT_TRUE(fs::is_regular_file(folder.Path() / "nueva.e73"));
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "enlace.e73"));
}

TEST(AtomicFile, OnlyARegularFileUpToTheLimitIsRead)
{
    TempFolder folder;
    const std::string fifo = folder.File("tuberia.e73");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string bytes;
    // A FIFO nobody writes to is refused at once instead of waiting for a writer.
    EXPECT_FALSE(ReadWholeFile(fifo, bytes));
    EXPECT_FALSE(UnreadableFileReason(fifo).empty());
    // This device never ends, so a read without a limit would not return.
    EXPECT_FALSE(ReadWholeFile("/dev/zero", bytes, 1024));
    EXPECT_LE(bytes.size(), 1024u);

    const std::string file = folder.File("obra.e73");
    ASSERT_TRUE(WriteFileAtomically(file, std::string(100, 'x')));
    // The limit is inclusive: 100 bytes pass with a limit of 100 and are refused with 99.
    EXPECT_TRUE(ReadWholeFile(file, bytes, 100));
    EXPECT_EQ(bytes.size(), 100u);
    EXPECT_EQ(UnreadableFileReason(file, 100), "");
    EXPECT_FALSE(ReadWholeFile(file, bytes, 99));
    EXPECT_EQ(UnreadableFileReason(file, 99), "Es demasiado grande para ser una obra.");
    EXPECT_EQ(UnreadableFileReason(folder.File("falta.e73")), "El archivo no existe.");
}

TEST(AtomicFile, ASaveRemovesTheTemporaryFilesOfKilledSavesOfTheSameFile)
{
    TempFolder folder;
    // A process that has ended: what a save killed part-way leaves behind names it.
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) {
        ::_exit(0);
    }
    // Until it is waited for, an ended child stays in the process table and its number still names
    // a process.
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const std::string dead = std::to_string(gone);
    // The parent process keeps running during the test, so its number stands for a save still
    // under way.
    const std::string alive = std::to_string(::getppid());
    const std::vector<std::string> kept = {
        ".obra.e73." + alive + ".3.0badf00d.tmp", // a save of a process still running
        ".otra.e73." + dead + ".0.12345678.tmp",  // another file's
        ".obra.e73." + dead + ".0.1234567.tmp",   // not our pattern
        "obra.e73." + dead + ".0.12345678.tmp",   // not hidden
    };
    const std::string stale = ".obra.e73." + dead + ".7.deadbeef.tmp";
    for (const std::string& name : kept) {
        // These files must exist before the save of obra.e73 below, which is the one that cleans
        // up.
        ASSERT_TRUE(WriteFileAtomically(folder.File(name), "x"));
    }
    ASSERT_TRUE(WriteFileAtomically(folder.File(stale), "x"));
    ASSERT_TRUE(WriteFileAtomically(folder.File("obra.e73"), "[S]\r\n"));
    EXPECT_FALSE(fs::exists(folder.File(stale)));
    for (const std::string& name : kept) {
        EXPECT_TRUE(fs::exists(folder.File(name))) << name;
    }
}
