#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

#include <cstdint>
#include <functional>
#include <unordered_map>

class QPainter;

/// Drawn tiles of a large drawing at one mapping, copied to the window instead of drawing again. The
/// drawing has its own pixel coordinates ("drawing space", the window's pixels moved by the scroll
/// position); the window is covered by square tiles of that space, each drawn once and then blitted on
/// every repaint, so that scrolling draws only the tiles it brings in, and a rubber band or an exposed
/// corner draws nothing at all.
///
/// A paint that finds most of its tiles missing (the first after a change) draws straight onto the
/// target, as fast as drawing without tiles, and says so: the caller then has the tiles drawn with
/// Prepare once the window is shown, and later paints find them.
///
/// Tiles are only valid for one Key: whatever changes the pixels of the drawing (the zoom, the device pixel
/// ratio, the background colour) belongs in it, and a paint with another key drops every tile first. A
/// change of what is drawn (the document) calls Clear. The tiles last used are kept, a few screens' worth.
class QtTileCache
{
public:
    /// The side of a tile in device-independent pixels.
    static constexpr int kTileSize = 256;
    /// At least this many tiles are kept, and at most twice those that the last paint needed beyond that.
    static constexpr int kMinimumKept = 48;
    /// What is drawn beyond the tiles on every side when they are drawn, in pixels.
    static constexpr int kMargin = 16;

    struct Key
    {
        double scaleX = 0;
        double scaleY = 0;
        double offsetX = 0;
        double offsetY = 0;
        double devicePixelRatio = 1;
        QRgb background = 0;

        bool operator==(const Key&) const = default;
    };

    /// Draws the part of the drawing that lies in `area` (drawing space) on a painter whose coordinates
    /// are drawing space; everything in `area` must be painted.
    using DrawArea = std::function<void(QPainter& painter, const QRect& area)>;

    /// Paints the target's `dirty` rectangle (target coordinates). `origin` is where the drawing space's
    /// (0, 0) lies on the target. When at least half of the tiles it needs are there, the missing ones
    /// are drawn and all are blitted; otherwise the area is drawn straight onto the target and the result
    /// is true: call Prepare for it when the window has been shown.
    bool Paint(QPainter& target, const QRect& dirty, QPoint origin, const Key& key, const DrawArea& draw);

    /// Draws the missing tiles of `area` (target coordinates, `origin` as for Paint) for the key, if it
    /// is still the cache's; tiles are drawn at the key's device pixel ratio and with the logical
    /// resolution of the last target painted.
    void Prepare(const QRect& area, QPoint origin, const Key& key, const DrawArea& draw);

    /// Drops every tile.
    void Clear();

    /// How many tiles are held.
    size_t Size() const { return m_tiles.size(); }
    /// How many tiles have been drawn since the cache was made (a measure for tests and benchmarks).
    uint64_t TilesDrawn() const { return m_drawn; }
    /// How many paints have drawn straight onto their target.
    uint64_t DirectPaints() const { return m_direct; }

private:
    struct Tile
    {
        QImage image;
        uint64_t lastUse = 0;
    };

    static int64_t TileId(int column, int row);
    /// The tiles (column and row indices) that cover a rectangle of drawing space.
    static QRect TilesOf(const QRect& area);
    /// The bounds of the missing tiles among `tiles`, and how many are missing.
    QRect Missing(const QRect& tiles, int* count) const;
    void SetKey(const Key& key);
    /// Draws the missing ones of a rectangle of tiles.
    void DrawTiles(const QRect& tiles, const DrawArea& draw);
    void Trim(size_t keep);

    Key m_key;
    bool m_haveKey = false;
    /// The logical resolution of the target, which the tiles take so that fonts measure alike.
    int m_dpiX = 96;
    int m_dpiY = 96;
    std::unordered_map<int64_t, Tile> m_tiles;
    uint64_t m_paints = 0;
    uint64_t m_drawn = 0;
    uint64_t m_direct = 0;
};
