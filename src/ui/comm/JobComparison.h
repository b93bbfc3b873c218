#pragma once

#include "model/DiffListing.h"
#include "ui/comm/DiffDialog.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <string>

class CComunicaciones;
class JobConfig;
class JobUi;
class ProgramDefinition;
class QWidget;

/// The desktop's comparisons of the open job: with what a controller holds after "Enviar configuración"
/// (the send fails when a value the packets carry came back different), with a controller on demand
/// ("Comparar con el equipo...") and with another job file of the same edition ("Comparar con
/// archivo..."). The job is never touched: the controller's configuration is received into a copy and the
/// other file is read into a tree of its own. Results appear in a DiffDialog over `window`.
class JobComparison
{
public:
    /// `comm` addresses the selected controller (null: the program runs without a communication layer).
    JobComparison(CComunicaciones* comm, QWidget* window);

    /// Everything that differs between what was sent and what was read back, unused cars and stops
    /// included: the read-back starts as a copy of the job, so only carried values can differ.
    static DiffListing SentAgainstReadBack(const JobConfig& sent, const JobConfig& readBack);
    /// What differs in the part of the installations each job uses; an item only one of them uses is
    /// listed with "--" on the other side.
    static DiffListing InUseDifferences(const JobConfig& job, const JobConfig& other);

    /// Reads the job file at `path` into a new tree of `job`'s edition and definition, as a job is opened
    /// (read errors offered through `ui`, values in error at their defaults). Null, with the text to show
    /// in `error`, when the file names another edition, cannot be read or does not belong to this program.
    static std::unique_ptr<JobConfig> LoadOtherJob(const JobConfig& job, const std::string& path, JobUi& ui,
                                                   std::string& error);

    /// After a successful send of `job` to `equipment`: reads the controller's configuration back and,
    /// when a carried value differs, shows the differences under a heading that says the send failed.
    /// True when the controller holds what was sent. Exceptions of the command layer go on to the caller.
    bool VerifySend(const JobConfig& job, int equipment);
    /// "Comparar con el equipo...": the job against what `equipment` holds. False when the controller's
    /// configuration could not be received (the command's message has been shown).
    bool CompareWithController(const JobConfig& job, int equipment);
    /// "Comparar con archivo...": the job against the job file at `path`. False when the file was refused
    /// (its message has been shown).
    bool CompareWithFile(const JobConfig& job, const QString& path, JobUi& ui);

    /// The dialog of the last comparison, while it is open.
    DiffDialog* LastDialog() const { return m_dialog.data(); }

private:
    void Show(const QString& heading, DiffListing listing, const QString& leftTitle,
              const QString& rightTitle);

    CComunicaciones* m_comm;
    QPointer<QWidget> m_window;
    QPointer<DiffDialog> m_dialog;
};
