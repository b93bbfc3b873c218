// The PDF files of labels and reports: a label's page is the label at true size, a long report runs
// over several pages with the text of every page, and a file that cannot be written is an error.

#include "render/PdfExport.h"
#include "labels/CEtiqueta.h"
#include "labels/CEtiquetaCabina.h"
#include "labels/CEtiquetaCoordinador.h"
#include "labels/LabelCatalogue.h"
#include "model/JobConfig.h"
#include "render/QtReportSink.h"
#include "render/ReportPrinting.h"
#include "report/ConfigReport.h"

#include "labels/LabelJobFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Exports PDFs into a temporary folder and reads them back as raw bytes, so page count and page
// size are judged from the file itself and not from what the writer reports. ReadAll loads a file,
// MediaBoxes turns it into one size per page, and PointsToMillimetres makes those sizes comparable
// with the millimetres of a label or sheet. Most tests call the export functions directly; the
// last one starts vtx73ctl through RunCtl and measures its output the same way. A file that cannot
// be opened reads as empty bytes, which yields no boxes and so fails the page checks.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

// The width and height (points) of every page's MediaBox, in file order.
std::vector<std::pair<double, double>> MediaBoxes(const QByteArray& pdf)
{
    std::vector<std::pair<double, double>> boxes;
    static const QRegularExpression box(
        QStringLiteral(R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])"));
    // Latin-1 maps each byte to one character, so compressed streams in the file cannot upset the
    // decoding around the boxes.
    auto it = box.globalMatch(QString::fromLatin1(pdf));
    while (it.hasNext()) {
        const auto m = it.next();
        // A box holds two corners, not a size, and its foot need not be at zero: [0 .393701
        // 240.944882 446] is 240.944882 by 445.606299 points.
        boxes.emplace_back(m.captured(3).toDouble() - m.captured(1).toDouble(),
                           m.captured(4).toDouble() - m.captured(2).toDouble());
    }
    return boxes;
}

// A point is 1/72 inch and an inch is 25.4 mm, so 453.543307 points give 160 mm.
double PointsToMillimetres(double points)
{
    return points * 25.4 / 72.0;
}

// GoogleTest builds a new fixture for each test, so no test sees another's files, and the folder
// is removed with the fixture.
class PdfExportTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }
    std::string PathOf(const char* name) const { return QDir(m_folder.path()).filePath(name).toStdString(); }

    QTemporaryDir m_folder;
};

TEST_F(PdfExportTest, LabelPageIsTheLabelAtTrueSize)
{
    struct Case
    {
        LabelChoice choice;
        int model;
        double widthMm;
        double heightMm;
    };
    const Case cases[] = {
        {{LabelChoice::Kind::Car, 1}, 2, 85.0, 157.2},
        {{LabelChoice::Kind::ExternalCalls, 0}, 2, 85.0, 157.2},
        // Wider than high: the page must not be turned into a portrait one.
        {{LabelChoice::Kind::Coordinator, 0}, 2, 160.0, 25.0},
    };
    auto job = BuildJobTree(Edition::HV, LabelDefinition(Edition::HV));
    for (const Case& c : cases) {
        std::unique_ptr<CEtiqueta> label =
            CreateLabel(c.choice, c.model, Edition::HV, LabelDefinition(Edition::HV));
        label->Refresh(*job);
        const std::string path = PathOf("label.pdf");
        std::string error;
        ASSERT_TRUE(WriteLabelPdf(*label, label->GetWidth(), label->GetHeight(), path, error)) << error;
        const auto boxes = MediaBoxes(ReadAll(QString::fromStdString(path)));
        // Must stop the test on failure, because boxes[0] is read next.
        ASSERT_EQ(1u, boxes.size());
        // The true size, not the whole points Qt gives a page.
        EXPECT_NEAR(c.widthMm, PointsToMillimetres(boxes[0].first), 0.01) << c.widthMm;
        // The tolerance is tight enough to reject whole points: 446 points would be 157.34 mm, and
        // a width of 241 points 85.02 mm.
        EXPECT_NEAR(c.heightMm, PointsToMillimetres(boxes[0].second), 0.01) << c.heightMm;
    }
}

TEST_F(PdfExportTest, LongReportRunsOverSeveralPages)
{
    auto job = BuildJobTree(Edition::HV, LabelDefinition(Edition::HV));
    ConfigReport report(*job, LabelDefinition(Edition::HV), Edition::HV, 1, "hoy");
    const std::string path = PathOf("report.pdf");
    ReportResult result;
    std::string error;
    ASSERT_TRUE(WriteReportPdf(report, ReportPageLayout(), "Cabina 1", path, result, error)) << error;
    // The return value and the report's own result are separate answers, so both are checked.
    EXPECT_TRUE(result.ok) << result.detail;
    const QByteArray pdf = ReadAll(QString::fromStdString(path));
    const auto boxes = MediaBoxes(pdf);
    EXPECT_GE(boxes.size(), 3u);
    // Looks only for the key in the raw bytes, not for the title's text.
    EXPECT_TRUE(pdf.contains("/Title")) << "the report's title is kept";
}

