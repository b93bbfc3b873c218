// The report's font skips text shaping (the cost of laying out the report view) and draws the report's
// text, bold and red values and accents included, exactly as the shaped font of the same face.

#include "render/QtReportSink.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

namespace {

/// A few lines as the report writes them: template text, bold values, a changed value in red, accents.
void WriteSample(QtReportSink& sink)
{
    sink.AppendText("        - CONFIGURACIÓN DE PUERTA\n        Obra:                      ");
    sink.AppendFieldValue("Torre Año Ñandú fi ffl", ReportEmphasis::Bold);
    sink.AppendText("\n        Velocidad de cabina:       ");
    sink.AppendFieldValue("095", ReportEmphasis::Changed);
    sink.AppendText(" m/min\n        Tiempo de puerta abierta   ");
    sink.AppendFieldValue("  3", ReportEmphasis::Plain);
    sink.AppendText(
        " seg.\n        ---------------------------------------------------------------------------\n");
}

QImage Draw(QTextDocument& document)
{
    document.setPageSize(QSizeF(700, -1));
    QImage image(700, static_cast<int>(document.size().height()) + 4, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    document.drawContents(&painter);
    return image;
}

TEST(QtReportSinkTest, TheUnshapedReportFontDrawsAsTheShapedOne)
{
    const QFont font = ReportFont();
    ASSERT_TRUE(font.styleStrategy() & QFont::PreferNoShaping);
    ASSERT_TRUE(QFontInfo(font).fixedPitch());
    QFont shaped = font;
    shaped.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() & ~QFont::PreferNoShaping));

    QTextDocument fast;
    SetUpReportDocument(fast);
    QtReportSink fastSink(fast);
    WriteSample(fastSink);
    QTextDocument slow;
    slow.setDefaultFont(shaped);
    QtReportSink slowSink(slow);
    WriteSample(slowSink);

    EXPECT_EQ(fast.toPlainText(), slow.toPlainText());
    EXPECT_TRUE(Draw(fast) == Draw(slow)) << QFontInfo(font).family().toStdString();
}

} // namespace
