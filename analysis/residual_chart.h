#pragma once

#include <QChartView>
#include <vector>

#include "exact/exact_solution.h"

class QCategoryAxis;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace helvarin::analysis {

// How far the fitted curve lies from each measured point, against voltage, in percent of |Isc|
// and unweighted: a good fit scatters them evenly about zero, a model that misses the curve
// leaves them in long runs of one sign. The axis spans what the points need, however small.
class ResidualChart : public QChartView {
    Q_OBJECT

public:
    explicit ResidualChart(QWidget* parent = nullptr);

    // (I_fit(V) − I)/|Isc| of every measured point, in percent.
    void showResiduals(const exact::DiodeCell& fitted,
                       const std::vector<exact::CurvePoint>& measured);
    // The same for curves fitted each by its own cell (curves under different conditions), each
    // residual placed at V / cells, the voltage of one of the cells in series the main chart draws.
    struct Part {
        exact::DiodeCell fitted;
        std::vector<exact::CurvePoint> measured;
    };
    void showResiduals(const std::vector<Part>& parts, int cells = 1);
    void clear();
    // Keeps the voltage axis on the range and ticks of `axis`, the main chart's, so that a
    // residual sits below its point there, zoomed or not.
    void followVoltageAxis(QCategoryAxis* axis);

    QScatterSeries* points() const { return points_; }
    QCategoryAxis* axisVoltage() const { return axisV_; }
    QValueAxis* axisResidual() const { return axisResidual_; }

private:
    QScatterSeries* points_;
    QLineSeries* zero_;
    QCategoryAxis* axisV_;
    QValueAxis* axisResidual_;
};

}  // namespace helvarin::analysis
