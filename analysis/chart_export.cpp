#include "chart_export.h"

#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

namespace helvarin::analysis {

QImage chartImage(QWidget* chart, qreal scale) {
    QImage image(chart->size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    chart->render(&painter);
    return image;
}

bool saveChartPng(QWidget* chart, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    return chartImage(chart, 2).save(&file, "PNG") && file.commit();
}

bool saveChartSvg(QWidget* chart, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(chart->size());
    svg.setViewBox(QRect(QPoint(0, 0), chart->size()));
    svg.setTitle(QStringLiteral("Helvarin"));
    {
        QPainter painter(&svg);
        painter.fillRect(QRect(QPoint(0, 0), chart->size()), Qt::white);
        chart->render(&painter);
    }
    return file.commit();
}

bool saveFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace helvarin::analysis
