/*
 * Lists one group's auxiliary parameters and edits them through dialogs, never in the cells.
 * LoadData builds a fresh table model from the definition and the group. Double click, key and
 * menu all end in EditSelection, which picks a dialog from the selection and hands the accepted
 * value to the model. The page registers no bindings, so the base save has nothing to check.
 */
#include "ui/sheet/CPageParamAux.h"

#include "model/ProgramDefinition.h"
#include "sheet/AuxParamRules.h"
#include "ui/UiText.h"
#include "ui/sheet/AuxParamTableModel.h"
#include "ui/sheet/AuxValueDialog.h"
#include "ui/sheet/BitsDialog.h"
#include "ui/sheet/lists/SheetListView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kEditMenuText = 35501; // "Editar..."
constexpr const char* kListName = "LV_PARAM_AUX";

} // namespace

// The group is kept by reference, so it must outlive the page. No model exists until LoadData
// runs; until then the list has no rows to select and EditSelection does nothing.
CPageParamAux::CPageParamAux(SheetContext context, AuxParamGroup& group, QWidget* parent)
    : CSheetPage(std::move(context), parent), m_group(group),
      m_list(new SheetListView(Context().edition, this))
{
    m_list->setObjectName(QString::fromLatin1(kListName));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter sees the list's key presses before the list does, which lets the page claim the
    // letter C.
    m_list->installEventFilter(this);
    connect(m_list, &SheetListView::EditRowsRequested, this, [this] { EditSelection(); });
    connect(m_list, &QTableView::customContextMenuRequested, this, &CPageParamAux::ShowMenu);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
}

CPageParamAux::~CPageParamAux() = default;

void CPageParamAux::LoadData()
{
    CSheetPage::LoadData();
    auto* model = new AuxParamTableModel(AuxParamRows(Context().definition, m_group), m_list);
    m_list->SetTableModel(model);
    // The old model goes only after the list has been given the new one, so the list never points
    // at a deleted model. On the first load this deletes null, which does nothing.
    delete m_model;
    m_model = model;
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->resizeColumnToContents(AuxParamTableModel::NameColumn);
    // Comes after the name column is fitted to its contents, so that fitting cannot undo a loaded
    // width.
    m_list->LoadColumnWidths(kListName);
}

bool CPageParamAux::SaveData()
{
    m_list->SaveColumnWidths(kListName);
    return CSheetPage::SaveData();
}

std::vector<int> CPageParamAux::SelectedRows() const
{
    std::vector<int> rows;
    if (!m_list->selectionModel()) {
        return rows;
    }
    for (const QModelIndex& index : m_list->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    // Qt gives the selected rows in no promised order. Sorting makes front() the topmost row,
    // which EditSelection relies on for the value it shows first.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CPageParamAux::EditSelection()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty() || !m_model) {
        return;
    }
    const int first = rows.front();
    // A list row and a position in the definition are different numbers: the list holds the
    // group's parameters, so bit names must be looked up by the definition index.
    const int definitionIndex = m_model->Row(first).definitionIndex;
    const ProgramDefinition& definition = Context().definition;
    switch (ChooseAuxEditDialog(rows.size(), AuxHasBitNames(definition, definitionIndex))) {
    case AuxEditDialog::None:
        return;
    case AuxEditDialog::Bits: {
        std::array<QString, kAuxBitCount> captions;
        for (int bit = 0; bit < kAuxBitCount; ++bit) {
            captions[static_cast<std::size_t>(bit)] =
                ToQString(AuxBitCaption(definition, definitionIndex, bit));
        }
        BitsDialog dialog(m_model->Value(first), captions, this);
        if (dialog.exec() == QDialog::Accepted) {
            m_model->SetValue(rows, dialog.Value());
        }
        return;
    }
    case AuxEditDialog::Value: {
        // The dialog starts from the topmost selected row. With rows 2, 5 and 7 selected it opens
        // on the value of row 2, and accepting writes the chosen value to all three; cancelling
        // writes nothing.
        AuxValueDialog dialog(m_model->Value(first), this);
        if (dialog.exec() == QDialog::Accepted) {
            m_model->SetValue(rows, dialog.Value());
        }
        return;
    }
    }
}

bool CPageParamAux::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+C and Alt+C pass on to the list, while Shift+C counts as plain C. Returning true
        // stops the letter there, so it does not also start the view's keyboard search.
        if (key->key() == Qt::Key_C && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            EditSelection();
            return true;
        }
    }
    return CSheetPage::eventFilter(watched, event);
}

void CPageParamAux::ShowMenu(const QPoint& position)
{
    QMenu menu(this);
    QAction* edit = menu.addAction(TableText(kEditMenuText));
    edit->setEnabled(!SelectedRows().empty());
    // The position is in viewport coordinates, hence the mapping through the viewport. A dismissed
    // menu returns null, which never equals the action.
    if (menu.exec(m_list->viewport()->mapToGlobal(position)) == edit) {
        EditSelection();
    }
}
