#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The system calls through which a file's bytes reach the disk. The default one calls write(2) and
/// fsync(2); tests derive from it to make a write or the sync fail part-way.
class FileWriter
{
public:
    virtual ~FileWriter() = default;

    /// Writes up to `size` bytes to the open file `fd`; returns the number written, or -1 with errno set.
    virtual long Write(int fd, const char* data, size_t size);
    /// Flushes the file to the disk; false with errno set on failure.
    virtual bool Sync(int fd);
};

/// Replaces the file at `path` with `bytes` so that the file is, at every moment, either the old one
/// or the complete new one: the bytes go to a new temporary file in the same folder, are synced, and the
/// temporary file is then renamed over `path`. On any failure the temporary file is removed and the old
/// file is left untouched. A new file takes the usual permissions (0666 less the umask), a replaced one
/// keeps those of the file it replaces; a symbolic link at `path` is followed, so the file it points to is
/// replaced (a dangling link creates it). Only a regular file is replaced: a device, a FIFO, a folder or a
/// loop of links at `path` is refused and left alone. Returns success; `error`, when given, receives what
/// failed and why.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr,
                         FileWriter* writer = nullptr);

/// The largest file read as a job: the largest job file is about 150 KB, so this leaves ample room and
/// still keeps a device or a runaway file from filling the memory.
inline constexpr size_t kMaxJobFileBytes = 4 * 1024 * 1024;

/// Why the file at `path` cannot be read whole as a job file, in Spanish for the user: missing or not
/// readable, not a regular file (a device, a FIFO, a folder), or larger than `maxBytes`; empty when it
/// can. Never blocks: a FIFO is looked at, not opened.
std::string UnreadableFileReason(const std::string& path, size_t maxBytes = kMaxJobFileBytes);

/// Reads the whole regular file at `path` into `bytes`; false when it cannot be opened or read, is not a
/// regular file or holds more than `maxBytes` (`bytes` then holds what was read before the failure).
bool ReadWholeFile(const std::string& path, std::string& bytes, size_t maxBytes = kMaxJobFileBytes);
