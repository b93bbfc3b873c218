/*
 * Walks the parameter list line by line and lets it drive a second cursor over the template. Field
 * lines use up the "$" runs from left to right and top to bottom, writing the plain text passed on
 * the way; condition lines switch the output, and the end of a loop pass moves both cursors back.
 * Cursors and loop registers live in a Run local to the build, while the output switch and the
 * current node are members that one line leaves behind for the next. A fault in a line is thrown
 * as ReportTemplateError and becomes the result in BuildReport.
 */
#include "report/ReportEngine.h"

#include "model/ConfigBool.h"
#include "model/ConfigGroup.h"
#include "model/ConfigInt.h"
#include "report/ReportFieldLine.h"
#include "report/ReportResources.h"
#include "report/ReportSink.h"
#include "report/ReportTemplateError.h"
#include "report/ReportText.h"
#include "report/ReportVariables.h"
#include "support/TextFormat.h"
#include "support/TextRules.h"

#include <cstdlib>
#include <string>

namespace {

constexpr std::string_view kIf = "IF ";
constexpr std::string_view kEndIf = "END IF";
constexpr std::string_view kNot = "NOT ";
constexpr std::string_view kFor = "FOR $INDEX";
constexpr std::string_view kEndFor = "END FOR";
/// The most passes one loop of a template may make.
constexpr int64_t kMostLoopPasses = 10000;
constexpr std::string_view kTo = "TO";
constexpr std::string_view kSizeOf = "$SIZEOF(";

// The message of a run stopped by a fault of the parameter list: the system names the list
// "Archivo de Parámetros" and the line being processed.
constexpr const char* kBadFormatText = "Archivo de Parámetros tiene un formato no válido.";
constexpr const char* kLineText = "Línea %d\n";

bool HasField(std::string_view text)
{
    return text.find('$') != std::string_view::npos;
}

} // namespace

ParameterLineKind ClassifyParameterLine(std::string_view line)
{
    if (line.empty() || line.front() == ';') {
        return ParameterLineKind::Ignored;
    }
    // "END IF" at the end of a line lacks the blank of "IF ", so it needs a test of its own.
    // Conditions come before loops: a line holding both "IF " and "FOR $INDEX" is a condition.
    if (line.find(kIf) != std::string_view::npos || line.find(kEndIf) != std::string_view::npos) {
        return ParameterLineKind::Condition;
    }
    if (line.find(kFor) != std::string_view::npos || line.find(kEndFor) != std::string_view::npos) {
        return ParameterLineKind::Loop;
    }
    return ParameterLineKind::Field;
}

ReportEngine::ReportEngine(const ConfigGroup& root, const ProgramDefinition& definition,
                           ReportVariables& variables)
    : m_resolver(root, variables), m_formatter(root, definition), m_variables(variables)
{
}

ReportResult ReportEngine::BuildReport(int templateNumber, int parameterNumber, ReportSink& sink)
{
    const std::optional<std::string_view> templateText = ReportTemplateText(templateNumber);
    const std::optional<std::string_view> parameterText = ReportParameterText(parameterNumber);
    if (!templateText || !parameterText) {
        ReportResult result;
        result.ok = false;
        // When both texts are missing, the message names the template.
        result.message = templateText ? ReportResourceMessage(kParameterResourceType, parameterNumber)
                                      : ReportResourceMessage(kTemplateResourceType, templateNumber);
        result.detail = result.message;
        return result;
    }
    return BuildReport(*templateText, *parameterText, sink);
}

ReportResult ReportEngine::BuildReport(std::string_view templateText, std::string_view parameterText,
                                       ReportSink& sink)
{
    Run run;
    run.templateLines = SplitReportLines(templateText);
    run.parameterLines = SplitReportLines(parameterText);
    m_output = true;
    // A node left by an earlier run or by SetCurrentNode is dropped here, so a relative path fails
    // until some line of this list has set a current node.
    m_current = nullptr;
    MoveToTemplateLine(run, 0);

    ReportResult result;
    try {
        while (run.parameterIndex < run.parameterLines.size()) {
            const std::string& line = run.parameterLines[run.parameterIndex];
            switch (ClassifyParameterLine(line)) {
            case ParameterLineKind::Ignored:
                ++run.parameterIndex;
                break;
            case ParameterLineKind::Condition:
                EvaluateCondition(line);
                ++run.parameterIndex;
                break;
            case ParameterLineKind::Loop:
                // Only "END FOR" standing alone, blanks aside, closes a pass. Other loop lines go
                // to StartLoop, whose header parser throws unless they begin with "FOR $INDEX".
                if (TrimBlanks(line) == kEndFor) {
                    EndLoop(run); // moves the parameter index itself
                } else {
                    // StartLoop takes parameterIndex + 1 as the first body line, so the index may
                    // move only after the call.
                    StartLoop(line, run);
                    ++run.parameterIndex;
                }
                break;
            case ParameterLineKind::Field:
                FillField(line, run, sink);
                ++run.parameterIndex;
                break;
            }
        }
    } catch (const ReportTemplateError& error) {
        result.ok = false;
        result.line = static_cast<int>(run.parameterIndex) + 1;
        result.message = std::string(kBadFormatText) + "\n" + StrPrintf(kLineText, result.line);
        result.detail = error.what();
        return result;
    }

    // Template text left after the last field line: the lines up to the next field, written as a
    // further field line would write them.
    while (!TemplateExhausted(run) && !HasField(run.remaining)) {
        // This text obeys the output switch too: a list that ends with the output off drops it.
        Write(sink, run.remaining + "\n");
        MoveToTemplateLine(run, run.templateIndex + 1);
    }
    return result;
}

