#include "ui/comm/DiffDialog.h"

#include "support/TextFormat.h"
#include "ui/UiText.h"
#include "ui/ViewPrinting.h"
#include "ui/comm/DiffTableModel.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int kTextTitle = 61482;
constexpr int kTextOneDifference = 61479;
constexpr int kTextEqual = 61487;
constexpr int kTextDifferences = 61488;
constexpr int kTextPrint = 61493;
constexpr int kTextExportPdf = 61494;
constexpr int kTextExportText = 61495;
constexpr int kTextClose = 61496;
constexpr int kTextCannotWrite = 61499;

QString CannotWrite(const QString& path)
{
    // The temporary std::string lives until the whole expression ends, so the pointer holds during
    // the call.
    return ToQString(TextPrintf(kTextCannotWrite, path.toStdString().c_str()));
}

} // namespace

DiffDialog::DiffDialog(QWidget* parent, const QString& heading, DiffListing listing, const QString& leftTitle,
                       const QString& rightTitle)
    : QDialog(parent), m_model(new DiffTableModel(std::move(listing), leftTitle, rightTitle, this)),
      m_heading(new QLabel(heading, this)), m_summary(new QLabel(this)), m_table(new QTableView(this))
{
    // The dialog deletes itself when closed, so it must be created with new, and a plain pointer
    // to it is dead after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(TableText(kTextTitle));
    m_heading->setWordWrap(true);
    // Summary counts the model's rows, so the model has to hold the listing already.
    m_summary->setText(Summary());

    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    // One height for all rows, the font's height plus 6 pixels, which suits cells that do not
    // wrap.
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The full names are long and end in what tells the items apart: they fill the room left by the
    // values and lose their start first (the tool tip shows them whole).
    m_table->setTextElideMode(Qt::ElideLeft);
    QHeaderView* header = m_table->horizontalHeader();
    // The header has sections only once the table has its model, so the modes for single columns
    // are set after setModel.
    header->setSectionResizeMode(DiffTableModel::kPath, QHeaderView::Stretch);
    header->setSectionResizeMode(DiffTableModel::kLeft, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(DiffTableModel::kRight, QHeaderView::ResizeToContents);

    auto* print = new QPushButton(TableText(kTextPrint), this);
    auto* exportPdf = new QPushButton(TableText(kTextExportPdf), this);
    auto* exportText = new QPushButton(TableText(kTextExportText), this);
    auto* close = new QPushButton(TableText(kTextClose), this);
    // Enter closes the dialog unless another button has the focus.
    close->setDefault(true);
    connect(print, &QPushButton::clicked, this, &DiffDialog::OnPrint);
    connect(exportPdf, &QPushButton::clicked, this, &DiffDialog::OnExportPdf);
    connect(exportText, &QPushButton::clicked, this, &DiffDialog::OnExportText);
    // Goes through close(), which sets off the deletion asked for above.
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addWidget(exportPdf);
    buttons->addWidget(exportText);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_summary);
    // The stretch of 1 gives the table the extra height when the dialog grows.
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    resize(900, 500);
}

DiffDialog::~DiffDialog() = default;

QString DiffDialog::Heading() const
{
    return m_heading->text();
}

QString DiffDialog::Summary() const
{
    const size_t count = m_model->Listing().Rows().size();
    // No rows and one row have fixed texts of their own; from two on, the text carries the number.
    if (count <= 1) {
        return TableText(count == 0 ? kTextEqual : kTextOneDifference);
    }
    return ToQString(TextPrintf(kTextDifferences, static_cast<int>(count)));
}

// Builds the heading, the summary, an empty line, the column titles and then the listing's own
// text. The titles are separated by tabs.
QString DiffDialog::ExportedText() const
{
    QString text = Heading() + QLatin1Char('\n') + Summary() + QStringLiteral("\n\n");
    for (int column = 0; column < DiffTableModel::kColumnCount; ++column) {
        // The tab goes before each title but the first, so the line neither starts nor ends with
        // one.
        text += (column == 0 ? QString() : QStringLiteral("\t")) + m_model->ColumnTitle(column);
    }
    return text + QLatin1Char('\n') + ToQString(m_model->Listing().Text());
}

