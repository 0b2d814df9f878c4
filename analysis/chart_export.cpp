/*
 * Renders the whole chart through its own paintWhole, at the size wholeSize gives, either into a
 * scaled raster image or into an SVG.
 */
#include "chart_export.h"

#include <QPainter>

#include "analysis_chart.h"
#include "picture_file.h"

namespace helvarin::analysis {

QImage chartImage(AnalysisChart* chart, qreal scale) {
    return kit::paintedImage(chart->wholeSize(), scale, [chart](QPainter& painter) {
        // Only the raster path turns antialiasing on here; the SVG path passes the painter on as
        // it is.
        painter.setRenderHint(QPainter::Antialiasing);
        chart->paintWhole(painter);
    });
}

bool saveChartPng(AnalysisChart* chart, const QString& path) {
    return kit::savePng(chartImage(chart, 2), path);
}

bool saveChartSvg(AnalysisChart* chart, const QString& path) {
    return kit::saveSvg(chart->wholeSize(), [chart](QPainter& painter) { chart->paintWhole(painter); },
                        path);
}

}  // namespace helvarin::analysis
