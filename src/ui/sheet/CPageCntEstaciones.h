#pragma once

#include "ui/sheet/CSheetPage.h"

class QLabel;
class QSpinBox;
class StationDoorButton;
class StopColumnPicker;

/// "Estaciones" of a car controller: the zone of its station when it runs alone ("Funcionamiento
/// aislado": first stop and zone width, picked in a column of the building's stops), its two emergency
/// stops ("Emergencia primaria" and "Emergencia secundaria", one stop each, the second one optional),
/// and the alone station's door button and holding time.
class CPageCntEstaciones : public CSheetPage
{
    Q_OBJECT

public:
    explicit CPageCntEstaciones(SheetContext context, QWidget* parent = nullptr);

    void LoadData() override;
    bool SaveData() override;

private:
    void ShowZone();

    StopColumnPicker* m_zone = nullptr;
    QLabel* m_zoneText = nullptr;
    StopColumnPicker* m_primary = nullptr;
    StopColumnPicker* m_secondary = nullptr;
    StationDoorButton* m_door = nullptr;
    QSpinBox* m_holdTime = nullptr;
};
