/*
 * Shows a car controller's time parameters in an editable list, with the current row's description
 * below it. The constructor builds only the widgets; LoadData creates the table model for the
 * context's car and has to run before EditValue, which asks that model for a cell. A row change in
 * the list leads to ShowDescription, which takes the text from the model.
 */
#include "ui/sheet/CPageCntTiempos.h"

#include "model/CarControllerConfig.h"
#include "model/JobConfig.h"
#include "model/TimesGroup.h"
#include "ui/sheet/TimesTableModel.h"
#include "ui/sheet/lists/SheetListView.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <vector>

namespace {

constexpr const char* kListName = "LV_TIEMPOS";
// The columns' default widths, in column order.
const std::vector<int> kDefaultWidths = {41, 150, 40, 70};

} // namespace

CPageCntTiempos::CPageCntTiempos(SheetContext context, QWidget* parent)
    : CSheetPage(std::move(context), parent), m_list(new SheetListView(Context().edition, this)),
      m_description(new QLabel(this))
{
    m_list->setObjectName(QString::fromLatin1(kListName));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);

    m_description->setObjectName(QStringLiteral("description"));
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* group = new QGroupBox(QStringLiteral("Descripción"), this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_description);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(group);
}

CPageCntTiempos::~CPageCntTiempos() = default;

void CPageCntTiempos::LoadData()
{
    CSheetPage::LoadData();
    TimesGroup& times = Context().job.CarController(Context().car).Times();
    auto* model = new TimesTableModel(Context().definition, times, m_list);
    m_list->SetTableModel(model);
    // The list already has the new model, so the old one can go without the view still pointing at
    // it; on the first load this deletes null, which does nothing.
    delete m_model;
    m_model = model;
    m_list->SetColumnWidths(kDefaultWidths);
    m_list->LoadColumnWidths(kListName);
    // Qt gives a view a new selection model with each model, so this connection has to follow
    // SetTableModel and be made again on every load.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CPageCntTiempos::ShowDescription);
    ShowDescription();
}

bool CPageCntTiempos::SaveData()
{
    m_list->SaveColumnWidths(kListName);
    return CSheetPage::SaveData();
}

void CPageCntTiempos::EditValue(int row)
{
    const QModelIndex cell = m_model->index(row, TimesTableModel::ValueColumn);
    m_list->EditCell(cell);
}

void CPageCntTiempos::ShowDescription()
{
    const QModelIndex current = m_list->currentIndex();
    m_description->setText(current.isValid() ? m_model->Description(current.row()) : QString());
}
