#include "residual_chart.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "analysis_font.h"

namespace helvarin::analysis {

ResidualChart::ResidualChart(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(150);
    QChart* c = chart();
    c->legend()->hide();
    c->setMargins(QMargins(4, 2, 4, 2));
    c->setTitleFont(analysisFont(11));
    c->setTitle(QStringLiteral("残差 (フィット − 測定)/|Isc|、点のばらつきで重み付け"));

    axisV_ = new QValueAxis(this);
    axisV_->setTitleText(QStringLiteral("電圧 V [V]"));
    axisResidual_ = new QValueAxis(this);
    axisResidual_->setTitleText(QStringLiteral("[%]"));
    for (QValueAxis* axis : {axisV_, axisResidual_}) {
        axis->setLabelsFont(analysisFont(10));
        axis->setTitleFont(analysisFont(10));
        axis->setLabelFormat(QStringLiteral("%.3g"));
        c->addAxis(axis, axis == axisV_ ? Qt::AlignBottom : Qt::AlignLeft);
    }
    zero_ = new QLineSeries(this);
    zero_->setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    points_ = new QScatterSeries(this);
    points_->setColor(QColor(200, 40, 40));
    points_->setBorderColor(QColor(200, 40, 40));
    points_->setMarkerSize(5);
    for (QXYSeries* s : {static_cast<QXYSeries*>(zero_), static_cast<QXYSeries*>(points_)}) {
        c->addSeries(s);
        s->attachAxis(axisV_);
        s->attachAxis(axisResidual_);
    }
}

void ResidualChart::showResiduals(const std::vector<fit::Curve>& curves,
                                  const std::vector<std::vector<double>>& residuals) {
    QList<QPointF> points;
    double from = 0, to = 0, largest = 0;
    bool first = true;
    for (std::size_t k = 0; k < curves.size() && k < residuals.size(); ++k) {
        for (std::size_t i = 0; i < curves[k].size() && i < residuals[k].size(); ++i) {
            const double V = curves[k][i].V, r = 100 * residuals[k][i];
            if (!std::isfinite(V) || !std::isfinite(r)) continue;
            points.append({V, r});
            from = first ? V : std::min(from, V);
            to = first ? V : std::max(to, V);
            largest = std::max(largest, std::fabs(r));
            first = false;
        }
    }
    points_->replace(points);
    if (first) return;
    const double pad = 0.03 * std::max(to - from, 1e-9);
    axisV_->setRange(from - pad, to + pad);
    const double span = largest > 0 ? 1.15 * largest : 1;
    axisResidual_->setRange(-span, span);
    zero_->replace({{from - pad, 0}, {to + pad, 0}});
}

void ResidualChart::clear() {
    points_->clear();
    zero_->clear();
}

}  // namespace helvarin::analysis
