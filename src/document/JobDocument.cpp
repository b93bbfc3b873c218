#include "document/JobDocument.h"

#include "document/AtomicFile.h"
#include "document/JobDevice.h"
#include "document/JobFile.h"
#include "document/JobUi.h"
#include "model/CancelledCallsGroup.h"
#include "model/CarControllerConfig.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "model/CoordinatorConfig.h"
#include "model/ErrorReport.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/JobLimits.h"
#include "model/ValidateJob.h"
#include "support/StringTable.h"
#include "support/TV_BaseExc.h"
#include "support/TV_Log.h"
#include "support/TextFormat.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kDiagramDocumentStrings = 302; // the job template's document strings, '\n'-separated
constexpr int kDocumentNameField = 1;        // "Obra "
constexpr int kFileExtensionField = 4;       // ".o73"
constexpr int kChooseFolderText = 20000;     // "Seleccione la carpeta donde desea guardar el archivo "
constexpr int kSendErrorsText = 34000;       // "Se encontraron errores en la configuración ..."
constexpr int kReceiveErrorsText = 34001;    // "Se encontraron errores al recibir la configuración ..."

int g_proposedJobNumber = 0;

// Field `index` of the job template's document strings.
std::string DocumentStringField(int index)
{
    const std::string strings = LoadText(kDiagramDocumentStrings);
    size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = strings.find('\n', start);
        if (start == std::string::npos) {
            return {};
        }
        ++start;
    }
    const size_t end = strings.find('\n', start);
    return strings.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Forwards to the document's JobUi and notes whether storing showed that the file could not be written
// (the only error box StoreJob shows; the errors of single values come as a question).
class StoreWatchingUi : public JobUi
{
public:
    explicit StoreWatchingUi(JobUi& ui) : m_ui(ui) {}

    bool AskYesNo(const std::string& text) override { return m_ui.AskYesNo(text); }
    void ShowError(const std::string& text) override
    {
        m_failed = true;
        m_ui.ShowError(text);
    }
    void ShowErrorReport(const ErrorReport& report) override { m_ui.ShowErrorReport(report); }
    SaveChoice AskSaveChanges(const std::string& title) override { return m_ui.AskSaveChanges(title); }
    bool AskFolder(const std::string& title, std::string& folder) override
    {
        return m_ui.AskFolder(title, folder);
    }

    bool Failed() const { return m_failed; }

private:
    JobUi& m_ui;
    bool m_failed = false;
};

// What a received configuration cannot be trusted to hold is put back to a known state: everything about
// the stops above its number of stops; for a car controller, whether the job has a coordinator (which
// follows from the number of cars); for the coordinator, the calls the end stops cannot have.
void NormaliseReceived(JobConfig& job, int equipment)
{
    GeneralConfig& general = job.General();
    ConfigInt& stopCount = general.StopCount();
    if (!stopCount.IsValid()) {
        return;
    }
    const int stops = stopCount.Value();
    job.Link();
    for (int j = stops; j < kMaxStops; ++j) {
        general.StopName(j).ResetToDefault();
    }
    if (equipment >= 1) {
        CarControllerConfig& car = job.CarController(equipment);
        const auto& alone = car.ChildRef<ConfigGroup>(CarControllerConfig::kCancelledCallsAlone);
        const auto& inGroup = car.ChildRef<ConfigGroup>(CarControllerConfig::kCancelledCallsGroup);
        const auto& accesses = car.ChildRef<ConfigGroup>(CarControllerConfig::kEnabledAccesses);
        for (int j = stops; j < kMaxStops; ++j) {
            alone.ChildRef<ConfigGroup>(j).ResetToDefault();
            inGroup.ChildRef<ConfigGroup>(j).ResetToDefault();
            accesses.ChildRef<ConfigGroup>(j).ResetToDefault();
        }
        general.WithCoordinator().ChangeValue(general.CarCount().Value() >= 3);
    } else {
        const auto& cancelled = job.Coordinator().ChildRef<ConfigGroup>(CoordinatorConfig::kCancelledCalls);
        for (int j = stops; j < kMaxStops; ++j) {
            cancelled.ChildRef<ConfigGroup>(j).ResetToDefault();
        }
        // The top stop has no up call and the bottom stop no down call.
        cancelled.ChildRef<CancelledCallsGroup>(stops - 1)
            .ChildRef<ConfigBool>(CancelledCallsGroup::kUp)
            .ChangeValue(true);
        cancelled.ChildRef<CancelledCallsGroup>(0)
            .ChildRef<ConfigBool>(CancelledCallsGroup::kDown)
            .ChangeValue(true);
    }
}

} // namespace

