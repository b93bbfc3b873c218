#pragma once

#include "model/ConfigInt.h"
#include "model/ConfigText.h"

#include <string>

/// The three nodes a report owns and its paths name like configuration nodes: "$FECHA" (the date and
/// time the report was opened), "$CABINA" (the car number of the report, 1 to 6; 0 for the
/// coordinator) and "$INDEX" (the loop counter, which keeps its last value after a loop and between
/// runs). They are set as a copy from a temporary node and never show as changed.
class ReportVariables
{
public:
    static constexpr const char* kDateName = "$FECHA";
    static constexpr const char* kCarName = "$CABINA";
    static constexpr const char* kIndexName = "$INDEX";

    ReportVariables();
    ReportVariables(const ReportVariables&) = delete;
    ReportVariables& operator=(const ReportVariables&) = delete;

    void SetDate(const std::string& text);
    void SetCar(int car);
    void SetIndex(int index);

    const ConfigText& Date() const { return m_date; }
    const ConfigInt& Car() const { return m_car; }
    const ConfigInt& Index() const { return m_index; }

    /// The variable called `name` ("$FECHA", "$CABINA", "$INDEX"), or null.
    const ConfigItem* Find(std::string_view name) const;

private:
    ConfigText m_date;
    ConfigInt m_car;
    ConfigInt m_index;
};
