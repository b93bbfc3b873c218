#include "ui/sheet/CStopTablePage.h"

#include "sheet/SelectedStopsBoxes.h"
#include "ui/UiText.h"
#include "ui/sheet/StopFlagsModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kEditText = 35501;

QStringList HeadingTexts(const std::vector<int>& numbers)
{
    QStringList texts;
    for (int number : numbers) {
        texts << TableText(number);
    }
    return texts;
}

} // namespace

CStopTablePage::CStopTablePage(SheetContext context, StopFlagTable table, Layout layout, QWidget* parent)
    : CSheetPage(std::move(context), parent), m_layout(std::move(layout)),
      m_model(new StopFlagsModel(std::move(table), HeadingTexts(m_layout.headings), this)),
      m_view(new QTableView(this))
{
    m_view->setObjectName(m_layout.listName);
    m_view->setModel(m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setShowGrid(false);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 4);
    m_view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_view->horizontalHeader()->setHighlightSections(false);
    m_view->horizontalHeader()->setMinimumSectionSize(1);
    for (int column = 0; column < static_cast<int>(m_layout.widths.size()); ++column) {
        m_view->setColumnWidth(column, m_layout.widths[column]);
    }
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->installEventFilter(this);
    connect(m_view, &QTableView::doubleClicked, this, [this] { EditSelected(); });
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
    m_model->Refresh();
}

std::vector<int> CStopTablePage::SelectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CStopTablePage::EditSelected()
{
    std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        return;
    }
    SelectedStopsDialog dialog(SelectedStopsBoxes(m_model->Table(), std::move(rows)), m_layout.dialogGroups,
                               this);
    if (dialog.exec() == QDialog::Accepted) {
        dialog.Boxes().Apply(m_model->Table());
        m_model->Refresh();
    }
}

bool CStopTablePage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && key->key() >= Qt::Key_1 && key->key() <= Qt::Key_8) {
            m_model->InvertColumn(SelectedRows(), key->key() - Qt::Key_1);
            return true;
        }
        if (plain && key->key() == Qt::Key_F2) {
            EditSelected();
            return true;
        }
    }
    return CSheetPage::eventFilter(watched, event);
}

void CStopTablePage::ShowMenu(const QPoint& position)
{
    if (SelectedRows().empty()) {
        return;
    }
    QMenu menu(this);
    menu.addAction(TableText(kEditText), this, &CStopTablePage::EditSelected);
    menu.exec(m_view->viewport()->mapToGlobal(position));
}
