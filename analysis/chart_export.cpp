/*
 * Renders the chart through paintWhole, on white, to an image or an SVG, and writes files through
 * QSaveFile, which replaces the target only on commit.
 */
#include "chart_export.h"

#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "analysis_chart.h"

namespace helvarin::analysis {

QImage chartImage(AnalysisChart* chart, qreal scale) {
    QImage image(chart->wholeSize() * scale, QImage::Format_ARGB32_Premultiplied);
    // Lets paintWhole draw in on-screen units while the image holds `scale` times as many pixels
    // each way.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    chart->paintWhole(painter);
    return image;
}

bool saveChartPng(AnalysisChart* chart, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // A failed encode skips commit, so a file already at `path` stays as it was.
    return chartImage(chart, 2).save(&file, "PNG") && file.commit();
}

bool saveChartSvg(AnalysisChart* chart, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QSize size = chart->wholeSize();
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("Helvarin"));
    {
        // The painter must end before commit, as that completes the SVG.
        QPainter painter(&svg);
        painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        chart->paintWhole(painter);
    }
    return file.commit();
}

}  // namespace helvarin::analysis
