#pragma once

#include "comm/EventRecord.h"

#include <QDialog>

#include <ctime>
#include <functional>
#include <memory>
#include <string>

class CComunicaciones;
class EventTableModel;
class ProgramDefinition;
class QLabel;
class QPrinter;
class QPushButton;
class QTimer;
class SheetListView;

/// "Registros": reads a controller's event log and counters, lists the events ("LV_EVENTOS"), clears the
/// log or the powered-on time on request, and prints or exports the log as a plain-text report. The
/// first read starts as soon as the dialog is shown; the list's column widths are kept in the settings.
class EventRecordsDialog : public QDialog
{
    Q_OBJECT
public:
    /// Runs one device command: the caller's shell around it (its signals and indicators). The work
    /// shows its own failures and does not throw.
    using CommandRunner = std::function<void(const std::function<void()>& work)>;

    /// The stored widths' name of the list.
    static constexpr const char* kListName = "LV_EVENTOS";
    /// How long the controller is given after a clearing before the log is read again.
    static constexpr int kRefreshDelayMs = 200;

    /// `equipment` is the controller the commands address (0 the coordinator, N car N); `comm` and
    /// `definition` outlive the dialog.
    EventRecordsDialog(CComunicaciones& comm, const ProgramDefinition& definition, int equipment,
                       QWidget* parent = nullptr);
    ~EventRecordsDialog() override;

    void SetCommandRunner(CommandRunner runner) { m_runner = std::move(runner); }
    /// The program's help for the dialog ("Ayuda"); without it the button says there is none.
    void SetHelp(std::function<void()> help) { m_help = std::move(help); }

    /// The report of the last successful read, dated `when` (local time).
    std::string ReportText(std::time_t when) const;

    SheetListView* List() const { return m_list; }
    EventTableModel* Model() const { return m_model.get(); }
    QLabel* CountValue() const { return m_count; }
    QLabel* DaysValue() const { return m_days; }
    QLabel* HoursValue() const { return m_hours; }
    QLabel* OperationsValue() const { return m_operations; }
    QPushButton* RefreshButton() const { return m_refresh; }
    QPushButton* PrintButton() const { return m_print; }
    QPushButton* ExportPdfButton() const { return m_exportPdf; }
    QPushButton* ExportTextButton() const { return m_exportText; }
    QPushButton* ClearEventsButton() const { return m_clearEvents; }
    QPushButton* ClearTimesButton() const { return m_clearTimes; }
    /// Runs "Actualizar" once, kRefreshDelayMs after a clearing command.
    const QTimer* RefreshTimer() const { return m_refreshTimer; }

    /// Reads the log and the counters again ("Actualizar").
    void Refresh();
    /// "Borrar" of the events and of the powered-on time: the command, then a new read a moment later.
    void ClearEvents();
    void ClearTimes();
    void Print();
    void ExportPdf();
    void ExportText();

    /// Closing stores the list's column widths.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    /// Runs `command` through the runner; false when it threw (its text has been shown). `succeeded`
    /// is what the command returned.
    bool RunDeviceCommand(const std::function<bool()>& command, bool& succeeded);
    void ClearAndRefresh(bool (CComunicaciones::*command)());
    /// Where the export dialogs start, with the caption as the file's name.
    QString SuggestedPath(const QString& suffix) const;

    CComunicaciones& m_comm;
    const ProgramDefinition& m_definition;
    int m_equipment;
    CommandRunner m_runner;
    std::function<void()> m_help;
    bool m_shown = false;

    /// The last successful read: what printing and exporting use.
    EventRecord m_record;
    int m_daysOn = 0;

    std::unique_ptr<EventTableModel> m_model;
    std::unique_ptr<QPrinter> m_printer;
    SheetListView* m_list = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_days = nullptr;
    QLabel* m_hours = nullptr;
    QLabel* m_operations = nullptr;
    QPushButton* m_refresh = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_exportPdf = nullptr;
    QPushButton* m_exportText = nullptr;
    QPushButton* m_clearEvents = nullptr;
    QPushButton* m_clearTimes = nullptr;
    QTimer* m_refreshTimer = nullptr;
};
