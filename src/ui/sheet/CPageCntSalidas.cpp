/*
 * Shows a car's output codes in four lists and lets the user give one function to several selected
 * rows at once. The constructor turns each entry of kSpecs into a table model and a view, and
 * connects the view's edit requests and context menu to EditSelectedRows. That method asks for a
 * code in a dialog and passes it to StoreInSelectedRows, which writes it to the models. All four
 * lists share one description label, which ShowDescription refreshes when a current row or a
 * model's data changes. LoadData reloads the models and enables two lists according to the car's
 * options.
 */
#include "ui/sheet/CPageCntSalidas.h"

#include "model/CarControllerConfig.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/JobConfig.h"
#include "model/OutputsGroup.h"
#include "sheet/RelayDescriptions.h"
#include "ui/UiText.h"
#include "ui/sheet/RelayFunctionDialog.h"
#include "ui/sheet/RelayTableModel.h"
#include "ui/sheet/lists/SheetListView.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int kVisibleRows = 8;

constexpr int kRelayHeaderText = 190;    // "Relé", "Función", "Mnem.", "Descripción"
constexpr int kTerminalHeaderText = 194; // "Borne", "Función", "Mnem.", "Descripción"
constexpr int kFunctionText = 176;
constexpr int kEditText = 35501;
constexpr int kUnitRelaysTitleText = 1130;
const std::vector<int> kColumnWidths = {40, 50, 45, 150};

// What sets one list apart from the others. The name serves both as the view's object name and as
// the key for its column widths; a null title means that the caption comes from the text table.
struct ListSpec
{
    const char* name;
    int array;
    int headerText;
    const char* title;
};

// An entry's position is the list's index throughout the page: it picks the model, the view and
// the grid cell, and has to agree with kExpansion and kUnitRelays, which LoadData uses as indexes.
const ListSpec kSpecs[] = {
    {"LV_BASE", OutputsGroup::kBaseBoardRelays, kRelayHeaderText, "Relés de placa base"},
    {"LV_EXP", OutputsGroup::kExpansionBoardRelays, kRelayHeaderText, "Relés de placa de expansión"},
    {"LV_AUX", OutputsGroup::kAuxTerminals, kTerminalHeaderText, "Bornes Auxiliares"},
    {"LV_RELUN", OutputsGroup::kUnitTerminalRelays, kTerminalHeaderText, nullptr},
};

// Makes one row for each code in the chosen array, with a single code in each row. The rows point
// at the group's own items instead of copying them, so they are valid only while those items
// exist.
std::vector<std::vector<ConfigInt*>> CodeRows(const OutputsGroup& outputs, int array)
{
    const auto& codes = outputs.ChildRef<ConfigGroup>(array);
    std::vector<std::vector<ConfigInt*>> rows;
    for (int i = 0; i < codes.ChildCount(); ++i) {
        rows.push_back({&codes.ChildRef<ConfigInt>(i)});
    }
    return rows;
}

} // namespace

