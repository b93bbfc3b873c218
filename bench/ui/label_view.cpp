// What painting the label view costs at each of its zoom steps: the large car label (model 2, expansion
// board shown) in a view whose client area is 1200 x 900 pixels, painted into a QImage the way the window
// system asks for it. For each step: the first paint after the job changed (nothing of an earlier paint
// can be reused), the same with the work that follows it once it is shown, a repaint after scrolling by a
// line, and a repaint while a rubber band is dragged. Runs on the offscreen platform; medians of
// repetitions are what to compare:
//     bench_label_view --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "../BenchDefinition.h"

#include "labels/LabelViewModel.h"
#include "model/ConfigBool.h"
#include "model/ConfigPath.h"
#include "model/JobConfig.h"
#include "model/ProgramDefinition.h"
#include "ui/CEtiquetaView.h"
#include "ui/CVtxDoc.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kCarLabelView = 33010;
constexpr int kClientWidth = 1200;
constexpr int kClientHeight = 900;

/// The view, shown with its client area at the benchmark's size, and the zoom steps of its "Acercar" and
/// "Alejar" commands from the fitted zoom (smallest first).
struct Fixture
{
    std::unique_ptr<CVtxDoc> doc;
    std::unique_ptr<CEtiquetaView> view;
    std::vector<float> steps;

    Fixture()
    {
        doc = std::make_unique<CVtxDoc>(Edition::HV, BenchDefinition(Edition::HV), nullptr);
        doc->NewJob(4711);
        auto* expansion = dynamic_cast<ConfigBool*>(
            FindByPath(doc->Job(), "Configuración de obra\\Configuración particular de un controlador de "
                                   "cabina\\0\\Placa de expansión"));
        if (expansion != nullptr) {
            expansion->ChangeValue(true);
        }
        doc->Document().RefreshViews(true);
        view = std::make_unique<CEtiquetaView>(*doc, kCarLabelView, 2);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view->resize(kClientWidth, kClientHeight);
        view->show();
        // The frame around the client area: grow the window until the client area has the size.
        const QSize client = view->viewport()->size();
        view->resize(2 * kClientWidth - client.width(), 2 * kClientHeight - client.height());
        QApplication::processEvents();
        view->ZoomFit();

        LabelViewModel& model = view->ViewModel();
        const float fitted = model.GetZoomFactor();
        std::vector<float> below;
        while (model.CanZoomOut()) {
            model.ZoomOut();
            below.insert(below.begin(), model.GetZoomFactor());
        }
        steps = below;
        model.ApplyZoom(fitted);
        steps.push_back(fitted);
        while (model.CanZoomIn()) {
            model.ZoomIn();
            steps.push_back(model.GetZoomFactor());
        }
    }
};

std::unique_ptr<Fixture>& FixtureSlot()
{
    static std::unique_ptr<Fixture> fixture;
    return fixture;
}

Fixture& TheFixture()
{
    std::unique_ptr<Fixture>& slot = FixtureSlot();
    if (!slot) {
        slot = std::make_unique<Fixture>();
    }
    return *slot;
}

/// Zooms to the step around the middle of the label and returns the readout.
std::string ZoomTo(Fixture& f, int step)
{
    LabelViewModel& model = f.view->ViewModel();
    const int w = model.GetLabelWidth();
    const int h = model.GetLabelHeight();
    model.ApplyZoom(f.steps[static_cast<size_t>(step)],
                    {LabelViewModel::kMargin + w / 2, LabelViewModel::kMargin + h / 2});
    return model.ZoomReadout();
}

