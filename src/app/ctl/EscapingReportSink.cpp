/*
 * Both methods escape the text into a new string and hand it straight to the target sink, with the
 * emphasis unchanged.
 */
#include "EscapingReportSink.h"

#include "TerminalText.h"

void EscapingReportSink::AppendText(std::string_view text)
{
    m_target.AppendText(EscapeControlsInLines(text));
}

void EscapingReportSink::AppendFieldValue(std::string_view text, ReportEmphasis emphasis)
{
    m_target.AppendFieldValue(EscapeControls(text), emphasis);
}
