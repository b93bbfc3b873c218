#include "render/QtReportSink.h"

#include "render/FontFaces.h"
#include "report/ConfigReport.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTextDocument>

namespace {

constexpr const char* kReportFace = "Courier New";
constexpr int kReportPointSize = 10;
// Courier New's advance: the report's columns are counted in it.
constexpr double kReportAdvance = 0.6;

} // namespace

QtReportSink::QtReportSink(QTextDocument& document)
    : m_cursor(&document), m_plain(FormatFor(ReportEmphasis::Plain)), m_bold(FormatFor(ReportEmphasis::Bold)),
      m_changed(FormatFor(ReportEmphasis::Changed))
{
    m_cursor.movePosition(QTextCursor::End);
}

QTextCharFormat QtReportSink::FormatFor(ReportEmphasis emphasis)
{
    QTextCharFormat format;
    switch (emphasis) {
    case ReportEmphasis::Plain:
        // Not bold, and no colour of its own: the text colour of wherever the document is shown.
        format.setFontWeight(QFont::Normal);
        format.clearForeground();
        break;
    case ReportEmphasis::Bold:
        format.setFontWeight(QFont::Bold);
        format.clearForeground();
        break;
    case ReportEmphasis::Changed:
        format.setFontWeight(QFont::Bold);
        format.setForeground(QColor(255, 0, 0));
        break;
    }
    return format;
}

void QtReportSink::AppendText(std::string_view text)
{
    Append(text, m_plain);
}

void QtReportSink::AppendFieldValue(std::string_view text, ReportEmphasis emphasis)
{
    switch (emphasis) {
    case ReportEmphasis::Plain:
        Append(text, m_plain);
        return;
    case ReportEmphasis::Bold:
        Append(text, m_bold);
        return;
    case ReportEmphasis::Changed:
        Append(text, m_changed);
        return;
    }
}

void QtReportSink::Append(std::string_view text, const QTextCharFormat& format)
{
    if (text.empty()) {
        return;
    }
    if (!m_cursor.atEnd()) {
        m_cursor.movePosition(QTextCursor::End);
    }
    // Only weight and colour change; the face and size stay the document's.
    m_cursor.insertText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), format);
}

QFont ReportFont()
{
    // Measured once: the installed faces do not change while the program runs.
    static const QStringList families = FontFamiliesOfWidth(QString::fromLatin1(kReportFace), kReportAdvance);
    QFont font;
    font.setFamilies(families);
    font.setPointSize(kReportPointSize);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(kReportPointSize);
    }
    // Plain Latin text in a fixed-pitch face: every glyph advances by the same width, so the text needs
    // no shaping, which is most of what laying out the report's hundreds of lines costs.
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

void SetUpReportDocument(QTextDocument& document)
{
    document.setDefaultFont(ReportFont());
}

ReportResult ReplaceWithReport(ConfigReport& report, QTextDocument& document)
{
    QTextCursor block(&document);
    block.beginEditBlock();
    block.select(QTextCursor::Document);
    block.removeSelectedText();
    QtReportSink sink(document);
    ReportResult result = report.Build(sink);
    block.endEditBlock();
    return result;
}
