/*
 * Shows the stop names in a single list over a model built on the job. The page registers no
 * bindings, so the base load and save find an empty table and column widths are the one thing it
 * stores itself. Loading resets the view instead of building a new model.
 */
#include "ui/sheet/CPageGenParadas.h"

#include "ui/sheet/StopNamesModel.h"
#include "ui/sheet/lists/SheetListView.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace {

const char* const kListName = "LV_PARADAS3";

} // namespace

CPageGenParadas::CPageGenParadas(SheetContext context, QWidget* parent)
    : CSheetPage(std::move(context), parent), m_model(new StopNamesModel(Context().job, this)),
      m_view(new SheetListView(Context().edition, this))
{
    m_view->setObjectName(QString::fromLatin1(kListName));
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->SetTableModel(m_model);
    m_view->SetColumnWidths({100, 50});
    // Loaded after the default widths, so the defaults cannot overwrite a loaded width.
    m_view->LoadColumnWidths(kListName);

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

bool CPageGenParadas::SaveData()
{
    m_view->SaveColumnWidths(kListName);
    return CSheetPage::SaveData();
}
