#pragma once

#include "model/ErrorReport.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The context in which a configuration tree is stored or read: the direction, the current section (the
/// full name of the group being processed) and the report of the errors met. The typed writes and reads
/// are left to a subclass over the actual store; each takes the item's name as key in the current section,
/// reports its own errors (a line at the report's current depth and 1 added to the count) and returns
/// success. A failed read leaves `value` unspecified; the item then takes its default.
class ConfigArchive
{
public:
    enum class Mode
    {
        Writing,
        Reading,
    };

    explicit ConfigArchive(Mode mode);
    virtual ~ConfigArchive();
    ConfigArchive(const ConfigArchive&) = delete;
    ConfigArchive& operator=(const ConfigArchive&) = delete;

    Mode GetMode() const { return m_mode; }
    bool IsWriting() const { return m_mode == Mode::Writing; }
    bool IsReading() const { return m_mode == Mode::Reading; }

    /// The report; its count is the number of errors met.
    ErrorReport& Report() { return m_report; }
    const ErrorReport& Report() const { return m_report; }

    const std::string& Section() const { return m_section; }
    /// Sets the starting section.
    void SetSection(std::string section) { m_section = std::move(section); }
    /// The current section becomes current + "\" + name, or just name when the current one is empty.
    void EnterSection(std::string_view name);
    /// Drops the last backslash-separated component, or empties the section when there is only one.
    void LeaveSection();

    virtual bool WriteBool(std::string_view key, bool value) = 0;
    /// Absent key: fails without a report. Accepts exactly "SI" and "NO".
    virtual bool ReadBool(std::string_view key, bool& value) = 0;
    virtual bool WriteInt(std::string_view key, int32_t value) = 0;
    /// Absent key: fails without a report. Malformed or outside minimum..maximum: reports and fails.
    virtual bool ReadInt(std::string_view key, int32_t& value, int32_t minimum, int32_t maximum) = 0;
    virtual bool WriteText(std::string_view key, const std::string& value) = 0;
    /// Absent key: fails without a report. Longer than maxLength (-1: unlimited): reports and fails.
    virtual bool ReadText(std::string_view key, std::string& value, int32_t maxLength) = 0;

private:
    Mode m_mode;
    std::string m_section;
    ErrorReport m_report;
};
