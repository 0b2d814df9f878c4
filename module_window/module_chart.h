#pragma once

#include <QChartView>
#include <vector>

#include "module/array_solver.h"

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace helvarin::modulewindow {

// The array's I–V curve (current delivered, left axis) and P–V curve (right axis), every
// maximum of the power with the global one highlighted, and the operating point, which the
// mouse drags along the curve.
class ModuleChart : public QChartView {
    Q_OBJECT

public:
    explicit ModuleChart(QWidget* parent = nullptr);

    void showCurve(const std::vector<exact::CurvePoint>& curve, const module::ArrayFigures& figures);
    void showOperatingPoint(const module::PowerPoint& point);

    // The voltage under a point of the widget, clamped to the curve's range.
    double voltageAt(QPoint point) const;
    QPoint positionOf(double V, double P) const;

    QLineSeries* currentSeries() const { return current_; }
    QLineSeries* powerSeries() const { return power_; }
    QScatterSeries* maximaSeries() const { return maxima_; }
    QScatterSeries* globalSeries() const { return global_; }
    QScatterSeries* operatingSeries() const { return operatingPower_; }

signals:
    void operatingVoltageDragged(double V);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLineSeries *current_, *power_;
    QScatterSeries *maxima_, *global_, *operatingCurrent_, *operatingPower_;
    QValueAxis *voltageAxis_, *currentAxis_, *powerAxis_;
    double Voc_ = 1;
    bool dragging_ = false;
};

}  // namespace helvarin::modulewindow