JobDocument::JobDocument(Edition edition, const ProgramDefinition& definition, JobUi& ui, JobDevice* device)
    : m_edition(edition), m_definition(&definition), m_ui(ui), m_device(device),
      m_job(BuildJobTree(edition, definition))
{
}

JobDocument::~JobDocument() = default;

int JobDocument::ProposedJobNumber()
{
    return g_proposedJobNumber;
}

void JobDocument::SetProposedJobNumber(int number)
{
    g_proposedJobNumber = number;
}

std::string JobDocument::Folder() const
{
    if (!m_folder.empty()) {
        return m_folder;
    }
    std::error_code ec;
    const fs::path current = fs::current_path(ec);
    return ec ? std::string(".") : current.string();
}

ConfigGroup& JobDocument::ControllerGroup(int equipment) const
{
    CheckEquipment(equipment);
    if (equipment == 0) {
        return m_job->Coordinator();
    }
    return m_job->CarController(equipment);
}

bool JobDocument::IsControllerModified(int equipment) const
{
    CheckEquipment(equipment);
    return m_controllerModified[static_cast<size_t>(equipment)];
}

void JobDocument::SetPathName(const std::string& path)
{
    m_pathName = path;
    m_title = fs::path(path).filename().string();
}

std::string JobDocument::SaveFileName() const
{
    std::string baseName = fs::path(m_pathName).stem().string();
    if (baseName.empty()) {
        baseName = fs::path(m_title).stem().string();
    }
    return baseName + EditionJobExtension(m_edition);
}

bool JobDocument::SaveModified()
{
    if (!m_open || !m_modified) {
        return true;
    }
    switch (m_ui.AskSaveChanges(SaveFileName())) {
    case JobUi::SaveChoice::Save:
        return Save();
    case JobUi::SaveChoice::Discard:
        return true;
    case JobUi::SaveChoice::Cancel:
        break;
    }
    return false;
}

void JobDocument::Close()
{
    m_open = false;
    m_modified = false;
    m_controllerModified.fill(false);
    SetPathName({});
}

void JobDocument::NewJob(int number)
{
    SetProposedJobNumber(number);
    NewDocument();
}

void JobDocument::NewDocument()
{
    m_job->ResetToDefault();
    // Resetting undoes what the linking step set (door options the screen system fixes).
    m_job->Link();
    ConfigInt& serial = m_job->General().SerialNumber();
    serial.ChangeValue(ProposedJobNumber());
    SetProposedJobNumber(serial.Value() + 1);
    // A new job holds no change of its own, whatever the linking step had to set.
    m_job->SetChanged(false);
    m_controllerModified.fill(false);
    m_open = true;
    SetJobPathAndNumber();
    RefreshViews(false);
}

