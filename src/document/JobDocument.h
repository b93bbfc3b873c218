#pragma once

#include "support/Edition.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class ConfigGroup;
class ErrorReport;
class JobConfig;
class JobDevice;
class JobUi;
class ProgramDefinition;

/// The questions asked before a controller's configuration that was not modified is sent anyway; the
/// system quotes them without a number of its string table, so they live here.
inline constexpr const char* kCoordinatorNotModifiedText =
    "La configuración del coordinador no fue modificada\r\n¿ Desea enviarla de todas maneras ?";
inline constexpr const char* kCarNotModifiedText =
    "La configuración del Controlador de cabina %d no fue modificada\r\n¿ Desea enviarla de todas maneras ?";
/// Shown when a job file cannot be opened at all ("%s": the path).
inline constexpr const char* kCannotOpenJobText = "No se puede abrir el archivo %s.";

/// The open job and its life: a new job, opening and storing job files, taking back the edited copy of
/// the configuration sheet, sending one controller its configuration and receiving one controller's
/// configuration, with validation. It owns the job tree (built once, for the document's whole life) and
/// the seven per-controller modified flags (0 the coordinator, 1 to 6 the car controllers); everything it
/// asks or shows goes through a JobUi, everything it sends or receives through a JobDevice. The desktop's
/// document and vtx73ctl both drive one.
class JobDocument
{
public:
    /// Equipment numbers: 0 the coordinator, 1 to 6 the car controllers.
    static constexpr int kEquipmentCount = 7;

    /// How sending a configuration ended. PrepareSend answers Ready, Invalid or Declined; Send answers
    /// Sent, Invalid, Declined or Failed.
    enum class SendResult
    {
        Sent,     ///< the controller took it
        Ready,    ///< validated and confirmed, not sent yet
        Invalid,  ///< validation failed: the errors and message 34000 have been shown
        Declined, ///< the user chose not to send a configuration that was not modified
        Failed,   ///< the device command failed (the user has been told why)
    };

    /// How receiving a configuration ended.
    enum class ReceiveResult
    {
        Received, ///< taken over into the open job or a new one
        Failed,   ///< the device command failed (the user has been told why)
        Invalid,  ///< the received configuration did not validate: message 34001 has been shown
        Kept,     ///< the open job was to be stored first and that failed: nothing was taken over
    };

    /// Called whenever the views are to show the job again (after new, open, save, receive, apply).
    using RefreshHandler = std::function<void(JobDocument&)>;
    /// Called after every store of the job in a file (whatever asked for it), with the file's path.
    using SavedHandler = std::function<void(const std::string& path)>;

    /// A document without an open job whose tree is built for `edition` and `definition` (which must
    /// outlive the document). `device` may be null: nothing can then be sent or received.
    JobDocument(Edition edition, const ProgramDefinition& definition, JobUi& ui, JobDevice* device = nullptr);
    ~JobDocument();
    JobDocument(const JobDocument&) = delete;
    JobDocument& operator=(const JobDocument&) = delete;

    /// The process-wide job number that "Nuevo" proposes (0 at start).
    static int ProposedJobNumber();
    static void SetProposedJobNumber(int number);

    void SetDevice(JobDevice* device) { m_device = device; }
    JobDevice* Device() const { return m_device; }
    /// The folder in which new and received jobs are named ("the current folder"); when none is set, the
    /// process's working folder at the time of naming.
    void SetFolder(std::string folder) { m_folder = std::move(folder); }
    std::string Folder() const;
    void SetRefreshHandler(RefreshHandler handler) { m_refresh = std::move(handler); }
    void SetSavedHandler(SavedHandler handler) { m_saved = std::move(handler); }

    Edition GetEdition() const { return m_edition; }
    const ProgramDefinition& Definition() const { return *m_definition; }
    JobConfig& Job() const { return *m_job; }
    /// The coordinator group for 0, car controller m for 1 to 6; throws std::logic_error otherwise.
    ConfigGroup& ControllerGroup(int equipment) const;

