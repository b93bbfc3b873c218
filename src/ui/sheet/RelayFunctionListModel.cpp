/*
 * Presents the relay functions found in a program definition as a three-column table. The function
 * codes are collected once, at construction, while mnemonics and descriptions are looked up in the
 * definition each time a cell is asked for, so the definition has to outlive the model. CodeAt and
 * RowOf translate between rows and codes in the two directions.
 */
#include "ui/sheet/RelayFunctionListModel.h"

#include "sheet/RelayDescriptions.h"
#include "ui/UiText.h"

#include <algorithm>

namespace {

// First of three consecutive text numbers: columns 0, 1 and 2 take texts 209, 210 and 211.
constexpr int kIdHeaderText = 209;
constexpr int kColumnCount = 3;

} // namespace

RelayFunctionListModel::RelayFunctionListModel(const ProgramDefinition& definition, QObject* parent)
    : SheetTableModel(parent), m_definition(definition), m_codes(DefinedRelayFunctions(definition))
{
}

int RelayFunctionListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_codes.size());
}

int RelayFunctionListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant RelayFunctionListModel::data(const QModelIndex& index, int role) const
{
    if (index.isValid() && role == Qt::UserRole) {
        return CodeAt(index.row());
    }
    if (index.isValid() && role == Qt::ToolTipRole) {
        return CellText(index.row(), index.column());
    }
    return SheetTableModel::data(index, role);
}

QString RelayFunctionListModel::CellText(int row, int column) const
{
    const int code = CodeAt(row);
    switch (column) {
    case 0:
        // Zero-padded to at least three digits: 7 becomes "007", while a longer code is kept
        // whole.
        return QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'));
    case 1:
        return ToQString(CarRelayMnemonic(m_definition, code));
    default:
        return ToQString(CarRelayDescription(m_definition, code));
    }
}

QVariant RelayFunctionListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kColumnCount) {
        return TableText(kIdHeaderText + section);
    }
    return {};
}

int RelayFunctionListModel::RowOf(int code) const
{
    // A linear search, so if a code were listed twice the first row would win.
    const auto found = std::find(m_codes.begin(), m_codes.end(), code);
    return found == m_codes.end() ? -1 : static_cast<int>(found - m_codes.begin());
}
