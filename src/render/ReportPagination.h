#pragma once

#include <vector>

class QTextDocument;

/// One line of a laid-out report: its top and bottom in the document's coordinates.
struct ReportLine
{
    double top = 0;
    double bottom = 0;
};

/// One page of a report: the lines [firstLine, firstLine + lineCount) of the sorted line list, the top of
/// the first of them (the page's origin) and the top of the page after (or the bottom of the last line on
/// the last page). Every line of the page lies wholly between `top` and `end`.
struct ReportPage
{
    int firstLine = 0;
    int lineCount = 0;
    double top = 0;
    double end = 0;
};

/// Breaks a report into pages by whole lines, so that no line is cut at the foot of a page and drawn
/// again at the head of the next one.
class ReportPagination
{
public:
    /// The lines of every block of `document`, which must be laid out, sorted by their tops.
    static std::vector<ReportLine> LinesOf(const QTextDocument& document);

    /// Fills pages of `pageHeight` in order: a page starts at the top of the first line not yet placed
    /// and takes the lines that end within it. Lines side by side (the same top) go together. A line
    /// taller than a page gets a page of its own. An empty report has one empty page.
    static std::vector<ReportPage> Paginate(const std::vector<ReportLine>& lines, double pageHeight);
};
