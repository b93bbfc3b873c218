// What the report view costs where a technician waits, on the offscreen platform: one rebuild of the
// largest car report of a six-car, forty-stop job through the Qt sink, the sink's cost per fragment, one
// change of the job with the seven report views open (the coordinator and six cars, maximised as the
// program opens them), and "Abrir..." of another job with none or seven of them open.
#include "../BenchDefinition.h"

#include "document/JobDocument.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/ConfigPath.h"
#include "model/ConfigText.h"
#include "model/JobConfig.h"
#include "model/ProgramDefinition.h"
#include "render/QtReportSink.h"
#include "report/ConfigReport.h"
#include "support/Edition.h"
#include "ui/CConfigView.h"
#include "ui/CMainFrame.h"
#include "ui/CVtxDoc.h"
#include "ui/CommandIds.h"
#include "ui/FrameManager.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

const std::string kGeneral = "Configuración de obra\\Configuración general\\";
const std::string kCars = "Configuración de obra\\Configuración particular de un controlador de cabina\\";
constexpr int kCarCount = 6;
constexpr int kStopCount = 40;

template <class T> T& ItemAt(JobConfig& job, const std::string& path)
{
    auto* item = dynamic_cast<T*>(FindByPath(job, path));
    if (item == nullptr) {
        std::fprintf(stderr, "no such item: %s\n", path.c_str());
        std::exit(1);
    }
    return *item;
}

/// Six cars and forty stops, a coordinator, and every optional table of car 1 present.
void MakeLargest(CVtxDoc& doc)
{
    JobConfig& job = doc.Job();
    ItemAt<ConfigInt>(job, kGeneral + "Cantidad de paradas").ChangeValue(kStopCount);
    ItemAt<ConfigInt>(job, kGeneral + "Cantidad de cabinas").ChangeValue(kCarCount);
    ItemAt<ConfigBool>(job, kGeneral + "Con Coordinador").ChangeValue(true);
    ItemAt<ConfigBool>(job, kGeneral + "Con Controlador de llamadas externas").ChangeValue(true);
    for (int car = 0; car < kCarCount; ++car) {
        const std::string k = kCars + std::to_string(car) + "\\";
        ItemAt<ConfigBool>(job, k + "Placa de expansión").ChangeValue(true);
        ItemAt<ConfigBool>(job, k + "Relés auxiliares en bornera Unidades").ChangeValue(true);
    }
    job.Link();
    doc.Document().RefreshViews(true);
}

/// A main window with a document of its own and the largest job, stored in a folder of its own.
class Desktop
{
public:
    Desktop()
    {
        m_frame.CreateDocument(Edition::BAS, BenchDefinition());
        Doc().Document().SetFolder(m_folder.path().toStdString());
        m_frame.resize(1200, 900);
        m_frame.show();
        Doc().NewJob(101);
        MakeLargest(Doc());
        Doc().Save();
        m_first = QString::fromStdString(Doc().Document().PathName());
        Doc().NewJob(102);
        MakeLargest(Doc());
        Doc().Save();
        m_second = QString::fromStdString(Doc().Document().PathName());
        m_frame.Frames().ShowNewJob();
        Settle();
    }

    CVtxDoc& Doc() { return *m_frame.Document(); }
    CMainFrame& Frame() { return m_frame; }

    /// Opens the coordinator's report and the six cars' as "Configuración de" does.
    void OpenReportViews()
    {
        for (int id = Cmd::kFirstConfigView; id <= Cmd::kLastConfigView; ++id) {
            m_frame.Dispatch(id);
        }
        Settle();
    }

    /// "Abrir..." of the job that is not open.
    bool OpenOther()
    {
        m_firstOpen = !m_firstOpen;
        return m_frame.OpenDocumentFile(m_firstOpen ? m_first : m_second);
    }

    /// Everything posted runs: rebuilds, closing frames, their deletion.
    static void Settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

private:
    QTemporaryDir m_folder;
    CMainFrame m_frame{nullptr};
    QString m_first;
    QString m_second;
    bool m_firstOpen = false;
};

