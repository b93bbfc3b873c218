#pragma once

#include "report/ReportResult.h"
#include "ui/CommandTarget.h"

#include <QPointer>
#include <QTextEdit>

#include <memory>

class ConfigReport;
class CVtxDoc;
class QMdiSubWindow;
class QPrinter;

/// The configuration report view: the read-only report of one controller of the open job (view command
/// id 33001 the coordinator, 33002 to 33007 car 1 to 6), in "Courier New" 10 points with the values in
/// bold and the changed ones in bold red. The whole text is rebuilt when the job changes, keeping the
/// selection by character position and the scroll position: once per burst of changes, on the event loop
/// after the burst, and only while the view is on the screen (a hidden or covered view rebuilds when it
/// is shown or uncovered, one that closes meanwhile not at all). "$FECHA" is the time the view was opened. It
/// copies and selects all ("Cortar" is always disabled), prints and previews with half-inch margins, the
/// lines wrapping to the page, and exports the same pages to PDF.
class CConfigView : public QTextEdit, public CommandTarget
{
    Q_OBJECT
public:
    /// "Cortar": shown disabled; when it arrives anyway the report is rebuilt and nothing is cut.
    static constexpr int kCutCommand = 57635;

    /// Throws std::invalid_argument for a command id that names no report.
    CConfigView(CVtxDoc& doc, int commandId, QWidget* parent = nullptr);
    ~CConfigView() override;

    int CommandId() const { return m_commandId; }
    /// 0 the coordinator, 1 to 6 a car.
    int Equipment() const;
    /// How the last rebuild ended.
    const ReportResult& LastResult() const { return m_lastResult; }
    /// How many times the text has been built since the view was made (the first build included).
    int BuildCount() const { return m_buildCount; }
    /// True while a change of the job is not shown yet: the view is hidden or covered, or its rebuild is
    /// queued.
    bool IsStale() const { return m_stale; }

    bool OnCommand(int id) override;
    std::optional<bool> IsCommandEnabled(int id) const override;

    /// Writes the report's pages as a PDF; false, with `error` set, when the file cannot be written.
    bool ExportPdfTo(const QString& path, QString* error = nullptr);
    /// Paints the report's pages on the printer (the print and its preview).
    void PaintOnPrinter(QPrinter& printer);

public slots:
    /// Rebuilds the whole report from the job, now.
    void OnUpdate();
    /// "Cortar": rebuilds the report and cuts nothing.
    void Cut();
    /// The standard print dialog, then the pages.
    void Print();
    void PrintPreview();
    /// Asks for a file name and writes the report there as a PDF.
    void ExportPdf();

protected:
    bool event(QEvent* event) override;
    /// Ctrl+Home and Ctrl+End go to the start and the end of the report, as in any document window.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// The job changed: the rebuild waits for the end of the burst, and for the view to be on the screen.
    void OnDocumentUpdated();
    /// Queues one rebuild on the event loop; further requests before it runs add nothing.
    void PostRebuild();
    /// Shown, and not wholly covered by another frame.
    bool IsOnScreen() const;
    /// The queued rebuild: done when the view is on the screen and still behind the job.
    void RebuildIfStale();
    /// Printing and export show the job as it is now, also from a view that was hidden.
    void BringUpToDate();
    QPrinter& Printer();

    CVtxDoc& m_doc;
    int m_commandId;
    std::unique_ptr<ConfigReport> m_report;
    ReportResult m_lastResult;
    std::unique_ptr<QPrinter> m_printer;
    int m_buildCount = 0;
    bool m_stale = false;
    bool m_rebuildPosted = false;
    /// The child frame whose activation brings a covered view back on the screen.
    QPointer<QMdiSubWindow> m_frame;
};
