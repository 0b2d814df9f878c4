#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QString>
#include <optional>

class QChart;
class QValueAxis;
class QLogValueAxis;

namespace helvarin::analysis {

// One shown run as the chart draws it: its curve and maximum power point in the view's units,
// its pen and its name.
struct RunCurve {
    QString name;
    QPen pen;
    QList<QPointF> points;
    std::optional<QPointF> maxPower;  // none in the semi-log view
};

// The runs' curves and maximum power points, painted over a chart's plot area beneath its
// series. The points are in the axes' units: `x` maps through the horizontal axis, and the
// vertical through `linear` or, when it is set, the logarithmic `log`.
class RunCurvesItem : public QGraphicsItem {
public:
    explicit RunCurvesItem(QChart* chart);

    void setCurves(const QList<RunCurve>* curves, QValueAxis* x, QValueAxis* linear,
                   QLogValueAxis* log);
    // The plot area or an axis's range changed: paint anew.
    void viewChanged();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget) override;

private:
    QChart* chart_;
    const QList<RunCurve>* curves_ = nullptr;
    QValueAxis* x_ = nullptr;
    QValueAxis* linear_ = nullptr;
    QLogValueAxis* log_ = nullptr;
    QRectF area_;
};

}  // namespace helvarin::analysis
