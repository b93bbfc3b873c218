/*
 * Connects a view's painting and writing callbacks to Qt's print, preview and file dialogs. The
 * caller passes a printer, such as the one ViewPrinter returns, to PrintWithDialog or
 * PreviewPrint. For a PDF, ExportPdfWithDialog asks for the path, and its callback brings back the
 * error text to show.
 */
#include "ui/ViewPrinting.h"

#include "ui/CMainFrame.h"
#include "ui/UiText.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

QPrinter& ViewPrinter(const QWidget& view, std::unique_ptr<QPrinter>& own, const QMarginsF& margins,
                      const std::function<void(QPrinter& printer)>& setUpOwn)
{
    QPrinter* printer = nullptr;
    if (auto* frame = qobject_cast<CMainFrame*>(view.window())) {
        printer = &frame->Printer();
    } else {
        // The printer stays in the caller's `own`, so choices made in a print dialog hold for the
        // next print. `setUpOwn` runs at creation only and does not undo them.
        if (!own) {
            own = std::make_unique<QPrinter>(QPrinter::HighResolution);
            if (setUpOwn) {
                setUpOwn(*own);
            }
        }
        printer = own.get();
    }
    // Set on each call, since another view may have left its margins and title on the main
    // window's printer.
    printer->setPageMargins(margins, QPageLayout::Millimeter);
    printer->setFullPage(false);
    printer->setDocName(view.windowTitle());
    return *printer;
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
    // The signal comes while exec() runs, once for each repaint of the preview, so holding `paint`
    // by reference is enough.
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

void ExportPdfWithDialog(QWidget& view, const std::string& folder,
                         const std::function<bool(const QString& path, QString* error)>& exportTo)
{
    const QString suggested = QDir(ToQString(folder)).filePath(view.windowTitle() + QStringLiteral(".pdf"));
    const QString path = QFileDialog::getSaveFileName(&view, QStringLiteral("Exportar a PDF"), suggested,
                                                      QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty()) {
        return;
    }
    QString error;
    if (!exportTo(path, &error)) {
        ShowMessage(&view, error);
    }
}
