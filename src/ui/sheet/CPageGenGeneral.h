#pragma once

#include "ui/sheet/CSheetPage.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

/// "Configuración general": the job's name and label texts, the stop and car counts, which controllers
/// the installation has, the dispatch type and the language. Changing the car count or the external-call
/// controller reloads the whole sheet at once, so the tree follows; a changed stop count resets what
/// depends on it when the page is saved.
class CPageGenGeneral : public CSheetPage
{
    Q_OBJECT

public:
    explicit CPageGenGeneral(SheetContext context, QWidget* parent = nullptr);

    void LoadData() override;
    bool SaveData() override;

private:
    void UpdateEnabling();

    QLineEdit* m_jobName;
    QLineEdit* m_logo1;
    QLineEdit* m_logo2;
    QSpinBox* m_stops;
    QComboBox* m_cars;
    QLineEdit* m_carControllers;
    QCheckBox* m_coordinator;
    QCheckBox* m_externalCalls;
    QCheckBox* m_independentButtons;
    QCheckBox* m_interlocked;
    QComboBox* m_dispatch;
    QComboBox* m_language;
    /// The stop count when the page was made: a change is applied to the rest of the job on save.
    int m_initialStops = 0;
    bool m_loading = false;
};
