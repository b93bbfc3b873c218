/*
 * Makes a PDF in a private temporary folder, reads it back, checks its ending and only then writes
 * the bytes to the real target. WriteModulePdf gets the module's functions, passes the caller's
 * writer to WritePdfOutput, and turns the outcome into one reported failure or success.
 */
#include "CtlPdfOutput.h"

#include "CtlEnvironment.h"
#include "CtlOutput.h"
#include "CtlTexts.h"
#include "PdfModule.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include <cstdlib>

namespace {

// Whether the bytes end as a whole PDF does, with its end-of-file marker: a file that could not take every
// byte is cut short.
bool IsWholePdf(const std::string& bytes)
{
    // Trailing line breaks are dropped first, since they may follow the marker. Only the end is
    // examined, not the structure of the PDF.
    std::string_view tail(bytes);
    while (!tail.empty() && (tail.back() == '\n' || tail.back() == '\r')) {
        tail.remove_suffix(1);
    }
    return tail.size() >= 5 && tail.substr(tail.size() - 5) == "%%EOF";
}

/// A folder only this process writes in, removed with everything in it when the scope ends.
class PrivateFolder
{
public:
    PrivateFolder()
    {
        std::error_code ec;
        // mkdtemp replaces the six X in place, so the pattern must be a writable string. The
        // error_code overload keeps a missing temporary folder from throwing.
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "vtx73ctl-pdf-XXXXXX").string();
        if (!ec && ::mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
        }
    }
    ~PrivateFolder()
    {
        if (!m_path.empty()) {
            std::error_code ec;
            // The error is discarded because an exception must not leave a destructor.
            std::filesystem::remove_all(m_path, ec);
        }
    }
    // A copy would remove the folder while the other object still uses it.
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    /// Empty when the folder could not be made.
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace

PdfOutcome WritePdfOutput(const std::string& path, const std::function<bool(const std::string&)>& write)
{
    // Must live until the bytes have been read, as its destructor deletes the file.
    const PrivateFolder folder;
    if (folder.Path().empty()) {
        return {write(path), 0};
    }
    const std::string made = folder.Path() + "/salida.pdf";
    if (!write(made)) {
        return {false, 0};
    }
    std::ifstream in(made, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened yields no bytes and is refused here too.
    if (in.bad() || !IsWholePdf(bytes)) {
        return {false, 0};
    }
    return {true, WriteOutputFile(path, bytes)};
}

bool WriteModulePdf(CtlEnvironment& environment, const std::string& what, const std::string& output,
                    const ModulePdfWriter& write)
{
    std::string problem;
    const PdfModuleFunctions* pdf = PdfModule::Functions(problem);
    if (pdf == nullptr) {
        environment.Fail(kExitUsage, problem);
        return false;
    }
    // The lambda fills `problem` by reference during this call, so the reason is available below.
    const PdfOutcome outcome =
        WritePdfOutput(output, [&](const std::string& path) { return write(*pdf, path, problem); });
    // Tested before `error`, which is 0 when no PDF was made. `problem` may be empty here, as when
    // the writer succeeded but the check of the file's ending failed; the colon is then left out.
    if (!outcome.made) {
        environment.Fail(kExitUsage,
                         "no se pudo generar " + what + " en PDF" + (problem.empty() ? "" : ": " + problem));
        return false;
    }
    if (outcome.error != 0) {
        environment.Fail(kExitUsage, CannotWriteText(what, output, outcome.error));
        return false;
    }
    return true;
}
