#pragma once

#include "model/JobLimits.h"
#include "ui/sheet/CSheetPage.h"

#include <array>

class QLabel;
class QSpinBox;
class StationDoorButton;
class StopColumnPicker;

/// "Estaciones" of the general configuration: for each car of the job its group station, a zone of the
/// building's stops picked in a column ("Primera parada de estación" and "Amplitud de zona de estación"),
/// the door button ("Puerta en estación") and the holding time ("Tiempo de retención"). The columns of
/// cars beyond "Cantidad de cabinas" are hidden.
class CPageGenEstaciones : public CSheetPage
{
    Q_OBJECT

public:
    explicit CPageGenEstaciones(SheetContext context, QWidget* parent = nullptr);

    void LoadData() override;
    bool SaveData() override;

private:
    struct Column
    {
        QLabel* caption = nullptr;
        StopColumnPicker* picker = nullptr;
        QLabel* zone = nullptr;
        StationDoorButton* door = nullptr;
        QSpinBox* holdTime = nullptr;
    };

    void ShowZone(int car);

    std::array<Column, kMaxCars> m_columns;
};
