#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class QWidget;

namespace helvarin::analysis {

// The chart drawn at `scale` times its size on screen, on white.
QImage chartImage(QWidget* chart, qreal scale);

// The chart at twice the screen resolution, for print.
bool saveChartPng(QWidget* chart, const QString& path);
bool saveChartSvg(QWidget* chart, const QString& path);
// Writes the whole file or leaves what was there.
bool saveFile(const QString& path, const QByteArray& bytes);

}  // namespace helvarin::analysis
