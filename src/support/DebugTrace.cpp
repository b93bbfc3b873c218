/*
 * Appends numbered records to a text file, with the path, the counter and an on/off flag held in
 * one state object per process. DebugTraceOpen has to succeed before a write has any effect. The
 * writers test the flag without the lock, then take the lock and test it again while opening the
 * file, so a record overtaken by DebugTraceClose is dropped. The path functions at the end only
 * work out a file name and leave the state alone.
 */
#include "support/DebugTrace.h"

#include "support/TV_Lock.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

/// The trace file's state. The lock lives as long as the process, so that a write racing with Close
/// never meets a destroyed lock; Close only turns tracing off.
struct TraceState
{
    TV_Lock lock;
    // Atomic because it is also read without the lock; the path and the counter are touched only
    // while the lock is held.
    std::atomic<bool> enabled{false};
    std::string path;
    int32_t counter = 0;
};

TraceState& State()
{
    static TraceState state;
    return state;
}

/// Opens the trace file for one write, or null (tracing is off, or the file cannot be opened).
std::FILE* OpenForWrite(TraceState& state)
{
    if (!state.enabled.load(std::memory_order_relaxed)) {
        return nullptr;
    }
    return std::fopen(state.path.c_str(), "a");
}

void CloseAfterWrite(TraceState& state, std::FILE* file)
{
    std::fclose(file);
    // Counts only records whose file could be opened. Adding as unsigned makes the counter wrap
    // from 2147483647 to -2147483648, where a signed overflow would be undefined.
    state.counter = static_cast<int32_t>(static_cast<uint32_t>(state.counter) + 1);
}

void WriteByte(std::FILE* file, unsigned char byte, TraceRadix radix, bool isSigned, char separator)
{
    // Hexadecimal ignores `isSigned`. Byte 0xFF is written as 0XFF, as -1 when signed and as 255
    // when unsigned.
    if (radix == TraceRadix::Hexadecimal) {
        std::fprintf(file, "0X%02X", static_cast<unsigned>(byte));
    } else if (isSigned) {
        std::fprintf(file, "%d", static_cast<int>(static_cast<signed char>(byte)));
    } else {
        std::fprintf(file, "%u", static_cast<unsigned>(byte));
    }
    if (separator != 0) {
        std::fputc(separator, file);
    }
}

std::string FolderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string BaseNameOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind('.');
    // A dot in first place belongs to the name: ".tool" stays whole, while "tool.bin" becomes
    // "tool".
    if (dot != std::string::npos && dot > 0) {
        name.erase(dot);
    }
    return name;
}

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, and the user's password entry is asked instead.
    if (home != nullptr && home[0] != '\0') {
        return home;
    }
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return {};
}

std::string UserDataFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Only an absolute path counts as a data folder; anything else falls back to the default.
    if (dataHome != nullptr && dataHome[0] == '/') {
        return std::string(dataHome) + "/vtx73";
    }
    return HomeFolder() + "/.local/share/vtx73";
}

} // namespace

bool DebugTraceOpen(bool enable, const char* path, size_t pathLength)
{
    TraceState& state = State();
    TV_LockGuard guard(state.lock);
    // Switched off before the checks, so that a failed call leaves tracing off with the counter at
    // 0 even when it was on before.
    state.enabled.store(false, std::memory_order_relaxed);
    state.counter = 0;
    if (!enable || path == nullptr || pathLength == 0 || pathLength > kDebugTraceMaxPath) {
        return false;
    }
    state.path.assign(path, pathLength);
    // A trial opening: it creates the file when it does not exist and keeps the contents of one
    // that does.
    std::FILE* file = std::fopen(state.path.c_str(), "a");
    if (file == nullptr) {
        return false;
    }
    std::fclose(file);
    state.enabled.store(true, std::memory_order_relaxed);
    return true;
}

void DebugTraceText(const char* text)
{
    TraceState& state = State();
    // Spares callers the lock while tracing is off; the test that decides is the one in
    // OpenForWrite.
    if (!state.enabled.load(std::memory_order_relaxed)) {
        return;
    }
    TV_LockGuard guard(state.lock);
    std::FILE* file = OpenForWrite(state);
    if (file == nullptr) {
        return;
    }
    std::fprintf(file, "%d%c%s\n", static_cast<int>(state.counter), '|', text != nullptr ? text : "");
    CloseAfterWrite(state, file);
}

void DebugTraceBytes(const unsigned char* data, size_t length, TraceRadix radix, bool isSigned, int perLine,
                     char separator)
{
    TraceState& state = State();
    if (!state.enabled.load(std::memory_order_relaxed)) {
        return;
    }
    TV_LockGuard guard(state.lock);
    std::FILE* file = OpenForWrite(state);
    if (file == nullptr) {
        return;
    }
    // Null data still makes a numbered record, with nothing after the bar.
    if (data == nullptr) {
        length = 0;
    }
    std::fprintf(file, "%d%c", static_cast<int>(state.counter), '|');
    for (size_t i = 0; i < length; ++i) {
        // With 10 bytes and `perLine` 4 the line breaks come before indexes 4 and 8. A full last
        // group leaves no blank line, since the final line end is written after the loop.
        if (perLine > 0 && i != 0 && i % static_cast<size_t>(perLine) == 0) {
            std::fputs("\n", file);
        }
        WriteByte(file, data[i], radix, isSigned, separator);
    }
    std::fputs("\n", file);
    CloseAfterWrite(state, file);
}

void DebugTraceClose()
{
    TraceState& state = State();
    // Waits for a write in progress; once this function has returned, no record is written until
    // tracing is opened again.
    TV_LockGuard guard(state.lock);
    state.enabled.store(false, std::memory_order_relaxed);
}

bool DebugTraceEnabled()
{
    return State().enabled.load(std::memory_order_relaxed);
}

std::string DebugTracePathFor(const std::string& exePath, bool folderWritable, const std::string& userDataDir)
{
    std::string name = BaseNameOf(exePath) + "_dbg.txt";
    if (folderWritable) {
        return FolderOf(exePath) + name;
    }
    if (!userDataDir.empty() && userDataDir.back() == '/') {
        return userDataDir + name;
    }
    return userDataDir + "/" + name;
}

std::string DefaultDebugTracePath(const std::string& exePath)
{
    std::string folder = FolderOf(exePath);
    // An executable path without a slash has an empty folder, which stands for the current
    // directory; access needs it spelled as ".".
    bool writable = access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
    return DebugTracePathFor(exePath, writable, writable ? std::string() : UserDataFolder());
}
