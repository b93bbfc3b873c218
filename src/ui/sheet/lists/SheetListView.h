#pragma once

#include "support/Edition.h"

#include <QTableView>

#include <string>
#include <vector>

class CheckCellDelegate;
class InPlaceEditDelegate;
class SettingsStore;
class SheetTableModel;

/// A report-style list of the configuration sheet: one row per item with its label in column 0, whole
/// rows selected (several with Shift and Ctrl), the current cell moved with the arrows. Check columns are
/// drawn and toggled by a CheckCellDelegate (a click; Space for the current column, or the keys 1 to 8 for
/// check columns 1 to 8, in every selected row); other editable cells are edited in place (a click on the
/// selected row, or F2). F2 or a double click where no cell is edited in place asks the page to edit the
/// selected rows (EditRowsRequested). Its column widths are kept in the settings under the list's name.
class SheetListView : public QTableView
{
    Q_OBJECT

public:
    /// The settings section that holds the lists' widths, one value per list name.
    static constexpr const char* kWidthsSection = "Settings/ListViews";

    explicit SheetListView(Edition edition, QWidget* parent = nullptr);
    ~SheetListView() override;

    /// Shows the model (not owned) and gives its check columns the check delegate.
    void SetTableModel(SheetTableModel* model);
    SheetTableModel* TableModel() const { return m_model; }

    /// The selected rows, in ascending order.
    std::vector<int> SelectedRows() const;
    /// Selects exactly the given rows and makes the first of them current.
    void SelectRows(const std::vector<int>& rows);

    /// The columns' widths in list units (ListUnits.h), which are what the lists store.
    std::vector<int> ColumnWidths() const;
    /// Sets the widths of columns 0, 1, ... in turn, in list units; numbers past the last column are
    /// ignored.
    void SetColumnWidths(const std::vector<int>& widths);

    /// Reads the list's stored widths and sets the columns they name. False, with the widths left as
    /// they were, when the value is missing or empty or sets no column.
    bool LoadColumnWidths(SettingsStore& store, const std::string& listName);
    /// Writes the widths of every column, in column order, separated by single blanks.
    void SaveColumnWidths(SettingsStore& store, const std::string& listName) const;
    /// The same over the program's own settings.
    bool LoadColumnWidths(const std::string& listName);
    void SaveColumnWidths(const std::string& listName) const;

    /// Inverts the flag in each selected row (the current row when none is selected).
    void InvertFlagInSelectedRows(int flag);
    /// Opens the in-place editor on the cell when it is editable; false when it is not.
    bool EditCell(const QModelIndex& index);

signals:
    /// F2 or a double click on a row whose current cell is not edited in place: the page edits the
    /// selected rows its own way (a dialog).
    void EditRowsRequested();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void MoveEditor(const QModelIndex& from, int rows);
    /// Pixels per list unit in the list's font.
    double UnitScale() const;

    Edition m_edition;
    SheetTableModel* m_model = nullptr;
    InPlaceEditDelegate* m_editDelegate;
    CheckCellDelegate* m_checkDelegate;
};
