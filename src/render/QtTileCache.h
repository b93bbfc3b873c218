#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <functional>
#include <unordered_map>

class QPainter;

/// Drawn tiles of a large drawing at one mapping, copied to the window instead of drawing again. The
/// drawing has its own pixel coordinates ("drawing space", the same pixels as the window's, moved by the
/// scroll position); the window is covered by square tiles of that space, each drawn once and then blitted
/// on every repaint, so that scrolling draws only the tiles it brings in, and a rubber band or an exposed
/// corner draws nothing at all.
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

    /// Paints the target's `dirty` rectangle (target coordinates) from the tiles, drawing the missing
    /// ones with `draw`. `origin` is where the drawing space's (0, 0) lies on the target. Tiles are drawn
    /// in `format` at the key's device pixel ratio and with the target's logical resolution.
    void Paint(QPainter& target, const QRect& dirty, QPoint origin, const Key& key, const DrawArea& draw,
               QImage::Format format = QImage::Format_RGB32);

    /// Drops every tile.
    void Clear();

    /// How many tiles are held.
    size_t Size() const { return m_tiles.size(); }
    /// How many tiles have been drawn since the cache was made (a measure for tests and benchmarks).
    uint64_t TilesDrawn() const { return m_drawn; }

private:
    struct Tile
    {
        QImage image;
        uint64_t lastUse = 0;
    };

    static int64_t TileId(int column, int row);
    /// Draws the missing ones of a rectangle of tiles (tile indices).
    void DrawTiles(const QRect& tiles, const QPainter& target, const DrawArea& draw, QImage::Format format);
    void Trim(size_t keep);

    Key m_key;
    bool m_haveKey = false;
    std::unordered_map<int64_t, Tile> m_tiles;
    uint64_t m_paints = 0;
    uint64_t m_drawn = 0;
};
