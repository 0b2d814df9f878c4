/*
 * Turns the notebook's shown runs into chart overlays, computing only those curves whose input
 * texts are not cached yet. A change of the store or of the highlighted index leads to rebuild(),
 * which gathers the missing curves, computes them in parallel, stores them in `cache_` and only
 * then builds the overlays, which read their points from it.
 */
#include "run_overlays.h"

#include <QSet>
#include <QStringList>
#include <algorithm>

#include "common/parallel.h"
#include "notebook/run_figures.h"
#include "notebook_store.h"

namespace helvarin::analysis {
namespace {

// A few hundredths of a second's curves on two cores.
constexpr std::size_t kCurvesAtOnce = 500;

Qt::PenStyle penStyle(LineStyle style) {
    switch (style) {
    case LineStyle::Solid: return Qt::SolidLine;
    case LineStyle::Dashed: return Qt::DashLine;
    case LineStyle::Dotted: return Qt::DotLine;
    case LineStyle::DashDotted: return Qt::DashDotLine;
    }
    return Qt::SolidLine;
}

// The separator keeps neighbouring texts apart: "1", "23" and "12", "3" would otherwise share a
// key. Texts are compared as typed, so "1" and "1.0" have separate curves.
QString curveKey(const NotebookRun& run) {
    QStringList texts;
    for (const std::string& text : run.inputs) texts << QString::fromStdString(text);
    return texts.join(QLatin1Char('\x1f'));
}

}  // namespace

RunOverlays::RunOverlays(NotebookStore* store, QObject* parent) : QObject(parent), store_(store) {
    connect(store_, &NotebookStore::changed, this, &RunOverlays::rebuild);
}

void RunOverlays::rebuild() {
    const std::vector<NotebookRun>& runs = store_->runs();

    // the curves not computed yet, each once, on every core
    std::vector<const NotebookRun*> missing;
    QSet<QString> keys;
    for (const NotebookRun& run : runs) {
        if (!run.shown) continue;
        const QString key = curveKey(run);
        if (!cache_.contains(key) && !keys.contains(key)) {
            keys.insert(key);
            missing.push_back(&run);
        }
    }
    // in parts, so that a long computation tells how far it has come
    std::vector<std::vector<exact::CurvePoint>> computed(missing.size());
    // With 1200 missing, the parts start at 0, 500 and 1000 and hold 500, 500 and 200 curves; 500
    // or fewer make one part and no `computing` signal.
    for (std::size_t from = 0; from < missing.size(); from += kCurvesAtOnce) {
        const std::size_t count = std::min(kCurvesAtOnce, missing.size() - from);
        for_each_in_parallel(count, [&](std::size_t k) {
            // Each call writes only its own, already existing element, so no lock is needed. A run
            // without a curve leaves an empty one, which is cached too and so not tried again.
            computed[from + k] =
                run_curve(*missing[from + k]).value_or(std::vector<exact::CurvePoint>{});
        });
        if (missing.size() > kCurvesAtOnce)
            emit computing(static_cast<qsizetype>(from + count),
                           static_cast<qsizetype>(missing.size()));
    }
    for (std::size_t k = 0; k < missing.size(); ++k)
        cache_.insert(curveKey(*missing[k]), std::move(computed[k]));

    std::vector<ChartOverlay> overlays;
    // Taken over all runs, hidden ones too, so that `k` fits `styles`, `runs` and `highlighted_`
    // alike.
    const std::vector<LineStyle> styles = line_styles(runs);
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const NotebookRun& run = runs[k];
        if (!run.shown) continue;
        const std::vector<exact::CurvePoint>& points = cache_[curveKey(run)];
        if (points.empty()) continue;

        ChartOverlay overlay;
        overlay.name = QString::fromStdString(run.name);
        overlay.style.pen = QPen(QColor(QString::fromStdString(run.colour)),
                                 highlighted_ == k ? 3.5 : 1.5, penStyle(styles[k]));
        overlay.points = points;
        if (run.exact.Vmax && run.exact.Imax && run.exact.Pmax)
            overlay.maxPower = ChartOverlay::MaxPower{*run.exact.Vmax, *run.exact.Imax, *run.exact.Pmax};
        overlays.push_back(std::move(overlay));
    }
    emit overlaysChanged(overlays);
}

void RunOverlays::setHighlighted(std::optional<std::size_t> index) {
    if (index == highlighted_) return;
    highlighted_ = index;
    rebuild();
}

}  // namespace helvarin::analysis
