#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <vector>

#include "exact/exact_solution.h"

class QAbstractSeries;
class QLineSeries;
class QScatterSeries;

namespace helvarin::analysis {

class AnalysisChart;
class NotebookStore;

// The notebook's shown runs drawn over the analysis chart, each in its colour and named in the
// legend, with its maximum power point marked; the live curve stays on top of them.
class RunOverlays : public QObject {
    Q_OBJECT

public:
    RunOverlays(AnalysisChart* chart, NotebookStore* store, QObject* parent = nullptr);

    // Draws the runs again, after the notebook or the chart's view changed.
    void rebuild();

    // The runs' curves of the current view, in the notebook's order.
    const QList<QLineSeries*>& curves() const { return curves_; }
    const QList<QScatterSeries*>& maxPowerPoints() const { return maxPowerPoints_; }

private:
    void raiseLiveSeries(const QList<QAbstractSeries*>& live);

    AnalysisChart* chart_;
    NotebookStore* store_;
    QList<QLineSeries*> curves_;
    QList<QScatterSeries*> maxPowerPoints_;
    // Curves by the runs' texts, so that renaming or recolouring a run computes nothing; an
    // empty curve for texts that give none.
    QHash<QString, std::vector<exact::CurvePoint>> cache_;
};

}  // namespace helvarin::analysis
