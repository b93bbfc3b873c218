#include "ui/sheet/CPageGenParadas.h"

#include "ui/sheet/StopNamesModel.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The in-place editor of a name, limited to the length its stop takes.
class StopNameDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        const auto* model = qobject_cast<const StopNamesModel*>(index.model());
        if (auto* edit = qobject_cast<QLineEdit*>(editor);
            edit && model && model->MaxLength(index.row()) >= 0) {
            edit->setMaxLength(model->MaxLength(index.row()));
        }
        return editor;
    }
};

} // namespace

CPageGenParadas::CPageGenParadas(SheetContext context, QWidget* parent)
    : CSheetPage(std::move(context), parent), m_model(new StopNamesModel(Context().job, this)),
      m_view(new QTableView(this))
{
    m_view->setObjectName(QStringLiteral("LV_PARADAS3"));
    m_view->setModel(m_model);
    m_view->setItemDelegateForColumn(1, new StopNameDelegate(m_view));
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    m_view->setShowGrid(false);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    m_view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_view->setColumnWidth(0, 100);
    m_view->setColumnWidth(1, 50);
    m_view->horizontalHeader()->setStretchLastSection(true);

    auto* group = new QGroupBox(QStringLiteral("Nombre de paradas"), this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_view);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    setFocusProxy(m_view);
}

CPageGenParadas::~CPageGenParadas() = default;

void CPageGenParadas::LoadData()
{
    CSheetPage::LoadData();
    m_view->reset();
}
