#pragma once

#include "report/ReportSink.h"

#include <string>

/// Collects a report as plain UTF-8 text; emphasis is dropped.
class TextReportSink : public ReportSink
{
public:
    void AppendText(std::string_view text) override;
    void AppendFieldValue(std::string_view text, ReportEmphasis emphasis) override;

    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};
