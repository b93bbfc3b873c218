#pragma once

#include "report/ReportPathResolver.h"
#include "report/ReportResult.h"
#include "report/ReportValueFormatter.h"

#include <string>
#include <string_view>
#include <vector>

class ConfigGroup;
class ConfigItem;
class ProgramDefinition;
class ReportSink;
class ReportVariables;

/// The kinds of parameter line, decided in this order by a plain substring test on the whole line.
enum class ParameterLineKind
{
    Ignored,   ///< empty, or a comment starting with ";" in the first column
    Condition, ///< holds "IF " or "END IF"
    Loop,      ///< holds "FOR $INDEX" or "END FOR"
    Field,     ///< anything else
};
ParameterLineKind ClassifyParameterLine(std::string_view line);

/// The two bounds of a loop header, offsets applied; both inclusive.
struct LoopBounds
{
    int start = 0;
    int end = 0;
};

/// Merges a report template with its parameter list. The template is the printed page with fields (runs
/// of "$"); each field line of the parameter list fills the next field with a value of the job tree,
/// condition lines ("IF path = value" ... "END IF") switch the output on and off, and loop lines
/// ("FOR $INDEX = a TO b" ... "END FOR") repeat a stretch of the template. There is one output switch
/// and one loop counter: neither conditions nor loops nest. The engine reads the tree and never changes
/// it; it sets the "$INDEX" variable.
class ReportEngine
{
public:
    /// The tree, the definition and the variables must outlive the engine.
    ReportEngine(const ConfigGroup& root, const ProgramDefinition& definition, ReportVariables& variables);

    /// One whole run: writes the merged text to `sink`. A template error stops the run at once and is
    /// reported with its parameter line; what was written stays written.
    ReportResult BuildReport(std::string_view templateText, std::string_view parameterText, ReportSink& sink);
    /// The same with the compiled-in template and parameter list of those numbers; when one is missing
    /// nothing is written.
    ReportResult BuildReport(int templateNumber, int parameterNumber, ReportSink& sink);

    /// The node a path names, relative paths starting from the current node. Throws ReportTemplateError.
    const ConfigItem* ResolvePath(std::string_view path) const;
    /// Acts on a condition line: "END IF" turns the output on; "IF [NOT ]path = value" sets it to the
    /// comparison (the path becomes the current node); anything else turns it off. Throws
    /// ReportTemplateError.
    void EvaluateCondition(std::string_view line);
    /// Reads the bounds of "FOR $INDEX = start TO end"; each bound is a number, "$SIZEOF(path)" (the
    /// number of children of a group) or the path of an integer (which becomes the current node), with
    /// an optional offset ("+1", "+-1"). Throws ReportTemplateError.
    LoopBounds ParseLoopHeader(std::string_view line);

    bool OutputOn() const { return m_output; }
    const ConfigItem* CurrentNode() const { return m_current; }
    void SetCurrentNode(const ConfigItem* node) { m_current = node; }
    const ReportValueFormatter& Formatter() const { return m_formatter; }

private:
    // The state of one run.
    struct Run
    {
        std::vector<std::string> templateLines;
        std::vector<std::string> parameterLines;
        size_t templateIndex = 0;
        std::string remaining; // what is left of template line templateIndex
        size_t parameterIndex = 0;
        // Loop registers.
        bool inLoop = false;
        LoopBounds bounds;
        size_t firstBodyLine = 0;
        size_t loopTemplateStart = 0;
        size_t loopTemplateEnd = 0;
    };

    int Bound(std::string_view text);
    void StartLoop(std::string_view line, Run& run);
    void EndLoop(Run& run);
    void FillField(std::string_view line, Run& run, ReportSink& sink);
    void MoveToTemplateLine(Run& run, size_t index);
    bool TemplateExhausted(const Run& run) const;
    void Write(ReportSink& sink, std::string_view text);

    const ReportPathResolver m_resolver;
    const ReportValueFormatter m_formatter;
    ReportVariables& m_variables;
    bool m_output = true;
    const ConfigItem* m_current = nullptr;
};
