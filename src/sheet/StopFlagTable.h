#pragma once

#include <vector>

class ConfigBool;
class JobConfig;

/// The per-stop flags a stop table edits, one row per stop of the job and one column per flag: the
/// coordinator's cancelled hall calls (up, down), or a car's enabled doors (primary, secondary) and its
/// cancelled calls in group service and alone (up, down, car each). Setting a flag marks it changed.
class StopFlagTable
{
public:
    /// "Llamadas eliminadas" of the coordinator: columns "Ascendente", "Descendente".
    static StopFlagTable Coordinator(const JobConfig& job);
    /// Car `car` (1 to 6): "Accesos habilitados" (2 columns), then both "Llamadas eliminadas" lists
    /// (3 columns each), 8 columns in all.
    static StopFlagTable Car(const JobConfig& job, int car);

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    int ColumnCount() const { return m_columnCount; }

    bool Flag(int row, int column) const;
    void SetFlag(int row, int column, bool value);
    /// Inverts the flag of `column` in each of `rows` (each row's own value).
    void InvertColumn(const std::vector<int>& rows, int column);

private:
    explicit StopFlagTable(int columnCount) : m_columnCount(columnCount) {}

    int m_columnCount;
    std::vector<std::vector<ConfigBool*>> m_rows;
};
