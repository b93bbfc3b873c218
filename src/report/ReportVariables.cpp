/*
 * Keeps the date, car and loop counter as ordinary configuration nodes, so that report paths can
 * reach them by name. Each setter copies the value from a temporary node and then clears the
 * changed mark.
 */
#include "report/ReportVariables.h"

#include "model/JobLimits.h"

#include <cstdint>
#include <limits>

ReportVariables::ReportVariables()
    : m_date(kDateName, {}, ConfigText::kUnlimited), m_car(kCarName, 1, 1, kMaxCars),
      m_index(kIndexName, 0, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())
{
}

void ReportVariables::SetDate(const std::string& text)
{
    const ConfigText value(kDateName, text, ConfigText::kUnlimited);
    m_date.CopyValue(value);
    // Must follow the copy, or a mark left by it would make the field print in red.
    m_date.SetChanged(false);
}

void ReportVariables::SetCar(int car)
{
    // The temporary's range is the car number alone, so the coordinator's 0 fits it although m_car
    // is built with a minimum of 1.
    const ConfigInt value(kCarName, car, car, car);
    m_car.CopyValue(value);
    m_car.SetChanged(false);
}

void ReportVariables::SetIndex(int index)
{
    const ConfigInt value(kIndexName, index, index, index);
    m_index.CopyValue(value);
    m_index.SetChanged(false);
}

const ConfigItem* ReportVariables::Find(std::string_view name) const
{
    if (name == kDateName) {
        return &m_date;
    }
    if (name == kCarName) {
        return &m_car;
    }
    if (name == kIndexName) {
        return &m_index;
    }
    return nullptr;
}
