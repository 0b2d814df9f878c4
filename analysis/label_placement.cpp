#include "label_placement.h"

#include <algorithm>
#include <array>
#include <limits>

namespace helvarin::analysis {
namespace {

qreal overlap(const QRectF& a, const QRectF& b) {
    const QRectF both = a.intersected(b);
    return both.isEmpty() ? 0 : both.width() * both.height();
}

// Rings of places ever further from the point, for labels crowded into a corner.
constexpr int kRings = 4;

// The label's place on one side of its point, or at one corner, `distance` away.
QRectF beside(const LabelRequest& label, int place, qreal distance) {
    const qreal x = label.point.x(), y = label.point.y();
    const qreal w = label.size.width(), h = label.size.height();
    const qreal left = x - distance - w, right = x + distance, middle = x - w / 2;
    const qreal above = y - distance - h, below = y + distance, level = y - h / 2;
    const std::array<QPointF, 8> corners = {
        QPointF(middle, above), QPointF(middle, below), QPointF(left, level),
        QPointF(right, level),  QPointF(left, above),   QPointF(right, above),
        QPointF(left, below),   QPointF(right, below)};
    return {corners[place], label.size};
}

QRectF insidePlot(QRectF place, const QRectF& plot) {
    place.moveLeft(std::max(plot.left(), std::min(place.left(), plot.right() - place.width())));
    place.moveTop(std::max(plot.top(), std::min(place.top(), plot.bottom() - place.height())));
    return place;
}

}  // namespace

QList<QRectF> placeLabels(const QList<LabelRequest>& labels, const QRectF& plot,
                          qreal clearance) {
    // a point keeps a square of its own, a little inside the clearance its label keeps
    QList<QRectF> points;
    const qreal half = std::max<qreal>(clearance - 1, 0);
    for (const LabelRequest& label : labels)
        points << QRectF(label.point - QPointF(half, half), QSizeF(2 * half, 2 * half));

    QList<QRectF> placed;
    for (const LabelRequest& label : labels) {
        // the label's own side first, then the other sides, then the corners
        std::array<int, 8> order = {0, 1, 2, 3, 4, 5, 6, 7};
        const int own = static_cast<int>(label.side);
        std::rotate(order.begin(), order.begin() + own, order.begin() + own + 1);
        QRectF best;
        qreal least = std::numeric_limits<qreal>::infinity();
        for (int ring = 0; ring < kRings && least > 0; ++ring) {
            const qreal distance = clearance + ring * (label.size.height() + clearance);
            for (const int place : order) {
                const QRectF candidate = insidePlot(beside(label, place, distance), plot);
                const QRectF kept = candidate.adjusted(-clearance / 2, -clearance / 2,
                                                       clearance / 2, clearance / 2);
                qreal covered = 0;
                for (const QRectF& other : placed) covered += overlap(kept, other);
                for (const QRectF& point : points) covered += overlap(candidate, point);
                if (covered < least) {
                    least = covered;
                    best = candidate;
                }
                if (covered == 0) break;
            }
        }
        placed << best;
    }
    return placed;
}

}  // namespace helvarin::analysis
