#include "ui/sheet/RelayTableModel.h"

#include "model/ConfigInt.h"
#include "sheet/BindingChecks.h"
#include "ui/UiText.h"

RelayTableModel::RelayTableModel(QStringList headers, std::vector<std::vector<ConfigInt*>> rows,
                                 Describe describe, QObject* parent)
    : QAbstractTableModel(parent), m_headers(std::move(headers)), m_rows(std::move(rows)),
      m_describe(std::move(describe))
{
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

QVariant RelayTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole)) {
        return {};
    }
    const int column = index.column();
    if (column == 0) {
        return QStringLiteral("%1").arg(index.row() + 1, 2, 10, QLatin1Char('0'));
    }
    if (IsCodeColumn(column)) {
        return QString::number(Parameter(index).Value());
    }
    const QStringList texts = m_describe(Codes(index.row()));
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

Qt::ItemFlags RelayTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && IsCodeColumn(index.column())) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

std::optional<QString> RelayTableModel::CheckCode(const QModelIndex& index, const QString& text) const
{
    const std::optional<long long> value = ParseIntegerText(text.toStdString());
    if (!value) {
        return ToQString(NotAnIntegerMessage());
    }
    if (std::optional<std::string> message = RangeMessage(Parameter(index), *value)) {
        return DisplayText(*message);
    }
    return std::nullopt;
}

bool RelayTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !IsCodeColumn(index.column())) {
        return false;
    }
    const QString text = value.toString();
    if (CheckCode(index, text)) {
        return false;
    }
    SetCode(index.row(), index.column() - 1, static_cast<int>(*ParseIntegerText(text.toStdString())));
    return true;
}

int RelayTableModel::Code(int row, int codeIndex) const
{
    return m_rows.at(static_cast<size_t>(row)).at(static_cast<size_t>(codeIndex))->Value();
}

void RelayTableModel::SetCode(int row, int codeIndex, int value)
{
    m_rows.at(static_cast<size_t>(row)).at(static_cast<size_t>(codeIndex))->ChangeValue(value);
    emit dataChanged(this->index(row, 0), this->index(row, columnCount() - 1));
}

void RelayTableModel::Reload()
{
    beginResetModel();
    endResetModel();
}

ConfigInt& RelayTableModel::Parameter(const QModelIndex& index) const
{
    return *m_rows.at(static_cast<size_t>(index.row())).at(static_cast<size_t>(index.column() - 1));
}

std::vector<int> RelayTableModel::Codes(int row) const
{
    std::vector<int> codes;
    for (const ConfigInt* code : m_rows.at(static_cast<size_t>(row))) {
        codes.push_back(code->Value());
    }
    return codes;
}
