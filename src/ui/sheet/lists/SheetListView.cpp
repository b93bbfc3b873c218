/*
 * Shows a SheetTableModel as a row-selecting list and ties its editing together. SetTableModel
 * gives flag columns the check delegate and leaves the others to the in-place delegate, whose
 * signals come back here to move the box or pass Tab on. Keys and double clicks either invert
 * flags, start a cell edit or emit EditRowsRequested. Widths are stored in list units and scaled
 * to the current font, and because they are matched to the model's columns, the model has to be
 * set before they are loaded.
 */
#include "ui/sheet/lists/SheetListView.h"

#include "document/SettingsStore.h"
#include "ui/QSettingsStore.h"
#include "ui/sheet/lists/CheckCellDelegate.h"
#include "ui/sheet/lists/ColumnWidthText.h"
#include "ui/sheet/lists/InPlaceEdit.h"
#include "ui/sheet/lists/InPlaceEditDelegate.h"
#include "ui/sheet/lists/ListUnits.h"
#include "ui/sheet/lists/SheetTableModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <set>

SheetListView::SheetListView(Edition edition, QWidget* parent)
    : QTableView(parent), m_edition(edition), m_editDelegate(new InPlaceEditDelegate(this)),
      m_checkDelegate(new CheckCellDelegate(edition, this))
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A click on an already selected cell or the edit key opens the box; a double click is not a
    // trigger, and mouseDoubleClickEvent handles it for cells that are not editable.
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    // Tab leaves the list for the page's next control; the arrows move between cells.
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(false);
    // A stored width of 0 hides its column as the stored list says.
    horizontalHeader()->setMinimumSectionSize(0);
    setItemDelegate(m_editDelegate);

    connect(m_editDelegate, &InPlaceEditDelegate::MoveEditRequested, this,
            [this](const QModelIndex& from, int rows) {
                // Persistent, so the cell is still the right one if rows are inserted or removed
                // before the timer fires, and becomes invalid if its row goes.
                const QPersistentModelIndex cell(from);
                // Once the closed box has gone.
                QTimer::singleShot(0, this, [this, cell, rows] { MoveEditor(cell, rows); });
            });
    connect(m_editDelegate, &InPlaceEditDelegate::TabRequested, this, [this](bool forward) {
        // Deferred so that the box has closed and the focus moves on from the list rather than
        // from the box.
        QTimer::singleShot(0, this, [this, forward] { focusNextPrevChild(forward); });
    });
}

SheetListView::~SheetListView() = default;

void SheetListView::SetTableModel(SheetTableModel* model)
{
    // Column delegates belong to the view and outlast a model change, so the old model's columns
    // are cleared while their count is still known; otherwise a text column could keep the check
    // delegate.
    if (m_model) {
        for (int column = 0; column < m_model->columnCount(); ++column) {
            setItemDelegateForColumn(column, nullptr);
        }
    }
    m_model = model;
    setModel(model);
    if (model) {
        for (int column = 0; column < model->columnCount(); ++column) {
            if (model->FlagOfColumn(column) >= 0) {
                setItemDelegateForColumn(column, m_checkDelegate);
            }
        }
    }
}

std::vector<int> SheetListView::SelectedRows() const
{
    // The selection lists one index per cell; the set reduces them to one entry per row, in
    // ascending order.
    std::set<int> rows;
    if (selectionModel()) {
        for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
            rows.insert(index.row());
        }
    }
    return {rows.begin(), rows.end()};
}

