#include "ui/comm/EventReportPrinting.h"

#include "comm/EventReport.h"
#include "render/FontFaces.h"
#include "render/ReportPrinting.h"
#include "support/PrefixPages.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

constexpr int kFontPoints = 10;
constexpr int kPointsPerInch = 72;

// Measuring and drawing must use the same flags; otherwise text that was found to fit could wrap
// differently and run off the page.
constexpr int kDrawFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;

#ifdef Q_OS_WIN
constexpr const char* kLineEnd = "\r\n";
#else
constexpr const char* kLineEnd = "\n";
#endif

QString CannotWrite(const QString& path, const QString& reason)
{
    QString text = QStringLiteral("No se pudo escribir el archivo \"%1\".").arg(path);
    if (!reason.isEmpty()) {
        text += QLatin1Char('\n') + reason;
    }
    return text;
}

} // namespace

QFont EventReportFont(const QPaintDevice& device)
{
    QFont font;
    font.setFamilies(FontFamiliesFor(QStringLiteral("Courier New")));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // Points become device pixels in whole numbers: at 600 dpi, 10 * 600 / 72 gives 83.
    // Multiplying first keeps the precision that 10 / 72 would lose by becoming 0.
    font.setPixelSize(kFontPoints * device.logicalDpiY() / kPointsPerInch);
    return font;
}

QString DrawnReportText(const std::string& reportText)
{
    QString text = QString::fromStdString(reportText);
    // Each carriage return becomes a break of its own, so a CR LF pair in the input would be drawn
    // as two line ends.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QStringList EventReportPages(const QString& text, const QFont& font, const QPaintDevice& device, QSize page)
{
    // QFontMetrics wants a non-const device only for historical reasons; it does not draw on it.
    const QFontMetrics metrics(font, const_cast<QPaintDevice*>(&device));
    const QRect area(QPoint(0, 0), page);
    const auto fits = [&](std::size_t begin, std::size_t count) {
        const QString part = text.mid(static_cast<qsizetype>(begin), static_cast<qsizetype>(count));
        // The bounding rectangle may grow taller than the area it was given, and that excess is
        // how an overfull page is recognised.
        return metrics.boundingRect(area, kDrawFlags, part).height() <= area.height();
    };
    QStringList pages;
    std::size_t begin = 0;
    for (const std::size_t count : SplitPrefixPages(static_cast<std::size_t>(text.size()), fits)) {
        pages.append(text.mid(static_cast<qsizetype>(begin), static_cast<qsizetype>(count)));
        begin += count;
    }
    return pages;
}

bool PaintEventReport(const std::string& reportText, QPagedPaintDevice& device, QString& error)
{
    QPainter painter;
    if (!painter.begin(&device)) {
        error = QStringLiteral("No se pudo comenzar la impresión.");
        return false;
    }
    const QFont font = EventReportFont(device);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setBackground(Qt::white);
    painter.setBackgroundMode(Qt::OpaqueMode);
    const QSize page(device.width(), device.height());
    const QStringList pages = EventReportPages(DrawnReportText(reportText), font, device, page);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // Beginning the painter already opened the first page, so a new one is requested only from
        // the second onwards.
        if (i > 0 && !device.newPage()) {
            painter.end();
            error = QStringLiteral("No se pudo comenzar una nueva página; la impresión se interrumpió.");
            return false;
        }
        painter.drawText(QRect(QPoint(0, 0), page), kDrawFlags, pages[i]);
    }
    return painter.end();
}

bool WriteEventReportPdf(const std::string& reportText, const QString& path, const QString& title,
                         QString& error)
{
    {
        QPdfWriter writer(path);
        writer.setResolution(kReportLayoutResolution);
        writer.setPageLayout(ReportPageLayout());
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("VTX73"));
        QString reason;
        if (!PaintEventReport(reportText, writer, reason)) {
            error = CannotWrite(path, reason);
            return false;
        }
    }
    if (QFileInfo(path).size() <= 0) {
        error = CannotWrite(path, QString());
        return false;
    }
    return true;
}

bool WriteEventReportText(const std::string& reportText, const QString& path, QString& error)
{
    QSaveFile file(path);
    const std::string text = WithLineEnds(reportText, kLineEnd);
    // The steps run in order and stop at the first failure. QSaveFile puts the data in place only
    // on commit, so a failed or short write leaves an existing file at `path` as it was.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.commit()) {
        error = CannotWrite(path, file.errorString());
        return false;
    }
    return true;
}
