/*
 * Plots the solved curve and turns mouse drags into voltages. Curve points count delivered current
 * as negative, so signs are flipped on the way in. showCurve also sets the axes and Voc_, the
 * upper limit that voltageAt clamps to. A drag only emits operatingVoltageDragged; the markers
 * move when the owner answers with showOperatingPoint.
 */
#include "module_chart.h"

#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

#include "module/module_csv.h"
#include "module/picture_words.h"
#include "window_texts.h"

namespace helvarin::modulewindow {

// The chart is handed to the view's constructor: setChart would leave the view's own first chart
// to nobody.
ModuleChart::ModuleChart(QWidget* parent) : QChartView(new QChart, parent) {
    QChart* chart = this->chart();
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignBottom);
    setRenderHint(QPainter::Antialiasing);
    // wide enough for its legend of five entries whole
    setMinimumSize(480, 260);

    current_ = new QLineSeries(chart);
    current_->setName(kit::coreText(module::current_series_name()));
    current_->setPen(QPen(QColor(0x33, 0x22, 0x88), 2));
    power_ = new QLineSeries(chart);
    power_->setName(kit::coreText(module::power_series_name()));
    power_->setPen(QPen(QColor(0x11, 0x77, 0x33), 2));
    maxima_ = new QScatterSeries(chart);
    maxima_->setName(kit::coreText(module::maxima_series_name()));
    maxima_->setColor(QColor(0xdd, 0xaa, 0x33));
    maxima_->setMarkerSize(10);
    global_ = new QScatterSeries(chart);
    // the term the figures and the table use; English shortens it to fit the legend
    global_->setName(tr("最大電力点", "short form of the maximum power point"));
    global_->setColor(QColor(0xcc, 0x33, 0x11));
    global_->setMarkerShape(QScatterSeries::MarkerShapeStar);
    global_->setMarkerSize(18);
    // One operating point needs two series, because its current and its power are read on
    // different vertical axes.
    operatingCurrent_ = new QScatterSeries(chart);
    operatingPower_ = new QScatterSeries(chart);
    // hollow, so that the global maximum's star stays visible when the point is on it
    for (QScatterSeries* s : {operatingCurrent_, operatingPower_}) {
        s->setBrush(Qt::transparent);
        s->setPen(QPen(Qt::black, 2));
        s->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        s->setMarkerSize(20);
    }
    operatingPower_->setName(QString::fromUtf8(module::operating_point_name()));
    // A series must belong to the chart before it can be attached to an axis. The list names its
    // type because line and scatter series share only a base class.
    for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{
             current_, power_, maxima_, global_, operatingCurrent_, operatingPower_}) {
        chart->addSeries(s);
    }

    voltageAxis_ = new QValueAxis(chart);
    voltageAxis_->setTitleText(kit::voltageAxisTitle());
    currentAxis_ = new QValueAxis(chart);
    currentAxis_->setTitleText(kit::coreText(module::generated_current_axis_title()));
    currentAxis_->setLinePenColor(current_->color());
    powerAxis_ = new QValueAxis(chart);
    powerAxis_->setTitleText(kit::coreText(module::module_power_axis_title()));
    powerAxis_->setLinePenColor(power_->color());
    chart->addAxis(voltageAxis_, Qt::AlignBottom);
    chart->addAxis(currentAxis_, Qt::AlignLeft);
    chart->addAxis(powerAxis_, Qt::AlignRight);
    for (QAbstractSeries* s : chart->series()) s->attachAxis(voltageAxis_);
    current_->attachAxis(currentAxis_);
    operatingCurrent_->attachAxis(currentAxis_);
    for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{power_, maxima_, global_,
                                                                      operatingPower_}) {
        s->attachAxis(powerAxis_);
    }
    // Legend markers exist only once the series has been added. Hiding this one leaves a single
    // entry for the operating point, that of the power series.
    chart->legend()->markers(operatingCurrent_).first()->setVisible(false);
}

void ModuleChart::showCurve(const std::vector<exact::CurvePoint>& curve,
                            const module::ArrayFigures& figures) {
    QList<QPointF> currents, powers;
    currents.reserve(static_cast<qsizetype>(curve.size()));
    powers.reserve(static_cast<qsizetype>(curve.size()));
    // Starting from 0 means a curve that delivers no current leaves top at 0, and the axis then
    // falls back to 1.
    double top = 0;
    for (const exact::CurvePoint& p : curve) {
        // A point with V = 30 and I = -8 is drawn at 8 A and at 240 W.
        currents.append({p.V, -p.I});
        powers.append({p.V, -p.V * p.I});
        top = std::max(top, -p.I);
    }
    current_->replace(currents);
    power_->replace(powers);
    QList<QPointF> maxima;
    for (const module::PowerPoint& m : figures.maxima) maxima.append({m.V, m.P});
    maxima_->replace(maxima);
    global_->replace(QList<QPointF>{{figures.mpp.V, figures.mpp.P}});
    // Never zero or negative: the axis keeps a width and the clamp in voltageAt keeps its limits
    // in order.
    Voc_ = figures.Voc > 0 ? figures.Voc : 1;
    voltageAxis_->setRange(0, Voc_ * 1.02);
    currentAxis_->setRange(0, top > 0 ? top * 1.1 : 1);
    powerAxis_->setRange(0, figures.mpp.P > 0 ? figures.mpp.P * 1.15 : 1);
    // Rounds outward from the range in force, so it has to follow setRange.
    voltageAxis_->applyNiceNumbers();
    currentAxis_->applyNiceNumbers();
    powerAxis_->applyNiceNumbers();
}

void ModuleChart::showOperatingPoint(const module::PowerPoint& point) {
    // Only the current changes sign; P already counts delivered power as positive, as it does for
    // the maxima.
    operatingCurrent_->replace(QList<QPointF>{{point.V, -point.I}});
    operatingPower_->replace(QList<QPointF>{{point.V, point.P}});
}

double ModuleChart::voltageAt(QPoint point) const {
    // The mapping needs a series to know its axes. All series share the voltage axis, so for x the
    // choice of power_ makes no difference.
    const double V = chart()->mapToValue(point, power_).x();
    return std::clamp(V, 0.0, Voc_);
}

// P is read on the right-hand power axis; a current passed here would land at the wrong height.
QPoint ModuleChart::positionOf(double V, double P) const {
    return chart()->mapToPosition(QPointF(V, P), power_).toPoint();
}

void ModuleChart::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton ||
        !chart()->plotArea().contains(event->position())) {
        QChartView::mousePressEvent(event);
        return;
    }
    dragging_ = true;
    // Emitted on the press itself, so a plain click moves the operating point too.
    emit operatingVoltageDragged(voltageAt(event->position().toPoint()));
}

void ModuleChart::mouseMoveEvent(QMouseEvent* event) {
    // The plot area is not tested during a drag: past its edge, voltageAt holds the value at 0 or
    // Voc_.
    if (dragging_) emit operatingVoltageDragged(voltageAt(event->position().toPoint()));
    QChartView::mouseMoveEvent(event);
}

void ModuleChart::mouseReleaseEvent(QMouseEvent* event) {
    dragging_ = false;
    QChartView::mouseReleaseEvent(event);
}

}  // namespace helvarin::modulewindow
