/*
 * Edits the job's main settings, some of which decide what else the sheet shows. The constructor
 * binds most controls to the general configuration; the car controller count and the coordinator
 * box are not bound and get their values in LoadData. Choosing a number of cars or clicking the
 * external-call box asks the context to reload the whole sheet, unless m_loading says a load is
 * under way. UpdateEnabling combines rules computed from the job with the interlocked box's
 * current state. SaveData stores the bound values first, then passes the previous stop count to
 * SaveGeneralPage.
 */
#include "ui/sheet/CPageGenGeneral.h"
#include "ui/sheet/ParameterSpinBox.h"

#include "model/CarControllerConfig.h"
#include "model/CarShaftGroup.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/JobLimits.h"
#include "sheet/GeneralPageRules.h"
#include "sheet/SheetPageList.h"
#include "ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

CPageGenGeneral::CPageGenGeneral(SheetContext context, QWidget* parent)
    : CSheetPage(std::move(context), parent), m_jobName(new QLineEdit(this)), m_logo1(new QLineEdit(this)),
      m_logo2(new QLineEdit(this)), m_stops(new ParameterSpinBox(this)), m_cars(new QComboBox(this)),
      m_carControllers(new QLineEdit(this)),
      m_coordinator(new QCheckBox(QStringLiteral("Coordinador  de Batería BRN73QA"), this)),
      m_externalCalls(new QCheckBox(QStringLiteral("Controlador de llamadas externas"), this)),
      m_independentButtons(
          new QCheckBox(QStringLiteral("Pulsadores de llamadas externas independientes"), this)),
      m_interlocked(new QCheckBox(QStringLiteral("Funcionamiento interbloqueado"), this)),
      m_dispatch(new QComboBox(this)), m_language(new QComboBox(this))
{
    m_jobName->setObjectName(QStringLiteral("jobName"));
    m_logo1->setObjectName(QStringLiteral("logoLine1"));
    m_logo2->setObjectName(QStringLiteral("logoLine2"));
    m_stops->setObjectName(QStringLiteral("stopCount"));
    m_cars->setObjectName(QStringLiteral("carCount"));
    m_carControllers->setObjectName(QStringLiteral("carControllers"));
    m_coordinator->setObjectName(QStringLiteral("withCoordinator"));
    m_externalCalls->setObjectName(QStringLiteral("withExternalCalls"));
    m_independentButtons->setObjectName(QStringLiteral("independentButtons"));
    m_interlocked->setObjectName(QStringLiteral("interlocked"));
    m_dispatch->setObjectName(QStringLiteral("dispatchType"));
    m_language->setObjectName(QStringLiteral("language"));

    // The entries start at 1, so index 0 means one car; the 1 given to ListIndex below makes up
    // for that: index 2 is three cars.
    for (int cars = 1; cars <= SheetPageList::kCars; ++cars) {
        m_cars->addItem(QString::number(cars));
    }
    // The entries depend on the edition, so the item data, not the position, tells which type is
    // chosen.
    for (const SheetListItem& item : DispatchTypeItems(Context().edition)) {
        m_dispatch->addItem(ToQString(item.text), item.data);
    }
    m_language->addItem(QStringLiteral("Castellano"));
    m_language->addItem(QStringLiteral("Inglés"));
    // Both only show what the car count implies.
    m_carControllers->setReadOnly(true);
    m_coordinator->setEnabled(false);

    // One form, so that every label shares one column.
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(QStringLiteral("Obra"), m_jobName);
    form->addRow(QStringLiteral("Texto en etiquetas, línea 1"), m_logo1);
    form->addRow(QStringLiteral("Texto en etiquetas, línea 2"), m_logo2);
    form->addRow(QStringLiteral("Cant. de paradas:"), m_stops);
    form->addRow(QStringLiteral("Cant. de cabinas:"), m_cars);
    form->addRow(QStringLiteral("Cantidad de controladores de cabina:"), m_carControllers);
    form->addRow(m_coordinator);
    form->addRow(m_externalCalls);
    form->addRow(m_independentButtons);
    form->addRow(m_interlocked);
    form->addRow(QStringLiteral("Tipo de despacho:"), m_dispatch);
    form->addRow(QStringLiteral("Idioma"), m_language);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();

    const GeneralConfig& general = Context().job.General();
    Binder().Text(m_jobName, general.JobName());
    Binder().Text(m_logo1, *general.ChildAs<ConfigText>(GeneralConfig::kLogoLine1));
    Binder().Text(m_logo2, *general.ChildAs<ConfigText>(GeneralConfig::kLogoLine2));
    Binder().Spin(m_stops, general.StopCount());
    Binder().ListIndex(m_cars, general.CarCount(), 1);
    Binder().Check(m_externalCalls, general.WithExternalCallController());
    Binder().Check(m_independentButtons,
                   *general.ChildAs<ConfigBool>(GeneralConfig::kIndependentHallButtons));
    Binder().Check(m_interlocked, *general.ChildAs<ConfigBool>(GeneralConfig::kInterlocked));
    // The list's items carry the type they store (MDX lists only the last two).
    Binder().ListData(m_dispatch, *general.ChildAs<ConfigInt>(GeneralConfig::kDispatchType));
    Binder().ListIndex(m_language, *general.ChildAs<ConfigInt>(GeneralConfig::kLanguage));

    // The stop count before any edit, kept because SaveData overwrites the stored count before it
    // calls SaveGeneralPage.
    m_initialStops = general.StopCount().Value();

    // The two controls that change the tree reload the whole sheet at once.
    connect(m_cars, &QComboBox::activated, this, [this] {
        if (!m_loading) {
            Context().reloadSheet();
        }
    });
    // Unlike toggled, clicked is not emitted by setChecked, so filling the box from the job starts
    // no reload.
    connect(m_externalCalls, &QCheckBox::clicked, this, [this] {
        if (!m_loading) {
            Context().reloadSheet();
        }
    });
    // The toggled signal also fires when code changes the box, so this runs for a state set by a
    // load as well as for a click.
    connect(m_interlocked, &QCheckBox::toggled, this, [this] {
        if (m_interlocked->isChecked()) {
            // Interlocked operation excludes independent hall buttons: ticking the first clears
            // the second, and UpdateEnabling then locks it.
            m_independentButtons->setChecked(false);
        }
        UpdateEnabling();
    });
}

