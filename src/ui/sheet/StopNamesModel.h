#pragma once

#include <QAbstractTableModel>

class JobConfig;

/// The stop names of the job: one row per stop labelled "%d", the name edited in place and stored in the
/// stop's "Nombre de parada" when it fits the parameter's length.
class StopNamesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit StopNamesModel(JobConfig& job, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    /// The longest name the stop of `row` takes, or -1 when unlimited.
    int MaxLength(int row) const;

private:
    JobConfig& m_job;
};
