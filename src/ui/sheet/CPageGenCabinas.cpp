/*
 * Lets the user pick each car's hoistway as a range of stops and type the car's name. The
 * constructor builds a column of widgets for every car up to kMaxCars; LoadData fills the columns
 * from the general configuration and hides those past the car count. Names go through the binder,
 * while the first and last stops are copied by hand between picker and shaft in LoadData and
 * SaveData. ShowZone keeps the text under a picker in step with its selection.
 */
#include "ui/sheet/CPageGenCabinas.h"

#include "model/CarShaftGroup.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "support/TextFormat.h"
#include "ui/UiText.h"
#include "ui/sheet/StopColumnPicker.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace {

constexpr int kTextStopsLabel = 36460;  // "Paradas del pasadizo:"
constexpr int kTextNameLabel = 36461;   // "Nombre de cabina:"
constexpr int kTextZone = 36462;        // "Paradas %d a %d"
constexpr int kTextFirstCaption = 3576; // "Cab 1" to "Cab 6"

// The rows of the page's grid; each car has a column of its own.
constexpr int kStopsLabelRow = 0;
constexpr int kCaptionRow = 1;
constexpr int kPickerRow = 2;
constexpr int kZoneRow = 3;
constexpr int kNameLabelRow = 4;
constexpr int kNameRow = 5;

} // namespace

CPageGenCabinas::CPageGenCabinas(SheetContext context, QWidget* parent)
    : CSheetPage(std::move(context), parent)
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(TableText(kTextStopsLabel), this), kStopsLabelRow, 0, 1, kMaxCars);
    auto* nameLabel = new QLabel(TableText(kTextNameLabel), this);
    grid->addWidget(nameLabel, kNameLabelRow, 0, 1, kMaxCars);

    const GeneralConfig& general = Context().job.General();
    // Cars are numbered from 1, while columns, shafts and caption texts count from 0: car 3 uses
    // column 2, shaft 2 and text 3578.
    for (int car = 1; car <= kMaxCars; ++car) {
        Column& column = m_columns[car - 1];
        const int at = car - 1;
        column.caption = new QLabel(TableText(kTextFirstCaption + at), this);
        column.caption->setAlignment(Qt::AlignCenter);
        column.picker = new StopColumnPicker(this);
        column.picker->setObjectName(QStringLiteral("hoistway%1").arg(car));
        column.picker->setAccessibleName(column.caption->text());
        column.zone = new QLabel(this);
        column.zone->setAlignment(Qt::AlignCenter);
        column.name = new QLineEdit(this);
        column.name->setObjectName(QStringLiteral("carName%1").arg(car));
        grid->addWidget(column.caption, kCaptionRow, at);
        grid->addWidget(column.picker, kPickerRow, at, Qt::AlignHCenter);
        grid->addWidget(column.zone, kZoneRow, at);
        grid->addWidget(column.name, kNameRow, at);
        Binder().Text(column.name, general.Shaft(at).ChildRef<ConfigText>(CarShaftGroup::kCarName));
        // The car number is captured by value, as the loop variable is gone by the time the user
        // picks a stop.
        connect(column.picker, &StopColumnPicker::SelectionChanged, this, [this, car] { ShowZone(car); });
    }
    nameLabel->setBuddy(m_columns[0].name);
    grid->setRowStretch(kPickerRow, 1);
    // The empty column after the last car takes the spare width, so the car columns stay together.
    grid->setColumnStretch(kMaxCars, 1);
}

void CPageGenCabinas::LoadData()
{
    CSheetPage::LoadData();
    const GeneralConfig& general = Context().job.General();
    const int stops = general.StopCount().Value();
    const int cars = general.CarCount().Value();
    for (int car = 1; car <= kMaxCars; ++car) {
        Column& column = m_columns[car - 1];
        const CarShaftGroup& shaft = general.Shaft(car - 1);
        column.picker->SetSelection(StopRangeSelection::RangeOf(stops, shaft.FirstStop(), shaft.LastStop()));
        // Called directly, so the label is right even if setting the selection raises no signal.
        ShowZone(car);
        const bool shown = car <= cars;
        // The casts give the list one element type; without them the loop could not deduce it from
        // the mixed widget pointers.
        for (QWidget* widget : {static_cast<QWidget*>(column.caption), static_cast<QWidget*>(column.picker),
                                static_cast<QWidget*>(column.zone), static_cast<QWidget*>(column.name)}) {
            widget->setVisible(shown);
        }
    }
}

bool CPageGenCabinas::SaveData()
{
    if (!CSheetPage::SaveData()) {
        return false;
    }
    const GeneralConfig& general = Context().job.General();
    const int cars = general.CarCount().Value();
    // Hidden columns are skipped, so the hoistways of cars beyond the count keep their stored
    // stops. The second test keeps the index within m_columns should the count exceed kMaxCars.
    for (int car = 1; car <= cars && car <= kMaxCars; ++car) {
        const StopRangeSelection& selection = m_columns[car - 1].picker->Selection();
        if (selection.IsEmpty()) {
            continue; // a building too small for any hoistway: the stored one stays for the validation
        }
        const CarShaftGroup& shaft = general.Shaft(car - 1);
        shaft.FirstStop().ChangeValue(selection.FirstValue());
        shaft.LastStop().ChangeValue(selection.SecondValue());
    }
    return true;
}

void CPageGenCabinas::ShowZone(int car)
{
    Column& column = m_columns[car - 1];
    const StopRangeSelection& selection = column.picker->Selection();
    // An empty selection has no stops to name, so the label is cleared; values 2 and 9 give
    // "Paradas 2 a 9".
    column.zone->setText(selection.IsEmpty() ? QString()
                                             : ToQString(TextPrintf(kTextZone, selection.FirstValue(),
                                                                    selection.SecondValue())));
}
