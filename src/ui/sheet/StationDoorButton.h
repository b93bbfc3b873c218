#pragma once

#include <QToolButton>

/// The button that toggles a station's "Puerta en estación": checked when the door opens at the station.
/// It shows the open or the closed door, with "Abierta" or "Cerrada" as its tool tip.
class StationDoorButton : public QToolButton
{
    Q_OBJECT

public:
    explicit StationDoorButton(QWidget* parent = nullptr);

private:
    void ShowState(bool open);
};
