/*
 * Checks the event records dialog, its table model and the report it prints and exports, against a
 * controller simulator on an in-process line. SetUp hands the line to CComunicaciones and keeps
 * raw pointers to the port and the simulator; Open then plugs the cable into one equipment, shows
 * the dialog and waits for its first read. From there a test changes the simulated controller or
 * breaks the port, clicks a button and compares what the dialog shows. A read after clearing is
 * started by a timer and has to be waited for. Paging and file writing are also tested by direct
 * calls, and the last test opens the dialog from the main window.
 */
#include "MainFrameFixture.h"
#include "UiTestSupport.h"

#include "comm/CComunicaciones.h"
#include "comm/ControllerSimulator.h"
#include "comm/EventReport.h"
#include "comm/LoopbackPort.h"
#include "comm/SimulatedController.h"
#include "comm/transport/QtEventQueue.h"
#include "support/TV_StringExc.h"
#include "ui/QSettingsStore.h"
#include "ui/QtCommandHost.h"
#include "ui/comm/EventRecordsDialog.h"
#include "ui/comm/EventReportPrinting.h"
#include "ui/comm/EventTableModel.h"
#include "ui/sheet/lists/SheetListView.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Sim = SimulatedController;
using uitest::ModalDriver;

// Upper limit of the waits, in milliseconds. A wait ends as soon as its condition holds, so only a
// failing test takes this long.
constexpr int kWaitMs = 5000;

// The in-process line as a cable: always open, as the serial port says of itself.
class CableLoopbackPort : public LoopbackPort
{
public:
    using LoopbackPort::LoopbackPort;
    bool IsOpen() const override { return true; }
    /// A line that can no longer be opened, as a serial device that went away.
    void Open() override
    {
        // The text of the exception is what the tests expect to find in the message box.
        if (m_broken) {
            throw TV_StringExc("No se puede abrir el puerto /dev/ttyUSB9");
        }
        LoopbackPort::Open();
    }
    // Takes effect at the next Open, which the commands call even though IsOpen says true. There
    // is no way back.
    void Break() { m_broken = true; }

private:
    bool m_broken = false;
};

QString Cell(const QAbstractItemModel& model, int row, int column)
{
    // Reads the display role as text, whatever type the model keeps the value in.
    return model.data(model.index(row, column)).toString();
}

/// The report without its date line, which changes with the clock.
std::string Undated(const std::string& report)
{
    // Cuts from "Fecha:" up to the next '\r' but leaves that '\r' in place: "A\rFecha: x\rB"
    // becomes "A\r\rB". A '\r' has to follow the date, because substr throws on npos; a text with
    // '\n' line ends must be converted first. A report without a date comes back unchanged.
    const size_t at = report.find("Fecha:");
    return at == std::string::npos ? report : report.substr(0, at) + report.substr(report.find('\r', at));
}

// The dialog talking to the controller simulator over the in-process line; the progress dialog of each
// command runs its own event loop, as on a serial line.
class CommEventsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Column widths stored by an earlier test would otherwise be read by the dialog.
        uitest::ClearSettings();
        SetRunningEdition(Edition::BAS);
        m_definition = uitest::LoadDefinition(Edition::BAS);
        m_comm = std::make_unique<CComunicaciones>(m_queue, m_host);
        m_simulator = new ControllerSimulator(Edition::BAS, *m_definition);
        auto port =
            std::make_unique<CableLoopbackPort>(m_queue, std::unique_ptr<DeviceEndpoint>(m_simulator));
        // The address has to be taken before the port is moved away below.
        m_port = port.get();
        m_comm->AsignarPuerto(std::move(port));
        // The code has been typed before: no prompt.
        m_comm->Access().Enter(Sim::kFactoryAccessCode);
        // Progress dialogs end by themselves; messages are accepted and noted.
        m_driver.Otherwise([this](QDialog* d) {
            // Other dialogs are left alone; accepting a progress dialog here would interfere with
            // the command running in it.
            if (auto* box = qobject_cast<QMessageBox*>(d)) {
                m_messages.append(box->text());
                box->accept();
            }
        });
    }

    // The dialog works on m_comm and m_definition, so it goes while both still exist.
    void TearDown() override { m_dialog.reset(); }

    /// Opens the dialog on `equipment` with the cable plugged into it, and waits for the first read.
    void Open(int equipment)
    {
        // The plug is the simulator's side and the selection the program's; both have to name the
        // same equipment.
        m_simulator->PlugInto(equipment);
        m_comm->SeleccionarControlador(equipment);
        m_dialog = std::make_unique<EventRecordsDialog>(*m_comm, *m_definition, equipment);
        m_dialog->show();
        ASSERT_TRUE(WaitForRead()) << m_messages.join(QLatin1Char('|')).toStdString();
    }

    /// Waits until a read has shown its count (not "??").
    bool WaitForRead()
    {
        return QTest::qWaitFor(
            [this] {
                const QString count = m_dialog->CountValue()->text();
                return !count.isEmpty() && count != QStringLiteral("??");
            },
            kWaitMs);
    }

    Sim& Plugged() { return m_simulator->Controller(m_simulator->PluggedInto()); }

    std::unique_ptr<ProgramDefinition> m_definition;
    QtEventQueue m_queue;
    QtCommandHost m_host;
    std::unique_ptr<CComunicaciones> m_comm;
    // Not owned: the port owns the simulator and m_comm owns the port, so this pointer and m_port
    // are valid only while m_comm keeps that port.
    ControllerSimulator* m_simulator = nullptr;
    CableLoopbackPort* m_port = nullptr;
    // Serves the dialogs of the whole test; a test that needs other handlers makes a ModalDriver
    // of its own on top.
    ModalDriver m_driver;
    QStringList m_messages;
    std::unique_ptr<EventRecordsDialog> m_dialog;
};

