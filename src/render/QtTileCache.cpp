#include "render/QtTileCache.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

/// The tile that holds the coordinate (floor division: the drawing space has negative coordinates where
/// the window shows more than the drawing).
int TileIndex(int coordinate)
{
    return coordinate >= 0 ? coordinate / QtTileCache::kTileSize
                           : -((-coordinate + QtTileCache::kTileSize - 1) / QtTileCache::kTileSize);
}

constexpr double kInchesPerMetre = 1.0 / 0.0254;

int DotsPerMetre(int dpi)
{
    return static_cast<int>(std::lround(dpi * kInchesPerMetre));
}

int DevicePixels(int pixels, double ratio)
{
    return static_cast<int>(std::ceil(pixels * ratio));
}

} // namespace

int64_t QtTileCache::TileId(int column, int row)
{
    return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(column)) << 32) |
                                static_cast<uint32_t>(row));
}

QRect QtTileCache::TilesOf(const QRect& area)
{
    return {QPoint(TileIndex(area.left()), TileIndex(area.top())),
            QPoint(TileIndex(area.right()), TileIndex(area.bottom()))};
}

QRect QtTileCache::Missing(const QRect& tiles, int* count) const
{
    QRect missing;
    *count = 0;
    for (int row = tiles.top(); row <= tiles.bottom(); ++row) {
        for (int column = tiles.left(); column <= tiles.right(); ++column) {
            if (m_tiles.find(TileId(column, row)) == m_tiles.end()) {
                missing |= QRect(column, row, 1, 1);
                ++*count;
            }
        }
    }
    return missing;
}

void QtTileCache::SetKey(const Key& key)
{
    if (!m_haveKey || !(key == m_key)) {
        Clear();
        m_key = key;
        m_haveKey = true;
    }
}

bool QtTileCache::Paint(QPainter& target, const QRect& dirty, QPoint origin, const Key& key,
                        const DrawArea& draw)
{
    SetKey(key);
    if (const QPaintDevice* device = target.device(); device != nullptr) {
        m_dpiX = device->logicalDpiX();
        m_dpiY = device->logicalDpiY();
    }
    if (dirty.isEmpty()) {
        return false;
    }
    ++m_paints;
    const QRect tiles = TilesOf(dirty.translated(-origin));
    int count = 0;
    const QRect missing = Missing(tiles, &count);
    if (2 * count > tiles.width() * tiles.height()) {
        // A paint event's painter is clipped to what it repaints already.
        target.save();
        target.translate(origin);
        draw(target, dirty.translated(-origin));
        target.restore();
        ++m_direct;
        return true;
    }
    if (count > 0) {
        DrawTiles(missing, draw);
    }
    for (int row = tiles.top(); row <= tiles.bottom(); ++row) {
        for (int column = tiles.left(); column <= tiles.right(); ++column) {
            Tile& tile = m_tiles[TileId(column, row)];
            tile.lastUse = m_paints;
            const QPoint corner = origin + QPoint(column * kTileSize, row * kTileSize);
            const QRect part = QRect(corner, QSize(kTileSize, kTileSize)).intersected(dirty);
            const QPointF from = QPointF(part.topLeft() - corner) * key.devicePixelRatio;
            target.drawImage(QPointF(part.topLeft()), tile.image,
                             QRectF(from, QSizeF(part.size()) * key.devicePixelRatio));
        }
    }
    Trim(std::max<size_t>(kMinimumKept, 2 * static_cast<size_t>(tiles.width() * tiles.height())));
    return false;
}

void QtTileCache::Prepare(const QRect& area, QPoint origin, const Key& key, const DrawArea& draw)
{
    if (!m_haveKey || !(key == m_key) || area.isEmpty()) {
        return;
    }
    const QRect tiles = TilesOf(area.translated(-origin));
    int count = 0;
    const QRect missing = Missing(tiles, &count);
    if (count > 0) {
        DrawTiles(missing, draw);
        Trim(std::max<size_t>(kMinimumKept, 2 * static_cast<size_t>(tiles.width() * tiles.height())));
    }
}

void QtTileCache::DrawTiles(const QRect& tiles, const DrawArea& draw)
{
    // The tiles are drawn together, with a margin all round, and cut apart: where a drawing is cut off at
    // the edge of its device its pixels there can differ a little from what an uncut drawing shows (the
    // rasteriser starts its edges at the cut, a glyph standing over the left edge is placed differently),
    // and a tile's edges must look as if there were none.
    const double ratio = m_key.devicePixelRatio;
    const QRect area(tiles.left() * kTileSize - kMargin, tiles.top() * kTileSize - kMargin,
                     tiles.width() * kTileSize + 2 * kMargin, tiles.height() * kTileSize + 2 * kMargin);
    // Opaque, as the window is: texts are smoothed as they are there.
    QImage image(DevicePixels(area.width(), ratio), DevicePixels(area.height(), ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.setDotsPerMeterX(DotsPerMetre(m_dpiX));
    image.setDotsPerMeterY(DotsPerMetre(m_dpiY));
    {
        QPainter painter(&image);
        painter.translate(-area.topLeft());
        draw(painter, area);
    }
    const int side = DevicePixels(kTileSize, ratio);
    for (int row = tiles.top(); row <= tiles.bottom(); ++row) {
        for (int column = tiles.left(); column <= tiles.right(); ++column) {
            Tile& tile = m_tiles[TileId(column, row)];
            if (!tile.image.isNull()) {
                continue;
            }
            const QPoint corner(column * kTileSize - area.left(), row * kTileSize - area.top());
            tile.image = image.copy(QRect(
                QPoint(DevicePixels(corner.x(), ratio), DevicePixels(corner.y(), ratio)), QSize(side, side)));
            tile.image.setDevicePixelRatio(ratio);
            tile.lastUse = m_paints;
            ++m_drawn;
        }
    }
}

void QtTileCache::Trim(size_t keep)
{
    if (m_tiles.size() <= keep) {
        return;
    }
    std::vector<std::pair<uint64_t, int64_t>> byUse;
    byUse.reserve(m_tiles.size());
    for (const auto& [id, tile] : m_tiles) {
        byUse.emplace_back(tile.lastUse, id);
    }
    std::sort(byUse.begin(), byUse.end());
    for (size_t i = 0; i + keep < byUse.size(); ++i) {
        m_tiles.erase(byUse[i].second);
    }
}

void QtTileCache::Clear()
{
    m_tiles.clear();
}
