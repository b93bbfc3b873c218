#include "render/QtTileCache.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

/// The tile that holds the coordinate (floor division, the drawing space has negative coordinates
/// where the window shows more than the drawing).
int TileIndex(int coordinate)
{
    return coordinate >= 0 ? coordinate / QtTileCache::kTileSize
                           : -((-coordinate + QtTileCache::kTileSize - 1) / QtTileCache::kTileSize);
}

constexpr double kInchesPerMetre = 1.0 / 0.0254;

} // namespace

int64_t QtTileCache::TileId(int column, int row)
{
    return (static_cast<int64_t>(column) << 32) ^ static_cast<int64_t>(static_cast<uint32_t>(row));
}

void QtTileCache::Paint(QPainter& target, const QRect& dirty, QPoint origin, const Key& key,
                        const DrawArea& draw, QImage::Format format)
{
    if (!m_haveKey || !(key == m_key)) {
        Clear();
        m_key = key;
        m_haveKey = true;
    }
    if (dirty.isEmpty()) {
        return;
    }
    ++m_paints;
    const QRect area = dirty.translated(-origin);
    const QRect tiles(QPoint(TileIndex(area.left()), TileIndex(area.top())),
                      QPoint(TileIndex(area.right()), TileIndex(area.bottom())));
    QRect missing;
    for (int row = tiles.top(); row <= tiles.bottom(); ++row) {
        for (int column = tiles.left(); column <= tiles.right(); ++column) {
            const auto found = m_tiles.find(TileId(column, row));
            if (found == m_tiles.end()) {
                missing |= QRect(column, row, 1, 1);
            }
        }
    }
    if (!missing.isEmpty()) {
        DrawTiles(missing, target, draw, format);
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
}

void QtTileCache::DrawTiles(const QRect& tiles, const QPainter& target, const DrawArea& draw,
                            QImage::Format format)
{
    // The tiles are drawn together, with a margin all round, and cut apart: where a drawing is cut off at
    // the edge of its device its pixels there can differ a little from what an uncut drawing shows (the
    // rasteriser starts its edges at the cut, a glyph standing over the left edge is placed differently),
    // and a tile's edges must look as if there were none.
    const double ratio = m_key.devicePixelRatio;
    const QRect area(tiles.left() * kTileSize - kMargin, tiles.top() * kTileSize - kMargin,
                     tiles.width() * kTileSize + 2 * kMargin, tiles.height() * kTileSize + 2 * kMargin);
    QImage image(static_cast<int>(std::ceil(area.width() * ratio)),
                 static_cast<int>(std::ceil(area.height() * ratio)), format);
    image.setDevicePixelRatio(ratio);
    // The target's resolution, so that fonts measure on the tiles as they do on the window.
    if (const QPaintDevice* device = target.device(); device != nullptr) {
        image.setDotsPerMeterX(static_cast<int>(std::lround(device->logicalDpiX() * kInchesPerMetre)));
        image.setDotsPerMeterY(static_cast<int>(std::lround(device->logicalDpiY() * kInchesPerMetre)));
    }
    {
        QPainter painter(&image);
        painter.translate(-area.topLeft());
        draw(painter, area);
    }
    const int side = static_cast<int>(std::ceil(kTileSize * ratio));
    for (int row = tiles.top(); row <= tiles.bottom(); ++row) {
        for (int column = tiles.left(); column <= tiles.right(); ++column) {
            Tile& tile = m_tiles[TileId(column, row)];
            if (!tile.image.isNull()) {
                continue;
            }
            const QPoint corner(column * kTileSize - area.left(), row * kTileSize - area.top());
            tile.image = image.copy(QRect(QPoint(static_cast<int>(std::lround(corner.x() * ratio)),
                                                 static_cast<int>(std::lround(corner.y() * ratio))),
                                          QSize(side, side)));
            tile.image.setDevicePixelRatio(ratio);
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
