#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;
class QWidget;

namespace helvarin::kit {

// Draws a picture of `size` (in pixels on screen) onto the painter it is given.
using Painting = std::function<void(QPainter&)>;

// `paint` at `scale` times its size on screen, on white.
QImage paintedImage(QSize size, qreal scale, const Painting& paint);
// `widget` as it is on screen, at twice its size, on white.
QImage widgetImage(QWidget* widget);
// `image` as a PNG file at `path`; a file already there is replaced only once it is whole.
bool savePng(const QImage& image, const QString& path);
// `paint` as vector graphics, on white, in an SVG file at `path`.
bool saveSvg(QSize size, const Painting& paint, const QString& path);

}  // namespace helvarin::kit
