#pragma once

#include "report/ReportResult.h"
#include "ui/CommandTarget.h"

#include <QTextEdit>

#include <memory>

class ConfigReport;
class CVtxDoc;
class QPrinter;

/// The configuration report view: the read-only report of one controller of the open job (view command
/// id 33001 the coordinator, 33002 to 33007 car 1 to 6), in "Courier New" 10 points with the values in
/// bold and the changed ones in bold red. The whole text is rebuilt every time the job changes, keeping
/// the selection by character position; "$FECHA" is the time the view was opened. It copies and selects
/// all ("Cortar" is always disabled), prints and previews with half-inch margins, the lines wrapping to
/// the page, and exports the same pages to PDF.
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

    bool OnCommand(int id) override;
    std::optional<bool> IsCommandEnabled(int id) const override;

    /// Writes the report's pages as a PDF; false, with `error` set, when the file cannot be written.
    bool ExportPdfTo(const QString& path, QString* error = nullptr) const;
    /// Paints the report's pages on the printer (the print and its preview).
    void PaintOnPrinter(QPrinter& printer) const;

public slots:
    /// Rebuilds the whole report from the job.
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

private:
    QPrinter& Printer();

    CVtxDoc& m_doc;
    int m_commandId;
    std::unique_ptr<ConfigReport> m_report;
    ReportResult m_lastResult;
    std::unique_ptr<QPrinter> m_printer;
};
