#pragma once

#include "ui/sheet/CSheetPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

/// The advanced page of one car controller: supervision port, announcer and signalling options, false
/// stops, the auxiliary output's model and function, and the voice announcer's messages. The "Modelo" list
/// depends on the building's stop count; the trip-start message type and the service of the ASC terminal
/// exist only in BAS and HV (the ASC service is enabled in BAS only with screen system 4).
class CPageCntAvanzadas : public CSheetPage
{
    Q_OBJECT

public:
    CPageCntAvanzadas(SheetContext context, QWidget* parent = nullptr);

    void LoadData() override;

private:
    void FillModelList();
    void UpdateEnabling();

    QComboBox* m_supervisionPort;
    QCheckBox* m_specialVoiceAnnouncer;
    QCheckBox* m_hallCallsFlashInCar;
    QCheckBox* m_initialStartUp;
    QCheckBox* m_gongOnlyWithCalls;
    QCheckBox* m_invertedPositionCode;
    QCheckBox* m_abrManActiveLow;
    QCheckBox* m_clearF4F5ByHallCall;
    QSpinBox* m_falseStopCount;
    QSpinBox* m_maxCarCallsMinLoad;
    QComboBox* m_auxOutputModel;
    QComboBox* m_auxOutputFunction;
    QCheckBox* m_voiceOnPositionChange;
    QCheckBox* m_voiceOnDoor;
    QCheckBox* m_voiceNextDirection;
    QCheckBox* m_voiceOnTripStart;
    QLabel* m_tripStartMessageTypeLabel;
    QComboBox* m_tripStartMessageType;
    QLabel* m_ascTerminalServiceLabel;
    QComboBox* m_ascTerminalService;
};
