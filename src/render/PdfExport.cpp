#include "render/PdfExport.h"

#include "labels/CFigura.h"
#include "render/PdfMediaBox.h"
#include "render/QtPainter.h"
#include "render/QtReportSink.h"
#include "render/ReportPrinting.h"
#include "report/ConfigReport.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <cstdio>

namespace {

// Dots per inch of the label PDFs written (the unit of their drawing commands).
constexpr int kPdfResolution = 1200;
constexpr double kPointsPerMillimetre = 72.0 / 25.4;
// A label unit is a tenth of a millimetre and an inch is 25.4 mm, hence 254.
constexpr int kUnitsPerInch = 254;
constexpr const char* kCreator = "vtx73";

QString ToQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string CannotWrite(const std::string& path)
{
    return path + ": cannot write the PDF file";
}

// Drops Qt's warnings (the PDF functions report their failures themselves); only fatal messages pass.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

} // namespace

PdfApplicationScope::PdfApplicationScope()
{
    // An application of either kind is left alone, since Qt allows one per process; IsReady then
    // tells whether it can serve fonts.
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    // Has to be set before the application is constructed, which is when Qt chooses its platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    m_previousHandler = qInstallMessageHandler(QuietMessages);
    // Qt keeps references to argc and argv for the application's lifetime, so both are members
    // rather than locals.
    m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
}

PdfApplicationScope::~PdfApplicationScope()
{
    if (m_application) {
        // The application goes first, so messages from its shutdown still meet the quiet handler.
        m_application.reset();
        qInstallMessageHandler(m_previousHandler);
    }
}

bool PdfApplicationScope::IsReady() const
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

bool WriteLabelPdf(const CFigura& label, int width, int height, const std::string& path, std::string& error)
{
    PdfApplicationScope scope;
    if (!scope.IsReady()) {
        error = "PDF output needs a graphical application object";
        return false;
    }
    if (width <= 0 || height <= 0) {
        error = "the label has no size";
        return false;
    }

    // Written in memory first: Qt sizes the page in whole points, and the page box is then set to the
    // label's true size before the file is stored.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setCreator(QString::fromLatin1(kCreator));
        // The page is the label: its size exactly (the default fuzzy match would snap a size close to a
        // standard paper onto that paper), no margins.
        const QPageSize page(QSizeF(width / 10.0, height / 10.0), QPageSize::Millimeter, QString(),
                             QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));

        QPainter painter;
        if (!painter.begin(&writer)) {
            error = CannotWrite(path);
            return false;
        }
        const double scale = double(kPdfResolution) / kUnitsPerInch;
        {
            QtPainter labelPainter(painter, LabelTransform{scale, scale, 0.0, 0.0});
            label.Draw(labelPainter);
        }
        if (!painter.end()) {
            error = CannotWrite(path);
            return false;
        }
    }
    QByteArray pdf = buffer.data();
    SetTruePageSize(pdf, QSizeF(width / 10.0 * kPointsPerMillimetre, height / 10.0 * kPointsPerMillimetre));

    QSaveFile file(ToQString(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit()) {
        error = CannotWrite(path);
        return false;
    }
    return true;
}

bool WriteReportPdf(const QTextDocument& document, const QPageLayout& page, const std::string& title,
                    const std::string& path, std::string& error)
{
    PdfApplicationScope scope;
    if (!scope.IsReady()) {
        error = "PDF output needs a graphical application object";
        return false;
    }
    QPdfWriter writer(ToQString(path));
    // At a multiple of 72 dpi the report's 10 points are a whole number of units.
    writer.setResolution(kReportLayoutResolution);
    writer.setCreator(QString::fromLatin1(kCreator));
    writer.setTitle(ToQString(title));
    writer.setPageLayout(page);
    if (PaintReportPages(document, writer) == 0) {
        error = CannotWrite(path);
        return false;
    }
    return true;
}

bool WriteReportPdf(ConfigReport& report, const QPageLayout& page, const std::string& title,
                    const std::string& path, ReportResult& result, std::string& error)
{
    // Opened here because the document needs fonts while it is built; the scope in the call below
    // finds this application and leaves it alone.
    PdfApplicationScope scope;
    if (!scope.IsReady()) {
        error = "PDF output needs a graphical application object";
        return false;
    }
    QTextDocument document;
    SetUpReportDocument(document);
    // Set before writing, so the caller has the report's outcome even if the file then fails.
    result = ReplaceWithReport(report, document);
    return WriteReportPdf(document, page, title, path, error);
}
