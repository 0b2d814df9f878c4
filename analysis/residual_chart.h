#pragma once

#include <QChartView>
#include <vector>

#include "helvarin/fit.h"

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

    QScatterSeries* points() const { return points_; }
    QValueAxis* axisResidual() const { return axisResidual_; }

private:
    QScatterSeries* points_;
    QLineSeries* zero_;
    QValueAxis* axisV_;
    QValueAxis* axisResidual_;
};

}  // namespace helvarin::analysis
