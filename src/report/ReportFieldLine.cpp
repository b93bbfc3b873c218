/*
 * Describes one template field from two sources: its place comes from the run of "$" in the
 * template text, its content from a line of the parameter list. FindField and ParseFieldLine fill
 * separate parts of the same ReportField, so neither undoes the other's work. The parser goes from
 * left to right because each step depends on earlier ones: the node decides which type letter is
 * right, and node and form together decide which text ids must follow.
 */
#include "report/ReportFieldLine.h"

#include "model/ConfigItem.h"
#include "report/ReportPathResolver.h"
#include "report/ReportTemplateError.h"
#include "report/ReportText.h"
#include "report/ReportValueFormatter.h"
#include "support/TextRules.h"

#include <vector>

namespace {

constexpr size_t kMaxFields = 6;

// The fields of a field line, each trimmed; at most kMaxFields.
std::vector<std::string_view> SplitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    size_t start = 0;
    // At least one entry is returned, even for an empty line, so fields[0] can be read unchecked.
    // Whatever follows a sixth bar is ignored.
    while (fields.size() < kMaxFields) {
        const size_t bar = line.find('|', start);
        fields.push_back(TrimBlanks(line.substr(start, bar == std::string_view::npos ? bar : bar - start)));
        if (bar == std::string_view::npos) {
            break;
        }
        start = bar + 1;
    }
    return fields;
}

ConfigKind KindOfLetter(std::string_view letter)
{
    if (letter == "S") {
        return ConfigKind::Text;
    }
    if (letter == "I") {
        return ConfigKind::Int;
    }
    if (letter == "B") {
        return ConfigKind::Bool;
    }
    // An unknown or empty letter ends here and can therefore match only a node whose kind is Item.
    return ConfigKind::Item;
}

FieldAlignment AlignmentOfLetter(std::string_view letter)
{
    if (letter == "L") {
        return FieldAlignment::Left;
    }
    if (letter == "C") {
        return FieldAlignment::Centre;
    }
    if (letter == "R") {
        return FieldAlignment::Right;
    }
    // Reached for a letter other than L, C and R. An empty alignment does not come this far, as
    // ParseFieldLine returns with Left before asking.
    return FieldAlignment::NotFitted;
}

// Whether the form of a node of this kind reads the first text id, and the second.
bool NeedsFirstText(ConfigKind kind, int form)
{
    if (kind == ConfigKind::Int) {
        return form == ReportForm::kNumberedText || form == ReportForm::kDefinitionList;
    }
    return kind == ConfigKind::Bool && form != ReportForm::kPlain;
}

bool NeedsSecondText(ConfigKind kind, int form)
{
    return kind == ConfigKind::Bool && form == ReportForm::kNumberedText;
}

int RequiredTextId(const std::vector<std::string_view>& fields, size_t index)
{
    if (index >= fields.size() || fields[index].empty()) {
        // The ids sit at indexes 4 and 5, which the message calls 1 and 2.
        throw ReportTemplateError("field line lacks its text id " + std::to_string(index - 3));
    }
    return ParseDecimal(fields[index]);
}

} // namespace

bool FindField(std::string& text, ReportField& field)
{
    const size_t start = text.find('$');
    if (start == std::string::npos) {
        return false;
    }
    size_t end = start;
    while (end < text.size() && text[end] == '$') {
        // Blanks replace the signs one for one, so the text keeps its length and byteColumn and
        // width stay valid for the caller's erase.
        text[end] = ' ';
        ++end;
    }
    field.byteColumn = static_cast<int>(start);
    // Bytes and characters differ after accented letters: in "Día $$" the run starts at byte 5 but
    // at character 4.
    field.column = static_cast<int>(CharacterCount(std::string_view(text).substr(0, start)));
    field.width = static_cast<int>(end - start);
    return true;
}

PathWithOffset SplitOffset(std::string_view text)
{
    PathWithOffset result;
    const size_t plus = text.find('+');
    // Without a "+", plus is npos and substr takes the whole text; the offset stays 0.
    result.path = TrimBlanks(text.substr(0, plus));
    if (plus != std::string_view::npos) {
        result.offset = ParseDecimal(TrimBlanks(text.substr(plus + 1)));
    }
    return result;
}

void ParseFieldLine(std::string_view line, const ReportPathResolver& resolver, const ConfigItem*& currentNode,
                    ReportField& field)
{
    const std::vector<std::string_view> fields = SplitFields(line);

    const PathWithOffset path = SplitOffset(fields[0]);
    field.offset = path.offset;
    field.node = resolver.ResolvePath(path.path, currentNode);
    // Set ahead of the checks below, so the next line's relative path starts from this node.
    currentNode = field.node;

    const ConfigKind kind = field.node->Kind();
    if (fields.size() < 2 || KindOfLetter(fields[1]) != kind) {
        throw ReportTemplateError("type letter does not match the node \"" + field.node->Name() + "\"");
    }

    // These values stand for a line that stops after its type. They are assigned here so that the
    // outcome does not depend on what the caller's field held.
    field.alignment = FieldAlignment::Left;
    field.form = ReportForm::kPlain;
    if (fields.size() < 3 || fields[2].empty()) {
        return;
    }
    field.alignment = AlignmentOfLetter(fields[2]);

    if (fields.size() >= 4 && !fields[3].empty()) {
        if (!ReadsAsNumber(fields[3])) {
            throw ReportTemplateError("form \"" + std::string(fields[3]) + "\" is not a number");
        }
        field.form = ParseDecimal(fields[3]);
    }
    // Asked only once the form is known; a line whose form reads no text may leave the ids out.
    if (NeedsFirstText(kind, field.form)) {
        field.firstTextId = RequiredTextId(fields, 4);
    }
    if (NeedsSecondText(kind, field.form)) {
        field.secondTextId = RequiredTextId(fields, 5);
    }
}
