#pragma once

#include <QChartView>
#include <vector>

#include "fit/fit.h"

class QCategoryAxis;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace helvarin::analysis {

// The fit's residuals against voltage, in percent of |Isc|: a good fit scatters them evenly
// about zero, a model that misses the curve leaves them in long runs of one sign.
class ResidualChart : public QChartView {
    Q_OBJECT

public:
    explicit ResidualChart(QWidget* parent = nullptr);

    // The residuals of every curve, point by point as fit::Result gives them.
    void showResiduals(const std::vector<fit::Curve>& curves,
                       const std::vector<std::vector<double>>& residuals);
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
