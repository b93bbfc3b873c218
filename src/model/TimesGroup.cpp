/*
 * Fills the group from the program definition, so the number of children varies with the program
 * and child i stands for time i of its table.
 */
#include "model/TimesGroup.h"

#include "model/ConfigInt.h"
#include "model/ProgramDefinition.h"

TimesGroup::TimesGroup(const ProgramDefinition& definition) : ConfigGroup("Tiempos")
{
    for (int i = 0; i < definition.TimeCount(); ++i) {
        Add<ConfigInt>(definition.TimeName(i), definition.TimeDefault(i), definition.TimeMinimum(i),
                       definition.TimeMaximum(i), definition.TimeUnit(i));
    }
}

std::unique_ptr<ConfigItem> TimesGroup::Clone() const
{
    return std::unique_ptr<ConfigItem>(new TimesGroup(*this));
}
