/*
 * Joins template text and field values into one string in call order.
 */
#include "report/TextReportSink.h"

void TextReportSink::AppendText(std::string_view text)
{
    m_text += text;
}

void TextReportSink::AppendFieldValue(std::string_view text, ReportEmphasis)
{
    m_text += text;
}
