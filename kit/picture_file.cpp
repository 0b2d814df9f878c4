/*
 * Turns painting callbacks into images or SVG and writes pictures to disk. Files go through
 * QSaveFile, so nothing appears at the path before commit() succeeds, and returning early drops
 * what was written.
 */
#include "picture_file.h"

#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

namespace helvarin::kit {

QImage paintedImage(QSize size, qreal scale, const Painting& paint) {
    // The image holds size times scale pixels, while the device pixel ratio keeps the painter in
    // screen units: 400 by 300 at scale 2 gives 800 by 600 pixels.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paint(painter);
    }
    return image;
}

QImage widgetImage(QWidget* widget) {
    return paintedImage(widget->size(), 2, [widget](QPainter& painter) { widget->render(&painter); });
}

bool savePng(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    return image.save(&file, "PNG") && file.commit();
}

bool saveSvg(QSize size, const Painting& paint, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("Helvarin"));
    {
        // The painter must end before the commit, because QSvgGenerator finishes its output only
        // then.
        QPainter painter(&svg);
        painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        paint(painter);
    }
    return file.commit();
}

}  // namespace helvarin::kit
