/*
 * Turns SVG drawings embedded in the program into bytes, pixmaps and icons. The functions in Icons
 * look a drawing up by the path PathOf builds, and an unknown name gives empty data, which each
 * turns into its own empty result. Icon() hands the bytes to an SvgIconEngine, which draws them
 * again on each request.
 */
#include "ui/Icons.h"

#include "support/EmbeddedFile.h"

#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

#include <span>
#include <string>

std::span<const EmbeddedFile> EmbeddedIconFiles();

namespace {

std::string PathOf(std::string_view name)
{
    // "led_on" becomes "icons/led_on.svg", the form in which the embedded files are looked up.
    return "icons/" + std::string(name) + ".svg";
}

// Draws the SVG afresh at whatever size and mode the icon is asked for, so toolbar buttons stay sharp
// on any screen; the disabled look is the drawing at reduced opacity.
class SvgIconEngine : public QIconEngine
{
public:
    explicit SvgIconEngine(QByteArray data) : m_data(std::move(data)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State /*state*/) override
    {
        QSvgRenderer renderer(m_data);
        // The painter belongs to the caller, so the reduced opacity must not outlast this drawing.
        painter->save();
        if (mode == QIcon::Disabled) {
            painter->setOpacity(0.35);
        }
        renderer.render(painter, rect);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QPixmap pixmap(size * scale);
        pixmap.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap's ratio is changed and the pixmap
            // returned.
            QPainter painter(&pixmap);
            paint(&painter, QRect(QPoint(0, 0), size * scale), mode, state);
        }
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    QIconEngine* clone() const override { return new SvgIconEngine(m_data); }

private:
    QByteArray m_data;
};

} // namespace

namespace Icons {

QByteArray Data(std::string_view name)
{
    std::string_view data = FindEmbeddedFile(EmbeddedIconFiles(), PathOf(name));
    // The constructor copies the bytes, so the array does not depend on the embedded data.
    return QByteArray(data.data(), static_cast<qsizetype>(data.size()));
}

bool Exists(std::string_view name)
{
    return !FindEmbeddedFile(EmbeddedIconFiles(), PathOf(name)).empty();
}

QPixmap Render(std::string_view name, QSize size, qreal devicePixelRatio)
{
    // Drawn in device pixels, with the ratio set afterwards: 24 x 24 at ratio 1.5 gives 36 x 36
    // pixels that still measure 24 x 24 in the layout.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QByteArray data = Data(name);
    if (!data.isEmpty()) {
        QSvgRenderer renderer(data);
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size * devicePixelRatio)));
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QSize NaturalSize(std::string_view name)
{
    QByteArray data = Data(name);
    if (data.isEmpty()) {
        return {};
    }
    return QSvgRenderer(data).defaultSize();
}

QIcon Icon(std::string_view name)
{
    QByteArray data = Data(name);
    if (data.isEmpty()) {
        // A null icon lets the caller test isNull(); an engine without data would hide that.
        return {};
    }
    // QIcon takes ownership of the engine.
    return QIcon(new SvgIconEngine(std::move(data)));
}

} // namespace Icons