void SheetListView::SelectRows(const std::vector<int>& rows)
{
    if (!m_model || !selectionModel()) {
        return;
    }
    QItemSelection selection;
    for (int row : rows) {
        selection.select(m_model->index(row, 0), m_model->index(row, m_model->columnCount() - 1));
    }
    if (!rows.empty()) {
        // Moves the current cell to the first given row without touching the selection, which the
        // next step replaces as a whole. An empty list just clears the selection.
        selectionModel()->setCurrentIndex(m_model->index(rows.front(), 0), QItemSelectionModel::NoUpdate);
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

std::vector<int> SheetListView::ColumnWidths() const
{
    std::vector<int> widths;
    const int count = model() ? model()->columnCount() : 0;
    for (int column = 0; column < count; ++column) {
        widths.push_back(PixelsToListUnits(columnWidth(column), UnitScale()));
    }
    return widths;
}

void SheetListView::SetColumnWidths(const std::vector<int>& widths)
{
    const int count = model() ? model()->columnCount() : 0;
    // Surplus widths are ignored and columns without one keep their width: three widths for a list
    // of five columns set columns 0 to 2.
    for (int column = 0; column < count && column < static_cast<int>(widths.size()); ++column) {
        setColumnWidth(column, ListUnitsToPixels(widths[static_cast<std::size_t>(column)], UnitScale()));
    }
}

double SheetListView::UnitScale() const
{
    return ListUnitScale(fontMetrics().horizontalAdvance(QLatin1Char('0')));
}

bool SheetListView::LoadColumnWidths(SettingsStore& store, const std::string& listName)
{
    const std::optional<std::string> stored = store.ReadText(kWidthsSection, listName);
    if (!stored) {
        return false;
    }
    const std::vector<int> widths = ParseColumnWidths(*stored);
    const int count = model() ? model()->columnCount() : 0;
    // False tells the caller that nothing was applied, either because the stored text holds no
    // widths or because no columns exist yet.
    if (widths.empty() || count == 0) {
        return false;
    }
    SetColumnWidths(widths);
    return true;
}

void SheetListView::SaveColumnWidths(SettingsStore& store, const std::string& listName) const
{
    store.WriteText(kWidthsSection, listName, FormatColumnWidths(ColumnWidths()));
}

bool SheetListView::LoadColumnWidths(const std::string& listName)
{
    QSettingsStore store;
    return LoadColumnWidths(store, listName);
}

void SheetListView::SaveColumnWidths(const std::string& listName) const
{
    QSettingsStore store;
    SaveColumnWidths(store, listName);
}

void SheetListView::InvertFlagInSelectedRows(int flag)
{
    if (!m_model || flag < 0) {
        return;
    }
    std::vector<int> rows = SelectedRows();
    // With nothing selected, the row of the current cell is used instead.
    if (rows.empty() && currentIndex().isValid()) {
        rows.push_back(currentIndex().row());
    }
    m_model->InvertFlag(rows, flag);
}

bool SheetListView::EditCell(const QModelIndex& index)
{
    if (!index.isValid() || !(index.flags() & Qt::ItemIsEditable)) {
        return false;
    }
    // The edited cell must be the current one, since mousePressEvent looks for the open box at
    // currentIndex().
    setCurrentIndex(index);
    edit(index);
    // True only when an editor really opened; the delegate may refuse one even for a cell flagged
    // editable.
    return indexWidget(index) != nullptr || state() == QAbstractItemView::EditingState;
}

void SheetListView::MoveEditor(const QModelIndex& from, int rows)
{
    if (!from.isValid() || !m_model) {
        return;
    }
    const QModelIndex next = m_model->index(from.row() + rows, from.column());
    // Moving past the first or last row ends here, with the previous edit already stored and no
    // box open.
    if (!next.isValid()) {
        return;
    }
    selectionModel()->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EditCell(next);
}

void SheetListView::keyPressEvent(QKeyEvent* event)
{
    // The keypad modifier is ignored, so digits typed on the numeric keypad work as well.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (m_model && plain) {
        int column = -1;
        if (event->key() == Qt::Key_Space && currentIndex().isValid()) {
            column = currentIndex().column();
        } else if (event->key() >= Qt::Key_1 && event->key() <= Qt::Key_8) {
            // The digit is the column number counted from 0, so key 3 means column 3, the fourth
            // one.
            column = event->key() - Qt::Key_0;
        }
        // A digit beyond the last column, or one for a column without a flag, gives -1 and the key
        // goes on to the code below.
        const int flag = column >= 0 && column < m_model->columnCount() ? m_model->FlagOfColumn(column) : -1;
        if (flag >= 0) {
            InvertFlagInSelectedRows(flag);
            event->accept();
            return;
        }
        // An invalid current index has no flags and so counts as not editable. On an editable cell
        // F2 falls through to the table, whose edit trigger opens the box.
        if (event->key() == Qt::Key_F2 && !(currentIndex().flags() & Qt::ItemIsEditable)) {
            if (!SelectedRows().empty()) {
                emit EditRowsRequested();
            }
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void SheetListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // Editable cells, and buttons other than the left one, keep the table's own handling.
    if (index.isValid() && !(index.flags() & Qt::ItemIsEditable) && event->button() == Qt::LeftButton) {
        event->accept();
        emit EditRowsRequested();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void SheetListView::mousePressEvent(QMouseEvent* event)
{
    // A box holding a bad value stays open: its message has been shown as the focus left it.
    if (state() == QAbstractItemView::EditingState) {
        if (auto* edit = qobject_cast<InPlaceEdit*>(indexWidget(currentIndex()))) {
            // Swallowing the press keeps the current cell where it is; passing it on would move
            // the current cell away from the open box. A good value lets the click through.
            if (!InPlaceEditDelegate::Acceptable(*edit)) {
                event->accept();
                return;
            }
        }
    }
    QTableView::mousePressEvent(event);
}
