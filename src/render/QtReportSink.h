#pragma once

#include "report/ReportResult.h"
#include "report/ReportSink.h"

#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>

class ConfigReport;
class QTextDocument;

/// Writes a report into a rich-text document, as the report view shows it: template text and plain
/// values in the document's default format, emphasised values in bold, changed values in bold pure red.
/// Each fragment is appended as it comes; ReplaceWithReport writes a whole report in one edit block.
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
    // The three formats, made once for the thousands of fragments of a report.
    QTextCharFormat m_plain;
    QTextCharFormat m_bold;
    QTextCharFormat m_changed;
};

/// Gives the document the report's character format: "Courier New", 10 points, or the system's
/// fixed-pitch font at that size where that face is not fixed-pitch here. The report's columns rely on it.
void SetUpReportDocument(QTextDocument& document);

/// The report's font (see SetUpReportDocument).
QFont ReportFont();

/// Replaces the whole text of `document` by the report, in one edit block: a document that is shown is
/// laid out once, when the report is complete, instead of once for every fragment, and its view never
/// sees it empty (its scroll bars stay as they are until the new text is in).
ReportResult ReplaceWithReport(ConfigReport& report, QTextDocument& document);
