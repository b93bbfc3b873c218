/*
 * Prints, previews and exports to PDF the pages a view paints through a callback. ViewPrinter
 * picks and prepares the printer, which the caller then hands to PrintWithDialog or PreviewPrint.
 * Export needs no printer here: ExportPdfWithDialog asks for a path, and ExportPdfToFile runs the
 * exporter and reports the result. Both routes take their proposed name from ProposedPdfPath,
 * which finds the open job through the main window above the widget.
 */
#include "ui/ViewPrinting.h"

#include "document/JobDocument.h"
#include "support/TextFormat.h"
#include "ui/CMainFrame.h"
#include "ui/CPaneStatusBar.h"
#include "ui/CVtxDoc.h"
#include "ui/CommandIds.h"
#include "ui/UiText.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

constexpr int kTextCannotWrite = 61499; // "No se pudo escribir el archivo %s."
constexpr int kStatusMs = 10000;

// Climbs from window to window through their parents until a main window turns up; from a dialog
// opened over another dialog that takes two steps. A window without a parent ends the search with
// null.
CMainFrame* MainFrameOf(const QWidget& widget)
{
    // A dialog is a window of its own: its main window is that of the window it was opened over.
    for (const QWidget* window = widget.window(); window != nullptr;) {
        if (auto* frame = qobject_cast<CMainFrame*>(const_cast<QWidget*>(window))) {
            return frame;
        }
        const QWidget* parent = window->parentWidget();
        window = parent != nullptr ? parent->window() : nullptr;
    }
    return nullptr;
}

} // namespace

// Margins, page mode and name are set on every call because the main window's printer is shared:
// the view that asked last decides them. So call this right before printing, not once in advance.
// For a view outside the main window, `own` must outlive the returned reference.
QPrinter& ViewPrinter(const QWidget& view, std::unique_ptr<QPrinter>& own, const QMarginsF& margins,
                      const std::function<void(QPrinter& printer)>& setUpOwn)
{
    QPrinter* printer = nullptr;
    // Only the view's direct window counts. A view in a dialog opened over the main window gets
    // its own printer, although JobOfWindow would still find the job from there.
    if (auto* frame = qobject_cast<CMainFrame*>(view.window())) {
        printer = &frame->Printer();
    } else {
        if (!own) {
            own = std::make_unique<QPrinter>(QPrinter::HighResolution);
            if (setUpOwn) {
                setUpOwn(*own);
            }
        }
        printer = own.get();
    }
    printer->setPageMargins(margins, QPageLayout::Millimeter);
    printer->setFullPage(false);
    NamePrintJob(view, view.windowTitle(), *printer);
    return *printer;
}

void NamePrintJob(const QWidget& view, const QString& title, QPrinter& printer)
{
    const QString path = ProposedPdfPath(view, title);
    printer.setDocName(QFileInfo(path).completeBaseName());
    // The program's printer is shared by every view: after a print to a file it would propose that
    // file again. (Setting a name on a printer that prints on paper would turn it into a file printer.)
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        printer.setOutputFileName(path);
    }
}

void PrintWithDialog(QWidget& view, QPrinter& printer, const PagePainter& paint)
{
    QPrintDialog dialog(&printer, &view);
    if (dialog.exec() == QDialog::Accepted) {
        paint(printer);
    }
}

void PreviewPrint(QWidget& view, QPrinter& printer, const PagePainter& paint)
{
    QPrintPreviewDialog preview(&printer, &view);
    // The preview asks for its pages again when its settings change, so `paint` may run several
    // times and must start afresh each time. Capturing it by reference holds because exec returns
    // only once the preview is closed.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &view,
                     [&paint](QPrinter* pages) { paint(*pages); });
    preview.exec();
}

bool WritePdf(QString* error, const std::function<bool(std::string& message)>& write)
{
    std::string message;
    if (write(message)) {
        return true;
    }
    if (error != nullptr) {
        *error = ToQString(message);
    }
    return false;
}

// The result points into the main window's document: use it at once and do not keep it.
const JobDocument* JobOfWindow(const QWidget& widget)
{
    const CMainFrame* frame = MainFrameOf(widget);
    if (frame == nullptr || frame->Document() == nullptr || !frame->Document()->Document().IsOpen()) {
        return nullptr;
    }
    return &frame->Document()->Document();
}

// For the job title "1234.e73" and the title "Etiqueta 1/2" the result is "1234 - Etiqueta
// 1-2.pdf".
QString ProposedPdfName(const QString& jobTitle, const QString& title)
{
    const QString job = QFileInfo(jobTitle).completeBaseName();
    QString name = job.isEmpty() ? title : job + QStringLiteral(" - ") + title;
    for (QChar& c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('"') ||
            c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('|') ||
            c.category() == QChar::Other_Control) {
            c = QLatin1Char('-');
        }
    }
    return name + QStringLiteral(".pdf");
}

QString ProposedPdfFolder(const QString& jobPath)
{
    const QFileInfo job(jobPath);
    // A job that was never saved, or whose file has since been moved away, fails this test and
    // falls back to the documents folder.
    if (!jobPath.isEmpty() && job.isFile()) {
        return job.absolutePath();
    }
    return CVtxDoc::DocumentsFolder();
}

QString ProposedPdfPath(const QWidget& window, const QString& title)
{
    // Without a job both strings stay empty, which ProposedPdfName and ProposedPdfFolder take as
    // having no job.
    const JobDocument* job = JobOfWindow(window);
    const QString jobTitle = job != nullptr ? ToQString(job->Title()) : QString();
    const QString jobPath = job != nullptr ? ToQString(job->PathName()) : QString();
    return QDir(ProposedPdfFolder(jobPath)).filePath(ProposedPdfName(jobTitle, title));
}

bool ExportPdfToFile(QWidget& window, const QString& path, const PdfExporter& exportTo)
{
    QString error;
    if (!exportTo(path, &error)) {
        ShowMessage(
            &window,
            ToQString(TextPrintf(kTextCannotWrite, QDir::toNativeSeparators(path).toStdString().c_str())),
            QMessageBox::Critical);
        return false;
    }
    // Without a main window the status message is skipped, but the export still counts as written.
    if (CMainFrame* frame = MainFrameOf(window); frame != nullptr && frame->PaneStatusBar() != nullptr) {
        frame->PaneStatusBar()->showMessage(
            QStringLiteral("PDF escrito en %1").arg(QDir::toNativeSeparators(path)), kStatusMs);
    }
    return true;
}

void ExportPdfWithDialog(QWidget& window, const QString& title, const PdfExporter& exportTo)
{
    const QString proposed = ProposedPdfPath(window, title);
    // Qt's own dialog, translated with the rest of Qt's texts; it asks before replacing a file.
    QFileDialog dialog(&window, PlainMenuText(TableText(Cmd::kExportPdf)), QFileInfo(proposed).absolutePath(),
                       QStringLiteral("PDF (*.pdf)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets ".pdf" from here.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QFileInfo(proposed).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    ExportPdfToFile(window, dialog.selectedFiles().constFirst(), exportTo);
}
