/*
 * Collects the report as escaped markup in one growing string and wraps it in a page only on
 * request. Page is const and builds a fresh string, so asking for it part-way through leaves the
 * collected body unchanged.
 */
#include "report/HtmlReportSink.h"

#include "support/TextRules.h"

namespace {

std::string Escape(std::string_view text)
{
    return EscapeMarkup(text, Markup::Html);
}

} // namespace

void HtmlReportSink::AppendText(std::string_view text)
{
    m_body += Escape(text);
}

void HtmlReportSink::AppendFieldValue(std::string_view text, ReportEmphasis emphasis)
{
    switch (emphasis) {
    case ReportEmphasis::Plain:
        m_body += Escape(text);
        break;
    case ReportEmphasis::Bold:
        // The tags are joined on after Escape has run; escaping the whole string would turn them
        // into visible text.
        m_body += "<b>" + Escape(text) + "</b>";
        break;
    case ReportEmphasis::Changed:
        m_body += "<b class=\"changed\">" + Escape(text) + "</b>";
        break;
    }
}

std::string HtmlReportSink::Page(std::string_view title) const
{
    std::string page = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>";
    page += Escape(title);
    page += "</title>\n<style>\n"
            "pre { font-family: \"Courier New\", Courier, monospace; font-size: 10pt; }\n"
            "b.changed { color: #ff0000; }\n"
            "</style>\n</head>\n<body>\n<pre>\n"; // a line end right after <pre> is not part of the text
    page += m_body;
    page += "</pre>\n</body>\n</html>\n";
    return page;
}
