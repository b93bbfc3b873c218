#pragma once

#include "ui/sheet/CSheetPage.h"

class QCheckBox;
class QLabel;
class QSpinBox;

/// The door page of one car controller. Outside MDX the options of an automatic door are enabled only
/// while "Puerta automática" is checked; in MDX the first box is the interlocked-doors option and the
/// hall-button reopening does not exist. "Zona de puerta máxima" and "Apertura condicionada" stay
/// disabled when the car's screen system does not offer them.
class CPageCntPuerta : public CSheetPage
{
    Q_OBJECT

public:
    CPageCntPuerta(SheetContext context, QWidget* parent = nullptr);

    void LoadData() override;

private:
    void UpdateEnabling();

    bool m_maxDoorZoneOffered = true;
    bool m_conditionalOpeningOffered = true;
    QCheckBox* m_automaticDoor;
    QCheckBox* m_maxDoorZone;
    QCheckBox* m_preOpening;
    QCheckBox* m_openOnArrival;
    QCheckBox* m_carButtonsClose;
    QCheckBox* m_conditionalOpening;
    QCheckBox* m_doorInIndependent;
    QLabel* m_closeAttemptsLabel;
    QSpinBox* m_closeAttempts;
    QLabel* m_openAttemptsLabel;
    QSpinBox* m_openAttempts;
    QCheckBox* m_reopenByAnyHallButton;
};
