#pragma once

#include <string>
#include <vector>

/// An ordered list of indented text lines with a count of the entries added, shared by validation, by
/// job-file reading and writing, and by the packet parser. The count is kept by the producers, which
/// decide what an entry is: adding a line does not count it.
class ErrorReport
{
public:
    /// Stores two spaces per depth level followed by `text`.
    void AddLine(const std::string& text);
    void AddToCount(int n) { m_count += n; }
    int Count() const { return m_count; }
    const std::vector<std::string>& Lines() const { return m_lines; }

    int Depth() const { return m_depth; }
    void Indent() { ++m_depth; }
    /// One level less, never below 0.
    void Outdent();

    /// No lines, count 0, depth 0.
    void Clear();

private:
    std::vector<std::string> m_lines;
    int m_count = 0;
    int m_depth = 0;
};
