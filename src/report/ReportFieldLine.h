#pragma once

#include "report/ReportField.h"

#include <string>
#include <string_view>

class ConfigItem;
class ReportPathResolver;

/// Locates the first field (a maximal run of "$") of the remaining template text, records its column
/// and width in `field` and replaces its "$" characters by blanks. False when the text holds no field.
bool FindField(std::string& text, ReportField& field);

/// Parses a field line, "path[+offset] | type | alignment | form | text id | text id", into `field`
/// (its column and width stay as FindField set them). The path is resolved and becomes the current node;
/// the type letter ("S", "I", "B") must match the node's kind; an empty alignment ends the line; the form
/// must read as a number; the text ids the form needs must be present. Throws ReportTemplateError.
void ParseFieldLine(std::string_view line, const ReportPathResolver& resolver, const ConfigItem*& currentNode,
                    ReportField& field);

/// A path followed by an optional offset: the text after the first "+" is a signed decimal number
/// ("+1" is 1, "+-1" is -1), the path the trimmed text before it.
struct PathWithOffset
{
    std::string_view path;
    int offset = 0;
};
PathWithOffset SplitOffset(std::string_view text);
