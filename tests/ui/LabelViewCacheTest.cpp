// The label view keeps its drawn label in tiles: what it shows from them is what drawing afresh shows,
// pixel for pixel, at any zoom and scroll position (tile edges included); a job change and a zoom change
// drop them (the next paint draws straight and has the tiles drawn after it); scrolling draws only the
// tiles it brings in and a rubber band draws none.

#include "labels/LabelViewModel.h"
#include "render/QtTileCache.h"
#include "ui/CEtiquetaView.h"

#include "ViewTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

using namespace view_test;

class LabelViewCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_doc = NewDesktopJob(Edition::HV);
        ItemAt<ConfigBool>(m_doc->Job(), K(1) + "Placa de expansión").SetValue(true);
        m_view = std::make_unique<CEtiquetaView>(*m_doc, 33010, 2);
        m_view->resize(640, 520);
        m_view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
    }

    /// The client area as the view paints it.
    QImage Shown() const
    {
        return m_view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    /// The client area painted from the tiles, once a paint has had them drawn.
    QImage ShownFromTiles() const
    {
        Shown();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_view->TilesPending(); }));
        const uint64_t direct = m_view->TileCache().DirectPaints();
        QImage image = Shown();
        EXPECT_EQ(direct, m_view->TileCache().DirectPaints()) << "painted from the tiles";
        return image;
    }

    /// The client area drawn afresh.
    QImage Fresh() const
    {
        QImage image(m_view->viewport()->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        m_view->PaintWithoutCache(painter, image.rect());
        return image;
    }

    /// How many pixels differ between two images of the same size.
    static int Differences(const QImage& a, const QImage& b)
    {
        int count = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
            }
        }
        return count;
    }

    LabelViewModel& Model() { return m_view->ViewModel(); }

    std::unique_ptr<CVtxDoc> m_doc;
    std::unique_ptr<CEtiquetaView> m_view;
};

TEST_F(LabelViewCacheTest, TilesShowWhatAFreshPaintShows)
{
    struct Case
    {
        const char* what;
        float ratio; // 0: fitted to the window
        LabelPoint centre;
    };
    // Ratios around the width at which the 3-unit outline stops being one pixel wide, a fractional one
    // where tile edges cut text and circles off their pixel grid, and the closest zoom.
    const Case cases[] = {
        {"fitted", 0.0f, {0, 0}},
        {"below the wide outline", 0.8f, {600, 900}},
        {"above it", 1.03f, {600, 900}},
        {"369 %", 3.69f, {420, 1100}},
        {"closest, at the corner", 40.0f, {205, 205}},
    };
    for (const Case& c : cases) {
        if (c.ratio == 0.0f) {
            m_view->ZoomFit();
        } else {
            Model().ApplyZoom(Model().GetPixelsPerUnit() * c.ratio, c.centre);
        }
        EXPECT_EQ(0, Differences(Fresh(), ShownFromTiles())) << c.what;

        // After a scroll some tiles are reused at a new place, and some are new.
        QScrollBar* bar = m_view->verticalScrollBar();
        if (bar->maximum() > 0) {
            bar->setValue(bar->value() +
                          (bar->value() < bar->maximum() / 2 ? 1 : -1) * (bar->singleStep() + 37));
            EXPECT_EQ(0, Differences(Fresh(), ShownFromTiles())) << c.what << ", scrolled";
        }
    }
}

TEST_F(LabelViewCacheTest, JobChangeDropsTheTilesAndShowsTheNewValue)
{
    Model().ApplyZoom(Model().GetPixelsPerUnit() * 2.0f, {400, 420}); // the job line
    const QImage before = ShownFromTiles();
    ASSERT_GT(m_view->TileCache().Size(), 0u);

    ItemAt<ConfigInt>(m_doc->Job(), kG + "Número de serie").SetValue(815);
    m_doc->Document().RefreshViews(true);
    EXPECT_EQ(0u, m_view->TileCache().Size());
    const QImage after = ShownFromTiles();
    EXPECT_GT(Differences(before, after), 0) << "the new job number shows";
    EXPECT_EQ(0, Differences(Fresh(), after));
}

TEST_F(LabelViewCacheTest, RepaintsAndRubberBandsReuseTilesAndScrollingDrawsOnlyNewOnes)
{
    const QtTileCache& tiles = m_view->TileCache();
    Model().ApplyZoom(Model().GetPixelsPerUnit() * 3.0f, {600, 900});
    // The first paint at a new zoom draws the window straight, then its tiles are drawn.
    const uint64_t direct = tiles.DirectPaints();
    Shown();
    EXPECT_EQ(direct + 1, tiles.DirectPaints());
    ShownFromTiles();
    const uint64_t drawn = tiles.TilesDrawn();
    const QSize client = m_view->viewport()->size();
    const int columns = client.width() / QtTileCache::kTileSize + 2;

    Shown();
    EXPECT_EQ(drawn, tiles.TilesDrawn()) << "a repaint draws nothing";

    // Scrolling a line brings in at most one row of tiles.
    QScrollBar* bar = m_view->verticalScrollBar();
    ASSERT_GT(bar->maximum(), bar->value() + bar->singleStep());
    bar->setValue(bar->value() + bar->singleStep());
    Shown();
    EXPECT_LE(tiles.TilesDrawn() - drawn, uint64_t(columns));

    // A rubber band dragged across the window is drawn over the tiles.
    const uint64_t scrolled = tiles.TilesDrawn();
    QWidget* viewport = m_view->viewport();
    const QPoint start = viewport->rect().center() - QPoint(60, 60);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 5; ++step) {
        QTest::mouseMove(viewport, start + QPoint(20 * step, 15 * step));
        Shown();
    }
    EXPECT_TRUE(Model().IsDragging());
    EXPECT_EQ(scrolled, tiles.TilesDrawn());

    // Zooming to the rectangle draws everything again.
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, start + QPoint(100, 75));
    EXPECT_FALSE(Model().IsDragging());
    ShownFromTiles();
    EXPECT_GE(tiles.TilesDrawn() - scrolled, uint64_t(columns - 2));
}

} // namespace