CPageCntSalidas::CPageCntSalidas(SheetContext context, QWidget* parent)
    : CSheetPage(std::move(context), parent)
{
    const ProgramDefinition& definition = Context().definition;
    const OutputsGroup& outputs = Context().job.CarController(Context().car).Outputs();
    auto* grid = new QGridLayout;
    for (int list = 0; list < kListCount; ++list) {
        const ListSpec& spec = kSpecs[list];
        QStringList headers;
        // The four headers are consecutive texts: 190 to 193 for relays, 194 to 197 for terminals.
        for (int i = 0; i < 4; ++i) {
            headers << TableText(spec.headerText + i);
        }
        auto* model = new RelayTableModel(
            headers, CodeRows(outputs, spec.array),
            [&definition](const std::vector<int>& codes) {
                // Index 0 is enough because CodeRows puts exactly one code in a row. The lambda
                // keeps a reference to the definition, which therefore has to outlive the model.
                return QStringList{ToQString(CarRelayMnemonic(definition, codes[0])),
                                   ToQString(CarRelayDescription(definition, codes[0]))};
            },
            this);
        auto* view = new SheetListView(Context().edition, this);
        view->setObjectName(QString::fromLatin1(spec.name));
        view->SetTableModel(model);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        // The default widths go in first, so that widths loaded under the list's name can replace
        // them.
        view->SetColumnWidths(kColumnWidths);
        view->LoadColumnWidths(spec.name);
        // Room for eight relays at a time, so that a list reads as a table and not as a slot.
        view->setMinimumHeight(view->horizontalHeader()->sizeHint().height() +
                               kVisibleRows * view->verticalHeader()->defaultSectionSize() +
                               2 * view->frameWidth() + view->horizontalScrollBar()->sizeHint().height());
        m_models[static_cast<size_t>(list)] = model;
        m_lists[static_cast<size_t>(list)] = view;

        // The index is captured by value, since the loop variable is gone by the time a signal
        // arrives.
        connect(view, &SheetListView::EditRowsRequested, this, [this, list] { EditSelectedRows(list); });
        connect(view, &QWidget::customContextMenuRequested, this, [this, list, view](const QPoint& at) {
            QMenu menu(this);
            QAction* edit = menu.addAction(TableText(kEditText));
            edit->setEnabled(view->selectionModel()->hasSelection());
            // The menu returns null when it is closed without a choice, which never equals the
            // edit action, so nothing happens then.
            if (menu.exec(view->viewport()->mapToGlobal(at)) == edit) {
                EditSelectedRows(list);
            }
        });
        // A view has a selection model only once it has a model, so this must come after
        // SetTableModel.
        connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this, list] { ShowDescription(list); });
        // A new code does not move the current row, so without this connection the label would go
        // on describing the old function.
        connect(model, &QAbstractItemModel::dataChanged, this, [this, list] { ShowDescription(list); });

        auto* box =
            new QGroupBox(spec.title ? QString::fromUtf8(spec.title) : TableText(kUnitRelaysTitleText), this);
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->addWidget(view);
        // Fills a grid of two columns row by row: list 2 goes to row 1, column 0.
        grid->addWidget(box, list / 2, list % 2);
    }

    auto* functionBox = new QGroupBox(TableText(kFunctionText), this);
    m_description = new QLabel(functionBox);
    m_description->setObjectName(QStringLiteral("functionDescription"));
    m_description->setWordWrap(true);
    auto* functionLayout = new QVBoxLayout(functionBox);
    functionLayout->addWidget(m_description);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addWidget(functionBox);
}

void CPageCntSalidas::LoadData()
{
    CSheetPage::LoadData();
    // The enabling options live on the car's other pages, which may have changed them.
    const CarControllerConfig& car = Context().job.CarController(Context().car);
    ListView(kExpansion)->setEnabled(car.ExpansionBoard().Value());
    ListView(kUnitRelays)
        ->setEnabled(car.ChildRef<ConfigBool>(CarControllerConfig::kUnitTerminalAuxRelays).Value());
    // Disabled lists are reloaded as well, so they also show the job's current codes.
    for (RelayTableModel* model : m_models) {
        model->Reload();
    }
}

bool CPageCntSalidas::SaveData()
{
    // The widths are stored before the base class is asked, so they are kept even when it refuses
    // to save.
    for (int list = 0; list < kListCount; ++list) {
        ListView(list)->SaveColumnWidths(kSpecs[list].name);
    }
    return CSheetPage::SaveData();
}

void CPageCntSalidas::StoreInSelectedRows(int list, int code)
{
    RelayTableModel* model = Model(list);
    for (int row : ListView(list)->SelectedRows()) {
        // Column 0 is the row's only code; every selected row gets the same one.
        model->SetCode(row, 0, code);
    }
}

void CPageCntSalidas::EditSelectedRows(int list)
{
    SheetListView* view = ListView(list);
    const std::vector<int> rows = view->SelectedRows();
    // Nothing is opened for an empty selection or a disabled list, whichever way the request came
    // in.
    if (rows.empty() || !view->isEnabled()) {
        return;
    }
    // The dialog starts from the current row's code, or from the first entry of the selection if
    // no row is current: with rows 2, 3 and 5 selected in that order, it is told 3 rows and the
    // code of row 2.
    const int current = view->currentIndex().isValid() ? view->currentIndex().row() : rows.front();
    RelayFunctionDialog dialog(Context().definition, static_cast<int>(rows.size()),
                               Model(list)->Code(current, 0), this);
    // A negative code means that nothing was chosen and is not stored, even if the dialog was
    // accepted; 0 is a valid choice.
    if (dialog.exec() == QDialog::Accepted && dialog.ChosenCode() >= 0) {
        StoreInSelectedRows(list, dialog.ChosenCode());
    }
}

// The label belongs to the list that reported last. If that list has no current row, the text is
// cleared, even when another list still has one.
void CPageCntSalidas::ShowDescription(int list)
{
    const QModelIndex current = ListView(list)->currentIndex();
    m_description->setText(current.isValid() ? ToQString(CarRelayDescription(
                                                   Context().definition, Model(list)->Code(current.row(), 0)))
                                             : QString());
}
