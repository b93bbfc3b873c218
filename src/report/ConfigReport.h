#pragma once

#include "report/ReportEngine.h"
#include "report/ReportResources.h"
#include "report/ReportVariables.h"
#include "support/Edition.h"

#include <string>

class ConfigGroup;
class ProgramDefinition;
class ReportSink;

/// The configuration report of one controller of a job: the coordinator (equipment 0) or a car
/// controller (1 to 6). It chooses the template and parameter list from the controller and the edition,
/// owns the report variables ("$FECHA" is the time the report was opened, given by the caller; "$CABINA"
/// the car number, 0 for the coordinator) and rebuilds the whole text on every Build.
class ConfigReport
{
public:
    /// Throws std::invalid_argument when no report serves that equipment in that edition.
    ConfigReport(const ConfigGroup& root, const ProgramDefinition& definition, Edition edition, int equipment,
                 const std::string& dateText);
    ConfigReport(const ConfigReport&) = delete;
    ConfigReport& operator=(const ConfigReport&) = delete;

    /// Writes the whole report to `sink`; a failed run leaves what it wrote.
    ReportResult Build(ReportSink& sink);

    int Equipment() const { return m_equipment; }
    const ReportPair& Pair() const { return m_pair; }
    ReportVariables& Variables() { return m_variables; }

private:
    int m_equipment;
    ReportPair m_pair;
    ReportVariables m_variables;
    ReportEngine m_engine;
};
