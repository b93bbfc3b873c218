/*
 * Builds a car's door page and keeps its options enabled or disabled to suit the edition, the
 * automatic-door box and the car's screen system. The constructor creates and binds the controls.
 * LoadData first asks the program definition which two options the screen system offers, then lets
 * the base class load the values, and finally calls UpdateEnabling. Outside MDX, UpdateEnabling
 * also runs whenever the automatic-door box is toggled, using the answers that the last load
 * stored.
 */
#include "ui/sheet/CPageCntPuerta.h"
#include "ui/sheet/ParameterSpinBox.h"

#include "model/CarControllerConfig.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/DoorGroup.h"
#include "model/JobConfig.h"
#include "model/ProgramDefinition.h"
#include "ui/UiText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kAutomaticDoorText = 1106;
constexpr int kInterlockedDoorsText = 61451;
constexpr int kMaxDoorZoneText = 1111;
constexpr int kPreOpeningText = 1109;
constexpr int kOpenOnArrivalText = 1112;
constexpr int kCarButtonsCloseText = 1123;
constexpr int kConditionalOpeningText = 1103;
constexpr int kDoorInIndependentText = 61449;
constexpr int kCloseAttemptsText = 1008;
constexpr int kOpenAttemptsText = 1009;
constexpr int kReopenByAnyHallButtonText = 61450;

