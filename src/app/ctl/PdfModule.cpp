/*
 * Finds the PDF module by the location of the running executable, loads it, checks that it belongs
 * to this build and hands out its function table. Functions runs Load on its first call, and Load
 * tries the paths from Candidates in order. The outcome is kept for the whole process, so a failed
 * load is not tried again.
 */
#include "PdfModule.h"

#include "support/BuildInfo.h"

#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// Load fills exactly one of the two: a table with an empty error, or a null table with the reason.
struct Loaded
{
    const PdfModuleFunctions* functions = nullptr;
    std::string error;
};

std::vector<std::filesystem::path> Candidates()
{
    std::error_code ec;
    // The link names the executable itself, whatever argv[0], PATH or the working folder say.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return {};
    }
    const std::filesystem::path folder = program.parent_path();
    return {folder / kPdfModuleFileName,
            (folder / VTX73_PDF_MODULE_FROM_BIN / kPdfModuleFileName).lexically_normal()};
}

Loaded Load()
{
    Loaded loaded;
    const std::vector<std::filesystem::path> candidates = Candidates();
    if (candidates.empty()) {
        loaded.error = "no se sabe dónde está el programa, y con él el módulo de PDF";
        return loaded;
    }
    std::string tried;
    for (const std::filesystem::path& path : candidates) {
        std::error_code ec;
        // Only a path that is not a regular file moves the search on. A file that is there but
        // cannot be opened or does not match ends it with its own error, so the second candidate
        // never hides a bad first one.
        if (!std::filesystem::is_regular_file(path, ec)) {
            tried += (tried.empty() ? "" : ", ") + path.string();
            continue;
        }
        // Kept open for the life of the process: the functions are called until the end.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            loaded.error = "no se pudo abrir el módulo de PDF " + path.string() + ": " + dlerror();
            return loaded;
        }
        auto entry = reinterpret_cast<PdfModuleEntry>(dlsym(handle, kPdfModuleEntry));
        const PdfModuleFunctions* functions = entry != nullptr ? entry() : nullptr;
        // The order of the tests matters: `version` is read only once the ABI number matches,
        // since another ABI may lay the table out differently.
        if (functions == nullptr || functions->abi != kPdfModuleAbi ||
            std::strcmp(functions->version, VTX73_VERSION_TEXT) != 0) {
            loaded.error = "el módulo de PDF " + path.string() + " no es el de esta versión del programa";
            return loaded;
        }
        loaded.functions = functions;
        return loaded;
    }
    loaded.error = "no se encontró el módulo de PDF (" + tried + ")";
    return loaded;
}

} // namespace

const PdfModuleFunctions* PdfModule::Functions(std::string& error)
{
    // A local static is initialised once, even when several threads make the first call together.
    static const Loaded loaded = Load();
    error = loaded.error;
    return loaded.functions;
}
