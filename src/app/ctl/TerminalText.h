#pragma once

// Texts that come from files (a job's values, a definition's names, a file name) or from a controller are
// written by vtx73ctl where a terminal may show them. A control character among them would steer the
// terminal instead of being shown: an ESC sequence can clear the screen, move the cursor over what was
// written or retitle the window. These make such characters visible. A job file cannot hold them as
// values (a line break would end the line, and set refuses them all), so nothing a normal job holds is
// changed, and the outputs are the same whether they go to a terminal, a pipe or a file.

#include <string>
#include <string_view>

/// `text` with what could steer a terminal written as "\xNN" (two lowercase hex digits): the C0 control
/// characters (below 0x20, tab and line feed among them), DEL (0x7F), the C1 controls U+0080 to U+009F
/// (by their code, which is also the Windows-1252 byte a job file holds them as) and every byte that is
/// not part of well-formed UTF-8 (by its value). Everything else is kept as it is.
std::string EscapeControls(std::string_view text);

/// The same for a text of several lines: line feeds and tabs are kept.
std::string EscapeControlsInLines(std::string_view text);

/// A JSON text with the C1 controls U+0080 to U+009F written as JSON escapes ("\u009b"), which stand
/// for the same characters; everything else is kept. Only strings of a JSON text hold such characters.
std::string EscapeC1ForJson(std::string_view json);
