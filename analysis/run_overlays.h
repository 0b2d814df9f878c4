#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPen>
#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

#include "exact/exact_solution.h"

namespace helvarin::analysis {

class AnalysisChart;
class NotebookStore;
class RunCurvesItem;

// One shown run as the chart draws it: its curve and maximum power point in the view's units,
// its pen and its name.
struct RunCurve {
    QString name;
    QPen pen;
    QList<QPointF> points;
    std::optional<QPointF> maxPower;  // none in the semi-log view
};

// The notebook's shown runs drawn over the analysis chart, each in its colour and named in the
// legend, with its maximum power point marked; the live curve stays on top of them. All runs
// are painted by one item under the chart's series, from a picture kept until the runs or the
// view change: a series of its own for each of thousands of runs would take minutes to lay out.
class RunOverlays : public QObject {
    Q_OBJECT

public:
    RunOverlays(AnalysisChart* chart, NotebookStore* store, QObject* parent = nullptr);

    // Draws the runs again, after the notebook or the chart's view changed.
    void rebuild();

    // Draws the run at `index` of the notebook bolder than the others; none for nothing.
    void setHighlighted(std::optional<std::size_t> index);

    // The runs' curves of the current view, in the notebook's order.
    const QList<RunCurve>& curves() const { return curves_; }
    // The item that paints them on the chart.
    const RunCurvesItem* item() const { return item_; }

signals:
    // Of the curves a rebuild computes, how many are done; told only where there are many.
    void computing(qsizetype done, qsizetype total);

private:
    AnalysisChart* chart_;
    NotebookStore* store_;
    RunCurvesItem* item_;
    QList<RunCurve> curves_;
    std::optional<std::size_t> highlighted_;
    // Curves by the runs' texts, so that renaming or recolouring a run computes nothing; an
    // empty curve for texts that give none.
    QHash<QString, std::vector<exact::CurvePoint>> cache_;
};

}  // namespace helvarin::analysis
