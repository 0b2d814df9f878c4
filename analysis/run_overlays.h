#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "exact/exact_solution.h"

namespace helvarin::analysis {

class AnalysisChart;
class NotebookStore;

// The notebook's shown runs handed to the analysis chart as overlays, each in its colour and
// line style and named, with its maximum power point; the chosen one bolder.
class RunOverlays : public QObject {
    Q_OBJECT

public:
    RunOverlays(AnalysisChart* chart, NotebookStore* store, QObject* parent = nullptr);

    // Hands the runs to the chart again, after the notebook changed.
    void rebuild();

    // Draws the run at `index` of the notebook bolder than the others; none for nothing.
    void setHighlighted(std::optional<std::size_t> index);

signals:
    // Of the curves a rebuild computes, how many are done; told only where there are many.
    void computing(qsizetype done, qsizetype total);

private:
    AnalysisChart* chart_;
    NotebookStore* store_;
    std::optional<std::size_t> highlighted_;
    // Curves by the runs' texts, so that renaming or recolouring a run computes nothing; an
    // empty curve for texts that give none.
    QHash<QString, std::vector<exact::CurvePoint>> cache_;
};

}  // namespace helvarin::analysis
