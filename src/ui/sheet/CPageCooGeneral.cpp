/*
 * Lets the user edit the coordinator's settings through controls bound to the job's nodes. The
 * constructor fills the terminal list, lays out the form and hands each control to the binder with
 * the node it edits. LoadData then loads the page through the base class and sets the state of the
 * two controls that depend on the external-call controller, a setting stored in the general
 * configuration.
 */
#include "ui/sheet/CPageCooGeneral.h"
#include "ui/sheet/ParameterSpinBox.h"

#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/CoordinatorConfig.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "sheet/SheetLists.h"
#include "ui/UiText.h"
#include "ui/sheet/ToolTipComboBox.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

CPageCooGeneral::CPageCooGeneral(SheetContext context, QWidget* parent)
    : CSheetPage(std::move(context), parent),
      m_expansion(new QCheckBox(QStringLiteral("Con placa de expansión"), this)),
      m_inspection(new ParameterSpinBox(this)), m_tolerance(new ParameterSpinBox(this)),
      m_terminals(new ToolTipComboBox(this))
{
    m_expansion->setObjectName(QStringLiteral("expansionBoard"));
    m_inspection->setObjectName(QStringLiteral("inspectionPeriod"));
    m_tolerance->setObjectName(QStringLiteral("toleranceTime"));
    m_terminals->setObjectName(QStringLiteral("terminalLayout"));
    // Each entry carries its stored value as item data, which ListData below works with, so an
    // entry's position need not equal the value.
    for (const SheetListItem& item : CoordinatorTerminalLayoutItems()) {
        m_terminals->addItem(ToQString(item.text), item.data);
    }

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(m_expansion);
    form->addRow(QStringLiteral("Tiempo máximo entre inspecciones (días)"), m_inspection);
    form->addRow(QStringLiteral("Tiempo de tolerancia (días)"), m_tolerance);
    form->addRow(QStringLiteral("Configuración de bornes"), m_terminals);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();

    const CoordinatorConfig& coordinator = Context().job.Coordinator();
    Binder().Check(m_expansion, coordinator.ExpansionBoard());
    Binder().Spin(m_inspection, *coordinator.ChildAs<ConfigInt>(CoordinatorConfig::kInspectionPeriod));
    Binder().Spin(m_tolerance, *coordinator.ChildAs<ConfigInt>(CoordinatorConfig::kToleranceTime));
    Binder().ListData(m_terminals, coordinator.TerminalLayout());
}

void CPageCooGeneral::LoadData()
{
    CSheetPage::LoadData();
    // Read anew on each load, since the setting is edited on another page; disabling a control
    // leaves its value as it is.
    const bool withExternalCalls = Context().job.General().WithExternalCallController().Value();
    m_expansion->setEnabled(withExternalCalls);
    m_terminals->setEnabled(withExternalCalls);
}
