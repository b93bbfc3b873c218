#pragma once

#include "model/JobLimits.h"
#include "ui/sheet/CSheetPage.h"

#include <array>

class QLabel;
class QLineEdit;
class StopColumnPicker;

/// "Cabinas": for each car of the job a column of the building's stops in which its hoistway is picked
/// ("Primera parada del pasadizo" to "Última parada del pasadizo"), with the car's name under it. The
/// columns of cars beyond "Cantidad de cabinas" are hidden.
class CPageGenCabinas : public CSheetPage
{
    Q_OBJECT

public:
    explicit CPageGenCabinas(SheetContext context, QWidget* parent = nullptr);

    void LoadData() override;
    bool SaveData() override;

private:
    struct Column
    {
        QLabel* caption = nullptr;
        StopColumnPicker* picker = nullptr;
        QLabel* zone = nullptr;
        QLineEdit* name = nullptr;
    };

    void ShowZone(int car);

    std::array<Column, kMaxCars> m_columns;
};
