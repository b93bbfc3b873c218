#pragma once

// What the command-line tool asks of its PDF module. The PDF writer needs QtGui and the libraries under it
// (fonts, X11, OpenGL): dozens of libraries that every other command would load at start for nothing. So
// the writer lives in a module that the tool opens the first time a command writes a PDF.

#include <string>

class CFigura;
class ConfigReport;
struct ReportResult;

/// The module's entry point, found by name.
inline constexpr const char* kPdfModuleEntry = "vtx73_pdf_module";
/// The module's file name, beside the tool in the build tree and in the package's library folder.
inline constexpr const char* kPdfModuleFileName = "vtx73-pdf.so";
/// Raised whenever the table below changes, so that a module of another build is refused, not called.
inline constexpr int kPdfModuleAbi = 1;

/// The functions of the module; each as the render layer's function of the same name (label at true size;
/// the report paginated on A4, built into the PDF; false with `error` set when the file is not written).
struct PdfModuleFunctions
{
    int abi;
    const char* version;
    bool (*writeLabel)(const CFigura& label, int width, int height, const std::string& path,
                       std::string& error);
    bool (*writeReport)(ConfigReport& report, const std::string& title, const std::string& path,
                        ReportResult& result, std::string& error);
};

extern "C" {
using PdfModuleEntry = const PdfModuleFunctions* (*)();
}
