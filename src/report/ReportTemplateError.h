#pragma once

#include <stdexcept>
#include <string>

/// A fault of a template or parameter list met by the report engine: a path that names nothing, a node
/// of the wrong kind, a malformed loop header or field line. It stops the run; the text says what was
/// wrong, for the log and the command-line tool (the user is shown the standard bad-format message).
class ReportTemplateError : public std::runtime_error
{
public:
    explicit ReportTemplateError(const std::string& what) : std::runtime_error(what) {}
};
