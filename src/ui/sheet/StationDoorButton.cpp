/*
 * A checkable, icon-only tool button whose icon, tool tip and accessible name follow its checked
 * state through the toggled signal.
 */
#include "ui/sheet/StationDoorButton.h"

#include "ui/Icons.h"
#include "ui/UiText.h"

namespace {

constexpr int kTextClosed = 410; // "Cerrada"
constexpr int kTextOpen = 411;   // "Abierta"

} // namespace

StationDoorButton::StationDoorButton(QWidget* parent) : QToolButton(parent)
{
    setCheckable(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize({24, 24});
    connect(this, &QToolButton::toggled, this, &StationDoorButton::ShowState);
    // toggled fires only on a change, so the initial unchecked look has to be set by hand.
    ShowState(false);
}

void StationDoorButton::ShowState(bool open)
{
    const QString text = TableText(open ? kTextOpen : kTextClosed);
    setIcon(Icons::Icon(open ? "station_door_on" : "station_door_off"));
    setToolTip(text);
    setAccessibleName(text);
}
