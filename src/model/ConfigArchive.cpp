/*
 * Keeps the current section as a backslash-joined path that EnterSection extends and LeaveSection
 * shortens, so calls to the two must pair up.
 */
#include "model/ConfigArchive.h"

ConfigArchive::ConfigArchive(Mode mode) : m_mode(mode) {}

ConfigArchive::~ConfigArchive() = default;

void ConfigArchive::EnterSection(std::string_view name)
{
    if (!m_section.empty()) {
        m_section += '\\';
    }
    m_section += name;
}

void ConfigArchive::LeaveSection()
{
    size_t pos = m_section.rfind('\\');
    if (pos == std::string::npos) {
        m_section.clear();
    } else {
        m_section.erase(pos);
    }
}
