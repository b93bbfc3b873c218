// The desktop's comparisons of the open job, with another job file and with a controller, and the check
// of a configuration after it was sent.

#include "CommDialogFixture.h"

#include "comm/CComunicaciones.h"
#include "comm/ControllerSimulator.h"
#include "comm/LoopbackPort.h"
#include "comm/SimulatedController.h"
#include "comm/transport/QtEventQueue.h"
#include "document/JobFile.h"
#include "model/ConfigDiff.h"
#include "model/ConfigPath.h"
#include "model/ConfigText.h"
#include "model/DiffListing.h"
#include "ui/QtCommandHost.h"
#include "ui/comm/AccessCodeDialog.h"
#include "ui/comm/DiffDialog.h"
#include "ui/comm/DiffTableModel.h"
#include "ui/comm/JobComparison.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStatusBar>

#include <memory>
#include <string>

namespace {

using uitest::ModalDriver;

const std::string kGeneral = "Configuración de obra\\Configuración general";
// An index and an item name are appended to this path. Index 0 belongs to car controller 1, as the
// comparison with the controller shows.
const std::string kCars = "Configuración de obra\\Configuración particular de un controlador de cabina";

// Adds to the communication fixture a driver for whatever dialogs a command opens, copies and
// stored variants of the open job, and access to the comparison dialog. A typical test changes a
// copy, compares the open job with it, and then checks the rows and that the open job still equals
// its snapshot.
class CommCompareTest : public CommDialogFixture
{
protected:
    /// Answers the access-code prompt, leaves the progress dialogs to the commands, answers the questions
    /// Yes and accepts every message, noting its text.
    void Drive(ModalDriver& driver)
    {
        // One handler serves all the dialogs of a command, so a test need not know their order.
        // Prompts and boxes are recognised by class; whatever remains is counted as a progress
        // dialog and left open, so a dialog of an unforeseen class would raise that count too.
        driver.Otherwise([this](QDialog* d) {
            if (auto* input = qobject_cast<AccessCodeDialog*>(d)) {
                input->Edit()->setText(QString::number(SimulatedController::kFactoryAccessCode));
                input->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(d)) {
                m_messages.append(box->text());
                // A Yes button marks a question. It has to be clicked for the box to report Yes;
                // accept() would close the box without a clicked button.
                if (box->button(QMessageBox::Yes)) {
                    box->button(QMessageBox::Yes)->click();
                } else {
                    box->accept();
                }
            } else {
                ++m_progressDialogs;
            }
        });
    }

    /// The open job as it stands, to show afterwards that nothing of it changed.
    std::unique_ptr<JobConfig> Snapshot() const
    {
        // The values go into a newly built tree, so a later change of the open job can be found by
        // comparing the two.
        std::unique_ptr<JobConfig> copy = BuildJobTree(Edition::BAS, *m_definition);
        copy->CopyValue(Doc().Job());
        return copy;
    }

    /// The open job's values taken over into a tree of its own, changed by `change`, stored as `name`.
    QString StoreVariant(const QString& name, const std::function<void(JobConfig&)>& change)
    {
        std::unique_ptr<JobConfig> other = Snapshot();
        change(*other);
        other->Link();
        const QString path = FolderFile(name);
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
        // After a failed store the test is marked as failed but goes on with the path.
        EXPECT_TRUE(StoreJob(*other, path.toStdString(), Doc()));
        return path;
    }

    ConfigItem& At(const std::string& path) const { return *FindByPath(Doc().Job(), path); }

    /// The rows of the dialog's table as "path|left|right".
    static QStringList Rows(const DiffDialog& dialog)
    {
        QStringList rows;
        const DiffTableModel& model = dialog.Model();
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(); ++column) {
                cells.append(model.data(model.index(row, column)).toString());
            }
            rows.append(cells.join(QLatin1Char('|')));
        }
        return rows;
    }

    // Null while no comparison has opened a dialog, and again once the last one was closed and
    // deleted.
    DiffDialog* Shown() const { return m_frame->Comm().Comparison().LastDialog(); }

    // Raised by the handler that Drive installs. A test that runs several commands sets it back to
    // 0 before each.
    int m_progressDialogs = 0;
};

