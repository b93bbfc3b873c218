#include "ui/comm/EventRecordsDialog.h"

#include "comm/CComunicaciones.h"
#include "comm/EventReport.h"
#include "model/ProgramDefinition.h"
#include "report/ReportDate.h"
#include "support/StringTable.h"
#include "support/TV_BaseExc.h"
#include "support/TextFormat.h"
#include "ui/CommandIds.h"
#include "ui/UiText.h"
#include "ui/ViewPrinting.h"
#include "ui/comm/EventReportPrinting.h"
#include "ui/comm/EventTableModel.h"
#include "ui/sheet/lists/SheetListView.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kTextCarCaption = 35250;
constexpr int kTextRefresh = 1100;
constexpr int kTextPrint = 1101;
constexpr int kTextClearEvents = 1047;
constexpr int kTextClearTimes = 1048;
constexpr int kTextHelp = 9;

const QString kUnknown = QStringLiteral("??");

QLabel* ValueLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setMinimumWidth(60);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

} // namespace

EventRecordsDialog::EventRecordsDialog(CComunicaciones& comm, const ProgramDefinition& definition,
                                       int equipment, QWidget* parent)
    : QDialog(parent), m_comm(comm), m_definition(definition), m_equipment(equipment),
      m_model(std::make_unique<EventTableModel>(definition))
{
    // The caption is more than decoration: it also heads the report, names the print job and the
    // PDF, and forms the suggested file name.
    setWindowTitle(m_equipment != 0 ? ToQString(TextPrintf(kTextCarCaption, m_equipment))
                                    : QStringLiteral("Registros del Coordinador"));
    // Creates the widgets that the rest of the constructor uses, so it has to come first.
    BuildLayout();
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(kRefreshDelayMs);
    connect(m_refreshTimer, &QTimer::timeout, this, &EventRecordsDialog::Refresh);
    // A coordinator keeps no hours or operations.
    m_hours->setVisible(m_equipment != 0);
    m_operations->setVisible(m_equipment != 0);

    m_list->setModel(m_model.get());
    m_list->SetColumnWidths(EventTableModel::DefaultWidths());
    // A failure to load the stored widths is shown but does not stop the dialog from opening; the
    // default widths were set just before.
    try {
        m_list->LoadColumnWidths(kListName);
    } catch (const TV_BaseExc& e) {
        ShowMessage(this, DisplayText(e.Text()), QMessageBox::Critical);
    }
}

// The model is a member and dies with the members, while the list is a child widget that lives
// until the base class destructor deletes it. Without the detachment the list would outlast its
// model.
EventRecordsDialog::~EventRecordsDialog()
{
    // The view lets go of the model before the model goes.
    m_list->setModel(nullptr);
}

void EventRecordsDialog::BuildLayout()
{
    m_list = new SheetListView(m_definition.GetEdition(), this);
    m_list->setObjectName(QString::fromLatin1(kListName));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setMinimumSize(420, 260);

    // The counters, each in its group, the clearing buttons beside what they clear.
    auto* events = new QGroupBox(QStringLiteral("Eventos"), this);
    m_count = ValueLabel(QStringLiteral("EventCount"), events);
    m_clearEvents = new QPushButton(TableText(kTextClearEvents), events);
    auto* eventsLayout = new QHBoxLayout(events);
    eventsLayout->addWidget(m_count);
    eventsLayout->addStretch();
    eventsLayout->addWidget(m_clearEvents);

    auto* powered = new QGroupBox(QStringLiteral("Tiempo encendido"), this);
    m_days = ValueLabel(QStringLiteral("DaysOn"), powered);
    m_clearTimes = new QPushButton(TableText(kTextClearTimes), powered);
    auto* poweredLayout = new QHBoxLayout(powered);
    poweredLayout->addWidget(m_days);
    poweredLayout->addWidget(new QLabel(QStringLiteral("días"), powered));
    poweredLayout->addStretch();
    poweredLayout->addWidget(m_clearTimes);

    auto* hours = new QGroupBox(QStringLiteral("Horas"), this);
    m_hours = ValueLabel(QStringLiteral("Hours"), hours);
    auto* hoursLayout = new QHBoxLayout(hours);
    hoursLayout->addWidget(m_hours);
    hoursLayout->addStretch();

    auto* operations = new QGroupBox(QStringLiteral("Operaciones"), this);
    m_operations = ValueLabel(QStringLiteral("Operations"), operations);
    auto* operationsLayout = new QHBoxLayout(operations);
    operationsLayout->addWidget(m_operations);
    operationsLayout->addStretch();

    m_refresh = new QPushButton(TableText(kTextRefresh), this);
    m_print = new QPushButton(TableText(kTextPrint), this);
    m_exportPdf = new QPushButton(TableText(Cmd::kExportPdf), this);
    m_exportText = new QPushButton(QStringLiteral("Exportar texto..."), this);
    auto* quit = new QPushButton(QStringLiteral("Salir"), this);
    auto* help = new QPushButton(TableText(kTextHelp), this);
    for (QPushButton* button :
         {m_refresh, m_print, m_exportPdf, m_exportText, quit, help, m_clearEvents, m_clearTimes}) {
        button->setAutoDefault(false);
    }

    auto* side = new QVBoxLayout;
    side->addWidget(events);
    side->addWidget(powered);
    side->addWidget(hours);
    side->addWidget(operations);
    side->addStretch();
    side->addWidget(m_refresh);
    side->addWidget(m_print);
    side->addWidget(m_exportPdf);
    side->addWidget(m_exportText);
    side->addSpacing(8);
    side->addWidget(quit);
    side->addWidget(help);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(side);

    connect(m_refresh, &QPushButton::clicked, this, &EventRecordsDialog::Refresh);
    connect(m_print, &QPushButton::clicked, this, &EventRecordsDialog::Print);
    connect(m_exportPdf, &QPushButton::clicked, this, &EventRecordsDialog::ExportPdf);
    connect(m_exportText, &QPushButton::clicked, this, &EventRecordsDialog::ExportText);
    connect(m_clearEvents, &QPushButton::clicked, this, &EventRecordsDialog::ClearEvents);
    connect(m_clearTimes, &QPushButton::clicked, this, &EventRecordsDialog::ClearTimes);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_help) {
            m_help();
        } else {
            ShowMessage(this, QStringLiteral("No se encontró el manual del programa."),
                        QMessageBox::Information);
        }
    });
}

void EventRecordsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog hidden and shown again gets further show events; the flag limits the automatic read
    // to the first one.
    if (!m_shown) {
        m_shown = true;
        // The first read once the dialog is on the screen, so its progress shows over it.
        QTimer::singleShot(0, this, &EventRecordsDialog::Refresh);
    }
}

void EventRecordsDialog::done(int result)
{
    m_list->SaveColumnWidths(kListName);
    QDialog::done(result);
}

// The return value and `succeeded` answer different questions: a command that returns false
// without throwing gives true here with `succeeded` false. A throw gives false for both.
bool EventRecordsDialog::RunDeviceCommand(const std::function<bool()>& command, bool& succeeded)
{
    succeeded = false;
    bool threw = false;
    // Exceptions are caught inside the work, so they never travel through the runner's own code.
    // The work refers to locals of this call and of the caller, so a runner must finish it before
    // returning and must not keep it for later.
    const auto work = [&] {
        try {
            succeeded = command();
        } catch (const TV_BaseExc& e) {
            threw = true;
            ShowMessage(this, DisplayText(e.Text()), QMessageBox::Critical);
        } catch (const std::exception& e) {
            threw = true;
            ShowMessage(this, DisplayText(e.what()), QMessageBox::Critical);
        }
    };
    if (m_runner) {
        m_runner(work);
    } else {
        work();
    }
    return !threw;
}

void EventRecordsDialog::Refresh()
{
    // A queued first read or a pending timer can fire after the dialog was closed; the controller
    // is then left alone.
    if (!isVisible()) {
        return;
    }
    m_model->Clear();
    m_count->setText(kUnknown);
    m_days->setText(kUnknown);

    EventRecord record;
    int days = 0;
    int hours = 0;
    int operations = 0;
    bool succeeded = false;
    // The command fills locals, and the members are assigned only after success, so a read that
    // breaks off halfway cannot spoil the record that reports use. The return value is not needed:
    // `succeeded` stays false after a throw as well.
    RunDeviceCommand([&] { return m_comm.PedirRegistros(record, days, hours, operations); }, succeeded);
    if (!succeeded) {
        return;
    }
    m_record = record;
    m_daysOn = days;
    m_count->setText(QString::number(record.count));
    m_days->setText(QString::number(days));
    m_hours->setText(QString::number(hours));
    m_operations->setText(QString::number(operations));
    m_model->SetRecord(record);
}

// Both clearing buttons share this path and differ only in the member function they pass.
void EventRecordsDialog::ClearAndRefresh(bool (CComunicaciones::*command)())
{
    bool succeeded = false;
    // Only an exception ends the sequence here. A command that returns false is still followed by
    // a new read, which shows what the controller actually holds.
    if (!RunDeviceCommand([&] { return (m_comm.*command)(); }, succeeded)) {
        return;
    }
    // The controller is given a moment to settle before it is asked again.
    m_refreshTimer->start();
}

void EventRecordsDialog::ClearEvents()
{
    ClearAndRefresh(&CComunicaciones::BorrarEventos);
}

void EventRecordsDialog::ClearTimes()
{
    ClearAndRefresh(&CComunicaciones::BorrarTiempos);
}

std::string EventRecordsDialog::ReportText(std::time_t when) const
{
    // The reentrant call fills the caller's structure instead of a static buffer shared with other
    // code.
    std::tm local{};
    localtime_r(&when, &local);
    const std::string date = FormatReportDate(LoadText(kTextEventReportDate), local);
    return EventReportText(windowTitle().toStdString(), date, m_record, m_daysOn, m_definition);
}

void EventRecordsDialog::Print()
{
    const std::string text = ReportText(std::time(nullptr));
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    NamePrintJob(*this, windowTitle(), *m_printer);
    m_printer->setFullPage(false);
    QPrintDialog dialog(m_printer.get(), this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    QString error;
    if (!PaintEventReport(text, *m_printer, error)) {
        // A printer whose job failed to start stays in its error state: the next attempt starts afresh.
        m_printer.reset();
        ShowMessage(this, error, QMessageBox::Critical);
    }
}

QString EventRecordsDialog::SuggestedPath(const QString& suffix) const
{
    // For the coordinator and \".pdf\" this gives \"Registros del Coordinador.pdf\" in the user's
    // home directory.
    return QDir::home().filePath(windowTitle() + suffix);
}

void EventRecordsDialog::ExportPdf()
{
    ExportPdfWithDialog(*this, windowTitle(), [this](const QString& path, QString* error) {
        QString message;
        if (WriteEventReportPdf(ReportText(std::time(nullptr)), path, windowTitle(), message)) {
            return true;
        }
        if (error != nullptr) {
            *error = message;
        }
        return false;
    });
}

void EventRecordsDialog::ExportText()
{
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Exportar texto"),
                                     SuggestedPath(QStringLiteral(".txt")), QStringLiteral("Texto (*.txt)"));
    if (path.isEmpty()) {
        return;
    }
    QString error;
    if (!WriteEventReportText(ReportText(std::time(nullptr)), path, error)) {
        ShowMessage(this, error, QMessageBox::Critical);
    }
}