TEST_F(CommEventsTest, TheCoordinatorShowsNoHoursOrOperations)
{
    // The values are days, hours and operations, in this order. Equipment 0 is the coordinator,
    // for which only the days are shown.
    m_simulator->Controller(0).SetCounters({12, 0, 0});
    Open(0);
    EXPECT_EQ(m_dialog->windowTitle(), QStringLiteral("Registros del Coordinador"));
    EXPECT_FALSE(m_dialog->HoursValue()->isVisible());
    EXPECT_FALSE(m_dialog->OperationsValue()->isVisible());
    EXPECT_EQ(m_dialog->DaysValue()->text(), QStringLiteral("12"));
    // The simulator brings events of its own, so the expected count is taken from it and not
    // written down here.
    const int stored = static_cast<int>(m_simulator->Controller(0).Events().size());
    EXPECT_EQ(m_dialog->CountValue()->text(), QString::number(stored));
    EXPECT_EQ(m_dialog->Model()->rowCount(), stored);
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(QLatin1Char('|')).toStdString();
    // The report is headed by the same caption.
    EXPECT_NE(m_dialog->ReportText(0).find(std::string(16, ' ') + "Registros del Coordinador\r"),
              std::string::npos);
}

TEST_F(CommEventsTest, ACarShowsItsCountersAndTheEventsInStoredOrder)
{
    m_simulator->Controller(3).SetCounters({250, 70000, 1234567});
    // PlaceByte packs origin and stop into one byte: (3, 5) is shown below as "CAB3" and "5", (7,
    // 0) as "EXT" and "-".
    m_simulator->Controller(3).SetEvents({{41, Sim::PlaceByte(3, 5)}, {44, Sim::PlaceByte(7, 0)}});
    Open(3);
    EXPECT_EQ(m_dialog->windowTitle(), QStringLiteral("Registros del Controlador de la cabina 3"));
    EXPECT_TRUE(m_dialog->HoursValue()->isVisible());
    EXPECT_EQ(m_dialog->DaysValue()->text(), QStringLiteral("250"));
    EXPECT_EQ(m_dialog->HoursValue()->text(), QStringLiteral("70000"));
    EXPECT_EQ(m_dialog->OperationsValue()->text(), QStringLiteral("1234567"));
    EXPECT_EQ(m_dialog->CountValue()->text(), QStringLiteral("2"));
    const EventTableModel& model = *m_dialog->Model();
    ASSERT_EQ(model.rowCount(), 2);
    // The first stored event carries the highest number; the stop 0 of the external calls is "-".
    EXPECT_EQ(Cell(model, 0, EventTableModel::kNumber), QStringLiteral("2"));
    EXPECT_EQ(Cell(model, 0, EventTableModel::kOrigin), QStringLiteral("CAB3"));
    EXPECT_EQ(Cell(model, 0, EventTableModel::kStop), QStringLiteral("5"));
    EXPECT_EQ(Cell(model, 0, EventTableModel::kDescription), ToQString(m_definition->EventDescription(41)));
    EXPECT_EQ(Cell(model, 1, EventTableModel::kNumber), QStringLiteral("1"));
    EXPECT_EQ(Cell(model, 1, EventTableModel::kOrigin), QStringLiteral("EXT"));
    EXPECT_EQ(Cell(model, 1, EventTableModel::kStop), QStringLiteral("-"));
    EXPECT_EQ(Cell(model, 1, EventTableModel::kType), ToQString(m_definition->EventType(44)));
}

