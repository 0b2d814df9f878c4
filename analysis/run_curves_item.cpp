#include "run_curves_item.h"

#include <QChart>
#include <QLogValueAxis>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace helvarin::analysis {
namespace {

// Between the chart's axes and its series, so that every series, the live curve's first, is
// drawn over the runs.
constexpr qreal kUnderSeries = 3.5;
constexpr qreal kMarkerRadius = 4;
// Past this many curves they are drawn as single hairlines without antialiasing: thousands of
// curves take seconds to paint otherwise, and lie too close for their widths to show.
constexpr qsizetype kFineCurves = 100;
// An antialiased line wider than a pixel is filled as an outline, and at 1920×1080 the outlines
// of 25 curves take some 20 ms: more than a frame. Hairlines are drawn pixel by pixel in a
// fraction of that: one without antialiasing, every pixel of it in the run's own colour, and an
// antialiased one half a pixel to the right and down to smooth it, as wide as the run's pen.
constexpr qreal kSecondHairline = 0.5;

// The run's pen as a hairline, its dashes and gaps as long as the wide pen draws them: a wide
// pen's square or round caps lengthen each dash by its width and shorten each gap as much, and
// the second hairline, shifted, lengthens each dash by its shift.
QPen hairline(const QPen& wide) {
    QPen pen = wide;
    pen.setWidthF(1);
    pen.setCosmetic(true);
    if (wide.style() != Qt::SolidLine && wide.style() != Qt::NoPen) {
        const qreal width = wide.widthF();
        const qreal longer = (wide.capStyle() == Qt::FlatCap ? 0 : width) - kSecondHairline;
        QList<qreal> pattern = wide.dashPattern();
        for (qsizetype k = 0; k < pattern.size(); ++k) {
            // dashes at even places, gaps at odd ones; each keeps a pixel at least
            pattern[k] = std::max<qreal>(pattern[k] * width + (k % 2 == 0 ? longer : -longer), 1);
        }
        pen.setDashPattern(pattern);
    }
    return pen;
}

}  // namespace

RunCurvesItem::RunCurvesItem(QChart* chart) : QGraphicsItem(chart), chart_(chart) {
    setZValue(kUnderSeries);
    // the runs are painted once into a picture the scene keeps: a change of the live cell
    // repaints the chart without painting thousands of curves again
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

void RunCurvesItem::setCurves(const QList<RunCurve>* curves, QValueAxis* x, QValueAxis* linear,
                              QLogValueAxis* log) {
    curves_ = curves;
    x_ = x;
    linear_ = linear;
    log_ = log;
    viewChanged();
}

void RunCurvesItem::viewChanged() {
    prepareGeometryChange();
    area_ = chart_->plotArea();
    update();
}

QRectF RunCurvesItem::boundingRect() const { return area_; }

void RunCurvesItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (curves_ == nullptr || curves_->isEmpty() || x_ == nullptr || area_.isEmpty()) return;
    const double x0 = x_->min(), xSpan = x_->max() - x_->min();
    const bool log = log_ != nullptr;
    const double y0 = log ? std::log(log_->min()) : linear_->min();
    const double ySpan = log ? std::log(log_->max()) - y0 : linear_->max() - linear_->min();
    if (!(xSpan > 0) || !(ySpan > 0)) return;
    const QRectF area = area_;
    const auto place = [&](QPointF p) {
        const double y = log ? std::log(p.y()) : p.y();
        return QPointF(area.left() + (p.x() - x0) / xSpan * area.width(),
                       area.bottom() - (y - y0) / ySpan * area.height());
    };
    painter->save();
    painter->setClipRect(area);
    const bool fine = curves_->size() <= kFineCurves;
    painter->setRenderHint(QPainter::Antialiasing, fine);
    QList<QPointF> placed;
    for (const RunCurve& curve : *curves_) {
        placed.resize(curve.points.size());
        for (qsizetype k = 0; k < curve.points.size(); ++k) placed[k] = place(curve.points[k]);
        if (fine) {
            painter->setPen(hairline(curve.pen));
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->drawPolyline(placed.constData(), static_cast<int>(placed.size()));
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->translate(kSecondHairline, kSecondHairline);
            painter->drawPolyline(placed.constData(), static_cast<int>(placed.size()));
            painter->translate(-kSecondHairline, -kSecondHairline);
        } else {
            QPen pen = curve.pen;
            pen.setWidth(0);
            painter->setPen(pen);
            painter->drawPolyline(placed.constData(), static_cast<int>(placed.size()));
        }
    }
    for (const RunCurve& curve : *curves_) {
        if (!curve.maxPower) continue;
        painter->setPen(QPen(Qt::white, 1));
        painter->setBrush(curve.pen.color());
        painter->drawEllipse(place(*curve.maxPower), kMarkerRadius, kMarkerRadius);
    }
    painter->restore();
}

}  // namespace helvarin::analysis
