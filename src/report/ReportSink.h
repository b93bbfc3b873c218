#pragma once

#include <string_view>

/// How a field value stands out from the template text around it.
enum class ReportEmphasis
{
    Plain,   ///< the style of the surrounding text (time names and units)
    Bold,    ///< bold, in the window-text colour
    Changed, ///< bold and pure red (RGB 255, 0, 0): the value was changed and not yet stored
};

/// Where a report is written, piece by piece, in order: the report view's document, a plain-text or an
/// HTML writer, a test recorder. Texts are UTF-8; line ends are single line feeds.
class ReportSink
{
public:
    virtual ~ReportSink() = default;

    /// Appends plain template text at the end.
    virtual void AppendText(std::string_view text) = 0;
    /// Appends a field's value, already fitted to the field, in the place of the field's characters.
    virtual void AppendFieldValue(std::string_view text, ReportEmphasis emphasis) = 0;
};
