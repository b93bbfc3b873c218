#pragma once

#include "ui/sheet/lists/SheetTableModel.h"

class JobConfig;

/// The stop names of the job: one row per stop labelled "%d", the name edited in place and stored in the
/// stop's "Nombre de parada".
class StopNamesModel : public SheetTableModel
{
    Q_OBJECT

public:
    explicit StopNamesModel(JobConfig& job, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    EditedParameter ParameterAt(const QModelIndex& index) const override;
    QString CellText(int row, int column) const override;

private:
    JobConfig& m_job;
};
