#pragma once

#include "ui/sheet/CSheetPage.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

/// "Coordinador": the coordinator's expansion board, inspection times and terminal layout. The board and
/// the layout only matter with the external-call controller, and are enabled only then.
class CPageCooGeneral : public CSheetPage
{
    Q_OBJECT

public:
    explicit CPageCooGeneral(SheetContext context, QWidget* parent = nullptr);

    void LoadData() override;

private:
    QCheckBox* m_expansion;
    QSpinBox* m_inspection;
    QSpinBox* m_tolerance;
    QComboBox* m_terminals;
};
