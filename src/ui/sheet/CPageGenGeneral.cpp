#include "ui/sheet/CPageGenGeneral.h"

#include "model/CarControllerConfig.h"
#include "model/CarShaftGroup.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/JobLimits.h"
#include "sheet/SheetPageList.h"
#include "ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kDispatchTypeText = 220; // "Automático simple", then 221 to 223
constexpr int kDispatchTypes = 4;
// MDX lists only the last two dispatch types: the stored value is the list's index + 2.
constexpr int kMdxDispatchOffset = 2;
// The coordinator comes with three cars or more.
constexpr int kCoordinatorCars = 3;
// MDX's dispatch type that takes its second terminal layout.
constexpr int kMdxSelectiveBothWays = 3;

// "Con Coordinador" from the car count, and the external-call controller only with a coordinator.
void ApplyControllers(const GeneralConfig& general)
{
    const bool coordinator = general.CarCount().Value() >= kCoordinatorCars;
    general.WithCoordinator().ChangeValue(coordinator);
    if (!coordinator) {
        general.WithExternalCallController().ChangeValue(false);
    }
}

// After a change of the stop count every car's hoistway is the whole building.
void ResetHoistways(const GeneralConfig& general)
{
    for (int j = 0; j < kMaxCars; ++j) {
        general.Shaft(j).FirstStop().ChangeValue(1);
        general.Shaft(j).LastStop().ChangeValue(general.StopCount().Value());
    }
}

// MDX: the cars' terminal layout follows the dispatch type.
void ApplyMdxTerminalLayout(const JobConfig& job)
{
    const int dispatch = job.General().ChildAs<ConfigInt>(GeneralConfig::kDispatchType)->Value();
    for (int car = 1; car <= kMaxCars; ++car) {
        job.CarController(car).TerminalLayout().ChangeValue(dispatch == kMdxSelectiveBothWays ? 1 : 0);
    }
}

} // namespace

CPageGenGeneral::CPageGenGeneral(SheetContext context, QWidget* parent)
    : CSheetPage(std::move(context), parent), m_jobName(new QLineEdit(this)), m_logo1(new QLineEdit(this)),
      m_logo2(new QLineEdit(this)), m_stops(new QSpinBox(this)), m_cars(new QComboBox(this)),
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

    const bool mdx = Context().edition == Edition::MDX;
    for (int cars = 1; cars <= SheetPageList::kCars; ++cars) {
        m_cars->addItem(QString::number(cars));
    }
    for (int i = mdx ? kMdxDispatchOffset : 0; i < kDispatchTypes; ++i) {
        m_dispatch->addItem(TableText(kDispatchTypeText + i));
    }
    m_language->addItem(QStringLiteral("Castellano"));
    m_language->addItem(QStringLiteral("Inglés"));
    // Both only show what the car count implies.
    m_carControllers->setReadOnly(true);
    m_coordinator->setEnabled(false);

    auto* names = new QFormLayout;
    names->addRow(QStringLiteral("Obra"), m_jobName);
    names->addRow(QStringLiteral("Texto en etiquetas, línea 1"), m_logo1);
    names->addRow(QStringLiteral("Texto en etiquetas, línea 2"), m_logo2);
    auto* counts = new QFormLayout;
    counts->addRow(QStringLiteral("Cant. de paradas:"), m_stops);
    counts->addRow(QStringLiteral("Cant. de cabinas:"), m_cars);
    counts->addRow(QStringLiteral("Cantidad de controladores de cabina:"), m_carControllers);
    auto* controllers = new QVBoxLayout;
    controllers->addWidget(m_coordinator);
    controllers->addWidget(m_externalCalls);
    controllers->addWidget(m_independentButtons);
    controllers->addWidget(m_interlocked);
    auto* other = new QFormLayout;
    other->addRow(QStringLiteral("Tipo de despacho:"), m_dispatch);
    other->addRow(QStringLiteral("Idioma"), m_language);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(names);
    layout->addLayout(counts);
    layout->addLayout(controllers);
    layout->addLayout(other);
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
    Binder().ListIndex(m_dispatch, *general.ChildAs<ConfigInt>(GeneralConfig::kDispatchType),
                       mdx ? kMdxDispatchOffset : 0);
    Binder().ListIndex(m_language, *general.ChildAs<ConfigInt>(GeneralConfig::kLanguage));

    m_initialStops = general.StopCount().Value();

    // The two controls that change the tree reload the whole sheet at once.
    connect(m_cars, &QComboBox::activated, this, [this] {
        if (!m_loading) {
            Context().reloadSheet();
        }
    });
    connect(m_externalCalls, &QCheckBox::clicked, this, [this] {
        if (!m_loading) {
            Context().reloadSheet();
        }
    });
    connect(m_interlocked, &QCheckBox::toggled, this, [this] {
        if (m_interlocked->isChecked()) {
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
    m_carControllers->setText(QString::number(general.CarCount().Value()));
    m_coordinator->setChecked(general.WithCoordinator().Value());
    UpdateEnabling();
    m_loading = false;
}

void CPageGenGeneral::UpdateEnabling()
{
    const bool mdx = Context().edition == Edition::MDX;
    m_externalCalls->setEnabled(Context().job.General().WithCoordinator().Value());
    m_cars->setEnabled(!mdx);
    m_interlocked->setEnabled(!mdx);
    m_independentButtons->setEnabled(!mdx && !m_interlocked->isChecked());
}

bool CPageGenGeneral::SaveData()
{
    if (!CSheetPage::SaveData()) {
        return false;
    }
    JobConfig& job = Context().job;
    ApplyControllers(job.General());
    if (job.General().StopCount().Value() != m_initialStops) {
        ResetHoistways(job.General());
        m_initialStops = job.General().StopCount().Value();
    }
    if (Context().edition == Edition::MDX) {
        ApplyMdxTerminalLayout(job);
    }
    return true;
}
