// The page boxes of a label PDF set to the label's true size in place: the box keeps its top, where Qt's
// drawing hangs, and the file keeps its length, so that its cross-reference offsets stay right.

#include "render/PdfMediaBox.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

struct BoxCase
{
    const char* written; // Qt's box
    double width;        // the true size, points
    double height;
    const char* expected;
};

TEST(PdfMediaBox, BoxTakesTheTrueSizeKeepingItsTop)
{
    const BoxCase cases[] = {
        // 85 × 157.2 mm, rounded up by Qt to 241 × 446 points.
        {"/MediaBox [0 0 241.000000 446.000000]", 240.944882, 445.606299,
         "/MediaBox [0 .393701 240.944882 446 ]"},
        {"/MediaBox [0 0 454.000000 71.000000]", 453.543307, 70.866142,
         "/MediaBox [0 .133858 453.543307 71 ]"},
        // Rounded down: the foot goes below zero.
        {"/MediaBox [0 0 100.000000 100.000000]", 100.4, 100.4, "/MediaBox [0 -.4 100.4 100          ]"},
        // One digit fewer than Qt's number.
        {"/MediaBox [0 0 100.000000 10.000000]", 99.6, 9.6, "/MediaBox [0 .4 99.6 10            ]"},
        // Already true.
        {"/MediaBox [0 0 72.000000 144.000000]", 72, 144, "/MediaBox [0 0 72 144              ]"},
    };
    for (const BoxCase& c : cases) {
        QByteArray pdf = QByteArray("%PDF-1.4\n<<\n") + c.written + "\n>>\nxref\n";
        const qsizetype length = pdf.size();
        EXPECT_EQ(1, SetTruePageSize(pdf, QSizeF(c.width, c.height))) << c.written;
        EXPECT_EQ(length, pdf.size()) << "every byte after the box stays where it was";
        EXPECT_TRUE(pdf.contains(c.expected)) << pdf.toStdString();
    }
}

TEST(PdfMediaBox, EveryPageIsChanged)
{
    QByteArray pdf(
        "<< /MediaBox [0 0 241.000000 446.000000] >>\n<< /MediaBox [0 0 241.000000 446.000000] >>");
    EXPECT_EQ(2, SetTruePageSize(pdf, QSizeF(240.944882, 445.606299)));
    EXPECT_EQ(2, pdf.count("[0 .393701 240.944882 446"));
}

TEST(PdfMediaBox, NoBoxOrNoRoomLeavesThePdfAsItIs)
{
    QByteArray none("%PDF-1.4\n<< /Type /Page >>\n");
    const QByteArray before = none;
    EXPECT_EQ(0, SetTruePageSize(none, QSizeF(10, 10)));
    EXPECT_EQ(before, none);

    // A box written more tightly than Qt writes it has no room for six decimals.
    QByteArray tight("<< /MediaBox [0 0 241 446] >>");
    const QByteArray tightBefore = tight;
    EXPECT_EQ(0, SetTruePageSize(tight, QSizeF(240.944882, 445.606299)));
    EXPECT_EQ(tightBefore, tight);
}

} // namespace