/// Car 1's report view, on the screen among the seven: one rebuild and the repaint that follows it.
void BM_ReportViewRebuild(benchmark::State& state)
{
    Desktop desktop;
    desktop.OpenReportViews();
    auto* view = desktop.Frame().findChild<CConfigView*>();
    for (CConfigView* each : desktop.Frame().findChildren<CConfigView*>()) {
        if (each->CommandId() == Cmd::kFirstConfigView + 1) {
            view = each;
        }
    }
    if (view == nullptr) {
        state.SkipWithError("no report view");
        return;
    }
    for (auto _ : state) {
        view->OnUpdate();
        Desktop::Settle();
    }
    state.counters["chars"] = view->document()->characterCount();
}
BENCHMARK(BM_ReportViewRebuild)->Unit(benchmark::kMillisecond);

/// Counts the fragments a report is written in.
class CountingSink : public ReportSink
{
public:
    void AppendText(std::string_view) override { ++m_count; }
    void AppendFieldValue(std::string_view, ReportEmphasis) override { ++m_count; }
    int Count() const { return m_count; }

private:
    int m_count = 0;
};

/// The same report into a document that is not shown: the report and the sink without any layout.
void BM_LargestReportIntoDetachedDocument(benchmark::State& state)
{
    Desktop desktop;
    ConfigReport report(desktop.Doc().Job(), BenchDefinition(), Edition::BAS, 1,
                        "sábado, 19 de diciembre de 2026, 00:30");
    CountingSink counter;
    report.Build(counter);
    for (auto _ : state) {
        QTextDocument document;
        SetUpReportDocument(document);
        ReplaceWithReport(report, document);
        benchmark::DoNotOptimize(document.characterCount());
    }
    state.counters["fragments"] = counter.Count();
}
BENCHMARK(BM_LargestReportIntoDetachedDocument)->Unit(benchmark::kMillisecond);

/// The sink alone: a thousand lines of three fragments each, fragment by fragment (0) or in one edit block
/// (1), as the report view writes them; "per_fragment" is the time each fragment takes.
void BM_QtSinkPerFragment(benchmark::State& state)
{
    constexpr int kLines = 1000;
    const bool oneBlock = state.range(0) != 0;
    for (auto _ : state) {
        QTextDocument document;
        SetUpReportDocument(document);
        QTextCursor block(&document);
        if (oneBlock) {
            block.beginEditBlock();
        }
        QtReportSink sink(document);
        for (int i = 0; i < kLines; ++i) {
            sink.AppendText("        Cantidad de paradas:       ");
            sink.AppendFieldValue("40", i % 7 == 0 ? ReportEmphasis::Changed : ReportEmphasis::Bold);
            sink.AppendText("\n");
        }
        if (oneBlock) {
            block.endEditBlock();
        }
        benchmark::DoNotOptimize(document.characterCount());
    }
    state.counters["per_fragment"] = benchmark::Counter(
        kLines * 3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_QtSinkPerFragment)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// One change of the job, announced as the commands announce it, until the event loop is idle again.
void BM_ChangeWithSevenReportViews(benchmark::State& state)
{
    Desktop desktop;
    desktop.OpenReportViews();
    auto& name = ItemAt<ConfigText>(desktop.Doc().Job(), kGeneral + "Nombre de la obra");
    int round = 0;
    for (auto _ : state) {
        name.ChangeValue("Obra " + std::to_string(++round));
        desktop.Doc().Document().RefreshViews(true);
        Desktop::Settle();
    }
}
BENCHMARK(BM_ChangeWithSevenReportViews)->Unit(benchmark::kMillisecond);

/// "Abrir..." of the other stored job (its frames closed and deleted, the diagram opened), with none or
/// the seven report views open before it.
void BM_OpenWithReportViews(benchmark::State& state)
{
    Desktop desktop;
    const bool withViews = state.range(0) != 0;
    for (auto _ : state) {
        if (withViews) {
            state.PauseTiming();
            desktop.OpenReportViews();
            state.ResumeTiming();
        }
        if (!desktop.OpenOther()) {
            state.SkipWithError("the job did not open");
            break;
        }
        Desktop::Settle();
    }
}
BENCHMARK(BM_OpenWithReportViews)->Arg(0)->Arg(7)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarvelo"));
    QApplication::setApplicationName(QStringLiteral("vtx73-bench"));
    // The settings of this run stay in a folder of its own, away from the user's.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    SetRunningEdition(Edition::BAS);
    JobDocument::SetProposedJobNumber(0);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
