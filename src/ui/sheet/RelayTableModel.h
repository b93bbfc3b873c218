#pragma once

#include "ui/sheet/lists/SheetTableModel.h"

#include <QStringList>

#include <functional>
#include <vector>

class ConfigInt;

/// A relay table of the sheet over the working copy: column 0 labels the row ("%02d" from 1), the next
/// columns are the row's code parameters, edited in place as integers within their ranges, and the last
/// columns are texts recomputed from the row's codes whenever one of them changes.
class RelayTableModel : public SheetTableModel
{
    Q_OBJECT

public:
    /// The texts of a row from its codes, one per text column.
    using Describe = std::function<QStringList(const std::vector<int>& codes)>;

    /// `headers` names every column: the label, one per code of a row, then the text columns. Each row of
    /// `rows` holds the same number of code parameters.
    RelayTableModel(QStringList headers, std::vector<std::vector<ConfigInt*>> rows, Describe describe,
                    QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    /// The code parameter of a code cell; none for the label and the texts.
    EditedParameter ParameterAt(const QModelIndex& index) const override;
    QString CellText(int row, int column) const override;

    bool IsCodeColumn(int column) const { return column >= 1 && column <= m_codeCount; }

    int Code(int row, int codeIndex) const;
    /// Stores `value` in code `codeIndex` of `row` and refreshes the row.
    void SetCode(int row, int codeIndex, int value);
    /// Re-reads every row from the working copy.
    void Reload();

private:
    std::vector<int> Codes(int row) const;

    QStringList m_headers;
    std::vector<std::vector<ConfigInt*>> m_rows;
    Describe m_describe;
    int m_codeCount = 0;
};
