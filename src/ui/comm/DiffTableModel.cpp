/*
 * Serves a difference listing, taken over at construction and not changed afterwards, to Qt views
 * as a flat, read-only table. The header and outside callers get the column titles through the
 * same method, so both show the same text.
 */
#include "ui/comm/DiffTableModel.h"

#include "ui/UiText.h"

#include <utility>

namespace {

constexpr int kTextItem = 61483;

} // namespace

DiffTableModel::DiffTableModel(DiffListing listing, QString leftTitle, QString rightTitle, QObject* parent)
    : QAbstractTableModel(parent), m_listing(std::move(listing)), m_leftTitle(std::move(leftTitle)),
      m_rightTitle(std::move(rightTitle))
{
}

QString DiffTableModel::ColumnTitle(int column) const
{
    switch (column) {
    case kPath:
        return TableText(kTextItem);
    case kLeft:
        return m_leftTitle;
    case kRight:
        return m_rightTitle;
    default:
        return {};
    }
}

int DiffTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children here: 0 keeps views from treating them
    // as branches.
    return parent.isValid() ? 0 : static_cast<int>(m_listing.Rows().size());
}

int DiffTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant DiffTableModel::data(const QModelIndex& index, int role) const
{
    // With 3 rows, row 3 stops here instead of reading past the listing. The tooltip role shares
    // the cell's text, so a value cut short by a narrow column stays readable.
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
        return {};
    }
    const DiffListing::Row& row = m_listing.Rows()[static_cast<size_t>(index.row())];
    switch (index.column()) {
    case kPath:
        return ToQString(row.path);
    case kLeft:
        return ToQString(row.left);
    case kRight:
        return ToQString(row.right);
    default:
        return {};
    }
}

QVariant DiffTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return ColumnTitle(section);
}
