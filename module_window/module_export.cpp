/*
 * Renders a widget to PNG or SVG through QSaveFile, which replaces the target only on commit, so a
 * failed write leaves an earlier file in place.
 */
#include "module_export.h"

#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

namespace helvarin::modulewindow {

bool saveWidgetPng(QWidget* widget, const QString& path) {
    QImage image(widget->size() * 2, QImage::Format_ARGB32_Premultiplied);
    // The painter keeps working in widget coordinates: 480 x 260 fills 960 x 520 pixels.
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        widget->render(&painter);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    return image.save(&file, "PNG") && file.commit();
}

bool saveWidgetSvg(QWidget* widget, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(widget->size());
    svg.setViewBox(widget->rect());
    svg.setTitle(QStringLiteral("Helvarin"));
    {
        // The inner scope ends the painter, which completes the SVG before commit.
        QPainter painter(&svg);
        painter.fillRect(widget->rect(), Qt::white);
        widget->render(&painter);
    }
    return file.commit();
}

}  // namespace helvarin::modulewindow