bool DiffDialog::WriteText(const QString& path, QString* error) const
{
    QFile file(path);
    const QByteArray bytes = ExportedText().toUtf8();
    // The write is tried only if the file opens. A count short of the encoded bytes is a failure
    // too; the UTF-8 size is compared because it can exceed the number of characters.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        if (error != nullptr) {
            *error = CannotWrite(path);
        }
        return false;
    }
    return true;
}

// Builds the page afresh on each call as HTML, with the table left out when there are no
// differences. Heading, summary, titles and cells are all escaped, so a "<" or "&" in a name is
// printed and not read as markup.
std::unique_ptr<QTextDocument> DiffDialog::PrintedDocument() const
{
    QString html =
        QStringLiteral("<h3>%1</h3><p>%2</p>").arg(Heading().toHtmlEscaped(), Summary().toHtmlEscaped());
    const int rows = m_model->rowCount();
    if (rows > 0) {
        html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><tr>");
        for (int column = 0; column < DiffTableModel::kColumnCount; ++column) {
            html += QStringLiteral("<th align=\"left\">%1</th>")
                        .arg(m_model->ColumnTitle(column).toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
        for (int row = 0; row < rows; ++row) {
            html += QStringLiteral("<tr>");
            for (int column = 0; column < DiffTableModel::kColumnCount; ++column) {
                // Asks the model for the display text, the same the table shows.
                const QString cell = m_model->data(m_model->index(row, column)).toString();
                html += QStringLiteral("<td>%1</td>").arg(cell.toHtmlEscaped());
            }
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</table>");
    }
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(html);
    return document;
}

void DiffDialog::PrintOnDevice(QPagedPaintDevice& device) const
{
    // The temporary document lives until print() has returned.
    PrintedDocument()->print(&device);
}

void DiffDialog::PrintOn(QPrinter& printer) const
{
    // A QPrinter is a paged paint device, so paper and PDF take the same path.
    PrintOnDevice(printer);
}

bool DiffDialog::WritePdf(const QString& path, QString* error) const
{
    QFile file(path);
    // Opened here, before the writer exists, so that a path that cannot be written is reported and
    // nothing is painted.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error != nullptr) {
            *error = CannotWrite(path);
        }
        return false;
    }
    // Declared after the file and so destroyed before it, while the device it writes to still
    // exists.
    QPdfWriter writer(&file);
    writer.setTitle(Heading());
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Size and margins are set before painting, as the document is laid out to them: A4 less 15 mm
    // on each side leaves 180 by 267 mm.
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    PrintOnDevice(writer);
    return true;
}

void DiffDialog::OnPrint()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    NamePrintJob(*this, windowTitle(), *m_printer);
    PrintWithDialog(*this, *m_printer, [this](QPrinter& printer) { PrintOn(printer); });
}

void DiffDialog::OnExportPdf()
{
    ExportPdfWithDialog(*this, windowTitle(),
                        [this](const QString& path, QString* error) { return WritePdf(path, error); });
}

void DiffDialog::OnExportText()
{
    const QString suggested = QDir::current().filePath(windowTitle() + QStringLiteral(".txt"));
    // The button's text serves as the file dialog's title, without its mnemonic mark and trailing
    // dots.
    const QString path = QFileDialog::getSaveFileName(this, PlainMenuText(TableText(kTextExportText)),
                                                      suggested, QStringLiteral("Texto (*.txt)"));
    // An empty path means the user cancelled: nothing is written and no message appears.
    if (path.isEmpty()) {
        return;
    }
    QString error;
    if (!WriteText(path, &error)) {
        ShowMessage(this, error);
    }
}
