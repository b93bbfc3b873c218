/*
 * Shows rows of integer parameters with a label in front and derived texts behind. The model keeps
 * pointers to the parameters and reads them at each request, so it stores no values of its own and
 * the parameters must outlive it. A row's texts come from passing all its codes to the describe
 * callback, which is why a change to one code refreshes the whole row.
 */
#include "ui/sheet/RelayTableModel.h"

#include "model/ConfigInt.h"

RelayTableModel::RelayTableModel(QStringList headers, std::vector<std::vector<ConfigInt*>> rows,
                                 Describe describe, QObject* parent)
    : SheetTableModel(parent), m_headers(std::move(headers)), m_rows(std::move(rows)),
      m_describe(std::move(describe))
{
    // The first row decides the number of code columns for the whole table. With 2 codes and 5
    // headers, columns 1 and 2 are codes and columns 3 and 4 are texts.
    m_codeCount = m_rows.empty() ? 0 : static_cast<int>(m_rows.front().size());
}

int RelayTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int RelayTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_headers.size());
}

QString RelayTableModel::CellText(int row, int column) const
{
    if (column == 0) {
        return QStringLiteral("%1").arg(row + 1, 2, 10, QLatin1Char('0'));
    }
    if (IsCodeColumn(column)) {
        return QString::number(Code(row, column - 1));
    }
    const QStringList texts = m_describe(Codes(row));
    // Skips the label and the codes: with 2 codes, column 4 shows text 1. A list shorter than the
    // text columns leaves the remaining cells blank.
    const int text = column - 1 - m_codeCount;
    return text < texts.size() ? texts[text] : QString();
}

QVariant RelayTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_headers.size()) {
        return m_headers[section];
    }
    return {};
}

EditedParameter RelayTableModel::ParameterAt(const QModelIndex& index) const
{
    if (!index.isValid() || !IsCodeColumn(index.column())) {
        return {};
    }
    return {m_rows.at(static_cast<size_t>(index.row())).at(static_cast<size_t>(index.column() - 1)), nullptr};
}

int RelayTableModel::Code(int row, int codeIndex) const
{
    return m_rows.at(static_cast<size_t>(row)).at(static_cast<size_t>(codeIndex))->Value();
}

void RelayTableModel::SetCode(int row, int codeIndex, int value)
{
    m_rows.at(static_cast<size_t>(row)).at(static_cast<size_t>(codeIndex))->ChangeValue(value);
    RefreshRow(row);
}

void RelayTableModel::Reload()
{
    // Nothing happens between the two calls because values are read through the pointers anyway;
    // the reset only makes attached views ask again. The set of rows stays the one given at
    // construction.
    beginResetModel();
    endResetModel();
}

std::vector<int> RelayTableModel::Codes(int row) const
{
    std::vector<int> codes;
    for (const ConfigInt* code : m_rows.at(static_cast<size_t>(row))) {
        codes.push_back(code->Value());
    }
    return codes;
}