TEST_F(CommEventsTest, TheListShowsEveryOriginAndStopAsTheReportDoes)
{
    EventTableModel model(*m_definition);
    EventRecord record;
    // Each event is a code, an origin and a stop. Origin 0 is "COO", 6 is "CAB6", 7 is "EXT", and
    // 9 and 100 are outside the known ones and give "---". The stop does not depend on the origin:
    // {4, 9, 2} still shows "2", and stop 0 is "-".
    record.events = {{1, 0, 0}, {2, 6, 40}, {3, 7, 0}, {4, 9, 2}, {5, 100, 0}};
    record.count = 5;
    model.SetRecord(record);
    ASSERT_EQ(model.rowCount(), 5);
    const char* origins[] = {"COO", "CAB6", "EXT", "---", "---"};
    const char* stops[] = {"-", "40", "-", "2", "-"};
    for (int row = 0; row < 5; ++row) {
        // Numbers run downwards: with five events, row 0 shows 5 and row 4 shows 1.
        EXPECT_EQ(Cell(model, row, EventTableModel::kNumber), QString::number(5 - row)) << row;
        EXPECT_EQ(Cell(model, row, EventTableModel::kOrigin), QLatin1String(origins[row])) << row;
        EXPECT_EQ(Cell(model, row, EventTableModel::kStop), QLatin1String(stops[row])) << row;
    }
    const QStringList headings = {"Número", "Origen", "Parada", "Tipo", "Descripción"};
    for (int column = 0; column < EventTableModel::kColumnCount; ++column) {
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), headings[column]);
    }
    // The role holds horizontal and vertical flags together, so the horizontal part is masked out
    // before the comparison.
    EXPECT_EQ(model.data(model.index(0, EventTableModel::kNumber), Qt::TextAlignmentRole).toInt() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(model.data(model.index(0, EventTableModel::kOrigin), Qt::TextAlignmentRole).toInt() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(CommEventsTest, TheFirstReadComesOnlyOnceTheDialogIsShown)
{
    m_simulator->PlugInto(1);
    m_comm->SeleccionarControlador(1);
    m_dialog = std::make_unique<EventRecordsDialog>(*m_comm, *m_definition, 1);
    // A read queued by the constructor would run here and be counted in the simulator's frames.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_simulator->Stats().frames, 0u);
    EXPECT_TRUE(m_dialog->CountValue()->text().isEmpty());
    m_dialog->show();
    ASSERT_TRUE(WaitForRead());
    EXPECT_GT(m_simulator->Stats().answered, 0u);
    EXPECT_EQ(m_dialog->Model()->rowCount(), static_cast<int>(m_simulator->Controller(1).Events().size()));
}

TEST_F(CommEventsTest, AFailedReadLeavesQuestionMarksAndAnEmptyList)
{
    Open(2);
    ASSERT_GT(m_dialog->Model()->rowCount(), 0);
    const std::string before = Undated(m_dialog->ReportText(0));
    // The controller now refuses the code.
    m_simulator->Controller(2).SetAccessCode(4321);
    // The click returns after the read has ended, so the results can be checked without a wait.
    m_dialog->RefreshButton()->click();
    EXPECT_EQ(m_dialog->CountValue()->text(), QStringLiteral("??"));
    EXPECT_EQ(m_dialog->DaysValue()->text(), QStringLiteral("??"));
    EXPECT_EQ(m_dialog->Model()->rowCount(), 0);
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_EQ(m_messages[0], QStringLiteral("Acceso Denegado - Código erróneo."));
    // Printing keeps to what the last read delivered.
    EXPECT_EQ(Undated(m_dialog->ReportText(0)), before);
    EXPECT_TRUE(m_dialog->isVisible());
}

TEST_F(CommEventsTest, ClearingTheEventsReadsTheLogAgainAMomentLater)
{
    Open(1);
    const int before = m_dialog->Model()->rowCount();
    ASSERT_GT(before, 0);
    m_dialog->ClearEventsButton()->click();
    // The command empties the controller's log before the click returns, while the dialog keeps
    // its old rows until the timer starts the next read.
    EXPECT_TRUE(m_simulator->Controller(1).Events().empty());
    // The command has ended; the new read waits for the controller to settle.
    EXPECT_EQ(m_dialog->Model()->rowCount(), before);
    EXPECT_TRUE(m_dialog->RefreshTimer()->isActive());
    EXPECT_EQ(m_dialog->RefreshTimer()->interval(), 200);
    // WaitForRead would not do here: the old count is still shown and would satisfy it at once.
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_dialog->Model()->rowCount() == 0; }, kWaitMs));
    EXPECT_EQ(m_dialog->CountValue()->text(), QStringLiteral("0"));
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(CommEventsTest, ClearingTheTimesReadsTheCountersAgain)
{
    m_simulator->Controller(4).SetCounters({90, 2000, 3000});
    Open(4);
    ASSERT_EQ(m_dialog->DaysValue()->text(), QStringLiteral("90"));
    m_dialog->ClearTimesButton()->click();
    // The old value stays until the delayed read, as with the events; the wait below ends when 90
    // has become 0.
    EXPECT_EQ(m_dialog->DaysValue()->text(), QStringLiteral("90"));
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return m_dialog->DaysValue()->text() == QStringLiteral("0"); }, kWaitMs));
    // The controller notes the clearing in its log, which the new read lists first.
    EXPECT_EQ(Cell(*m_dialog->Model(), 0, EventTableModel::kType),
              ToQString(m_definition->EventType(Sim::kEventTimesCleared)));
}

