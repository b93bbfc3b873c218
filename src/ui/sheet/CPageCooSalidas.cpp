#include "ui/sheet/CPageCooSalidas.h"

#include "model/ConfigInt.h"
#include "model/CoordinatorConfig.h"
#include "model/CoordinatorRelayGroup.h"
#include "model/JobConfig.h"
#include "sheet/RelayDescriptions.h"
#include "ui/UiText.h"
#include "ui/sheet/RelayTableModel.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int kFirstHeaderText = 175; // "Relé", "Función", "Cabina", "Estación", "Descripción"
constexpr int kColumnWidths[] = {20, 23, 23, 23, 221};

std::vector<std::vector<ConfigInt*>> RelayRows(const CoordinatorConfig& coordinator)
{
    const auto& relays = coordinator.ChildRef<ConfigGroup>(CoordinatorConfig::kRelays);
    std::vector<std::vector<ConfigInt*>> rows;
    for (int i = 0; i < relays.ChildCount(); ++i) {
        const auto& relay = relays.ChildRef<CoordinatorRelayGroup>(i);
        rows.push_back({&relay.ChildRef<ConfigInt>(CoordinatorRelayGroup::kFunctionCode),
                        &relay.ChildRef<ConfigInt>(CoordinatorRelayGroup::kCarOrdinal),
                        &relay.ChildRef<ConfigInt>(CoordinatorRelayGroup::kStationOrdinal)});
    }
    return rows;
}

} // namespace

CPageCooSalidas::CPageCooSalidas(SheetContext context, QWidget* parent)
    : CSheetPage(std::move(context), parent)
{
    QStringList headers;
    for (int i = 0; i < 5; ++i) {
        headers << TableText(kFirstHeaderText + i);
    }
    m_model = new RelayTableModel(
        headers, RelayRows(Context().job.Coordinator()),
        [](const std::vector<int>& codes) {
            return QStringList{ToQString(CoordinatorRelayDescription(codes[0], codes[1], codes[2]))};
        },
        this);
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("LV_RELES"));
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 4);
    // The default widths are narrower than the style's smallest section.
    m_list->horizontalHeader()->setMinimumSectionSize(1);
    m_list->horizontalHeader()->setStretchLastSection(true);
    for (int column = 0; column < 5; ++column) {
        m_list->setColumnWidth(column, kColumnWidths[column]);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
}

void CPageCooSalidas::LoadData()
{
    CSheetPage::LoadData();
    m_model->Reload();
}
