/*
 * Edits each car's group station: a zone of stops, a door and a holding time. The picker and the
 * door button have no binding, so LoadData fills them and SaveData reads them back, while the
 * holding time goes through the binder. The zone is kept as a first stop and a width, not as two
 * stops, and ShowZone displays that width. All columns are built once, and each load decides from
 * the car count which are visible.
 */
#include "ui/sheet/CPageGenEstaciones.h"
#include "ui/sheet/ParameterSpinBox.h"

#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/StationGroup.h"
#include "support/TextFormat.h"
#include "ui/UiText.h"
#include "ui/sheet/StationDoorButton.h"
#include "ui/sheet/StopColumnPicker.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include <utility>

namespace {

constexpr int kTextFirstCaption = 3576;   // "Cab 1" to "Cab 6", as on the hoistway page
constexpr int kTextFirstZoneLabel = 3558; // "Zona 0", the zone labels before the page is loaded
constexpr int kTextZone = 36463;          // "Zona %d"
constexpr int kTextHoldTimeLabel = 36464; // "Tiempo de retención (seg.)"

constexpr int kCaptionRow = 0;
constexpr int kPickerRow = 1;
constexpr int kZoneRow = 2;
constexpr int kDoorRow = 3;
constexpr int kHoldTimeLabelRow = 4;
constexpr int kHoldTimeRow = 5;

} // namespace

CPageGenEstaciones::CPageGenEstaciones(SheetContext context, QWidget* parent)
    : CSheetPage(std::move(context), parent)
{
    auto* grid = new QGridLayout(this);
    auto* holdTimeLabel = new QLabel(TableText(kTextHoldTimeLabel), this);
    grid->addWidget(holdTimeLabel, kHoldTimeLabelRow, 0, 1, kMaxCars);

    const GeneralConfig& general = Context().job.General();
    // Car numbers start at 1 and everything indexed here at 0: car 2 takes column 1, station 1,
    // caption text 3577 and zone text 3559.
    for (int car = 1; car <= kMaxCars; ++car) {
        Column& column = m_columns[car - 1];
        const int at = car - 1;
        const StationGroup& station = general.Station(at);
        column.caption = new QLabel(TableText(kTextFirstCaption + at), this);
        column.caption->setAlignment(Qt::AlignCenter);
        column.picker = new StopColumnPicker(this);
        column.picker->setObjectName(QStringLiteral("station%1").arg(car));
        column.picker->setAccessibleName(column.caption->text());
        column.zone = new QLabel(TableText(kTextFirstZoneLabel + at), this);
        column.zone->setAlignment(Qt::AlignCenter);
        column.door = new StationDoorButton(this);
        column.door->setObjectName(QStringLiteral("stationDoor%1").arg(car));
        column.holdTime = new ParameterSpinBox(this);
        column.holdTime->setObjectName(QStringLiteral("holdTime%1").arg(car));
        grid->addWidget(column.caption, kCaptionRow, at);
        grid->addWidget(column.picker, kPickerRow, at, Qt::AlignHCenter);
        grid->addWidget(column.zone, kZoneRow, at);
        grid->addWidget(column.door, kDoorRow, at, Qt::AlignHCenter);
        grid->addWidget(column.holdTime, kHoldTimeRow, at);
        Binder().Spin(column.holdTime, station.ChildRef<ConfigInt>(StationGroup::kHoldTime));
        connect(column.picker, &StopColumnPicker::SelectionChanged, this, [this, car] { ShowZone(car); });
    }
    // A label can have only one buddy, so this one, which spans all the cars, points to the first
    // car's field.
    holdTimeLabel->setBuddy(m_columns[0].holdTime);
    grid->setRowStretch(kPickerRow, 1);
    grid->setColumnStretch(kMaxCars, 1);
}

void CPageGenEstaciones::LoadData()
{
    CSheetPage::LoadData();
    const GeneralConfig& general = Context().job.General();
    const int stops = general.StopCount().Value();
    const int cars = general.CarCount().Value();
    for (int car = 1; car <= kMaxCars; ++car) {
        Column& column = m_columns[car - 1];
        const StationGroup& station = general.Station(car - 1);
        // ZoneOf takes a width where the hoistway page's RangeOf takes a last stop, so the
        // selection's second value is a width here and is stored as one.
        column.picker->SetSelection(
            StopRangeSelection::ZoneOf(stops, station.FirstStop(), station.ZoneWidth()));
        column.door->setChecked(station.ChildRef<ConfigBool>(StationGroup::kDoor).Value());
        ShowZone(car);
        const bool shown = car <= cars;
        for (QWidget* widget : {static_cast<QWidget*>(column.caption), static_cast<QWidget*>(column.picker),
                                static_cast<QWidget*>(column.zone), static_cast<QWidget*>(column.door),
                                static_cast<QWidget*>(column.holdTime)}) {
            widget->setVisible(shown);
        }
    }
}

bool CPageGenEstaciones::SaveData()
{
    // The bound fields go first; if the base class reports failure, neither zones nor doors are
    // written.
    if (!CSheetPage::SaveData()) {
        return false;
    }
    const GeneralConfig& general = Context().job.General();
    const int cars = general.CarCount().Value();
    for (int car = 1; car <= cars && car <= kMaxCars; ++car) {
        const Column& column = m_columns[car - 1];
        const StationGroup& station = general.Station(car - 1);
        const StopRangeSelection& selection = column.picker->Selection();
        // An empty selection is written only if the selection can be cleared, as empty is then a
        // valid choice; otherwise the stored zone stays.
        if (!selection.IsEmpty() || selection.CanClear()) {
            station.FirstStop().ChangeValue(selection.FirstValue());
            station.ZoneWidth().ChangeValue(selection.SecondValue());
        }
        // Outside the test above, so the door is stored even when the zone is not.
        station.ChildRef<ConfigBool>(StationGroup::kDoor).ChangeValue(column.door->isChecked());
    }
    return true;
}

void CPageGenEstaciones::ShowZone(int car)
{
    Column& column = m_columns[car - 1];
    // There is no separate case for an empty selection, unlike on the hoistway page: the second
    // value is shown as it is, so a width of 4 reads "Zona 4".
    column.zone->setText(ToQString(TextPrintf(kTextZone, column.picker->Selection().SecondValue())));
}
