/*
 * Builds the general page of a car controller and ties its controls to the car's settings. The
 * constructor does all the work in order: it creates the controls, fills the terminal and screen
 * lists, lays everything out, hides or disables what the edition does not offer, and binds the
 * rest. There is no load or save code here, so values travel only through the bindings made at the
 * end. The edition decides both which controls are seen and which are bound, and the two decisions
 * have to stay in agreement.
 */
#include "ui/sheet/CPageCntGeneral.h"
#include "ui/sheet/ParameterSpinBox.h"

#include "model/CarControllerConfig.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/JobConfig.h"
#include "model/ProgramDefinition.h"
#include "sheet/SheetLists.h"
#include "ui/UiText.h"
#include "ui/sheet/ToolTipComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kExpansionBoardText = 1129;
constexpr int kUnitTerminalRelaysText = 1130;
constexpr int kCarButtonClearsCallText = 1131;
constexpr int kCanBusCarText = 1132;
constexpr int kCanBusLandingText = 1133;
constexpr int kCanBusGroupText = 61448;
constexpr int kInspectionPeriodText = 3002;
constexpr int kToleranceTimeText = 3004;
constexpr int kTerminalLayoutText = 3006;
constexpr int kScreenSystemText = 1105;
constexpr int kSensorsText = 3642;
constexpr int kRelevelingText = 1128;
constexpr int kCarSpeedText = 1104;
/// "Abren al sensar", "Cierran al sensar": the values of "Apertura PAS PAD PN".
constexpr int kSensorValueText = 507;

// Creates a ParameterSpinBox but returns it as a plain QSpinBox, the type the members and the
// binder calls work with. No range is set here.
QSpinBox* NewSpin(QWidget* parent, const char* name)
{
    auto* spin = new ParameterSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    return spin;
}

