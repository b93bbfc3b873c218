#pragma once

#include "ui/sheet/CSheetPage.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;

/// The general page of one car controller: its boards, can-bus links, inspection times, terminal
/// configuration, screen system, door sensors, releveling and speed. The can-bus group exists only in
/// editions BAS and HV and "Sensores" only in BAS; in MDX the terminal list names MDX's two configurations
/// and cannot be changed here (the general page's dispatch type sets it).
class CPageCntGeneral : public CSheetPage
{
    Q_OBJECT

public:
    CPageCntGeneral(SheetContext context, QWidget* parent = nullptr);

private:
    void FillTerminalList();
    void FillScreenList();

    QCheckBox* m_expansionBoard;
    QCheckBox* m_unitTerminalRelays;
    QCheckBox* m_carButtonClearsCall;
    QGroupBox* m_canBus;
    QCheckBox* m_canBusCar;
    QCheckBox* m_canBusLanding;
    QSpinBox* m_inspectionPeriod;
    QSpinBox* m_toleranceTime;
    QComboBox* m_terminalLayout;
    QComboBox* m_screenSystem;
    QLabel* m_sensorsLabel;
    QComboBox* m_sensors;
    QCheckBox* m_releveling;
    QSpinBox* m_carSpeed;
};
