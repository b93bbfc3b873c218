#pragma once

#include "report/ReportSink.h"

/// Passes a report on to another sink with the control characters of its texts made visible (see
/// TerminalText.h): the template's line breaks stay, a field value is shown on its one line.
class EscapingReportSink : public ReportSink
{
public:
    explicit EscapingReportSink(ReportSink& target) : m_target(target) {}

    void AppendText(std::string_view text) override;
    void AppendFieldValue(std::string_view text, ReportEmphasis emphasis) override;

private:
    ReportSink& m_target;
};