    /// Whether a job is open (after NewJob, Open or Receive, until Close).
    bool IsOpen() const { return m_open; }
    /// The framework-like modified flag: whether "Guardar" has something to store.
    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }
    /// Modified flag of equipment 0 to 6: whether its configuration changed since the job was created.
    bool IsControllerModified(int equipment) const;
    /// The full path the job is stored under, and its title (the file name of that path).
    const std::string& PathName() const { return m_pathName; }
    const std::string& Title() const { return m_title; }
    void SetPathName(const std::string& path);

    /// The name of the file a save writes: the base name of the path name with the edition's job
    /// extension (a job named "Obra 00005.o73" is stored as "Obra 00005.e73" in edition BAS).
    std::string SaveFileName() const;
    /// The framework's question before the open, modified job is closed, naming the file that a Yes
    /// writes (SaveFileName); stores it on Yes. True when the job may be closed (no job, not modified,
    /// No, or Yes and stored).
    bool SaveModified();
    /// Closes the open job without asking; the tree stays as it is until the next job takes it over.
    void Close();

    /// "Nuevo" with `number` entered: the proposed job number becomes `number`, then NewDocument. The
    /// caller asks SaveModified first.
    void NewJob(int number);
    /// A new job at its defaults, numbered with the proposed job number (which moves on by one), named
    /// "Obra %05d.o73" in the folder, nothing marked modified.
    void NewDocument();
    /// Opens the job file at `path` as the job: read errors are offered through the JobUi and the job is
    /// opened with defaults for the offending items; a file that cannot be opened, or whose header does
    /// not match after an error-free read, is refused with a message and the open job stays as it was.
    bool Open(const std::string& path);
    /// The values the last Open could not read (their defaults were taken), one line each; empty when all
    /// were read.
    const std::vector<std::string>& OpenReadErrors() const { return m_openReadErrors; }

    /// Stores the job in the file at `path` as it is (atomically); false, with "Error abriendo archivo"
    /// shown, when it cannot be written. Errors of single values are offered but still count as stored.
    bool SaveTo(const std::string& path);
    /// Stores the job under the base name of its path name with the edition's job extension: in the
    /// folder of `path`, or, when `path` is empty, in a folder the user chooses. With `replace` the
    /// target becomes the path name. False when cancelled or not stored.
    bool DoSave(const std::string& path, bool replace);
    /// "Guardar".
    bool Save();
    /// "Guardar como..." with `number` entered: the job takes the number and is stored under the name
    /// that number gives it.
    bool SaveAs(int number);
    /// "Guardar copia en...": a copy in a folder the user chooses; the document keeps its path.
    bool SaveCopyIn();

    /// Takes back the configuration sheet's edited copy (through CopyValue, which links) and marks the job
    /// modified; returns the number of values that changed.
    int ApplyConfiguration(const JobConfig& edited);
    /// After the configuration sheet: modified flag m becomes whether ControllerGroup(m) holds a change.
    void UpdateModifiedFlags();

    /// Validates, for `equipment`, a copy of the job prepared as for sending (door options adjusted,
    /// linked). The job itself is not touched, corrections included.
    bool ValidateForSend(int equipment, ErrorReport* report, bool correct) const;
    /// "Enviar configuración" up to the device: validation (on failure the errors and message 34000) and,
    /// when the equipment's modified flag is clear, the not-modified question.
    SendResult PrepareSend(int equipment);
    /// PrepareSend, then the job's own tree to the device.
    SendResult Send(int equipment);
    /// "Recibir configuración" of `equipment` into the open job when the device's job number is its number,
    /// else (after the save-changes question) into a new job.
    ReceiveResult Receive(int equipment);

    /// Names the job "Obra %05d.o73" with its "Número de serie" in the folder and gives that number to the
    /// device as the job number of the packets.
    void SetJobPathAndNumber();
    /// Sets the modified flag to `modified` and tells the views.
    void RefreshViews(bool modified);

private:
    void CheckEquipment(int equipment) const;
    void AdjustCarDoorOptions(JobConfig& job) const;
    std::unique_ptr<JobConfig> PreparedCopy() const;

    Edition m_edition;
    const ProgramDefinition* m_definition;
    JobUi& m_ui;
    JobDevice* m_device;
    std::unique_ptr<JobConfig> m_job;
    std::array<bool, kEquipmentCount> m_controllerModified{};
    bool m_modified = false;
    bool m_open = false;
    std::string m_pathName;
    std::string m_title;
    std::string m_folder;
    std::vector<std::string> m_openReadErrors;
    RefreshHandler m_refresh;
    SavedHandler m_saved;
};