TEST_F(CommCompareTest, ComparingWithAFileListsItsOneSidedItemsWithDashes)
{
    NewJob(12);
    // The file gets 2 cars where the open job has 3, so everything below the third car exists on
    // one side only. The stop name differs on both sides and gives an ordinary row.
    const QString path = StoreVariant(QStringLiteral("otra.e73"), [](JobConfig& other) {
        other.General().CarCount().SetValue(2);
        other.General().StopName(1).SetValue("PB");
    });
    const std::unique_ptr<JobConfig> before = Snapshot();
    // Cleared first, so that the check at the end shows whether the comparison itself set the
    // flag.
    Doc().Document().SetModifiedFlag(false);

    // Through the menu: the file is chosen in the file dialog.
    ASSERT_TRUE(m_frame->Action(Cmd::kCompareWithFile)->isEnabled());
    ModalDriver driver;
    driver.Then([path](QDialog* d) {
        auto* files = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(files, nullptr);
        files->selectFile(path);
        // Called through QDialog because QFileDialog declares its accept() protected; being
        // virtual, it is still the file dialog's own that runs.
        static_cast<QDialog*>(files)->accept();
    });
    m_frame->Dispatch(Cmd::kCompareWithFile);
    EXPECT_EQ(driver.Unexpected(), 0);
    DiffDialog* dialog = Shown();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // The list is modeless: it stays open after the command has returned and is reached through
    // Shown().
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->Heading(), QStringLiteral("Comparación de la obra con el archivo: otra.e73"));
    EXPECT_EQ(dialog->Model().ColumnTitle(0), QStringLiteral("Elemento"));
    EXPECT_EQ(dialog->Model().ColumnTitle(1), QStringLiteral("Obra"));
    EXPECT_EQ(dialog->Model().ColumnTitle(2), QStringLiteral("Archivo"));

    const QStringList rows = Rows(*dialog);
    ASSERT_GT(rows.size(), 2);
    EXPECT_EQ(rows[0], ToQString(kGeneral + "\\Cantidad de cabinas|3|2"));
    EXPECT_TRUE(rows.contains(ToQString(kGeneral + "\\Nombre de parada\\1|\"??\"|\"PB\"")))
        << rows.join('\n').toStdString();
    // Cars are indexed from 0, so 2 is the third car, which the file lacks.
    EXPECT_TRUE(rows.contains(ToQString(kGeneral + "\\Cabina\\2\\Nombre de cabina|\"??\"|--")));
    int oneSided = 0;
    for (const QString& row : rows) {
        oneSided += row.endsWith(QStringLiteral("|--")) ? 1 : 0;
    }
    // A loose lower bound: the missing car brings a row for each of its items, and their exact
    // number depends on the job definition.
    EXPECT_GT(oneSided, 100);
    EXPECT_EQ(dialog->Summary(), QStringLiteral("Se encontraron %1 diferencias.").arg(rows.size()));

    // Nothing of the open job changed.
    EXPECT_TRUE(ConfigDiff(*before, Doc().Job()).IsEmpty());
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(CommCompareTest, TheListIsExportedAsTextAndPdf)
{
    NewJob(12);
    const QString path = StoreVariant(QStringLiteral("otra.e73"), [](JobConfig& other) {
        other.General().JobName().SetValue("Torre Sur");
    });
    m_frame->Comm().CompareWithFile(path);
    DiffDialog* dialog = Shown();
    ASSERT_NE(dialog, nullptr);
    // A single difference also covers the singular wording of the summary in the exported text,
    // where several differences get the plural.
    ASSERT_EQ(dialog->Model().rowCount(), 1);

    const QString text = FolderFile(QStringLiteral("lista.txt"));
    ASSERT_TRUE(dialog->WriteText(text, nullptr));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              QStringLiteral("Comparación de la obra con el archivo: otra.e73\nSe encontró 1 diferencia.\n\n"
                             "Elemento\tObra\tArchivo\n") +
                  ToQString(kGeneral + "\\Nombre de la obra\t\"Configuracion Vacía\"\t\"Torre Sur\"\n"));

    const QString pdf = FolderFile(QStringLiteral("lista.pdf"));
    ASSERT_TRUE(dialog->WritePdf(pdf, nullptr));
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Only the signature at the start of the file is checked, not what the pages show.
    EXPECT_TRUE(written.read(5).startsWith("%PDF-"));

    QString error;
    // The parent folder does not exist, so the file cannot be created; the call must return false
    // and fill in the message.
    EXPECT_FALSE(dialog->WriteText(FolderFile(QStringLiteral("no/such/folder.txt")), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("No se pudo escribir el archivo"))) << error.toStdString();
}

