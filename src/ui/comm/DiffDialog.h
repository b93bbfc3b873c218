#pragma once

#include "model/DiffListing.h"

#include <QDialog>
#include <QString>

#include <memory>

class DiffTableModel;
class QLabel;
class QPagedPaintDevice;
class QPrinter;
class QTableView;
class QTextDocument;

/// "Diferencias de configuración": the values in which the job differs from a controller or another job
/// file, item by item with their full names and the value on each side, under a heading that says what
/// was compared (and, after a send, that it failed). The list can be printed and exported as PDF or text.
/// The window is modeless and deletes itself when closed.
class DiffDialog : public QDialog
{
    Q_OBJECT
public:
    /// `leftTitle` and `rightTitle` head the value columns (the job's side first).
    DiffDialog(QWidget* parent, const QString& heading, DiffListing listing, const QString& leftTitle,
               const QString& rightTitle);
    ~DiffDialog() override;

    const DiffTableModel& Model() const { return *m_model; }
    QTableView* Table() const { return m_table; }
    QString Heading() const;
    /// "Las configuraciones son iguales." or the number of differences.
    QString Summary() const;

    /// The listing as the text export writes it: the heading, the summary, the column heads, then one
    /// tab-separated line per difference.
    QString ExportedText() const;
    /// Writes ExportedText (UTF-8) to `path`; false, with `error` set, when it cannot be written.
    bool WriteText(const QString& path, QString* error) const;
    /// Writes the printed pages as a PDF file; false, with `error` set, when it cannot be written.
    bool WritePdf(const QString& path, QString* error) const;
    /// Prints the heading and the table on `printer`.
    void PrintOn(QPrinter& printer) const;

private:
    void OnPrint();
    void OnExportPdf();
    void OnExportText();
    /// The pages: the heading, the summary and the table, as rich text.
    std::unique_ptr<QTextDocument> PrintedDocument() const;
    void PrintOnDevice(QPagedPaintDevice& device) const;

    DiffTableModel* m_model;
    QLabel* m_heading;
    QLabel* m_summary;
    QTableView* m_table;
    std::unique_ptr<QPrinter> m_printer;
};
