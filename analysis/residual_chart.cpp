/*
 * Plots fit residuals in percent below another chart whose voltage axis it mirrors.
 * showResiduals() turns the deviations of one or more fitted curves into a single set of points
 * and scales the vertical axis to the largest. followVoltageAxis() copies range and ticks from the
 * other axis at once and again whenever they change, and stretches the dashed zero line to match.
 */
#include "residual_chart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "analysis_font.h"
#include "fit/fit_words.h"
#include "window_texts.h"
#include "window_texts.h"

namespace helvarin::analysis {

ResidualChart::ResidualChart(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(150);
    QChart* c = chart();
    c->legend()->hide();
    c->setMargins(QMargins(4, 2, 4, 2));
    c->setTitleFont(analysisFont(11));

    axisV_ = new QCategoryAxis(this);
    axisV_->setTitleText(kit::voltageAxisTitle());
    // Labels stand at the end value of their category, so a category serves as a tick at that
    // voltage.
    axisV_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axisResidual_ = new QValueAxis(this);
    axisResidual_->setTitleText(kit::coreText(fit::residual_axis_title()));
    axisResidual_->setLabelFormat(QStringLiteral("%.2g"));
    // On a range symmetric about zero, five ticks put the middle one at zero: −2.3, −1.15, 0,
    // 1.15, 2.3.
    axisResidual_->setTickCount(5);
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(axisV_), static_cast<QAbstractAxis*>(axisResidual_)}) {
        axis->setLabelsFont(analysisFont(10));
        axis->setTitleFont(analysisFont(10));
    }
    c->addAxis(axisV_, Qt::AlignBottom);
    c->addAxis(axisResidual_, Qt::AlignLeft);
    zero_ = new QLineSeries(this);
    zero_->setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    points_ = new QScatterSeries(this);
    points_->setColor(QColor(200, 40, 40));
    points_->setBorderColor(QColor(200, 40, 40));
    points_->setMarkerSize(5);
    for (QXYSeries* s : {static_cast<QXYSeries*>(zero_), static_cast<QXYSeries*>(points_)}) {
        // A series can be attached only to axes of the chart it belongs to, so both the axes and
        // the series are added first. The zero line goes in before the points and lies under them.
        c->addSeries(s);
        s->attachAxis(axisV_);
        s->attachAxis(axisResidual_);
    }
}

void ResidualChart::showResiduals(const exact::DiodeCell& fitted,
                                  const std::vector<exact::CurvePoint>& measured) {
    showResiduals({Part{fitted, measured}});
}

void ResidualChart::showResiduals(const std::vector<Part>& parts, int cells) {
    QList<QPointF> points;
    double largest = 0;
    for (const Part& part : parts) {
        const std::vector<double> deviations = exact::relative_deviations(part.fitted, part.measured);
        for (std::size_t i = 0; i < part.measured.size(); ++i) {
            const double r = 100 * deviations[i];
            // A NaN or infinite deviation is left out, since it could neither be drawn nor give a
            // usable scale.
            if (!std::isfinite(r)) continue;
            // With 36 cells a point measured at 21.6 V is placed at 0.6 V. cells must not be zero.
            points.append({part.measured[i].V / cells, r});
            largest = std::max(largest, std::fabs(r));
        }
    }
    points_->replace(points);
    // an exact fit keeps its rounding noise on the scale, and says how small it is
    const double span = largest > 0 ? 1.15 * largest : 1e-12;
    axisResidual_->setRange(-span, span);
    chart()->setTitle(tr("残差 (フィット − 測定)/|Isc|、重みなし: 最大 %1 %")
                          .arg(QString::number(largest, 'g', 2)));
}

void ResidualChart::followVoltageAxis(QCategoryAxis* axis) {
    const auto follow = [this, axis] {
        // The old labels go first because a category axis refuses a label it already has and an
        // end value not above the last one.
        for (const QString& label : axisV_->categoriesLabels()) axisV_->remove(label);
        axisV_->setRange(axis->min(), axis->max());
        axisV_->setStartValue(axis->startValue());
        for (const QString& label : axis->categoriesLabels()) {
            axisV_->append(label, axis->endValue(label));
        }
        zero_->replace({{axis->min(), 0}, {axis->max(), 0}});
    };
    // Ticks and range can change separately, so both signals are followed.
    connect(axis, &QCategoryAxis::categoriesChanged, this, follow);
    connect(axis, &QValueAxis::rangeChanged, this, follow);
    follow();
}

// The title, the scale and the zero line stay as they were.
void ResidualChart::clear() { points_->clear(); }

}  // namespace helvarin::analysis
