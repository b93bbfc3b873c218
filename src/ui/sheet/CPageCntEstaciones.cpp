/*
 * Builds the page for one car's stand-alone station and its two emergency stops, and moves their
 * values between the job and the controls. The hold time is handed to the page binder, while the
 * three stop pickers and the door button are filled by LoadData and written back by SaveData, each
 * after the base class has done its part. ShowZone keeps the text below the zone picker in step
 * with the selection, on the picker's signal and at the end of every load.
 */
#include "ui/sheet/CPageCntEstaciones.h"
#include "ui/sheet/ParameterSpinBox.h"

#include "model/CarControllerConfig.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/StationGroup.h"
#include "model/StationsGroup.h"
#include "support/TextFormat.h"
#include "ui/UiText.h"
#include "ui/sheet/StationDoorButton.h"
#include "ui/sheet/StopColumnPicker.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include <utility>

namespace {

constexpr int kTextZoneLabel = 2210;        // "Zona de estación en funcionamiento aislado."
constexpr int kTextPrimaryCaption = 2211;   // "1ª"
constexpr int kTextSecondaryCaption = 2212; // "2ª"
constexpr int kTextDoorLabel = 2220;        // "Puerta en estación:"
constexpr int kTextHoldTimeLabel = 2250;    // "Tiempo de ret. (seg.)"
constexpr int kTextZone = 36463;            // "Zona %d"
constexpr int kTextEmergencyLabel = 36465;  // "Paradas de emergencia."

// The grid: the alone station's column on the left, the two emergency columns on the right.
constexpr int kTitleRow = 0;
constexpr int kCaptionRow = 1;
constexpr int kPickerRow = 2;
constexpr int kZoneRow = 3;
constexpr int kDoorRow = 4;
constexpr int kHoldTimeRow = 5;
constexpr int kZoneColumn = 0;
// Column 1 has no constant: the code writes it as kZoneColumn + 1, and it holds the door button
// and the hold time.
constexpr int kPrimaryColumn = 2;
constexpr int kSecondaryColumn = 3;

// Returns the label it was given, so that a label can be created, centred and stored in one
// expression.
QLabel* Centred(QLabel* label)
{
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

CPageCntEstaciones::CPageCntEstaciones(SheetContext context, QWidget* parent)
    : CSheetPage(std::move(context), parent)
{
    const StationsGroup& stations = Context().job.CarController(Context().car).Stations();
    const StationGroup& standalone = stations.Standalone();

    m_zone = new StopColumnPicker(this);
    m_zone->setObjectName(QStringLiteral("standaloneZone"));
    m_zoneText = Centred(new QLabel(this));
    m_primary = new StopColumnPicker(this);
    m_primary->setObjectName(QStringLiteral("primaryEmergency"));
    m_secondary = new StopColumnPicker(this);
    m_secondary->setObjectName(QStringLiteral("secondaryEmergency"));
    m_door = new StationDoorButton(this);
    m_door->setObjectName(QStringLiteral("standaloneDoor"));
    m_holdTime = new ParameterSpinBox(this);
    m_holdTime->setObjectName(QStringLiteral("standaloneHoldTime"));

    auto* zoneLabel = new QLabel(TableText(kTextZoneLabel), this);
    zoneLabel->setWordWrap(true);
    zoneLabel->setBuddy(m_zone);
    auto* emergencyLabel = new QLabel(TableText(kTextEmergencyLabel), this);
    emergencyLabel->setWordWrap(true);
    emergencyLabel->setBuddy(m_primary);
    auto* primaryCaption = Centred(new QLabel(TableText(kTextPrimaryCaption), this));
    auto* secondaryCaption = Centred(new QLabel(TableText(kTextSecondaryCaption), this));
    // The captions "1ª" and "2ª" mean little when read aloud alone, so the title goes in front and
    // a screen reader gets "Paradas de emergencia. 1ª".
    m_primary->setAccessibleName(emergencyLabel->text() + QLatin1Char(' ') + primaryCaption->text());
    m_secondary->setAccessibleName(emergencyLabel->text() + QLatin1Char(' ') + secondaryCaption->text());
    m_zone->setAccessibleName(zoneLabel->text());

    auto* doorLabel = new QLabel(TableText(kTextDoorLabel), this);
    doorLabel->setBuddy(m_door);
    auto* holdTimeLabel = new QLabel(TableText(kTextHoldTimeLabel), this);
    holdTimeLabel->setBuddy(m_holdTime);

    auto* grid = new QGridLayout(this);
    grid->addWidget(zoneLabel, kTitleRow, kZoneColumn, 1, 2);
    grid->addWidget(emergencyLabel, kTitleRow, kPrimaryColumn, 1, 2);
    grid->addWidget(primaryCaption, kCaptionRow, kPrimaryColumn);
    grid->addWidget(secondaryCaption, kCaptionRow, kSecondaryColumn);
    grid->addWidget(m_zone, kPickerRow, kZoneColumn, Qt::AlignHCenter);
    grid->addWidget(m_primary, kPickerRow, kPrimaryColumn, Qt::AlignHCenter);
    grid->addWidget(m_secondary, kPickerRow, kSecondaryColumn, Qt::AlignHCenter);
    grid->addWidget(m_zoneText, kZoneRow, kZoneColumn);
    grid->addWidget(doorLabel, kDoorRow, kZoneColumn);
    grid->addWidget(m_door, kDoorRow, kZoneColumn + 1, Qt::AlignLeft);
    grid->addWidget(holdTimeLabel, kHoldTimeRow, kZoneColumn);
    grid->addWidget(m_holdTime, kHoldTimeRow, kZoneColumn + 1, Qt::AlignLeft);
    // Spare height goes to the pickers and spare width to the empty column 4, which keeps the
    // controls together on the left.
    grid->setRowStretch(kPickerRow, 1);
    grid->setColumnStretch(kSecondaryColumn + 1, 1);

    // Because the binder takes care of this box, neither LoadData nor SaveData mentions it.
    Binder().Spin(m_holdTime, standalone.ChildRef<ConfigInt>(StationGroup::kHoldTime));
    connect(m_zone, &StopColumnPicker::SelectionChanged, this, &CPageCntEstaciones::ShowZone);
}

void CPageCntEstaciones::LoadData()
{
    CSheetPage::LoadData();
    // The stop count is read again on every load, so the pickers follow a building whose number of
    // stops has changed since the page was built.
    const int stops = Context().job.General().StopCount().Value();
    const StationsGroup& stations = Context().job.CarController(Context().car).Stations();
    const StationGroup& standalone = stations.Standalone();
    m_zone->SetSelection(StopRangeSelection::ZoneOf(stops, standalone.FirstStop(), standalone.ZoneWidth()));
    m_primary->SetSelection(StopRangeSelection::SingleOf(stops, stations.PrimaryEmergency()));
    m_secondary->SetSelection(StopRangeSelection::SingleOf(stops, stations.SecondaryEmergency()));
    m_door->setChecked(standalone.ChildRef<ConfigBool>(StationGroup::kDoor).Value());
    // Called directly so that the text is right after a load even if setting the selection sends
    // no signal.
    ShowZone();
}

bool CPageCntEstaciones::SaveData()
{
    // When the base class refuses, nothing from the pickers or the door button has been written
    // yet, and the job keeps its values for them.
    if (!CSheetPage::SaveData()) {
        return false;
    }
    // The group is reached through a const reference, but its accessors return items that can be
    // changed, so the calls below do alter the job.
    const StationsGroup& stations = Context().job.CarController(Context().car).Stations();
    const StationGroup& standalone = stations.Standalone();
    const StopRangeSelection& zone = m_zone->Selection();
    // An empty selection is stored only if the picker allows clearing; otherwise the job keeps its
    // old zone. One test guards both writes, so a first stop is never stored without the width
    // that belongs to it.
    if (!zone.IsEmpty() || zone.CanClear()) {
        standalone.FirstStop().ChangeValue(zone.FirstValue());
        standalone.ZoneWidth().ChangeValue(zone.SecondValue());
    }
    // The same rule for a picker that holds a single stop: only the first value counts, and an
    // empty selection that may not be cleared leaves the item alone.
    const auto store = [](const StopRangeSelection& selection, ConfigInt& item) {
        if (!selection.IsEmpty() || selection.CanClear()) {
            item.ChangeValue(selection.FirstValue());
        }
    };
    store(m_primary->Selection(), stations.PrimaryEmergency());
    store(m_secondary->Selection(), stations.SecondaryEmergency());
    // A button is either checked or not, so there is no empty state to guard against.
    standalone.ChildRef<ConfigBool>(StationGroup::kDoor).ChangeValue(m_door->isChecked());
    return true;
}

void CPageCntEstaciones::ShowZone()
{
    // The number shown is the same second value that SaveData stores as the zone width: a
    // selection with a width of 3 reads "Zona 3".
    m_zoneText->setText(ToQString(TextPrintf(kTextZone, m_zone->Selection().SecondValue())));
}
