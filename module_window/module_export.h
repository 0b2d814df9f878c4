#pragma once

#include <QString>

class QWidget;

namespace helvarin::modulewindow {

// A widget drawn at twice its size on screen (.png) or as vector graphics (.svg).
bool saveWidgetPng(QWidget* widget, const QString& path);
bool saveWidgetSvg(QWidget* widget, const QString& path);

}  // namespace helvarin::modulewindow
