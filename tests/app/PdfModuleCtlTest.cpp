// The tool opens its PDF module only from where it was installed with it, and says so when the module is
// missing or is not one: no PDF is written and the exit code is that of a file error.

#include "CtlRunner.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Checks how PDF output depends on the module that lies beside the tool. The failure test builds a
// private copy of the tool without the module, optionally puts a file of other bytes in its place,
// and runs label and report from that folder through the shell. The success test uses the
// fixture's own Run and looks at the start of the files written. The private folder is made and
// removed once per case, because the copying needs it to be empty.
class PdfModuleCtlTest : public CtlTest
{
protected:
    /// A copy of the tool and its definition files in a folder of the test, without the module.
    std::filesystem::path ToolWithoutModule() const
    {
        const std::filesystem::path bin = m_folder / "bin";
        std::filesystem::create_directories(bin);
        for (const auto& entry : std::filesystem::directory_iterator(VTX73_BIN_DIR)) {
            const std::string name = entry.path().filename().string();
            // Only the program and the .cfg files are taken, which leaves the module out.
            // copy_file fails if the target exists, so a second call needs the earlier folder
            // removed first.
            if (name == "vtx73ctl" || entry.path().extension() == ".cfg") {
                std::filesystem::copy_file(entry.path(), bin / name);
            }
        }
        return bin;
    }

    static CtlResult RunIn(const std::filesystem::path& bin, const std::vector<std::string>& arguments)
    {
        const std::filesystem::path errPath = bin / "stderr.txt";
        // Each path and argument is quoted because the line passes through a shell. Standard
        // output is discarded and standard error goes to a file in bin, so the result's out is not
        // filled in here.
        const std::string command = ShellQuote((bin / "vtx73ctl").string()) + " " +
                                    QuotedArguments(arguments) + " </dev/null >/dev/null 2>" +
                                    ShellQuote(errPath.string());
        CtlResult result;
        const int status = std::system(command.c_str());
        // system returns a wait status, not the exit code: an exit with 2 has to be unpacked by
        // WEXITSTATUS. A run that did not exit normally gives -1, which matches no expected code.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.err = ReadWholeFile(errPath);
        return result;
    }
};

TEST_F(PdfModuleCtlTest, AMissingOrForeignModuleIsAFileErrorAndWritesNothing)
{
    const std::string job = NewJob("obra.e73", 5);
    struct Case
    {
        const char* name;
        const char* moduleBytes; // null: no module at all
        const char* message;
    };
    // The two cases are told apart by their message: with no file the module is not found, with a
    // text file under its name it is found but cannot be opened.
    const Case cases[] = {
        {"missing", nullptr, "no se encontró el módulo de PDF"},
        {"not a shared object", "not an ELF file", "no se pudo abrir el módulo de PDF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path bin = ToolWithoutModule();
        if (c.moduleBytes != nullptr) {
            WriteWholeFile(bin / "vtx73-pdf.so", c.moduleBytes);
        }
        const std::string pdf = Path("etiqueta.pdf");
        // Both commands name the same output path, so the check for its absence after each run
        // also shows that the first left nothing for the second.
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"label", "--controller", "car1", "--format", "pdf", "-o", pdf, job},
              std::vector<std::string>{"report", "--equipment", "1", "--format", "pdf", "-o", pdf, job}}) {
            const CtlResult result = RunIn(bin, arguments);
            EXPECT_EQ(2, result.exitCode) << result.err;
            EXPECT_NE(std::string::npos, result.err.find(c.message)) << result.err;
            EXPECT_FALSE(std::filesystem::exists(pdf));
        }
        std::filesystem::remove_all(bin);
    }
}

TEST_F(PdfModuleCtlTest, TheToolBesideItsModuleWritesBothKindsOfPdf)
{
    const std::string job = NewJob("obra.e73", 5);
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"label", "--controller", "car1", "--format", "pdf", "-o", Path("e.pdf"),
                                   job},
          std::vector<std::string>{"report", "--equipment", "1", "--format", "pdf", "-o", Path("r.pdf"),
                                   job}}) {
        const CtlResult result = Run(arguments);
        EXPECT_EQ(0, result.exitCode) << result.err;
        // The job is the last argument and the value of -o stands just before it: with 8 arguments
        // that is index 6, e.pdf or r.pdf. A PDF file starts with these five characters.
        EXPECT_EQ("%PDF-", ReadWholeFile(arguments[arguments.size() - 2]).substr(0, 5));
    }
}

} // namespace
