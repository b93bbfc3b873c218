/*
 * Compares the open job with a controller's configuration or with another job file, and shows the
 * result in a dialog. Each comparison first obtains a second configuration tree, by receiving into
 * a copy or by loading a file, then turns the differences into a listing and passes it to Show.
 * The check after a send compares the complete trees, while the two comparisons on demand first
 * reduce both sides to what is in use. The controller must be selected before receiving, because
 * the receive call itself takes no equipment number.
 */
#include "ui/comm/JobComparison.h"

#include "comm/CComunicaciones.h"
#include "comm/ConfigReadBack.h"
#include "document/JobDocument.h"
#include "document/JobFile.h"
#include "model/ConfigDiff.h"
#include "model/JobConfig.h"
#include "model/JobInUse.h"
#include "support/Edition.h"
#include "support/TextFormat.h"
#include "ui/UiText.h"

#include <QFileInfo>

#include <fstream>
#include <utility>

namespace {

/// Tells the command layer for a while whether a job is open, then what it was told before.
class JobOpenWhile
{
public:
    // The earlier state is read in the initializer list, before the body overwrites it. The
    // destructor puts it back even when an exception leaves the scope, which matters because
    // receiving may throw. Copying is disabled so that the state is restored once.
    JobOpenWhile(CComunicaciones& comm, bool open) : m_comm(comm), m_before(comm.JobOpen())
    {
        m_comm.SetJobOpen(open);
    }
    ~JobOpenWhile() { m_comm.SetJobOpen(m_before); }
    JobOpenWhile(const JobOpenWhile&) = delete;
    JobOpenWhile& operator=(const JobOpenWhile&) = delete;

private:
    CComunicaciones& m_comm;
    bool m_before;
};

// Base of a run of texts indexed by equipment number: equipment 2 takes text 502.
constexpr int kTextEquipmentNames = 500; ///< 500 the coordinator, 500 + N car controller N
constexpr int kTextJob = 61484;
constexpr int kTextEquipment = 61485;
constexpr int kTextFile = 61486;
constexpr int kTextSendFailed = 61489;
constexpr int kTextNotVerified = 61490;
constexpr int kTextWithController = 61491;
constexpr int kTextWithFile = 61492;
constexpr int kTextOtherEdition = 61497;
constexpr int kTextSent = 61498;

} // namespace

JobComparison::JobComparison(CComunicaciones* comm, QWidget* window) : m_comm(comm), m_window(window) {}

DiffListing JobComparison::SentAgainstReadBack(const JobConfig& sent, const JobConfig& readBack)
{
    return DiffListing(ConfigDiff(sent, readBack));
}

DiffListing JobComparison::InUseDifferences(const JobConfig& job, const JobConfig& other)
{
    // The two reduced copies are temporaries that last until the end of this statement; the
    // configurations passed in stay as they are.
    return DiffListing(ConfigDiff(*InUseCopy(job), *InUseCopy(other)));
}

std::unique_ptr<JobConfig> JobComparison::LoadOtherJob(const JobConfig& job, const std::string& path,
                                                       JobUi& ui, std::string& error)
{
    // ".o73" is every edition's name of a job not yet stored; another edition's extension is refused.
    const std::string suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower().toStdString();
    // The suffix was put in lower case, so "JOB.O73" is treated like "job.o73". An extension that
    // names no edition is let through here, and the decision is left to the header check after
    // loading.
    const Edition named = EditionFromExtension(suffix);
    if (named != Edition::None && named != job.GetEdition() && suffix != "o73") {
        error = TextPrintf(kTextOtherEdition, path.c_str());
        return nullptr;
    }
    // A temporary stream tests that the file opens, before a tree is built for it. It is closed
    // again by the end of the condition, so LoadJob does not find it still open.
    if (!std::ifstream(path, std::ios::binary)) {
        error = StrPrintf(kCannotOpenJobText, path.c_str());
        return nullptr;
    }
    std::unique_ptr<JobConfig> other = BuildJobTree(job.GetEdition(), job.Definition());
    LoadJob(*other, path, ui);
    // The header can be checked only once the file is loaded. A tree that fails is dropped before
    // it is linked, and the caller gets the reason in the error text.
    if (!CheckHeader(*other, error)) {
        return nullptr;
    }
    other->Link();
    return other;
}

void JobComparison::Show(const QString& heading, DiffListing listing, const QString& leftTitle,
                         const QString& rightTitle)
{
    // One comparison dialog is kept at a time. The guarded pointer turns null when the dialog is
    // destroyed, so a dialog that is already gone is not closed again.
    if (m_dialog) {
        m_dialog->close();
    }
    m_dialog = new DiffDialog(m_window, heading, std::move(listing), leftTitle, rightTitle);
    m_dialog->show();
}

// False has three causes: no communication layer, which is silent; a read-back that failed, which
// shows a message; and values that differ, which opens the dialog. Only an empty listing gives
// true.
bool JobComparison::VerifySend(const JobConfig& job, int equipment)
{
    if (!m_comm) {
        return false;
    }
    m_comm->SeleccionarControlador(equipment);
    // Declared outside the block so that the result survives it, while the job-open state is
    // restored before a message or dialog appears.
    std::unique_ptr<JobConfig> readBack;
    {
        // The user has just accepted this controller for the send: the read-back does not ask again.
        const JobOpenWhile quiet(*m_comm, false);
        readBack = ReceiveIntoCopy(*m_comm, job);
    }
    if (!readBack) {
        ShowMessage(m_window, TableText(kTextNotVerified));
        return false;
    }
    DiffListing listing = SentAgainstReadBack(job, *readBack);
    if (listing.IsEmpty()) {
        return true;
    }
    Show(TableText(kTextSendFailed), std::move(listing), TableText(kTextSent), TableText(kTextEquipment));
    return false;
}

bool JobComparison::CompareWithController(const JobConfig& job, int equipment)
{
    if (!m_comm) {
        return false;
    }
    m_comm->SeleccionarControlador(equipment);
    // Unlike in VerifySend, the command layer still knows that a job is open while it receives.
    std::unique_ptr<JobConfig> held = ReceiveIntoCopy(*m_comm, job);
    if (!held) {
        return false;
    }
    const QString name = TableText(kTextEquipmentNames + equipment);
    Show(ToQString(TextPrintf(kTextWithController, name.toStdString().c_str())), InUseDifferences(job, *held),
         TableText(kTextJob), TableText(kTextEquipment));
    return true;
}

bool JobComparison::CompareWithFile(const JobConfig& job, const QString& path, JobUi& ui)
{
    std::string error;
    std::unique_ptr<JobConfig> other = LoadOtherJob(job, path.toStdString(), ui, error);
    if (!other) {
        ShowMessage(m_window, DisplayText(error), QMessageBox::Critical);
        return false;
    }
    const QString name = QFileInfo(path).fileName();
    Show(ToQString(TextPrintf(kTextWithFile, name.toStdString().c_str())), InUseDifferences(job, *other),
         TableText(kTextJob), TableText(kTextFile));
    return true;
}