bool JobDocument::Open(const std::string& path)
{
    std::error_code ec;
    if (::access(path.c_str(), R_OK) != 0 || fs::is_directory(path, ec)) {
        m_ui.ShowError(StrPrintf(kCannotOpenJobText, path.c_str()));
        return false;
    }
    // A device, a FIFO or a huge file is refused, with the reason, before anything is read from it.
    const std::string reason = UnreadableFileReason(path);
    if (!reason.empty()) {
        m_ui.ShowError(StrPrintf(kCannotOpenJobText, path.c_str()) + "\r\n" + reason);
        return false;
    }
    std::string bytes;
    if (!ReadWholeFile(path, bytes) || !IsJobFileText(bytes)) {
        m_ui.ShowError(StrPrintf(kNotAJobFileText, path.c_str()));
        return false;
    }
    // The file is read into a tree of its own, so that a refused file leaves the open job as it was.
    std::unique_ptr<JobConfig> read = BuildJobTree(m_edition, *m_definition);
    std::vector<std::string> readErrors;
    const bool readWithoutErrors = LoadJob(*read, path, m_ui, &readErrors);
    std::string refusal;
    if (readWithoutErrors && !CheckHeader(*read, refusal)) {
        m_ui.ShowError(refusal);
        return false;
    }
    // As if read in place: the job takes the values as read, before linking (the group's own copy, not the
    // job's, which would link them), nothing marked; then the linking step marks exactly the values it
    // changes, such as door options that a screen system forces the other way (the report shows them red).
    m_job->ConfigGroup::CopyValue(*read);
    m_openReadErrors = std::move(readErrors);
    m_job->SetChanged(false);
    m_job->Link();
    m_open = true;
    SetJobPathAndNumber();
    SetPathName(path);
    SetProposedJobNumber(m_job->General().SerialNumber().Value() + 1);
    m_controllerModified.fill(true);
    RefreshViews(false);
    return true;
}

bool JobDocument::SaveTo(const std::string& path)
{
    StoreWatchingUi ui(m_ui);
    StoreJob(*m_job, path, ui);
    if (ui.Failed()) {
        return false;
    }
    RefreshViews(false);
    return true;
}

bool JobDocument::DoSave(const std::string& path, bool replace)
{
    const std::string fileName = SaveFileName();
    std::string target;
    if (!path.empty()) {
        target = (fs::path(path).parent_path() / fileName).string();
    } else {
        std::string folder;
        if (!m_ui.AskFolder(LoadText(kChooseFolderText) + fileName, folder)) {
            return false;
        }
        target = (fs::path(folder) / fileName).string();
    }
    if (!SaveTo(target)) {
        return false;
    }
    if (replace) {
        SetPathName(target);
    }
    if (m_saved) {
        m_saved(target);
    }
    return true;
}

bool JobDocument::Save()
{
    return DoSave(m_pathName, true);
}

bool JobDocument::SaveAs(int number)
{
    m_job->General().SerialNumber().ChangeValue(number);
    SetJobPathAndNumber();
    return DoSave(m_pathName, true);
}

bool JobDocument::SaveCopyIn()
{
    return DoSave({}, false);
}

int JobDocument::ApplyConfiguration(const JobConfig& edited)
{
    const int changes = m_job->CopyValue(edited);
    RefreshViews(true);
    return changes;
}

void JobDocument::UpdateModifiedFlags()
{
    for (int m = 0; m < kEquipmentCount; ++m) {
        m_controllerModified[static_cast<size_t>(m)] = ControllerGroup(m).IsChanged();
    }
}

bool JobDocument::ValidateForSend(int equipment, ErrorReport* report, bool correct) const
{
    CheckEquipment(equipment);
    std::unique_ptr<JobConfig> copy = PreparedCopy();
    return ValidateJob(*copy, equipment, report, correct);
}

JobDocument::SendResult JobDocument::PrepareSend(int equipment)
{
    ErrorReport report;
    if (!ValidateForSend(equipment, &report, false)) {
        m_ui.ShowErrorReport(report);
        m_ui.ShowError(LoadText(kSendErrorsText));
        return SendResult::Invalid;
    }
    if (!IsControllerModified(equipment)) {
        const std::string question = equipment == 0 ? std::string(kCoordinatorNotModifiedText)
                                                    : StrPrintf(kCarNotModifiedText, equipment);
        if (!m_ui.AskYesNo(question)) {
            return SendResult::Declined;
        }
    }
    return SendResult::Ready;
}