const ConfigItem* ReportEngine::ResolvePath(std::string_view path) const
{
    return m_resolver.ResolvePath(path, m_current);
}

void ReportEngine::EvaluateCondition(std::string_view line)
{
    line = TrimBlanks(line);
    if (line == kEndIf) {
        m_output = true;
        return;
    }
    if (!line.starts_with(kIf)) {
        m_output = false;
        return;
    }
    std::string_view rest = TrimBlanks(line.substr(kIf.size()));
    bool negated = false;
    if (rest.starts_with(kNot)) {
        negated = true;
        rest = TrimBlanks(rest.substr(kNot.size()));
    }
    const size_t equals = rest.find('=');
    if (equals == std::string_view::npos) {
        m_output = false;
        return;
    }
    const std::string_view path = TrimBlanks(rest.substr(0, equals));
    const std::string_view value = TrimBlanks(rest.substr(equals + 1));
    const ConfigItem* node = ResolvePath(path);
    // The tested node becomes current before its kind is checked and whether or not the condition
    // holds, so later lines can use paths relative to it.
    m_current = node;

    bool holds = false;
    switch (node->Kind()) {
    case ConfigKind::Bool:
        if (value != "TRUE" && value != "FALSE") {
            throw ReportTemplateError("condition value \"" + std::string(value) +
                                      "\" is neither TRUE nor FALSE");
        }
        // Both sides are truth values: "= FALSE" on a node that is false compares false with false
        // and holds.
        holds = (value == "TRUE") == static_cast<const ConfigBool*>(node)->Value();
        break;
    case ConfigKind::Int:
        holds = ParseDecimal(value) == static_cast<const ConfigInt*>(node)->Value();
        break;
    default:
        throw ReportTemplateError("condition on \"" + node->Name() +
                                  "\", which is neither boolean nor integer");
    }
    m_output = negated ? !holds : holds;
}

LoopBounds ReportEngine::ParseLoopHeader(std::string_view line)
{
    line = TrimBlanks(line);
    if (!line.starts_with(kFor)) {
        throw ReportTemplateError("malformed loop line \"" + std::string(line) + "\"");
    }
    const std::string_view rest = line.substr(kFor.size());
    const size_t equals = rest.find('=');
    // A missing "=" is passed on as npos, so the one test below covers both faults. For "FOR
    // $INDEX = 0 TO $SIZEOF(A)+-1", rest is " = 0 TO $SIZEOF(A)+-1", equals is 1 and to is 5; the
    // bounds are read from "0" and "$SIZEOF(A)+-1", and with four children in A the loop runs from
    // 0 to 3.
    const size_t to = equals == std::string_view::npos ? equals : rest.find(kTo, equals + 1);
    if (to == std::string_view::npos) {
        throw ReportTemplateError("loop header \"" + std::string(line) + "\" lacks \"=\" or \"TO\"");
    }
    LoopBounds bounds;
    bounds.start = Bound(TrimBlanks(rest.substr(equals + 1, to - equals - 1)));
    // The start has to be read first: if it names an integer, that node is now current and a
    // relative path in the end bound begins there.
    bounds.end = Bound(TrimBlanks(rest.substr(to + kTo.size())));
    return bounds;
}

int ReportEngine::Bound(std::string_view text)
{
    // The offset is split off before the three forms of a bound are told apart, so it works the
    // same way for a number, a group size and an integer node.
    const PathWithOffset bound = SplitOffset(text);
    if (StartsWithDigit(bound.path)) {
        return ClampedSum(ParseDecimal(bound.path), bound.offset);
    }
    if (bound.path.starts_with(kSizeOf)) {
        // Taking the last ")" lets the path inside hold a "$ELEMENTO(...)" with parentheses of its
        // own.
        const size_t close = bound.path.rfind(')');
        if (close == std::string_view::npos || close < kSizeOf.size()) {
            throw ReportTemplateError("malformed \"" + std::string(bound.path) + "\"");
        }
        const std::string_view path = TrimBlanks(bound.path.substr(kSizeOf.size(), close - kSizeOf.size()));
        auto* group = dynamic_cast<const ConfigGroup*>(ResolvePath(path));
        if (group == nullptr) {
            throw ReportTemplateError("\"" + std::string(path) + "\" is not a group");
        }
        // Sizing a group leaves m_current alone, unlike the integer case below.
        return ClampedSum(group->ChildCount(), bound.offset);
    }
    const ConfigItem* node = ResolvePath(bound.path);
    if (node->Kind() != ConfigKind::Int) {
        throw ReportTemplateError("loop bound \"" + node->Name() + "\" is not an integer");
    }
    m_current = node;
    return ClampedSum(static_cast<const ConfigInt*>(node)->Value(), bound.offset);
}

