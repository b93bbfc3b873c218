#pragma once

#include "model/DiffListing.h"

#include <QAbstractTableModel>
#include <QString>

/// The rows of a difference listing as a table: the item's full name, then the left and the right value
/// ("--" on the side that lacks the item). The column heads name the two sides.
class DiffTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        kPath,
        kLeft,
        kRight,
        kColumnCount,
    };

    DiffTableModel(DiffListing listing, QString leftTitle, QString rightTitle, QObject* parent = nullptr);

    const DiffListing& Listing() const { return m_listing; }
    /// The heads of the three columns.
    QString ColumnTitle(int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    DiffListing m_listing;
    QString m_leftTitle;
    QString m_rightTitle;
};
