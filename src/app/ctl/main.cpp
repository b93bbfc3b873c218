// vtx73ctl: the command-line face of the configurator, for batch work, scripting, the controller
// simulator and diagnostics. It parses its arguments and calls the layers; nothing more.

#include "CtlCommands.h"
#include "support/BuildInfo.h"
#include "support/DebugTrace.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace {

/// A debug build writes the packet trace file, as the desktop program does: beside the program, or in the
/// user's data folder when the program's folder cannot be written.
void OpenDebugTrace()
{
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return;
    }
    const std::string path = DefaultDebugTracePath(program.string());
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    DebugTraceOpen(true, path.c_str(), path.size());
}

} // namespace

int main(int argc, char** argv)
{
    if (BuildInfo::kDebugBuild) {
        OpenDebugTrace();
    }
    const int exitCode = RunCtl(argc, argv);
    DebugTraceClose();
    return exitCode;
}
