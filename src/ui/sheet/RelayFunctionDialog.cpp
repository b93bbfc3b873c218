#include "ui/sheet/RelayFunctionDialog.h"

#include "model/ProgramDefinition.h"
#include "support/TextFormat.h"
#include "ui/DialogButtons.h"
#include "ui/UiText.h"
#include "ui/comm/DialogTitle.h"
#include "ui/sheet/RelayFunctionListModel.h"
#include "ui/sheet/lists/SheetListView.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kSelectedCaptionText = 35500;
constexpr const char* kListName = "LV_FUNC_RELES";
const std::vector<int> kColumnWidths = {30, 50, 150};

} // namespace

RelayFunctionDialog::RelayFunctionDialog(const ProgramDefinition& definition, int selectedRows,
                                         int currentCode, QWidget* parent)
    : QDialog(parent), m_model(new RelayFunctionListModel(definition, this)),
      m_list(new SheetListView(definition.GetEdition(), this))
{
    setWindowTitle(ToQString(TextPrintf(kSelectedCaptionText, selectedRows)));
    m_list->setObjectName(QString::fromLatin1(kListName));
    m_list->SetTableModel(m_model);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->SetColumnWidths(kColumnWidths);
    m_list->LoadColumnWidths(kListName);

    QDialogButtonBox* buttons = NewConfirmButtons(*this);
    QPushButton* ok = ConfirmButton(*buttons);
    connect(m_list, &SheetListView::EditRowsRequested, this, &QDialog::accept);
    // The descriptions are long: the last column takes what the dialog has left.
    m_list->horizontalHeader()->setStretchLastSection(true);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, ok] { ok->setEnabled(ChosenCode() >= 0); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(560, 360);

    const int row = m_model->RowOf(currentCode);
    if (row >= 0) {
        m_list->selectRow(row);
        m_list->scrollTo(m_model->index(row, 0));
    }
    ok->setEnabled(ChosenCode() >= 0);
    PrepareDialogFrame(*this);
}

// The -1 for no selection is why the button tests for a code of 0 or more: a function with code 0
// can still be chosen.
int RelayFunctionDialog::ChosenCode() const
{
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : m_model->CodeAt(rows.front().row());
}

// QDialog sends accept and reject through here, and closing the window counts as reject, so a
// cancelled dialog keeps its widths too.
void RelayFunctionDialog::done(int result)
{
    m_list->SaveColumnWidths(kListName);
    QDialog::done(result);
}
