/*
 * Lists the coordinator's relays and lets their codes be edited in place. The constructor collects
 * pointers to each relay's code nodes and gives them to a model that is built once; LoadData only
 * tells it to reload. The description column is computed from the three codes and has no node of
 * its own.
 */
#include "ui/sheet/CPageCooSalidas.h"

#include "model/ConfigInt.h"
#include "model/CoordinatorConfig.h"
#include "model/CoordinatorRelayGroup.h"
#include "model/JobConfig.h"
#include "sheet/RelayDescriptions.h"
#include "ui/UiText.h"
#include "ui/sheet/RelayTableModel.h"
#include "ui/sheet/lists/SheetListView.h"

#include <QVBoxLayout>

namespace {

constexpr int kFirstHeaderText = 175; // "Relé", "Función", "Cabina", "Estación", "Descripción"
constexpr const char* kListName = "LV_RELES";
const std::vector<int> kColumnWidths = {20, 23, 23, 23, 221};

// The rows point at the nodes inside the job's configuration instead of copying the codes, so
// those nodes must outlive the model.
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
            // The indexes follow the order in which RelayRows lists a relay's nodes: function,
            // car, station; a change there has to be made here too.
            return QStringList{ToQString(CoordinatorRelayDescription(codes[0], codes[1], codes[2]))};
        },
        this);
    m_list = new SheetListView(Context().edition, this);
    m_list->setObjectName(QString::fromLatin1(kListName));
    m_list->SetTableModel(m_model);
    m_list->SetColumnWidths(kColumnWidths);
    // The defaults go first so that widths stored earlier can replace them.
    m_list->LoadColumnWidths(kListName);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
}

void CPageCooSalidas::LoadData()
{
    CSheetPage::LoadData();
    m_model->Reload();
}

bool CPageCooSalidas::SaveData()
{
    // Done before the base class answers, so the widths are stored even when it returns false.
    m_list->SaveColumnWidths(kListName);
    return CSheetPage::SaveData();
}
