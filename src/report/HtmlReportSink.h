#pragma once

#include "report/ReportSink.h"

#include <string>

/// Collects a report as an HTML page: the text in a fixed-pitch block that keeps every blank and line
/// end, emphasised values in bold, changed values in bold pure red. Every text is escaped.
class HtmlReportSink : public ReportSink
{
public:
    void AppendText(std::string_view text) override;
    void AppendFieldValue(std::string_view text, ReportEmphasis emphasis) override;

    /// The whole page, with `title` (escaped) as its title.
    std::string Page(std::string_view title) const;
    /// The marked-up report text alone, as it goes inside the fixed-pitch block.
    const std::string& Body() const { return m_body; }

private:
    std::string m_body;
};
