#pragma once

#include "report/ReportResult.h"

#include <QtGlobal>

#include <memory>
#include <string>

class CFigura;
class ConfigReport;
class QGuiApplication;
class QPageLayout;
class QTextDocument;

/// What writing a PDF needs from Qt: a QGuiApplication for its fonts. A scope creates one for its
/// lifetime when the process has none (on the "offscreen" platform when no platform was asked for, so
/// that no display is needed; Qt's own diagnostics are kept off the command line's standard error
/// meanwhile) and leaves an existing one alone.
class PdfApplicationScope
{
public:
    PdfApplicationScope();
    ~PdfApplicationScope();
    PdfApplicationScope(const PdfApplicationScope&) = delete;
    PdfApplicationScope& operator=(const PdfApplicationScope&) = delete;

    /// Whether a QGuiApplication is there (false when the process has a QCoreApplication only).
    bool IsReady() const;

private:
    int m_argc = 1;
    char m_name[8] = "vtx73";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_application;
    QtMessageHandler m_previousHandler = nullptr;
};

/// Writes the label (a label root or any shape) as a one-page PDF at true size: the page is
/// width × height label units (tenths of a millimetre), without margins, one unit a tenth of a
/// millimetre. False, with `error` set, when the file cannot be written.
bool WriteLabelPdf(const CFigura& label, int width, int height, const std::string& path, std::string& error);

/// Writes a report document (see QtReportSink) as a PDF paginated like the printed report, on the pages
/// of `page` (see ReportPageLayout). `title` becomes the document's title. False, with `error` set, when
/// the file cannot be written.
bool WriteReportPdf(const QTextDocument& document, const QPageLayout& page, const std::string& title,
                    const std::string& path, std::string& error);

/// Builds the report and writes it as WriteReportPdf does. `result` tells how the report's run ended (a
/// failed run writes what it produced); the return value only whether the file was written.
bool WriteReportPdf(ConfigReport& report, const QPageLayout& page, const std::string& title,
                    const std::string& path, ReportResult& result, std::string& error);