TEST_F(CommEventsTest, AFailingLineShowsItsTextAndClearingThenReadsNothing)
{
    Open(5);
    const int rows = m_dialog->Model()->rowCount();
    ASSERT_GT(rows, 0);
    // From here on the port throws when a command opens it, so each click adds one message: 1, 2
    // and finally 3.
    m_port->Break();
    const QString text = QStringLiteral("No se puede abrir el puerto /dev/ttyUSB9");
    m_dialog->ClearEventsButton()->click();
    ASSERT_EQ(m_messages, QStringList{text});
    // The list is not read again.
    EXPECT_FALSE(m_dialog->RefreshTimer()->isActive());
    // A failed clearing keeps the rows on show, unlike the failed read further down, which empties
    // them.
    EXPECT_EQ(m_dialog->Model()->rowCount(), rows);
    m_dialog->ClearTimesButton()->click();
    EXPECT_EQ(m_messages.size(), 2);
    EXPECT_FALSE(m_dialog->RefreshTimer()->isActive());
    // A read that throws empties the list as any failed read does; the dialog stays open.
    m_dialog->RefreshButton()->click();
    EXPECT_EQ(m_messages.size(), 3);
    EXPECT_EQ(m_dialog->CountValue()->text(), QStringLiteral("??"));
    EXPECT_EQ(m_dialog->Model()->rowCount(), 0);
    EXPECT_TRUE(m_dialog->isVisible());
}

TEST_F(CommEventsTest, ClosingStoresTheColumnWidthsTheNextDialogReads)
{
    QSettingsStore store;
    // Makes sure that the widths checked next are the defaults and not stored ones.
    EXPECT_FALSE(store.ReadText(SheetListView::kWidthsSection, EventRecordsDialog::kListName));
    Open(1);
    // Without a stored value the defaults stay.
    EXPECT_EQ(m_dialog->List()->ColumnWidths(), (std::vector<int>{40, 40, 40, 40, 200}));
    m_dialog->List()->SetColumnWidths({40, 40, 40, 40, 321});
    m_dialog->reject();
    // A new store object reads back what closing has written: the widths as decimal numbers with a
    // space between them.
    EXPECT_EQ(QSettingsStore().ReadText(SheetListView::kWidthsSection, EventRecordsDialog::kListName),
              std::optional<std::string>("40 40 40 40 321"));
    // Constructed but not shown, so it reads its widths without starting a read on the line.
    EventRecordsDialog again(*m_comm, *m_definition, 1);
    EXPECT_EQ(again.List()->ColumnWidths(), (std::vector<int>{40, 40, 40, 40, 321}));
}

