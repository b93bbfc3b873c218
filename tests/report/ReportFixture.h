#pragma once

// What the report tests share: the editions' definitions, job trees with values set by path, a sink that
// records every piece with its emphasis, and a fixed report date.

#include "PackedDefinition.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/ConfigPath.h"
#include "model/ConfigText.h"
#include "model/JobConfig.h"
#include "model/ProgramDefinition.h"
#include "report/ReportDate.h"
#include "report/ReportSink.h"
#include "support/Edition.h"

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace report_test {

const std::string kRoot = "Configuración de obra";
const std::string kG = kRoot + "\\Configuración general";
const std::string kQ = kRoot + "\\Configuración particular del coordinador";
// Car controller `car` (1 to 6) by its element name.
inline std::string K(int car)
{
    return kRoot + "\\Configuración particular de un controlador de cabina\\" + std::to_string(car - 1);
}

/// The packed definition of the edition (see PackedDefinition.h).
inline const ProgramDefinition& EditionDefinition(Edition edition)
{
    return PackedDefinition(edition);
}

inline ConfigItem& Item(ConfigGroup& root, const std::string& path)
{
    ConfigItem* item = FindByPath(root, path);
    if (item == nullptr) {
        throw std::runtime_error("no item " + path);
    }
    return *item;
}

/// Changes a value as an editor does: the item is marked changed when the value differs.
inline void SetInt(ConfigGroup& root, const std::string& path, int value)
{
    dynamic_cast<ConfigInt&>(Item(root, path)).ChangeValue(value);
}
inline void SetBool(ConfigGroup& root, const std::string& path, bool value)
{
    dynamic_cast<ConfigBool&>(Item(root, path)).ChangeValue(value);
}
inline void SetText(ConfigGroup& root, const std::string& path, const std::string& value)
{
    dynamic_cast<ConfigText&>(Item(root, path)).ChangeValue(value);
}

/// One piece written to a sink.
struct Piece
{
    std::string text;
    bool field = false;
    ReportEmphasis emphasis = ReportEmphasis::Plain;
};

/// Records every piece, and the whole text.
class RecordingSink : public ReportSink
{
public:
    void AppendText(std::string_view text) override
    {
        m_pieces.push_back({std::string(text), false, ReportEmphasis::Plain});
        m_text += text;
    }
    void AppendFieldValue(std::string_view text, ReportEmphasis emphasis) override
    {
        m_pieces.push_back({std::string(text), true, emphasis});
        m_text += text;
    }

    const std::string& Text() const { return m_text; }
    const std::vector<Piece>& Pieces() const { return m_pieces; }
    /// The field values in order.
    std::vector<std::string> Values() const
    {
        std::vector<std::string> values;
        for (const Piece& piece : m_pieces) {
            if (piece.field) {
                values.push_back(piece.text);
            }
        }
        return values;
    }
    /// The lines of the text (without their line feeds).
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        size_t start = 0;
        while (start < m_text.size()) {
            size_t end = m_text.find('\n', start);
            if (end == std::string::npos) {
                end = m_text.size();
            }
            lines.push_back(m_text.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    }

private:
    std::string m_text;
    std::vector<Piece> m_pieces;
};

/// Wednesday 6 March 2024, 14:05, the date of every golden report.
inline std::tm FixedTime()
{
    std::tm time{};
    time.tm_year = 2024 - 1900;
    time.tm_mon = 2;
    time.tm_mday = 6;
    time.tm_wday = 3;
    time.tm_hour = 14;
    time.tm_min = 5;
    return time;
}

} // namespace report_test
