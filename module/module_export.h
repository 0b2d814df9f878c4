#pragma once

#include <QString>
#include <string>
#include <vector>

#include "module/array_solver.h"

class QWidget;

namespace helvarin::modulewindow {

// A widget drawn at twice its size on screen (.png) or as vector graphics (.svg).
bool saveWidgetPng(QWidget* widget, const QString& path);
bool saveWidgetSvg(QWidget* widget, const QString& path);

// The curve, every maximum, the global one and the operating point as one table: what each row
// is, V [V], I [A] (the program's sign) and P [W] delivered; numbers read back to the same doubles.
std::string curvesAsCsv(const std::vector<exact::CurvePoint>& curve,
                        const module::ArrayFigures& figures, const module::PowerPoint& operating);

bool writeFile(const QString& path, const std::string& bytes);

}  // namespace helvarin::modulewindow