TEST_F(PdfExportTest, ShortReportIsOnePage)
{
    QTextDocument document;
    SetUpReportDocument(document);
    QtReportSink sink(document);
    sink.AppendText("Una línea\n");
    const std::string path = PathOf("short.pdf");
    std::string error;
    ASSERT_TRUE(WriteReportPdf(document, ReportPageLayout(), "corto", path, error)) << error;
    EXPECT_EQ(1u, MediaBoxes(ReadAll(QString::fromStdString(path))).size());
}

TEST_F(PdfExportTest, UnwritablePathIsAnError)
{
    // PathOf only joins names and nothing creates this folder, so the file cannot be opened.
    const std::string path = PathOf("missing-folder/label.pdf");
    auto job = BuildJobTree(Edition::HV, LabelDefinition(Edition::HV));
    std::unique_ptr<CEtiqueta> label =
        CreateLabel({LabelChoice::Kind::Coordinator, 0}, 2, Edition::HV, LabelDefinition(Edition::HV));
    std::string error;
    EXPECT_FALSE(WriteLabelPdf(*label, label->GetWidth(), label->GetHeight(), path, error));
    EXPECT_NE(std::string::npos, error.find(path));

    QTextDocument document;
    // Emptied so that the label's message cannot satisfy the check on the report's.
    error.clear();
    EXPECT_FALSE(WriteReportPdf(document, ReportPageLayout(), "x", path, error));
    EXPECT_NE(std::string::npos, error.find(path));
}

struct CtlRun
{
    // Stays -1 when the program does not start, times out or crashes, which matches none of the
    // expected codes.
    int exitCode = -1;
    QByteArray err;
};

// vtx73ctl as a user runs it: no display and no platform asked for.
CtlRun RunCtl(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The test program's main may have set this to offscreen, and the child would inherit it and
    // hide a failure to cope without a platform.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VTX73_BIN_DIR "/vtx73ctl"), arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        return {};
    }
    // An exit code means something only after a normal exit.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardError()};
}

TEST_F(PdfExportTest, CommandLineWritesTheSamePdfsWithoutADisplay)
{
    if (!QFile::exists(QStringLiteral(VTX73_BIN_DIR "/vtx73ctl"))) {
        GTEST_SKIP() << "vtx73ctl is not built";
    }
    // This job file is the input of every later run, hence the fatal check on its creation.
    const QString job = QString::fromStdString(PathOf("obra.a73"));
    ASSERT_EQ(0, RunCtl({"--edition", "HV", "new", "--number", "815", "-o", job}).exitCode);

    const QString label = QString::fromStdString(PathOf("cabina1.pdf"));
    const CtlRun labelRun = RunCtl({"label", "--controller", "car1", "--format", "pdf", "-o", label, job});
    ASSERT_EQ(0, labelRun.exitCode) << labelRun.err.toStdString();
    EXPECT_EQ("", labelRun.err.toStdString()) << "no diagnostics of Qt on the command line";
    const auto boxes = MediaBoxes(ReadAll(label));
    ASSERT_EQ(1u, boxes.size());
    EXPECT_NEAR(85.0, PointsToMillimetres(boxes[0].first), 0.01);
    EXPECT_NEAR(157.2, PointsToMillimetres(boxes[0].second), 0.01);

    const QString report = QString::fromStdString(PathOf("cabina1-informe.pdf"));
    const CtlRun reportRun = RunCtl({"report", "--equipment", "1", "--format", "pdf", "-o", report, job});
    ASSERT_EQ(0, reportRun.exitCode) << reportRun.err.toStdString();
    const auto reportBoxes = MediaBoxes(ReadAll(report));
    ASSERT_GE(reportBoxes.size(), 3u);
    // No printer to ask on the command line: A4.
    EXPECT_NEAR(210.0, PointsToMillimetres(reportBoxes[0].first), 0.36);
    // The tolerance is about one point (0.353 mm), so A4 in whole points passes: 595 by 842 is
    // 209.90 by 297.04 mm.
    EXPECT_NEAR(297.0, PointsToMillimetres(reportBoxes[0].second), 0.36);

    // A PDF goes to a file, never to standard output; an unwritable one is an error.
    EXPECT_EQ(2, RunCtl({"report", "--equipment", "1", "--format", "pdf", job}).exitCode);
    // The job is a regular file, so a path beneath it cannot be created whatever the user's
    // permissions.
    const CtlRun unwritable =
        RunCtl({"label", "--controller", "car1", "--format", "pdf", "-o", job + "/no/x.pdf", job});
    EXPECT_EQ(2, unwritable.exitCode);
    EXPECT_TRUE(unwritable.err.contains("cannot write")) << unwritable.err.toStdString();
}

} // namespace
