/*
 * Shows a stop flag table in a list and edits the selected rows through a dialog. The model owns
 * the table the page works on: the dialog's boxes are built from it and applied back to it, and
 * Refresh then brings the list up to date. The layout supplies list name, headings, widths and
 * dialog groups, so one class serves different tables.
 */
#include "ui/sheet/CStopTablePage.h"

#include "sheet/SelectedStopsBoxes.h"
#include "ui/UiText.h"
#include "ui/sheet/StopFlagsModel.h"
#include "ui/sheet/lists/SheetListView.h"

#include <QMenu>
#include <QVBoxLayout>

namespace {

constexpr int kEditText = 35501;

// Keeps the order of the numbers, so text i is the heading of column i.
QStringList HeadingTexts(const std::vector<int>& numbers)
{
    QStringList texts;
    for (int number : numbers) {
        texts << TableText(number);
    }
    return texts;
}

} // namespace

// The headings are read from m_layout, not from the parameter, which has been moved from by then.
// This needs m_layout declared before m_model in the class, since members are initialised in
// declaration order.
CStopTablePage::CStopTablePage(SheetContext context, StopFlagTable table, Layout layout, QWidget* parent)
    : CSheetPage(std::move(context), parent), m_layout(std::move(layout)),
      m_model(new StopFlagsModel(std::move(table), HeadingTexts(m_layout.headings), this)),
      m_view(new SheetListView(Context().edition, this))
{
    m_view->setObjectName(m_layout.listName);
    m_view->SetTableModel(m_model);
    m_view->SetColumnWidths(m_layout.widths);
    m_view->LoadColumnWidths(m_layout.listName.toStdString());
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    // Keys 1 to 8 and a click on a check cell are the list's own; F2 and a double click edit the rows.
    connect(m_view, &SheetListView::EditRowsRequested, this, &CStopTablePage::EditSelected);
    connect(m_view, &QWidget::customContextMenuRequested, this, &CStopTablePage::ShowMenu);

    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(m_view);
    setFocusProxy(m_view);
}

CStopTablePage::~CStopTablePage() = default;

void CStopTablePage::LoadData()
{
    CSheetPage::LoadData();
    // The model lives as long as the page, so a load refreshes it instead of replacing it.
    m_model->Refresh();
}

bool CStopTablePage::SaveData()
{
    // Stored before the bindings are saved, so the widths are kept even when the base save returns
    // false.
    m_view->SaveColumnWidths(m_layout.listName.toStdString());
    return CSheetPage::SaveData();
}

void CStopTablePage::EditSelected()
{
    std::vector<int> rows = m_view->SelectedRows();
    if (rows.empty()) {
        return;
    }
    SelectedStopsDialog dialog(SelectedStopsBoxes(m_model->Table(), std::move(rows)), m_layout.dialogGroups,
                               this);
    // Apply is called only on acceptance and changes the model's table directly; the Refresh after
    // it is what tells the list.
    if (dialog.exec() == QDialog::Accepted) {
        dialog.Boxes().Apply(m_model->Table());
        m_model->Refresh();
    }
}

void CStopTablePage::ShowMenu(const QPoint& position)
{
    // Without a selection no menu opens at all, as its one action would have nothing to edit.
    if (m_view->SelectedRows().empty()) {
        return;
    }
    QMenu menu(this);
    menu.addAction(TableText(kEditText), this, &CStopTablePage::EditSelected);
    menu.exec(m_view->viewport()->mapToGlobal(position));
}
