#pragma once

#include <QMarginsF>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class JobDocument;
class QPrinter;
class QWidget;

/// The print, print preview and PDF export plumbing the report and label views and the communication
/// windows share: the printer they print on, the dialogs around it, and "Exportar a PDF...". What a
/// view puts on the page stays the view's: it comes in as a callback.

/// Paints a view's pages on the printer it is given (the print and its preview).
using PagePainter = std::function<void(QPrinter& printer)>;

/// Writes a PDF to the path; false, with the error set when it is given, when the file cannot be written.
using PdfExporter = std::function<bool(const QString& path, QString* error)>;

/// The printer a view prints on: the program's, as "Configurar impresora..." set it up, when the view
/// lives in the main window; else the view's own `own`, made on first use at high resolution and then
/// given to `setUpOwn` when there is one. Either way its margins become `margins` (millimetres), it
/// prints inside them, and the document is named after the view (see NamePrintJob).
QPrinter& ViewPrinter(const QWidget& view, std::unique_ptr<QPrinter>& own, const QMarginsF& margins,
                      const std::function<void(QPrinter& printer)>& setUpOwn = {});

/// Names the print job after the window `view` and its title `title` ("<job> - <title>"); a printer that
/// prints to a file is given the file ProposedPdfPath names, so that the print dialog never proposes
/// the name of what was printed before.
void NamePrintJob(const QWidget& view, const QString& title, QPrinter& printer);

/// The standard print dialog for `printer`; `paint` prints once the user accepts it.
void PrintWithDialog(QWidget& view, QPrinter& printer, const PagePainter& paint);

/// The print preview of `printer`'s pages as `paint` paints them.
void PreviewPrint(QWidget& view, QPrinter& printer, const PagePainter& paint);

/// Runs a PDF writer of the core's kind (true when written, else false with its message set); false, with
/// `error` set to that message when it is given, when the file could not be written.
bool WritePdf(QString* error, const std::function<bool(std::string& message)>& write);

/// The job of the main window `widget` lives in or was opened from, or null when there is none or no job
/// is open.
const JobDocument* JobOfWindow(const QWidget& widget);

/// The file name "Exportar a PDF..." proposes: "<job> - <title>.pdf", the job's title without its
/// extension, or "<title>.pdf" without a job. Characters a file name cannot hold become "-".
QString ProposedPdfName(const QString& jobTitle, const QString& title);

/// The folder of the proposal: the job's when its file is stored (`jobPath` exists), else the user's
/// documents folder (the home folder when there is none).
QString ProposedPdfFolder(const QString& jobPath);

/// ProposedPdfName in ProposedPdfFolder for the job of `window` (JobOfWindow).
QString ProposedPdfPath(const QWidget& window, const QString& title);

/// Writes the PDF to `path` with `exportTo`; says in the main window's status bar where it was written,
/// or shows a message box naming the file when it could not be. True when written.
bool ExportPdfToFile(QWidget& window, const QString& path, const PdfExporter& exportTo);

/// "Exportar a PDF...": Qt's file dialog (with the question before a file is replaced) proposing
/// ProposedPdfPath for `title`, then ExportPdfToFile to the file chosen.
void ExportPdfWithDialog(QWidget& window, const QString& title, const PdfExporter& exportTo);
