#pragma once

#include <QString>
#include <string>

class QWidget;

namespace helvarin::modulewindow {

// A widget drawn at twice its size on screen (.png) or as vector graphics (.svg).
bool saveWidgetPng(QWidget* widget, const QString& path);
bool saveWidgetSvg(QWidget* widget, const QString& path);

bool writeFile(const QString& path, const std::string& bytes);

}  // namespace helvarin::modulewindow