TEST_F(CommCompareTest, AFileOfAnotherEditionOrProductIsRefused)
{
    NewJob(12);
    // Nothing is changed in this variant; its name, with the extension .d73 instead of .e73, is
    // what sets it apart.
    const QString mdx = StoreVariant(QStringLiteral("otra.d73"), [](JobConfig&) {});
    const QString foreign =
        StoreVariant(QStringLiteral("ajena.e73"), [](JobConfig& other) { other.Product().SetValue("OTRO"); });
    const struct
    {
        QString path;
        QString message;
    } cases[] = {
        {mdx, QStringLiteral("no es una obra de esta edición")},
        {foreign, QStringLiteral("El archivo no se corresponde con el configurador utilizado")},
        {FolderFile(QStringLiteral("falta.e73")), QStringLiteral("No se puede abrir el archivo")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ModalDriver driver;
        Drive(driver);
        m_messages.clear();
        m_frame->Comm().CompareWithFile(c.path);
        // A refusal is told in exactly one message and opens no list.
        ASSERT_EQ(m_messages.size(), 1);
        EXPECT_TRUE(m_messages[0].contains(c.message)) << m_messages[0].toStdString();
        EXPECT_EQ(Shown(), nullptr);
    }
}

TEST_F(CommCompareTest, ComparingWithTheControllerLeavesTheJobAsItWas)
{
    // The controllers hold the job with another car speed and another job name.
    NewJob(21);
    m_simulator->Controller(1).SetSerialNumber(21);
    {
        std::unique_ptr<JobConfig> held = Snapshot();
        held->General().JobName().SetValue("Torre Norte");
        // The cast is unchecked, so the path must exist and name an integer item.
        static_cast<ConfigInt*>(FindByPath(*held, kCars + "\\0\\Velocidad de la cabina"))->SetValue(90);
        m_simulator->LoadJob(*held);
        // The number must equal the job's 21 when the command runs, whatever LoadJob did to it; a
        // different one would raise the identity question.
        m_simulator->Controller(1).SetSerialNumber(21);
    }
    const std::unique_ptr<JobConfig> before = Snapshot();
    Doc().Document().SetModifiedFlag(false);
    ASSERT_TRUE(m_frame->Action(Cmd::kCompareWithController)->isEnabled());

    ModalDriver driver;
    Drive(driver);
    m_frame->Dispatch(Cmd::kCompareWithController);
    EXPECT_EQ(m_progressDialogs, 1);
    DiffDialog* dialog = Shown();
    ASSERT_NE(dialog, nullptr) << m_messages.join('|').toStdString();
    EXPECT_EQ(dialog->Heading(),
              QStringLiteral("Comparación de la obra con el equipo: Controlador de cabina 1"));
    EXPECT_EQ(dialog->Model().ColumnTitle(2), QStringLiteral("Equipo"));
    // The whole list is compared, not just searched for these rows, so a value altered on its way
    // from the controller would show up as an extra row.
    EXPECT_EQ(
        Rows(*dialog),
        QStringList({ToQString(kGeneral + "\\Nombre de la obra|\"Configuracion Vacía\"|\"Torre Norte\""),
                     ToQString(kCars + "\\0\\Velocidad de la cabina|60|90")}));

    // The open job, its modified flags and the other controllers' values are as they were.
    EXPECT_TRUE(ConfigDiff(*before, Doc().Job()).IsEmpty());
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_FALSE(Doc().Document().IsControllerModified(1));
}

TEST_F(CommCompareTest, ASendIsVerifiedByReadingItBack)
{
    NewJob(33);
    m_simulator->Controller(1).SetSerialNumber(33);
    const struct
    {
        const char* name;
        bool verify;
        // One for the send, and one more for the read-back when the send is verified.
        int progressDialogs;
        // Whether the read-back differs from what was sent, so that the list of differences opens.
        bool fails;
        const char* note;
    } cases[] = {
        // A job name ending in a blank comes back without it: the controller does not hold what was sent.
        {"Torre Sur ", true, 2, true, ""},
        {"Torre Sur", true, 2, false, "Configuración enviada a Cabina 1"},
        {"Torre Sur ", false, 1, false, "Configuración enviada a Cabina 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.verify ? " verified" : " not verified"));
        AppSettings().SetVerifyAfterSend(c.verify);
        Doc().Job().General().JobName().SetValue(c.name);
        // Closing only schedules the deletion, and no event loop runs between the cases. Without
        // delivering the deferred deletes here, Shown() could still return the dialog of the case
        // before.
        if (DiffDialog* old = Shown()) {
            old->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        m_progressDialogs = 0;
        m_messages.clear();
        // The note of an earlier case must not satisfy the check of this one.
        m_frame->statusBar()->clearMessage();
        ModalDriver driver;
        Drive(driver);
        m_frame->Dispatch(Cmd::kSendConfiguration);
        EXPECT_EQ(m_progressDialogs, c.progressDialogs) << m_messages.join('|').toStdString();
        // The note names the send, and only a send the controller holds.
        EXPECT_EQ(m_frame->statusBar()->currentMessage(), QString::fromUtf8(c.note));
        // The send itself succeeds in each case, the first included. A difference found afterwards
        // shows in the list and in the missing note, not in this result.
        EXPECT_EQ(m_comm->LastResult(), CommandResult::Ok);
        DiffDialog* dialog = Shown();
        ASSERT_EQ(dialog != nullptr, c.fails);
        if (dialog) {
            EXPECT_EQ(dialog->Heading(), TableText(61489));
            EXPECT_EQ(dialog->Model().ColumnTitle(1), QStringLiteral("Enviado"));
            EXPECT_EQ(
                Rows(*dialog),
                QStringList({ToQString(kGeneral + "\\Nombre de la obra|\"Torre Sur \"|\"Torre Sur\"")}));
        }
    }
}

TEST_F(CommCompareTest, AControllerAcceptedForTheSendIsNotQuestionedAgainByTheReadBack)
{
    NewJob(35);
    // Job 35 meets a controller numbered 36, which raises the identity question; the handler of
    // Drive answers Yes.
    m_simulator->Controller(1).SetSerialNumber(36);
    AppSettings().SetVerifyAfterSend(true);
    ModalDriver driver;
    Drive(driver);
    m_frame->Dispatch(Cmd::kSendConfiguration);
    EXPECT_EQ(m_progressDialogs, 2);
    // One identity question, for the send; the read-back that checks it asks nothing.
    EXPECT_EQ(m_messages.filter(QStringLiteral("El equipo no coincide con el esperado")).size(), 1)
        << m_messages.join('|').toStdString();
    // No list opens, so the differing serial number is not reported as a difference of the
    // configuration either.
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(m_comm->JobOpen());
}

TEST_F(CommCompareTest, AControllerThatCannotBeReadBackIsSaid)
{
    NewJob(34);
    m_simulator->Controller(1).SetSerialNumber(34);
    // The controller takes the configuration, then refuses the code of the read-back.
    JobComparison comparison(m_comm.get(), m_frame.get());
    ModalDriver driver;
    Drive(driver);
    // Send and check are called one by one instead of through the menu command, because the fault
    // has to be switched on between them.
    ASSERT_EQ(Doc().Send(1), JobDocument::SendResult::Sent);
    FaultPlan refuse;
    refuse.refuseCode = true;
    m_simulator->SetFaults(refuse);
    // Drops the messages of the send, so that the last one below comes from the read-back.
    m_messages.clear();
    // A failed read-back is neither a match nor a difference: the call returns false and gives a
    // text of its own, and with nothing to compare no list opens.
    EXPECT_FALSE(comparison.VerifySend(Doc().Job(), 1));
    EXPECT_EQ(m_messages.back(), TableText(61490));
    EXPECT_EQ(comparison.LastDialog(), nullptr);
}

} // namespace