QCheckBox* NewCheck(QWidget* parent, int text, const char* name)
{
    auto* box = new QCheckBox(TableText(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

CPageCntPuerta::CPageCntPuerta(SheetContext context, QWidget* parent) : CSheetPage(std::move(context), parent)
{
    const bool mdx = Context().edition == Edition::MDX;
    DoorGroup& door = Context().job.CarController(Context().car).Door();

    // Both captions belong to the same box and the same stored setting; the edition changes only
    // the wording.
    m_automaticDoor = NewCheck(this, mdx ? kInterlockedDoorsText : kAutomaticDoorText, "automaticDoor");
    m_maxDoorZone = NewCheck(this, kMaxDoorZoneText, "maxDoorZone");
    m_preOpening = NewCheck(this, kPreOpeningText, "preOpening");
    m_openOnArrival = NewCheck(this, kOpenOnArrivalText, "openOnArrival");
    m_carButtonsClose = NewCheck(this, kCarButtonsCloseText, "carButtonsClose");
    m_conditionalOpening = NewCheck(this, kConditionalOpeningText, "conditionalOpening");
    m_doorInIndependent = NewCheck(this, kDoorInIndependentText, "doorInIndependent");
    m_closeAttempts = new ParameterSpinBox(this);
    m_closeAttempts->setObjectName(QStringLiteral("closeAttempts"));
    m_closeAttemptsLabel = new QLabel(TableText(kCloseAttemptsText), this);
    m_closeAttemptsLabel->setBuddy(m_closeAttempts);
    m_openAttempts = new ParameterSpinBox(this);
    m_openAttempts->setObjectName(QStringLiteral("openAttempts"));
    m_openAttemptsLabel = new QLabel(TableText(kOpenAttemptsText), this);
    m_openAttemptsLabel->setBuddy(m_openAttempts);
    m_reopenByAnyHallButton = NewCheck(this, kReopenByAnyHallButtonText, "reopenByAnyHallButton");
    // Hidden in MDX and not bound there either, so that edition leaves the stored value as it is.
    m_reopenByAnyHallButton->setVisible(!mdx);

    auto* attempts = new QGridLayout;
    attempts->addWidget(m_closeAttemptsLabel, 0, 0);
    attempts->addWidget(m_closeAttempts, 0, 1);
    attempts->addWidget(m_openAttemptsLabel, 1, 0);
    attempts->addWidget(m_openAttempts, 1, 1);
    // The empty third column takes the spare width, which keeps the spin boxes next to their
    // labels.
    attempts->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    // The order of this list is the order on the page. The hall-button box is missing from it
    // because it goes below the attempt counts.
    for (QCheckBox* box : {m_automaticDoor, m_maxDoorZone, m_preOpening, m_openOnArrival, m_carButtonsClose,
                           m_conditionalOpening, m_doorInIndependent}) {
        layout->addWidget(box);
    }
    layout->addLayout(attempts);
    layout->addWidget(m_reopenByAnyHallButton);
    layout->addStretch();

    PageBinder& bind = Binder();
    bind.Check(m_automaticDoor, door.ChildRef<ConfigBool>(DoorGroup::kAutomaticDoor));
    bind.Check(m_maxDoorZone, door.ChildRef<ConfigBool>(DoorGroup::kMaxDoorZone));
    bind.Check(m_preOpening, door.ChildRef<ConfigBool>(DoorGroup::kPreOpening));
    bind.Check(m_openOnArrival, door.ChildRef<ConfigBool>(DoorGroup::kOpenOnArrival));
    bind.Check(m_carButtonsClose, door.ChildRef<ConfigBool>(DoorGroup::kCarButtonsClose));
    bind.Check(m_conditionalOpening, door.ChildRef<ConfigBool>(DoorGroup::kConditionalOpening));
    bind.Check(m_doorInIndependent, door.ChildRef<ConfigBool>(DoorGroup::kDoorInIndependent));
    bind.Spin(m_closeAttempts, door.ChildRef<ConfigInt>(DoorGroup::kCloseAttempts));
    bind.Spin(m_openAttempts, door.ChildRef<ConfigInt>(DoorGroup::kOpenAttempts));
    // MDX needs no connection for the first box: UpdateEnabling ignores its state there, so
    // toggling it would change nothing.
    if (!mdx) {
        bind.Check(m_reopenByAnyHallButton, door.ChildRef<ConfigBool>(DoorGroup::kReopenByAnyHallButton));
        connect(m_automaticDoor, &QCheckBox::toggled, this, &CPageCntPuerta::UpdateEnabling);
    }
}

void CPageCntPuerta::LoadData()
{
    // The screen system is read when the page loads: the general page of the same car may have changed it.
    const CarControllerConfig& car = Context().job.CarController(Context().car);
    // The car counts screen systems from 1 and the definition is asked with a number from 0, so
    // system 4 is looked up as 3.
    const int screenSystem = car.ScreenSystem().Value() - 1;
    const DoorGroup& door = car.Door();
    const ProgramDefinition& definition = Context().definition;
    // The definition identifies a door option by the name of its configuration item, so renaming
    // the item would also change this lookup.
    m_maxDoorZoneOffered = !definition.IsDoorOptionUnavailable(
        screenSystem, door.ChildRef<ConfigBool>(DoorGroup::kMaxDoorZone).Name());
    m_conditionalOpeningOffered = !definition.IsDoorOptionUnavailable(
        screenSystem, door.ChildRef<ConfigBool>(DoorGroup::kConditionalOpening).Name());
    // The two flags above must be set first, since loading can toggle the automatic-door box and
    // so run UpdateEnabling at once.
    CSheetPage::LoadData();
    // Still needed after the load: a box that keeps its state sends no toggled signal, and in MDX
    // there is no connection at all, yet the screen system may have changed.
    UpdateEnabling();
}

// Only enables and disables; ticks and numbers stay as they are, so switching the automatic door
// off and on again loses no entries.
void CPageCntPuerta::UpdateEnabling()
{
    // MDX counts as automatic whatever the box says, because the box means interlocked doors
    // there.
    const bool automatic = Context().edition == Edition::MDX || m_automaticDoor->isChecked();
    // These two need both conditions: with the automatic door checked but the option not offered
    // by the screen system, the box stays disabled.
    m_maxDoorZone->setEnabled(automatic && m_maxDoorZoneOffered);
    m_conditionalOpening->setEnabled(automatic && m_conditionalOpeningOffered);
    // The element type is spelled out because the list mixes check boxes, labels and spin boxes.
    // The door-in-independent box is not in it and stays enabled in either state.
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_preOpening, m_openOnArrival, m_carButtonsClose, m_closeAttemptsLabel, m_closeAttempts,
             m_openAttemptsLabel, m_openAttempts, m_reopenByAnyHallButton}) {
        control->setEnabled(automatic);
    }
}
