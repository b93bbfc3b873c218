#include "document/AtomicFile.h"

#include "support/TextFormat.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void SetError(std::string* error, const std::string& what, int code)
{
    if (error != nullptr) {
        *error = code != 0 ? what + ": " + std::strerror(code) : what;
    }
}

// Closes a descriptor once, when asked or at the end of the scope.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    int Get() const { return m_fd; }
    /// Closes now; the result of close(2), which on some file systems is where a write error shows.
    int Close()
    {
        int result = 0;
        if (m_fd >= 0) {
            result = ::close(m_fd);
            m_fd = -1;
        }
        return result;
    }

private:
    int m_fd;
};

// A name no other writer uses at the same time: the target's name, hidden, with the process id, a
// per-process counter and a random number. A long target name is shortened (never inside a UTF-8
// character) so that the temporary name stays within the file system's limit wherever the target does.
std::string TemporaryName(const std::string& targetName)
{
    constexpr size_t kMaxKept = 100;
    size_t kept = std::min(targetName.size(), kMaxKept);
    while (kept > 0 && kept < targetName.size() &&
           (static_cast<unsigned char>(targetName[kept]) & 0xC0) == 0x80) {
        --kept;
    }
    static std::atomic<unsigned> counter{0};
    thread_local std::mt19937 random{std::random_device{}()};
    return StrPrintf(".%s.%ld.%u.%08x.tmp", targetName.substr(0, kept).c_str(), static_cast<long>(::getpid()),
                     counter++, static_cast<unsigned>(random()));
}

// The process that made `fileName`, when it is a temporary file of ours for `targetName` (see TemporaryName);
// nothing for any other file.
std::optional<long> TemporaryFileProcess(const std::string& fileName, const std::string& targetName)
{
    const std::string prefix = "." + targetName + ".";
    if (!fileName.starts_with(prefix) || !fileName.ends_with(".tmp")) {
        return std::nullopt;
    }
    // What is between: process, counter and random number, in decimal, decimal and eight hex digits.
    const std::string middle = fileName.substr(prefix.size(), fileName.size() - prefix.size() - 4);
    const size_t first = middle.find('.');
    const size_t second = first == std::string::npos ? first : middle.find('.', first + 1);
    if (second == std::string::npos || middle.size() - second - 1 != 8) {
        return std::nullopt;
    }
    const auto decimal = [](std::string_view text) {
        return !text.empty() &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string_view process(middle.data(), first);
    const std::string_view counter(middle.data() + first + 1, second - first - 1);
    const std::string_view random(middle.data() + second + 1, 8);
    if (!decimal(process) || process.size() > 9 || !decimal(counter) ||
        !std::all_of(random.begin(), random.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
        return std::nullopt;
    }
    return std::stol(std::string(process));
}

// A save that was killed leaves its temporary file behind: the next save to the same file removes those
// whose process is gone. Files of a process still running (a save under way) are left alone.
void RemoveStaleTemporaries(const fs::path& folder, const std::string& targetName)
{
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::optional<long> process =
            TemporaryFileProcess(entry.path().filename().string(), targetName);
        if (process && *process != static_cast<long>(::getpid()) &&
            ::kill(static_cast<pid_t>(*process), 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            fs::remove(entry.path(), ignored);
        }
    }
}

// Where the bytes really go: `path` made absolute, following a symbolic link to the file it names.
fs::path ResolveTarget(const std::string& path)
{
    std::error_code ec;
    fs::path target = fs::absolute(fs::path(path), ec);
    if (ec) {
        target = fs::path(path);
    }
    // Link by link, so that a dangling link leads to the file it names (which is then created); a loop
    // stays a link, which the caller refuses.
    constexpr int kMostLinks = 40;
    for (int hop = 0; hop < kMostLinks && fs::is_symlink(fs::symlink_status(target, ec)); ++hop) {
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) {
            break;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

bool WriteAll(FileWriter& writer, int fd, std::string_view bytes, std::string* error)
{
    size_t done = 0;
    while (done < bytes.size()) {
        long written = writer.Write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            SetError(error, "write", errno);
            return false;
        }
        if (written == 0) {
            SetError(error, "write: no progress", ENOSPC);
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

// Makes the rename itself durable. Some file systems cannot sync a folder; the file is in place anyway.
void SyncFolder(const fs::path& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

long FileWriter::Write(int fd, const char* data, size_t size)
{
    return static_cast<long>(::write(fd, data, size));
}

bool FileWriter::Sync(int fd)
{
    return ::fsync(fd) == 0;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error,
                         FileWriter* writer)
{
    FileWriter systemWriter;
    if (writer == nullptr) {
        writer = &systemWriter;
    }
    if (path.empty()) {
        SetError(error, "empty file name", 0);
        return false;
    }
    const fs::path target = ResolveTarget(path);
    const std::string targetName = target.filename().string();
    if (targetName.empty() || targetName == "." || targetName == "..") {
        SetError(error, "not a file name: " + path, 0);
        return false;
    }
    const fs::path folder = target.parent_path();

    struct stat old
    {
    };
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        // Renaming over it would replace a device, a FIFO or a folder's entry with a job file.
        SetError(error, "not a regular file: " + target.string(), 0);
        return false;
    }
    if (!exists && errno == ELOOP) {
        SetError(error, "a loop of symbolic links: " + path, ELOOP);
        return false;
    }
    const bool replacing = exists;
    RemoveStaleTemporaries(folder, targetName);

    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder / TemporaryName(targetName);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        SetError(error, "cannot create a file in " + folder.string(), errno);
        return false;
    }
    Descriptor file(fd);

    bool ok = WriteAll(*writer, file.Get(), bytes, error);
    if (ok && replacing) {
        // Not every file system keeps modes; the file is still whole without them.
        (void)::fchmod(file.Get(), old.st_mode & 07777);
    }
    if (ok && !writer->Sync(file.Get())) {
        SetError(error, "fsync", errno);
        ok = false;
    }
    if (file.Close() != 0 && ok) {
        SetError(error, "close", errno);
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        SetError(error, "rename to " + target.string(), errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

std::string UnreadableFileReason(const std::string& path, size_t maxBytes)
{
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? "El archivo no existe." : "No se puede leer el archivo.";
    }
    if (!S_ISREG(info.st_mode)) {
        return "No es un archivo de datos (es una carpeta o un dispositivo).";
    }
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        return "Es demasiado grande para ser una obra.";
    }
    if (::access(path.c_str(), R_OK) != 0) {
        return "No se puede leer el archivo.";
    }
    return {};
}

bool ReadWholeFile(const std::string& path, std::string& bytes, size_t maxBytes)
{
    bytes.clear();
    // Not blocking on a FIFO that nobody writes to; regular files do not block anyway.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    Descriptor file(fd);
    struct stat info
    {
    };
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (got == 0) {
            return true;
        }
        if (bytes.size() + static_cast<size_t>(got) > maxBytes) {
            return false;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
}
