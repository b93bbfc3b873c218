/*
 * Ties one controller's report to its template and parameter list, fixed at construction, and
 * hands each Build to the engine.
 */
#include "report/ConfigReport.h"

#include <stdexcept>

namespace {

// Called from the constructor's initialiser list, so an unserved equipment throws before the
// engine is constructed.
ReportPair PairOrThrow(int equipment, Edition edition)
{
    const std::optional<ReportPair> pair = ReportPairFor(equipment, edition);
    if (!pair) {
        throw std::invalid_argument("no configuration report for equipment " + std::to_string(equipment));
    }
    return *pair;
}

} // namespace

ConfigReport::ConfigReport(const ConfigGroup& root, const ProgramDefinition& definition, Edition edition,
                           int equipment, const std::string& dateText)
    : m_equipment(equipment), m_pair(PairOrThrow(equipment, edition)), m_engine(root, definition, m_variables)
{
    m_variables.SetDate(dateText);
    m_variables.SetCar(equipment);
}

ReportResult ConfigReport::Build(ReportSink& sink)
{
    return m_engine.BuildReport(m_pair.templateNumber, m_pair.parameterNumber, sink);
}