void Paint(QWidget& viewport, QImage& image)
{
    viewport.render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

QImage ClientImage(const Fixture& f)
{
    QImage image(f.view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    return image;
}

/// The first paint after the job changed; with `withTiles`, also the drawing of the tiles that follows it
/// once the paint is shown (the work the change costs in all, not what the window waits for).
void PaintAfterChange(benchmark::State& state, bool withTiles)
{
    Fixture& f = TheFixture();
    const std::string readout = ZoomTo(f, static_cast<int>(state.range(0)));
    QImage image = ClientImage(f);
    for (auto _ : state) {
        state.PauseTiming();
        f.view->OnUpdate();
        state.ResumeTiming();
        Paint(*f.view->viewport(), image);
        if (withTiles) {
            QApplication::processEvents();
        }
    }
    state.SetLabel(readout);
}

void BM_LabelPaintAfterChange(benchmark::State& state)
{
    PaintAfterChange(state, false);
}

void BM_LabelPaintAndTilesAfterChange(benchmark::State& state)
{
    PaintAfterChange(state, true);
}

/// A repaint after scrolling one line down or back up.
void BM_LabelPaintScrolled(benchmark::State& state)
{
    Fixture& f = TheFixture();
    const std::string readout = ZoomTo(f, static_cast<int>(state.range(0)));
    QImage image = ClientImage(f);
    Paint(*f.view->viewport(), image);
    // What the view does once a paint is shown, as the window system's event loop lets it.
    QApplication::processEvents();
    QScrollBar* bar = f.view->verticalScrollBar();
    int direction = 1;
    for (auto _ : state) {
        state.PauseTiming();
        if (bar->value() + direction * bar->singleStep() > bar->maximum() ||
            bar->value() + direction * bar->singleStep() < bar->minimum()) {
            direction = -direction;
        }
        bar->setValue(bar->value() + direction * bar->singleStep());
        direction = -direction;
        QApplication::processEvents();
        state.ResumeTiming();
        Paint(*f.view->viewport(), image);
    }
    state.SetLabel(readout);
}

/// A repaint while a rubber band is being dragged across the middle of the window.
void BM_LabelPaintRubberBand(benchmark::State& state)
{
    Fixture& f = TheFixture();
    const std::string readout = ZoomTo(f, static_cast<int>(state.range(0)));
    QWidget& viewport = *f.view->viewport();
    QImage image = ClientImage(f);
    const QPointF start(kClientWidth / 2.0 - 100, kClientHeight / 2.0 - 100);
    QMouseEvent press(QEvent::MouseButtonPress, start, viewport.mapToGlobal(start), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&viewport, &press);
    Paint(viewport, image);
    QApplication::processEvents();
    int offset = 0;
    for (auto _ : state) {
        state.PauseTiming();
        offset = (offset + 7) % 200;
        const QPointF to = start + QPointF(50 + offset, 50 + offset);
        QMouseEvent move(QEvent::MouseMove, to, viewport.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&viewport, &move);
        QApplication::processEvents();
        state.ResumeTiming();
        Paint(viewport, image);
    }
    // Cancel the drag without zooming.
    QMouseEvent cancel(QEvent::MouseButtonPress, start, viewport.mapToGlobal(start), Qt::RightButton,
                       Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&viewport, &cancel);
    QMouseEvent release(QEvent::MouseButtonRelease, start, viewport.mapToGlobal(start), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&viewport, &release);
    state.SetLabel(readout);
}

void ZoomSteps(benchmark::internal::Benchmark* bench)
{
    const int count = static_cast<int>(TheFixture().steps.size());
    for (int step = 0; step < count; ++step) {
        bench->Arg(step);
    }
    bench->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_LabelPaintAfterChange", BM_LabelPaintAfterChange)->Apply(ZoomSteps);
    benchmark::RegisterBenchmark("BM_LabelPaintAndTilesAfterChange", BM_LabelPaintAndTilesAfterChange)
        ->Apply(ZoomSteps);
    benchmark::RegisterBenchmark("BM_LabelPaintScrolled", BM_LabelPaintScrolled)->Apply(ZoomSteps);
    benchmark::RegisterBenchmark("BM_LabelPaintRubberBand", BM_LabelPaintRubberBand)->Apply(ZoomSteps);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FixtureSlot().reset();
    return 0;
}
