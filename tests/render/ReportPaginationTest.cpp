// The report's pages hold whole lines: no line is cut at a page's foot and drawn again at the next
// page's head, every line is on exactly one page and fits it, the longest lines of a default report fit
// the width inside the half-inch margins on A4 and Letter, and the PDF's text has every line once.

#include "render/ReportPagination.h"
#include "labels/LabelJobFixture.h"
#include "model/JobConfig.h"
#include "render/PdfExport.h"
#include "render/QtReportSink.h"
#include "render/ReportPrinting.h"
#include "report/ConfigReport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QProcess>
#include <QRawFont>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <map>
#include <memory>
#include <vector>

namespace {

struct PageCase
{
    const char* name;
    std::vector<ReportLine> lines;
    double pageHeight;
    std::vector<ReportPage> expected;
};

TEST(ReportPagination, PagesTakeWholeLines)
{
    const PageCase cases[] = {
        {"empty", {}, 100, {{0, 0, 0, 0}}},
        {"one page", {{0, 10}, {10, 20}}, 100, {{0, 2, 0, 20}}},
        {"exactly full", {{0, 50}, {50, 100}}, 100, {{0, 2, 0, 100}}},
        // The third line would end a hair below the foot: it opens the next page, drawn there alone.
        {"straddling line moves on", {{0, 40}, {40, 80}, {80, 120}}, 100, {{0, 2, 0, 80}, {2, 1, 80, 120}}},
        // A page starts at its first line's top, not at a multiple of the page height.
        {"pages follow the lines",
         {{0, 30}, {30, 60}, {60, 90}, {90, 120}, {120, 150}, {150, 180}, {180, 210}},
         100,
         {{0, 3, 0, 90}, {3, 3, 90, 180}, {6, 1, 180, 210}}},
        // Lines side by side (a table row) go to the next page together.
        {"side by side together", {{0, 50}, {60, 90}, {60, 110}}, 100, {{0, 1, 0, 60}, {1, 2, 60, 110}}},
        // Taller than a page: alone, and the next line starts a page of its own.
        {"too tall",
         {{0, 10}, {10, 250}, {250, 260}},
         100,
         {{0, 1, 0, 10}, {1, 1, 10, 250}, {2, 1, 250, 260}}},
    };
    for (const PageCase& c : cases) {
        const std::vector<ReportPage> pages = ReportPagination::Paginate(c.lines, c.pageHeight);
        ASSERT_EQ(pages.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(pages[i].firstLine, c.expected[i].firstLine) << c.name << " page " << i;
            EXPECT_EQ(pages[i].lineCount, c.expected[i].lineCount) << c.name << " page " << i;
            EXPECT_DOUBLE_EQ(pages[i].top, c.expected[i].top) << c.name << " page " << i;
            EXPECT_DOUBLE_EQ(pages[i].end, c.expected[i].end) << c.name << " page " << i;
        }
    }
}

// The report of car 1 of a job at its defaults.
class ReportPagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUpReportDocument(m_document);
        ConfigReport report(*m_job, LabelDefinition(Edition::HV), Edition::HV, 1, "hoy");
        ASSERT_TRUE(ReplaceWithReport(report, m_document).ok);
    }

    std::unique_ptr<JobConfig> m_job = BuildJobTree(Edition::HV, LabelDefinition(Edition::HV));
    QTextDocument m_document;
};

TEST_F(ReportPagesTest, EveryLineIsOnOnePageAndFitsIt)
{
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        const ReportPageBreaks breaks(m_document, ReportPageLayout(QPageSize(paper)));
        const std::vector<ReportLine>& lines = breaks.Lines();
        const std::vector<ReportPage>& pages = breaks.Pages();
        ASSERT_GE(pages.size(), 3u) << "a long report";
        int next = 0;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const ReportPage& page = pages[p];
            EXPECT_EQ(page.firstLine, next) << "no line skipped or repeated, page " << p;
            next = page.firstLine + page.lineCount;
            if (p + 1 < pages.size()) {
                EXPECT_LE(page.end, pages[p + 1].top) << "pages do not overlap, page " << p;
            }
            for (int i = page.firstLine; i < next; ++i) {
                const ReportLine& line = lines[static_cast<std::size_t>(i)];
                EXPECT_GE(line.top, page.top) << "page " << p << " line " << i;
                EXPECT_LE(line.bottom, page.end) << "page " << p << " line " << i;
                EXPECT_LE(line.bottom - page.top, breaks.Body().height()) << "page " << p << " line " << i;
            }
        }
        EXPECT_EQ(next, static_cast<int>(lines.size()));
    }
}

TEST_F(ReportPagesTest, LongestLinesFitTheWidthOnA4AndLetter)
{
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        const ReportPageBreaks breaks(m_document, ReportPageLayout(QPageSize(paper)));
        int longest = 0;
        for (QTextBlock block = breaks.Document().begin(); block.isValid(); block = block.next()) {
            QString text = block.text();
            while (text.endsWith(QLatin1Char(' '))) {
                text.chop(1);
            }
            longest = std::max(longest, static_cast<int>(text.size()));
            EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
        }
        EXPECT_GE(longest, 87) << "the report has lines of 87 columns";
    }
}

TEST_F(ReportPagesTest, TextIsTenPointsAtTheLayoutsResolution)
{
    const ReportPageBreaks breaks(m_document, ReportPageLayout());
    EXPECT_EQ(breaks.Document().defaultFont().pointSize(), 10);
    int blocks = 0;
    for (QTextBlock block = breaks.Document().begin(); block.isValid(); block = block.next()) {
        for (const QGlyphRun& run : block.layout()->glyphRuns()) {
            // At 1200 dpi this was 167 units, 10.02 points.
            EXPECT_DOUBLE_EQ(run.rawFont().pixelSize() * 72 / kReportLayoutResolution, 10.0) << blocks;
        }
        ++blocks;
    }
    EXPECT_GT(blocks, 100);
}

// What pdftotext reads of the PDF is every line of the report once, nothing twice.
TEST_F(ReportPagesTest, PdfTextHasEveryLineOnce)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("informe.pdf"));
    std::string error;
    ASSERT_TRUE(WriteReportPdf(m_document, ReportPageLayout(), "Cabina 1", path.toStdString(), error))
        << error;
    QProcess process;
    process.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());

    const auto count = [](const QStringList& lines) {
        std::map<QString, int> counts;
        for (const QString& line : lines) {
            const QString simple = line.simplified();
            if (!simple.isEmpty()) {
                ++counts[simple];
            }
        }
        return counts;
    };
    const auto printed = count(text.split(QLatin1Char('\n')));
    const auto reported = count(m_document.toPlainText().split(QLatin1Char('\n')));
    for (const auto& [line, times] : reported) {
        const auto found = printed.find(line);
        EXPECT_EQ(found != printed.end() ? found->second : 0, times) << line.toStdString();
    }
    EXPECT_EQ(printed.size(), reported.size());
}

} // namespace