TEST_F(CommEventsTest, TheReportIsDatedInSpanish)
{
    Open(1);
    std::tm friday{};
    // tm counts years from 1900 and months from 0, so 11 is December. The weekday is left unset:
    // ReportText gets only the time_t and has to derive "viernes" from it.
    friday.tm_year = 2026 - 1900;
    friday.tm_mon = 11;
    friday.tm_mday = 18;
    friday.tm_hour = 23;
    friday.tm_min = 51;
    // With -1 mktime finds out itself whether daylight saving applies; a fixed value could shift
    // the hour.
    friday.tm_isdst = -1;
    const std::string report = m_dialog->ReportText(std::mktime(&friday));
    // The search text includes the empty lines around the date and the start of the line after it,
    // so their order is checked too.
    EXPECT_NE(
        report.find("\r\r\rFecha:         viernes, 18 de diciembre de 2026, 23:51\r\rTiempo encendido:"),
        std::string::npos)
        << report;
}

TEST_F(CommEventsTest, PrintingOffersNeitherRangesNorSelectionNorAFile)
{
    Open(1);
    bool checked = false;
    ModalDriver driver;
    driver.Then([&checked](QDialog* d) {
        auto* dialog = qobject_cast<QPrintDialog*>(d);
        if (dialog) {
            // The expectations stand inside the condition and would be skipped for another kind of
            // dialog; the flag shows that they were reached.
            checked = true;
            EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
            EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintSelection));
            EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintToFile));
        }
        // Rejecting ends the command before anything is printed.
        d->reject();
    });
    m_dialog->PrintButton()->click();
    EXPECT_EQ(driver.Seen(), 1);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(m_messages.isEmpty());
}

/// A log long enough for several pages, with descriptions that wrap.
EventRecord LongRecord()
{
    EventRecord record;
    for (int i = 0; i < EventRecord::kMaxEvents; ++i) {
        // The three values repeat with different periods, so that neighbouring lines differ and
        // lost or repeated text is noticed: i = 45 gives {45, 5, 4}.
        record.events.push_back({i % 60, i % 8, i % 41});
    }
    record.count = EventRecord::kMaxEvents;
    return record;
}

TEST_F(CommEventsTest, ALongReportRunsOnOverPagesWithoutLosingOrRepeatingText)
{
    const std::string report = EventReportText("Registros del Controlador de la cabina 1",
                                               "Fecha:         viernes, 18 de diciembre de 2026, 23:51\r",
                                               LongRecord(), 3, *m_definition);
    QTemporaryDir folder;
    QPdfWriter writer(folder.filePath(QStringLiteral("pages.pdf")));
    // Set before the font is made and the page is measured, since both depend on the resolution.
    writer.setResolution(300);
    const QFont font = EventReportFont(writer);
    // Ten points in device pixels, with integer division: 3000 / 72 gives 41.
    EXPECT_EQ(font.pixelSize(), 10 * 300 / 72);
    // The pages are cut from this drawn form of the report, so they are compared with it and not
    // with `report`.
    const QString text = DrawnReportText(report);
    const QSize page(writer.width(), writer.height());
    const QStringList pages = EventReportPages(text, font, writer, page);
    ASSERT_GT(pages.size(), 1);
    // Joined without a separator: a character dropped or repeated at a page break would make the
    // texts differ.
    EXPECT_EQ(pages.join(QString()), text);
    const QFontMetrics metrics(font, &writer);
    // Wrapping and expanded tabs change the height, so measuring without these flags would judge
    // another layout.
    constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QRect area(QPoint(0, 0), page);
        EXPECT_LE(metrics.boundingRect(area, flags, pages[i]).height(), page.height()) << i;
        // Each full page is the longest that fits: one more character would not.
        if (i + 1 < pages.size()) {
            // The last page is left out, as it ends with the text and may be partly empty.
            const QString longer = pages[i] + pages[i + 1].left(1);
            EXPECT_GT(metrics.boundingRect(area, flags, longer).height(), page.height()) << i;
        }
    }
    // A narrow page wraps the long lines and needs more pages, still without losing a character.
    const QStringList narrow = EventReportPages(text, font, writer, QSize(page.width() / 3, page.height()));
    EXPECT_GT(narrow.size(), pages.size());
    EXPECT_EQ(narrow.join(QString()), text);
}

