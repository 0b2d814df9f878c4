/*
 * Keeps the chart's run curves in step with the notebook by drawing them all anew at each change.
 * A rebuild removes the series it made before, notes what remains as the live series, adds a curve
 * and perhaps a marker for each shown run, and finally puts the live series back on top. Computed
 * curves outlive the rebuild in a cache, while the series do not.
 */
#include "run_overlays.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <QScatterSeries>
#include <cmath>

#include "analysis_chart.h"
#include "notebook/run_figures.h"
#include "notebook_store.h"

namespace helvarin::analysis {
namespace {

Qt::PenStyle penStyle(LineStyle style) {
    switch (style) {
    case LineStyle::Solid: return Qt::SolidLine;
    case LineStyle::Dashed: return Qt::DashLine;
    case LineStyle::Dotted: return Qt::DotLine;
    case LineStyle::DashDotted: return Qt::DashDotLine;
    }
    return Qt::SolidLine;
}

// The separator keeps neighbouring texts apart: without it "1", "23" and "12", "3" would give the
// same key and share a curve.
QString curveKey(const NotebookRun& run) {
    QStringList texts;
    for (const std::string& text : run.inputs) texts << QString::fromStdString(text);
    return texts.join(QLatin1Char('\x1f'));
}

}  // namespace

RunOverlays::RunOverlays(AnalysisChart* chart, NotebookStore* store, QObject* parent)
    : QObject(parent), chart_(chart), store_(store) {
    connect(store_, &NotebookStore::changed, this, &RunOverlays::rebuild);
    rebuild();
}

void RunOverlays::rebuild() {
    QChart* c = chart_->chart();
    // removeSeries hands ownership back to the caller, so each series is deleted here.
    for (QLineSeries* s : curves_) c->removeSeries(s), delete s;
    for (QScatterSeries* s : maxPowerPoints_) c->removeSeries(s), delete s;
    curves_.clear();
    maxPowerPoints_.clear();
    // This list must be taken between removing the old runs and adding the new ones, or runs would
    // be raised along with the live series.
    const QList<QAbstractSeries*> live = c->series();

    const ChartOptions& options = chart_->options();
    const bool log = options.kind == ChartKind::SemiLog;
    const bool power = options.kind == ChartKind::PowerVoltage;
    const double sign = chartCurrentScale(options);
    QAbstractAxis* yAxis = log ? static_cast<QAbstractAxis*>(chart_->axisLog())
                               : static_cast<QAbstractAxis*>(chart_->axisLinear());
    const std::vector<NotebookRun>& runs = store_->runs();
    // The styles are indexed like the runs, hidden ones included, so k counts every run.
    const std::vector<LineStyle> styles = line_styles(runs);
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const NotebookRun& run = runs[k];
        if (!run.shown) continue;
        const QString key = curveKey(run);
        // A run without a curve is stored as an empty one, so its failure is not computed again at
        // each rebuild.
        if (!cache_.contains(key))
            cache_.insert(key, run_curve(run).value_or(std::vector<exact::CurvePoint>{}));
        const std::vector<exact::CurvePoint>& curve = cache_[key];
        if (curve.empty()) continue;

        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(curve.size()));
        for (const exact::CurvePoint& p : curve) {
            // A logarithmic axis has no place for zero, so such points are dropped and the line
            // joins their neighbours. A current of -0.035 is drawn at 35.
            if (log) {
                const double m = std::fabs(p.I) * 1e3;
                if (m > 0) points.append({p.V, m});
            } else {
                // Power is drawn with its sign turned: 0.5 V with a current of -0.03 gives +15.
                points.append({p.V, power ? -p.V * p.I * 1e3 : sign * p.I});
            }
        }
        const QColor colour(QString::fromStdString(run.colour));
        auto* series = new QLineSeries;
        series->setName(QString::fromStdString(run.name));
        series->setPen(QPen(colour, 1.5, penStyle(styles[k])));
        series->setProperty("run", true);
        series->replace(points);
        c->addSeries(series);
        series->attachAxis(chart_->axisV());
        series->attachAxis(yAxis);
        curves_ << series;

        // The marker needs all three figures, whichever view is drawn, and the semi-logarithmic
        // view has none.
        if (log || !run.exact.Vmax || !run.exact.Imax || !run.exact.Pmax) continue;
        auto* marker = new QScatterSeries;
        marker->setName(QString::fromStdString(run.name) + QStringLiteral(" Pmax"));
        marker->setColor(colour);
        marker->setBorderColor(Qt::white);
        marker->setMarkerSize(8);
        // The marker comes from the run's stored figures, not from a search along the curve, and
        // is scaled like the curve to lie on it.
        marker->append(*run.exact.Vmax, power ? *run.exact.Pmax * 1e3 : sign * *run.exact.Imax);
        c->addSeries(marker);
        marker->attachAxis(chart_->axisV());
        marker->attachAxis(yAxis);
        marker->setProperty("unlisted", true);
        maxPowerPoints_ << marker;
    }
    raiseLiveSeries(live);
    // raiseLiveSeries returns at once when no curve is drawn, so the legend is updated here for
    // that case too.
    chart_->updateLegend();
}

// A chart draws its series in the order they were added, so the live cell's series are taken
// out and added again after the runs'.
void RunOverlays::raiseLiveSeries(const QList<QAbstractSeries*>& live) {
    if (curves_.isEmpty()) return;
    QChart* c = chart_->chart();
    for (QAbstractSeries* s : live) {
        // Removing a series detaches it from its axes, so they are noted beforehand.
        const QList<QAbstractAxis*> axes = s->attachedAxes();
        c->removeSeries(s);
        c->addSeries(s);
        for (QAbstractAxis* axis : axes) s->attachAxis(axis);
    }
    // the chart hides its markers' legend entries again and sets its ranges
    chart_->setOptions(chart_->options());
}

}  // namespace helvarin::analysis
