#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <vector>

class ConfigInt;
class ConfigText;

/// The parameter an editable cell edits in place: an integer or a text, never both.
struct EditedParameter
{
    ConfigInt* integer = nullptr;
    ConfigText* text = nullptr;

    explicit operator bool() const { return integer != nullptr || text != nullptr; }
};

/// The message a cell's edited text gives for its parameter, with the same checks and texts as the
/// page's bindings: an integer must be a number within the parameter's current range, a text must fit
/// its maximum length. Empty when the text may be stored.
QString EditedTextMessage(const EditedParameter& parameter, const QString& text);

/// The base of the sheet's list models: one row per item of the tree the list shows. A check table maps
/// some of its columns to flags (FlagOfColumn) and gives access to flag k of row r; an edited table names
/// the parameter of each editable cell (ParameterAt). The list's delegates ask the model through these,
/// and the model stores into the working copy at once.
///
/// A derived model gives rowCount, columnCount, headerData and CellText; data() answers the display role
/// from CellText, the check-state role of a check column from FlagAt and the edit role from the cell's
/// parameter.
class SheetTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    /// The flag a check column shows (0 to 7), -1 for a column of text (the default for every column).
    virtual int FlagOfColumn(int column) const;
    virtual bool FlagAt(int row, int flag) const;
    /// Stores the flag; the base stores nothing. Callers go through ChangeFlag, which refreshes the row.
    virtual void SetFlag(int row, int flag, bool on);
    /// The parameter an editable cell edits; none (the default) for a cell that is not edited in place.
    virtual EditedParameter ParameterAt(const QModelIndex& index) const;
    /// The text of a cell.
    virtual QString CellText(int row, int column) const = 0;

    /// Sets flag `flag` of `row` and refreshes the row.
    void ChangeFlag(int row, int flag, bool on);
    /// Inverts the flag in each of the rows, each from its own value.
    void InvertFlag(const std::vector<int>& rows, int flag);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /// The edit role stores an edited cell's text into its parameter when EditedTextMessage accepts it; the
    /// check-state role sets a check column's flag.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    /// Called after a cell's value was stored; the base refreshes the whole row, so that a cell computed
    /// from others (a relay's description) follows.
    virtual void CellStored(int row, int column);
    /// Refreshes every cell of the row.
    void RefreshRow(int row);
};
