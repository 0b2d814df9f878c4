#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace helvarin::analysis {

class AnalysisChart;

// The chart drawn at `scale` times its size on screen, on white, with its whole title and its
// whole legend.
QImage chartImage(AnalysisChart* chart, qreal scale);

// The chart at twice the screen resolution, for print.
bool saveChartPng(AnalysisChart* chart, const QString& path);
bool saveChartSvg(AnalysisChart* chart, const QString& path);

}  // namespace helvarin::analysis
