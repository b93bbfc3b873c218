#pragma once

#include "model/ConfigGroup.h"

class ProgramDefinition;

/// "Tiempos": one int per entry of the program definition's time table, in table order, with the
/// entry's name, default, limits and unit.
class TimesGroup : public ConfigGroup
{
public:
    explicit TimesGroup(const ProgramDefinition& definition);

    std::unique_ptr<ConfigItem> Clone() const override;

protected:
    TimesGroup(const TimesGroup& other) = default;
};