// The number selects the caption in the text table; the name becomes the Qt object name, by which
// the box can be found from outside the page.
QCheckBox* NewCheck(QWidget* parent, int text, const char* name)
{
    auto* box = new QCheckBox(TableText(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

CPageCntGeneral::CPageCntGeneral(SheetContext context, QWidget* parent)
    : CSheetPage(std::move(context), parent)
{
    const Edition edition = Context().edition;
    CarControllerConfig& car = Context().job.CarController(Context().car);

    m_expansionBoard = NewCheck(this, kExpansionBoardText, "expansionBoard");
    m_unitTerminalRelays = NewCheck(this, kUnitTerminalRelaysText, "unitTerminalRelays");
    m_carButtonClearsCall = NewCheck(this, kCarButtonClearsCallText, "carButtonClearsCall");
    m_canBus = new QGroupBox(TableText(kCanBusGroupText), this);
    m_canBus->setObjectName(QStringLiteral("canBus"));
    // Both boxes are children of the group box, so hiding the group hides them too.
    m_canBusCar = NewCheck(m_canBus, kCanBusCarText, "canBusCar");
    m_canBusLanding = NewCheck(m_canBus, kCanBusLandingText, "canBusLanding");
    m_inspectionPeriod = NewSpin(this, "inspectionPeriod");
    m_toleranceTime = NewSpin(this, "toleranceTime");
    m_terminalLayout = new ToolTipComboBox(this);
    m_terminalLayout->setObjectName(QStringLiteral("terminalLayout"));
    m_screenSystem = new QComboBox(this);
    m_screenSystem->setObjectName(QStringLiteral("screenSystem"));
    // Sizing by a minimum of 20 characters keeps long item texts from forcing the page wide; the
    // expanding policy then lets the lists use whatever width there is.
    for (QComboBox* list : {m_terminalLayout, m_screenSystem}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(20);
        list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    m_sensorsLabel = new QLabel(TableText(kSensorsText), this);
    m_sensors = new QComboBox(this);
    m_sensors->setObjectName(QStringLiteral("sensors"));
    m_sensorsLabel->setBuddy(m_sensors);
    // The captions are consecutive texts, 507 for row 0 and 508 for row 1. The items carry no
    // data, so the row itself is the value, and the order must not change.
    for (int i = 0; i < 2; ++i) {
        m_sensors->addItem(TableText(kSensorValueText + i));
    }
    m_releveling = NewCheck(this, kRelevelingText, "releveling");
    m_carSpeed = NewSpin(this, "carSpeed");
    // Both lists get their items here, before the binder is given them further down.
    FillTerminalList();
    FillScreenList();

    auto* canLayout = new QHBoxLayout(m_canBus);
    canLayout->addWidget(m_canBusCar);
    canLayout->addWidget(m_canBusLanding);
    canLayout->addStretch();

    // Labels on the left; the two long lists take the rest of the width (the terminal list tells an
    // item's whole text in its tool tip).
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->addRow(TableText(kInspectionPeriodText), m_inspectionPeriod);
    form->addRow(TableText(kToleranceTimeText), m_toleranceTime);
    form->addRow(TableText(kCarSpeedText), m_carSpeed);
    form->addRow(TableText(kTerminalLayoutText), m_terminalLayout);
    form->addRow(TableText(kScreenSystemText), m_screenSystem);
    form->addRow(m_sensorsLabel, m_sensors);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_expansionBoard);
    layout->addWidget(m_unitTerminalRelays);
    layout->addWidget(m_carButtonClearsCall);
    layout->addWidget(m_releveling);
    layout->addWidget(m_canBus);
    layout->addLayout(form);
    layout->addStretch();

    // The can-bus links exist only in BAS and HV, the door sensors' behaviour only in BAS; a control that
    // is not shown is not bound either, so the value the job holds stays as it is.
    const bool withCanBus = edition == Edition::BAS || edition == Edition::HV;
    const bool withSensors = edition == Edition::BAS;
    // The sensors label is a widget of its own, so it has to be hidden together with its list or
    // it would stand alone in the form.
    m_canBus->setVisible(withCanBus);
    m_sensorsLabel->setVisible(withSensors);
    m_sensors->setVisible(withSensors);
    // In MDX the list is only disabled, not hidden, and it is still bound below, so the current
    // configuration remains readable.
    m_terminalLayout->setEnabled(edition != Edition::MDX);

    PageBinder& bind = Binder();
    bind.Check(m_expansionBoard, car.ExpansionBoard());
    bind.Check(m_unitTerminalRelays, car.ChildRef<ConfigBool>(CarControllerConfig::kUnitTerminalAuxRelays));
    bind.Check(m_carButtonClearsCall, car.ChildRef<ConfigBool>(CarControllerConfig::kCarButtonClearsCall));
    if (withCanBus) {
        bind.Check(m_canBusCar, car.ChildRef<ConfigBool>(CarControllerConfig::kCanBusCar));
        bind.Check(m_canBusLanding, car.ChildRef<ConfigBool>(CarControllerConfig::kCanBusLanding));
    }
    bind.Spin(m_inspectionPeriod, car.ChildRef<ConfigInt>(CarControllerConfig::kInspectionPeriod));
    bind.Spin(m_toleranceTime, car.ChildRef<ConfigInt>(CarControllerConfig::kToleranceTime));
    // These two lists are bound by the data of their items and not by row, because a row need not
    // match the value: FillScreenList can leave gaps.
    bind.ListData(m_terminalLayout, car.TerminalLayout());
    bind.ListData(m_screenSystem, car.ScreenSystem());
    if (withSensors) {
        // Bound by row, in contrast to the two lists above.
        bind.ListIndex(m_sensors, car.ChildRef<ConfigInt>(CarControllerConfig::kPasPadPnOpening));
    }
    bind.Check(m_releveling, car.ChildRef<ConfigBool>(CarControllerConfig::kReleveling));
    bind.Spin(m_carSpeed, car.ChildRef<ConfigInt>(CarControllerConfig::kCarSpeed));
}

void CPageCntGeneral::FillTerminalList()
{
    // The text is only for display; the item's data is what identifies the configuration to the
    // binding.
    for (const SheetListItem& item : CarTerminalLayoutItems(Context().edition)) {
        m_terminalLayout->addItem(ToQString(item.text), item.data);
    }
}

void CPageCntGeneral::FillScreenList()
{
    const ProgramDefinition& definition = Context().definition;
    const ConfigInt& screenSystem = Context().job.CarController(Context().car).ScreenSystem();
    // Systems count from 1 up to the item's effective maximum, while descriptions count from 0, so
    // system 3 takes description 2. A maximum below 1 leaves the list empty.
    for (int system = 1; system <= screenSystem.EffectiveMaximum(); ++system) {
        const std::string name = definition.ScreenDescription(system - 1);
        // A system without a description is left out. If system 2 has none, system 3 lands on row
        // 1, which is why the system number is stored as the item's data.
        if (!name.empty()) {
            m_screenSystem->addItem(ToQString(name), system);
        }
    }
}
