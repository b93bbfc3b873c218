#pragma once

#include <functional>
#include <string>

/// How a PDF output ended: whether the PDF was made, and the errno of storing it (0 when stored).
struct PdfOutcome
{
    bool made = false;
    int error = 0;
};

/// Stores a PDF at `path` whose every byte is checked to have been written. `write` makes the PDF at the
/// path it is given (the render layer's PDF writers) and says whether it could; Qt's file writer does not
/// tell a full disk from a success, so the PDF is made in memory first, in an anonymous file the writer
/// opens by its /proc path, checked to end as a whole PDF ends, and then stored as WriteOutputFile stores
/// (CtlOutput.h). Where the system has no such files, `write` writes to `path` itself.
PdfOutcome WritePdfOutput(const std::string& path, const std::function<bool(const std::string&)>& write);