JobDocument::SendResult JobDocument::Send(int equipment)
{
    const SendResult prepared = PrepareSend(equipment);
    if (prepared != SendResult::Ready) {
        return prepared;
    }
    if (m_device == nullptr) {
        TV_Log(kLogError, "JobDocument::Send - no device");
        return SendResult::Failed;
    }
    try {
        // The job's own tree goes out, not the validated copy.
        return m_device->SendConfiguration(*m_job, equipment) ? SendResult::Sent : SendResult::Failed;
    } catch (const TV_BaseExc& e) {
        m_ui.ShowError(e.Text());
        return SendResult::Failed;
    }
}

JobDocument::ReceiveResult JobDocument::Receive(int equipment)
{
    CheckEquipment(equipment);
    if (m_device == nullptr) {
        TV_Log(kLogError, "JobDocument::Receive - no device");
        return ReceiveResult::Failed;
    }
    std::unique_ptr<JobConfig> working = BuildJobTree(m_edition, *m_definition);
    if (m_open) {
        working->CopyValue(*m_job);
    } else {
        working->ResetToDefault();
    }
    try {
        if (!m_device->ReceiveConfiguration(*working, equipment)) {
            return ReceiveResult::Failed;
        }
        NormaliseReceived(*working, equipment);
        if (!ValidateJob(*working, equipment, nullptr, true)) {
            m_ui.ShowError(LoadText(kReceiveErrorsText));
            return ReceiveResult::Invalid;
        }
        ConfigGroup& received = equipment == 0 ? static_cast<ConfigGroup&>(working->Coordinator())
                                               : working->CarController(equipment);
        received.SetChanged(false);

        const bool sameJob = m_open && m_job->General().SerialNumber().Value() == m_device->JobNumber();
        if (!sameJob) {
            if (m_open && m_modified) {
                // Cancelling counts as declining; but a job the user wanted stored is not given up
                // when storing it fails.
                if (m_ui.AskSaveChanges(SaveFileName()) == JobUi::SaveChoice::Save && !Save()) {
                    return ReceiveResult::Kept;
                }
            }
            Close();
            NewDocument();
        }
        m_job->CopyValue(*working);
        AdjustCarDoorOptions(*m_job);
        SetJobPathAndNumber();
        m_controllerModified[static_cast<size_t>(equipment)] = true;
        m_open = true;
        RefreshViews(true);
        return ReceiveResult::Received;
    } catch (const TV_BaseExc& e) {
        m_ui.ShowError(e.Text());
        return ReceiveResult::Failed;
    }
}

void JobDocument::SetJobPathAndNumber()
{
    const int number = m_job->General().SerialNumber().Value();
    const std::string fileName = DocumentStringField(kDocumentNameField) + StrPrintf("%05d", number) +
                                 DocumentStringField(kFileExtensionField);
    SetPathName((fs::path(Folder()) / fileName).string());
    if (m_device != nullptr) {
        m_device->SetJobNumber(number);
    }
}

void JobDocument::RefreshViews(bool modified)
{
    m_modified = modified;
    if (m_refresh) {
        m_refresh(*this);
    }
}

void JobDocument::CheckEquipment(int equipment) const
{
    if (equipment < 0 || equipment >= kEquipmentCount) {
        throw std::logic_error("equipment " + std::to_string(equipment) + " out of 0 to 6");
    }
}

void JobDocument::AdjustCarDoorOptions(JobConfig& job) const
{
    const int cars = std::min(job.General().CarCount().Value(), kMaxCars);
    for (int car = 1; car <= cars; ++car) {
        job.CarController(car).AdjustDoorOptions(*m_definition);
    }
}

// A copy of the job as it is checked before sending: linked, door options adjusted, linked again.
std::unique_ptr<JobConfig> JobDocument::PreparedCopy() const
{
    std::unique_ptr<JobConfig> copy = BuildJobTree(m_edition, *m_definition);
    copy->CopyValue(*m_job);
    AdjustCarDoorOptions(*copy);
    copy->Link();
    return copy;
}
