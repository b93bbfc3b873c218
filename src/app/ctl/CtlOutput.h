#pragma once

// Where the outputs of vtx73ctl are written: files and standard output, each write checked to the end, so
// that a full disk or a closed output is reported with its reason and never taken for a success.

#include <string>
#include <string_view>

/// Writes `bytes` to the file at `path`, created or emptied first. 0 when every byte was written and the
/// file closed, else the errno of the failure. A regular file whose writing failed is removed, so that a
/// cut-short output is not taken for a whole one.
int WriteOutputFile(const std::string& path, std::string_view bytes);

/// Writes `bytes` on standard output and flushes it: 0, or the errno of the failure.
int WriteStandardOutput(std::string_view bytes);

/// Writes to the file at `path`, or to standard output when `path` is empty, as the two above do.
int WriteOutput(const std::string& path, std::string_view bytes);
