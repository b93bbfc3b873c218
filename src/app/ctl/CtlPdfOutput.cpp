#include "CtlPdfOutput.h"

#include "CtlOutput.h"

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
    const bool made = write(memoryPath) && ReadAll(fd, bytes);
    ::close(fd);
    if (!made) {
        return {false, 0};
    }
    return {true, WriteOutputFile(path, bytes)};
}
