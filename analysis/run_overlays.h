#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "analysis_chart.h"
#include "exact/exact_solution.h"

namespace helvarin::analysis {

class NotebookStore;

// The notebook's shown runs as overlays of the analysis chart, each in its colour and line
// style and named, with its maximum power point; the chosen one bolder.
class RunOverlays : public QObject {
    Q_OBJECT

public:
    explicit RunOverlays(NotebookStore* store, QObject* parent = nullptr);

    // Hands out the runs again (overlaysChanged), as it does whenever the notebook changes.
    void rebuild();

    // Draws the run at `index` of the notebook bolder than the others; none for nothing.
    void setHighlighted(std::optional<std::size_t> index);

signals:
    // Of the curves a rebuild computes, how many are done; told only where there are many.
    void computing(qsizetype done, qsizetype total);
    void overlaysChanged(const std::vector<helvarin::analysis::ChartOverlay>& overlays);

private:
    NotebookStore* store_;
    std::optional<std::size_t> highlighted_;
    // Curves by the runs' texts, so that renaming or recolouring a run computes nothing; an
    // empty curve for texts that give none.
    QHash<QString, std::vector<exact::CurvePoint>> cache_;
};

}  // namespace helvarin::analysis
