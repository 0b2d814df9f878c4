#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace helvarin::analysis {

// The side or corner of its point a label is drawn at, where there is room.
enum class LabelSide { Above, Below, Left, Right, AboveLeft, AboveRight, BelowLeft, BelowRight };

struct LabelRequest {
    QPointF point;  // in the chart's pixels
    QSizeF size;
    LabelSide side = LabelSide::Above;
};

// Where each label goes: beside its point, on its own side where that leaves it clear, else on
// the first side or corner that does; always wholly inside `plot` (moved along the edge it
// would cross), and clear of the labels before it and of every point by `clearance`; further
// out where the places beside the point are taken. A label that finds no clear place takes the
// one it overlaps least.
QList<QRectF> placeLabels(const QList<LabelRequest>& labels, const QRectF& plot,
                          qreal clearance);

}  // namespace helvarin::analysis