void ReportEngine::StartLoop(std::string_view line, Run& run)
{
    run.bounds = ParseLoopHeader(line);
    // A report loops over cars, stops and relays: a count far beyond them is a broken template, not a
    // report to write for ever.
    const int64_t passes = std::abs(static_cast<int64_t>(run.bounds.end) - run.bounds.start) + 1;
    // Both bounds are passes: 0 TO 9999 makes 9999 + 1 = 10000 and is accepted, 0 TO 10000 is one
    // too many. The difference is taken in 64 bits because two int bounds far apart would overflow
    // an int.
    if (passes > kMostLoopPasses) {
        throw ReportTemplateError("a loop of " + std::to_string(passes) + " passes, more than the " +
                                  std::to_string(kMostLoopPasses) + " a report allows");
    }
    // The end is not compared here but in EndLoop, after a pass, so the body is run at least once.
    m_variables.SetIndex(run.bounds.start);
    run.inLoop = true;
    run.firstBodyLine = run.parameterIndex + 1;
    // The body's template starts at the first line, from here on, that holds a field.
    size_t start = run.templateIndex;
    // Plain lines ahead of the first field stay outside the repeated stretch: the first pass
    // writes them on its way to the field, and later passes start below them.
    if (start < run.templateLines.size() && !HasField(run.remaining)) {
        ++start;
        while (start < run.templateLines.size() && !HasField(run.templateLines[start])) {
            ++start;
        }
    }
    run.loopTemplateStart = start;
}

void ReportEngine::EndLoop(Run& run)
{
    run.loopTemplateEnd = run.templateIndex;
    const int index = m_variables.Index().Value();
    // The index moves one step at a time towards the end, so equality stops the loop in either
    // direction. An "END FOR" without an open loop is stepped over.
    if (!run.inLoop || index == run.bounds.end) {
        run.inLoop = false;
        ++run.parameterIndex;
        return;
    }
    // The direction follows from the bounds: 3 TO 1 makes passes with 3, 2 and 1.
    m_variables.SetIndex(run.bounds.end >= run.bounds.start ? index + 1 : index - 1);
    MoveToTemplateLine(run, run.loopTemplateStart);
    run.parameterIndex = run.firstBodyLine;
}

// Writes template text up to the next field, then the field's value, and leaves the cursor behind
// it. With the output off it does the same work without writing, so the field lines of a
// switched-off block still use up their own fields and the lines after "END IF" meet the right
// ones.
void ReportEngine::FillField(std::string_view line, Run& run, ReportSink& sink)
{
    // Field lines beyond the end of the template are passed over unparsed: they neither raise
    // errors nor change the current node.
    if (TemplateExhausted(run)) {
        return;
    }
    while (!HasField(run.remaining)) {
        Write(sink, run.remaining + "\n");
        MoveToTemplateLine(run, run.templateIndex + 1);
        if (TemplateExhausted(run)) {
            return;
        }
    }

    ReportField field;
    // The result needs no check, since the loop above ends only on text that holds a "$".
    FindField(run.remaining, field);
    // Parsed whatever the output switch says, because the line also sets the current node for
    // later relative paths.
    ParseFieldLine(line, m_resolver, m_current, field);
    if (m_output) {
        if (field.byteColumn > 0) {
            sink.AppendText(std::string_view(run.remaining).substr(0, static_cast<size_t>(field.byteColumn)));
        }
        sink.AppendFieldValue(m_formatter.FormatFieldValue(field), ReportValueFormatter::Emphasis(field));
    }

    // A "$" is one byte, so the width serves as a byte count. In "Car: $$ x" the field has
    // byteColumn 5 and width 2; seven bytes go and " x" remains.
    run.remaining.erase(0, static_cast<size_t>(field.byteColumn) + static_cast<size_t>(field.width));
    // If another field follows on the same line, the cursor stays and the next field line fills
    // it. Otherwise the tail and its line end are written now.
    if (!HasField(run.remaining)) {
        Write(sink, run.remaining + "\n");
        MoveToTemplateLine(run, run.templateIndex + 1);
    }
}

void ReportEngine::MoveToTemplateLine(Run& run, size_t index)
{
    run.templateIndex = index;
    // remaining is a copy, so what fields erase from it is still in templateLines when a loop
    // returns to the line. An index past the last line is allowed and leaves it empty.
    run.remaining = index < run.templateLines.size() ? run.templateLines[index] : std::string();
}

bool ReportEngine::TemplateExhausted(const Run& run) const
{
    return run.templateIndex >= run.templateLines.size();
}

void ReportEngine::Write(ReportSink& sink, std::string_view text)
{
    if (m_output) {
        sink.AppendText(text);
    }
}