void CPageGenGeneral::LoadData()
{
    m_loading = true;
    CSheetPage::LoadData();
    const GeneralConfig& general = Context().job.General();
    // One controller per car: the number shown is the car count itself, so 4 cars show 4.
    m_carControllers->setText(QString::number(general.CarCount().Value()));
    m_coordinator->setChecked(general.WithCoordinator().Value());
    // Needed besides the toggled handler, which does not run when the loaded state equals the one
    // already shown.
    UpdateEnabling();
    m_loading = false;
}

void CPageGenGeneral::UpdateEnabling()
{
    // These rules are computed from the job, not from the controls, so an edit not yet stored has
    // no effect on them.
    const GeneralPageEnabling enabling = GeneralPageEnabled(Context().job);
    m_externalCalls->setEnabled(enabling.externalCalls);
    m_cars->setEnabled(enabling.carCount);
    m_interlocked->setEnabled(enabling.interlocked);
    // Follows the box as it is clicked, before the page is stored.
    m_independentButtons->setEnabled(enabling.interlocked && !m_interlocked->isChecked());
}

bool CPageGenGeneral::SaveData()
{
    if (!CSheetPage::SaveData()) {
        return false;
    }
    JobConfig& job = Context().job;
    // With 8 stops changed to 10, this call gets 8 while the job already holds 10.
    SaveGeneralPage(job, m_initialStops);
    // The stored count becomes the starting point for the next save, so in that example saving
    // again passes 10, not 8.
    m_initialStops = job.General().StopCount().Value();
    return true;
}
