#pragma once

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <string_view>

/// The program's pictures: SVG drawings compiled in from res/icons/, named by their file name without
/// the folder and extension ("coordinator", "led_on", ...).
namespace Icons {

/// The SVG text of the picture, empty when there is none of that name.
QByteArray Data(std::string_view name);
/// Whether a picture of that name is compiled in.
bool Exists(std::string_view name);
/// The picture drawn at `size` (device-independent pixels) for the screen's pixel ratio; a transparent
/// pixmap of that size when the name is unknown.
QPixmap Render(std::string_view name, QSize size, qreal devicePixelRatio = 1.0);
/// The picture's own size, as the drawing declares it.
QSize NaturalSize(std::string_view name);
/// An icon drawn from the picture at any size it is asked for.
QIcon Icon(std::string_view name);

} // namespace Icons
