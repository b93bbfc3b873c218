#pragma once

#include "report/ReportSink.h"

#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>

class QTextDocument;

/// Writes a report into a rich-text document, as the report view shows it: template text and plain
/// values in the document's default format, emphasised values in bold, changed values in bold pure red.
class QtReportSink : public ReportSink
{
public:
    /// Appends to the end of `document`, which must outlive the sink.
    explicit QtReportSink(QTextDocument& document);

    void AppendText(std::string_view text) override;
    void AppendFieldValue(std::string_view text, ReportEmphasis emphasis) override;

    /// The character formats of the emphasis (plain: not bold, automatic colour).
    static QTextCharFormat FormatFor(ReportEmphasis emphasis);

private:
    void Append(std::string_view text, const QTextCharFormat& format);

    QTextCursor m_cursor;
};

/// Gives the document the report's character format: "Courier New", 10 points, or the system's
/// fixed-pitch font at that size where that face is not fixed-pitch here. The report's columns rely on it.
void SetUpReportDocument(QTextDocument& document);

/// The report's font (see SetUpReportDocument).
QFont ReportFont();