TEST_F(CommEventsTest, ExportsTheReportAsPdfAndAsText)
{
    Open(1);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("registros.pdf"));
    const QString txt = folder.filePath(QStringLiteral("registros.txt"));
    // Makes a handler that chooses `path` in the file dialog. The path is captured by value
    // because the handler runs later, when the button is clicked.
    const auto choose = [](const QString& path) {
        return [path](QDialog* d) {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(path);
            // QFileDialog declares accept protected, so it is called through the base class; being
            // virtual, it still runs the file dialog's own version.
            static_cast<QDialog*>(dialog)->accept();
        };
    };
    {
        // Each export has a driver in a block of its own, so the count starts at zero again and
        // the handlers do not mix.
        ModalDriver driver;
        driver.Then(choose(pdf));
        m_dialog->ExportPdfButton()->click();
        ASSERT_EQ(driver.Seen(), 1);
    }
    QFile pdfFile(pdf);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    // A PDF file begins with these five characters; the rest of its content is not examined.
    EXPECT_TRUE(pdfFile.read(5) == "%PDF-");
    {
        ModalDriver driver;
        driver.Then(choose(txt));
        m_dialog->ExportTextButton()->click();
        ASSERT_EQ(driver.Seen(), 1);
    }
    QFile textFile(txt);
    ASSERT_TRUE(textFile.open(QIODevice::ReadOnly));
    const std::string written = textFile.readAll().toStdString();
    EXPECT_EQ(written.find('\r'), std::string::npos);
    EXPECT_NE(written.find("Descripción\n"), std::string::npos);
    // The file ends its lines with '\n' and the report with '\r'. They are turned back first,
    // because Undated looks for '\r' and the texts are compared whole.
    std::string asReported = written;
    std::replace(asReported.begin(), asReported.end(), '\n', '\r');
    EXPECT_EQ(Undated(asReported), Undated(m_dialog->ReportText(0)));
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(CommEventsTest, AFileThatCannotBeWrittenIsReported)
{
    QTemporaryDir folder;
    // The temporary folder is new and has no such subfolders, so the files cannot be created.
    const QString missing = folder.filePath(QStringLiteral("no/existe/registros"));
    QString error;
    EXPECT_FALSE(WriteEventReportText("x\r", missing + QStringLiteral(".txt"), error));
    EXPECT_TRUE(error.contains(QStringLiteral("No se pudo escribir"))) << error.toStdString();
    // Emptied so that the second check cannot pass on the text of the first failure.
    error.clear();
    EXPECT_FALSE(WriteEventReportPdf("x\r", missing + QStringLiteral(".pdf"), QStringLiteral("t"), error));
    EXPECT_TRUE(error.contains(QStringLiteral("No se pudo escribir"))) << error.toStdString();
}

// "Registros..." of the main window opens the dialog on the selected equipment.
class CommEventsFrameTest : public MainFrameFixture
{
};

TEST_F(CommEventsFrameTest, TheRecordsCommandOpensTheDialogOnTheSelectedEquipment)
{
    QtEventQueue queue;
    QtCommandHost host;
    CComunicaciones comm(queue, host);
    comm.Access().Enter(Sim::kFactoryAccessCode);
    m_frame = MakeFrame(&comm);
    host.SetParentWindow(m_frame.get());
    auto* simulator = new ControllerSimulator(Edition::BAS, *m_definition);
    comm.AsignarPuerto(
        std::make_unique<CableLoopbackPort>(queue, std::unique_ptr<DeviceEndpoint>(simulator)));
    // The port was assigned after the frame was made, so the states of the commands are brought up
    // to date here.
    m_frame->UpdateCommandUi();
    ASSERT_TRUE(m_frame->Comm().SelectEquipment(1));

    QString title;
    // No model has -1 rows, so the comparison at the end fails if the handler never gets this far.
    int rows = -1;
    ModalDriver driver;
    driver.Then([&](QDialog* d) {
        auto* dialog = qobject_cast<EventRecordsDialog*>(d);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        // The first read starts only once the dialog is shown, so the handler runs the event loop
        // until rows arrive; progress dialogs opened meanwhile go to the handler below.
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->Model()->rowCount() > 0; }, kWaitMs));
        rows = dialog->Model()->rowCount();
        dialog->reject();
    });
    // The progress dialogs inside end by themselves.
    driver.Otherwise([](QDialog* d) {
        if (qobject_cast<QMessageBox*>(d)) {
            d->accept();
        }
    });
    // Returns after the handler has rejected the dialog, which is why title and row count were
    // copied out of it.
    m_frame->Dispatch(Cmd::kRecords);
    EXPECT_EQ(title, QStringLiteral("Registros del Controlador de la cabina 1"));
    EXPECT_EQ(rows, static_cast<int>(simulator->Controller(1).Events().size()));
    // `comm`, `host` and `queue` are locals and end before the fixture does; the frame uses `comm`
    // and has to go first.
    m_frame.reset();
}

} // namespace
