#pragma once

#include "document/JobDocument.h"
#include "document/JobUi.h"

#include <QObject>
#include <QPointer>
#include <QString>

class JobConfig;
class ProgramDefinition;
class QWidget;

/// The job document of the desktop: owns the job (a JobDocument) and answers the job's questions with
/// the program's dialogs. Its views connect to Updated() and show the job again whenever it is emitted.
/// There is one document for the whole run; IsOpen() tells whether it holds a job.
class CVtxDoc : public QObject, public JobUi
{
    Q_OBJECT
public:
    /// `window` owns the dialogs the document shows (the main window); it may be null.
    CVtxDoc(Edition edition, const ProgramDefinition& definition, QWidget* window, QObject* parent = nullptr);
    ~CVtxDoc() override;

    JobDocument& Document() { return m_document; }
    const JobDocument& Document() const { return m_document; }
    JobConfig& Job() const { return m_document.Job(); }
    bool IsOpen() const { return m_document.IsOpen(); }
    bool IsModified() const { return m_document.IsModified(); }

    void SetWindow(QWidget* window) { m_window = window; }

    /// "The current folder": where new and received jobs are named and the file dialogs open. It is the
    /// last folder a file dialog or a save used, kept in the settings from run to run; at first the
    /// user's documents folder (never the folder the program was started from).
    QString CurrentFolder() const;
    /// A file dialog or a save used `folder`: it becomes the current folder, now and at the next start.
    void UseFolder(const QString& folder);
    /// The folder kept in the settings, when it still exists, else the user's documents folder (the home
    /// folder when there is none).
    static QString StoredFolder();
    /// The user's documents folder, or the home folder when the desktop has none (a folder that is not
    /// there would make a file dialog open its own folder instead).
    static QString DocumentsFolder();
    QWidget* Window() const { return m_window; }

    // What the installation is, from "Configuración general".
    int CarCount() const;
    bool WithCoordinator() const;
    bool WithExternalCalls() const;
    int SerialNumber() const;
    /// The diagram's caption: "Obra %05d - %s" with the job number and the job's name.
    QString DiagramCaption() const;

    // The job's life; each answers whether it happened.

    /// A new job numbered `number` (the caller has asked the number and SaveModified).
    void NewJob(int number);
    /// Opens the job file at `path` (the caller has asked SaveModified).
    bool Open(const QString& path);
    /// "Guardar".
    bool Save();
    /// "Guardar como...": asks the new job number, then stores the job under it.
    bool SaveAs();
    /// "Guardar copia en...": a copy in a folder the user chooses.
    bool SaveCopyIn();
    /// The save-changes question when the open job holds changes: true when it may be closed.
    bool SaveModified();
    /// Closes the job without asking.
    void Close();
    /// "Enviar configuración" to `equipment`.
    JobDocument::SendResult Send(int equipment);
    /// "Recibir configuración" from `equipment`; `newJob` tells whether the configuration became a new job
    /// (the open one was closed, or none was open).
    JobDocument::ReceiveResult Receive(int equipment, bool& newJob);

    // JobUi
    bool AskYesNo(const std::string& text) override;
    void ShowError(const std::string& text) override;
    void ShowErrorReport(const ErrorReport& report) override;
    SaveChoice AskSaveChanges(const std::string& title) override;
    bool AskFolder(const std::string& title, std::string& folder) override;

signals:
    /// The job changed, or was stored: every view shows it again.
    void Updated();
    /// The installation the view menus follow ("Configuración de", "Etiqueta de").
    void ViewMenusChanged(int carCount, bool withCoordinator, bool withExternalCalls);
    /// A new job was created, a job was opened or a configuration was received: the equipment selector
    /// lists the job's controllers.
    void EquipmentListChanged(bool withCoordinator, int carCount);
    /// The job was opened from, or stored as, `path`: it goes to the top of the recent-file list.
    void PathUsed(const QString& path);
    /// The job was stored in the file at `path` (by any save, the close question's included).
    void Saved(const QString& path);
    /// The job was closed.
    void Closed();

private:
    void OnRefresh();
    void OnSaved(const std::string& path);
    void AnnounceEquipment();

    QPointer<QWidget> m_window;
    JobDocument m_document;
};
