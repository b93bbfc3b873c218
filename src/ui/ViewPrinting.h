#pragma once

#include <QMarginsF>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class QPrinter;
class QWidget;

/// The print, print preview and PDF export plumbing the report and label views share: the printer they
/// print on, the dialogs around it, and the error path of a PDF file. What a view puts on the page stays
/// the view's: it comes in as a callback.

/// Paints a view's pages on the printer it is given (the print and its preview).
using PagePainter = std::function<void(QPrinter& printer)>;

/// The printer a view prints on: the program's, as "Configurar impresora..." set it up, when the view
/// lives in the main window; else the view's own `own`, made on first use at high resolution and then
/// given to `setUpOwn` when there is one. Either way its margins become `margins` (millimetres), it
/// prints inside them, and the document is named after the view's title.
QPrinter& ViewPrinter(const QWidget& view, std::unique_ptr<QPrinter>& own, const QMarginsF& margins,
                      const std::function<void(QPrinter& printer)>& setUpOwn = {});

/// The standard print dialog for `printer`; `paint` prints once the user accepts it.
void PrintWithDialog(QWidget& view, QPrinter& printer, const PagePainter& paint);

/// The print preview of `printer`'s pages as `paint` paints them.
void PreviewPrint(QWidget& view, QPrinter& printer, const PagePainter& paint);

/// Runs a PDF writer of the core's kind (true when written, else false with its message set); false, with
/// `error` set to that message when it is given, when the file could not be written.
bool WritePdf(QString* error, const std::function<bool(std::string& message)>& write);

/// "Exportar a PDF": asks for a file name, suggesting the view's title in `folder`, and writes the PDF
/// there with `exportTo`; when that fails its error is shown in a message box.
void ExportPdfWithDialog(QWidget& view, const std::string& folder,
                         const std::function<bool(const QString& path, QString* error)>& exportTo);
