#include "CtlPdfOutput.h"

#include "CtlOutput.h"

#include <string_view>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Every byte of the descriptor's file from its start, or nothing when it cannot be read.
bool ReadAll(int fd, std::string& bytes)
{
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        return false;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            return true;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
}

// Whether the bytes end as a whole PDF does, with its end-of-file marker: the writer reports no failure
// of its own file, and a file that could not take every byte is cut short.
bool IsWholePdf(const std::string& bytes)
{
    std::string_view tail(bytes);
    while (!tail.empty() && (tail.back() == '\n' || tail.back() == '\r')) {
        tail.remove_suffix(1);
    }
    return tail.size() >= 5 && tail.substr(tail.size() - 5) == "%%EOF";
}

} // namespace

PdfOutcome WritePdfOutput(const std::string& path, const std::function<bool(const std::string&)>& write)
{
    const int fd = ::memfd_create("vtx73ctl-pdf", MFD_CLOEXEC);
    const std::string memoryPath = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0 || ::access(memoryPath.c_str(), W_OK) != 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        return {write(path), 0};
    }
    std::string bytes;
    const bool made = write(memoryPath) && ReadAll(fd, bytes) && IsWholePdf(bytes);
    ::close(fd);
    if (!made) {
        return {false, 0};
    }
    return {true, WriteOutputFile(path, bytes)};
}
