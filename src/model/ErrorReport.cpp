/*
 * Collects report lines, indenting each by the depth in force when it is added: depth 2 gives four
 * spaces.
 */
#include "model/ErrorReport.h"

void ErrorReport::AddLine(const std::string& text)
{
    m_lines.push_back(std::string(static_cast<size_t>(m_depth) * 2, ' ') + text);
}

void ErrorReport::Outdent()
{
    if (m_depth > 0) {
        --m_depth;
    }
}

void ErrorReport::Clear()
{
    m_lines.clear();
    m_count = 0;
    m_depth = 0;
}
