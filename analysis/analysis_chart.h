#pragma once

#include <QChartView>
#include <QKeySequence>
#include <QList>
#include <QPointF>
#include <array>
#include <QPen>
#include <optional>
#include <vector>

#include "chart_legend.h"
#include "exact/exact_solution.h"
#include "label_placement.h"
#include "run_curves_item.h"
#include "study/cell_analysis.h"
#include "study/view_point.h"

class QAreaSeries;
class QGraphicsSimpleTextItem;
class QLabel;
class QScrollArea;
class QLineSeries;
class QLogValueAxis;
class QScatterSeries;
class QCategoryAxis;
class QXYSeries;

namespace helvarin::analysis {

using ChartKind = study::CurveView;

struct ChartOptions {
    ChartKind kind = ChartKind::CurrentVoltage;
    bool gridPoints = false;     // the main window's accepted points as red dots
    bool generatorSign = false;  // current positive while the cell delivers power
    bool tangents = false;       // the tangents at Isc and Voc, of slopes 1/Rsc and 1/Roc
    bool mainRange = false;      // the main window's fixed −0.2…0.8 V, −5.1…10 mA
};

// A point of a curve, volts and amperes, in the units of the view: I in mA in the chosen sign,
// P = −V·I in mW, |I| in mA on the logarithmic axis, which has no place for a zero current.
std::optional<QPointF> chartPoint(const ChartOptions& options, double V, double I);

// How an overlay is drawn: a line in its pen, or dots of `dotSize` in its pen's colour.
struct OverlayStyle {
    QPen pen;
    qreal dotSize = 0;
    bool widensRange = false;  // the view's range takes in its points
};

// A curve laid over the chart in volts and amperes, with its maximum power point where it has
// one; the chart puts it in the units of each view.
struct ChartOverlay {
    struct MaxPower {
        double V, I, P;  // V, A, W
    };
    QString name;
    OverlayStyle style;
    std::vector<exact::CurvePoint> points;
    std::optional<MaxPower> maxPower;
};

// Where overlays are drawn. The notebook's runs, however many, are painted under the live curve
// and listed after it; the measurement and its fits are drawn over it, listed with it, and left
// out of the semi-log view.
enum class OverlayLayer { Runs, Measurement };

// The analysis chart: the exact curve of one cell in three views, its marked figures, the
// fill factor's two rectangles, the tangents and the grid's points. A rubber band zooms; a
// plain click does not. While zoomed the range stays as the user chose it, and a note on the
// plot says so and how to return; reset, it follows the data again.
class AnalysisChart : public QChartView {
    Q_OBJECT

public:
    explicit AnalysisChart(QWidget* parent = nullptr);

    void setOptions(const ChartOptions& options);
    const ChartOptions& options() const { return options_; }

    // Replaces the points of every series of the current view, one call per series.
    void showAnalysis(const study::CellAnalysis& analysis);
    // The cell the shown one was translated from, as a thin dashed curve the range takes in,
    // and the conditions the title names; nothing for a cell seen as it was typed. Takes
    // effect with the next showAnalysis.
    void setReference(std::optional<study::CellAnalysis> reference, const QStringList& conditions);
    // Back to the view's own ranges after a zoom.
    void resetZoom();
    bool isZoomed() const { return zoomed_; }
    // The key the zoom note names for resetZoom.
    void setResetKey(const QKeySequence& key);
    QLabel* zoomNote() const { return zoomNote_; }

    // Replaces the overlays of a layer; the chart keeps them in the units of every view.
    void setOverlays(OverlayLayer layer, std::vector<ChartOverlay> overlays);
    // The runs as the current view draws them, in the order they were given.
    const QList<RunCurve>& runCurves() const { return runCurves_; }
    // The series of the measurement layer's k-th overlay, once it was given; none before.
    QXYSeries* overlaySeries(std::size_t k) const;

    // Lists the shown series again, after series came, went or were renamed. The live cell's
    // series, the measurement and the fit come first, the runs' entries after them.
    void updateLegend();
    ChartLegend* legend() const { return legend_; }
    // Whether the legend stands beside the plot (and scrolls) rather than under it.
    bool legendBeside() const { return legendBeside_; }
    QScrollArea* legendArea() const { return legendArea_; }

    // The chart with its whole title and its whole legend, however little of the legend the
    // window shows: the size it takes and the drawing, for export.
    QSize wholeSize();
    void paintWhole(QPainter& painter);

    QLineSeries* curve() const { return curve_; }
    QLineSeries* logCurve() const { return logCurve_; }
    QLineSeries* darkCurve() const { return darkCurve_; }
    QLineSeries* diodeLine() const { return diodeLine_; }
    QLineSeries* gridDots() const { return gridDots_; }
    QLineSeries* referenceCurve() const { return referenceCurve_; }
    QLineSeries* referenceLogCurve() const { return referenceLog_; }
    QScatterSeries* marker(int figure) const { return markers_[figure]; }
    // A marked figure's label, shown while its point lies in the plot.
    QGraphicsSimpleTextItem* markerLabel(int figure) const { return labels_[figure]; }
    QCategoryAxis* axisV() const { return axisV_; }
    QCategoryAxis* axisLinear() const { return axisLinear_; }
    QLogValueAxis* axisLog() const { return axisLog_; }

    // The figures marked on the chart.
    enum Marker { IscMarker, VocMarker, PmaxMarker };

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createSeries();
    void placeRuns();
    void placeMeasurement();
    void refresh();
    void fillCurrentVoltage(const study::CellAnalysis& a);
    void fillPowerVoltage(const study::CellAnalysis& a);
    void fillSemiLog(const study::CellAnalysis& a);
    void applyRanges();
    // The label goes beside the point, on the side away from the curve where it has room.
    void placeMarker(Marker marker, std::optional<double> V, std::optional<double> y,
                     const QString& label, LabelSide side);
    QLineSeries* addLine(const QString& name, const QColor& color, qreal width);
    // Puts the legend under or beside the plot, leaves it room and wraps the title to the width.
    void arrange();
    void showMarkerLabelsInView();
    void setZoomed(bool zoomed);
    // Whether the axes show other ranges than the view's own.
    bool rangeDiffers() const;
    // The voltages the view spans: the shown cell's, widened to the reference cell's.
    double spanFrom(const study::CellAnalysis& a) const;
    double spanTo(const study::CellAnalysis& a) const;

    ChartOptions options_;
    std::optional<study::CellAnalysis> shown_;
    std::optional<study::CellAnalysis> reference_;
    QStringList conditionParts_;
    bool zoomed_ = false;
    QRectF range_;  // the view's own ranges: x volts, y in the view's unit

    QCategoryAxis* axisV_;
    QCategoryAxis* axisLinear_;
    QLogValueAxis* axisLog_;
    QLineSeries* curve_;      // I–V or P–V
    QLineSeries* logCurve_;   // |I| of the lit cell
    QLineSeries* darkCurve_;  // |I| of the same cell in the dark
    QLineSeries* diodeLine_;  // Jo·S·exp(V/a): slope and intercept of the dark curve
    QLineSeries* gridDots_;   // the main window's accepted points, as dots
    QLineSeries* referenceCurve_;  // the cell at 1000 W/m² and its T, I–V or P–V
    QLineSeries* referenceLog_;    // its |I|
    std::array<QScatterSeries*, 3> markers_;
    std::array<QGraphicsSimpleTextItem*, 3> labels_;
    std::array<LabelSide, 3> labelSides_{};
    QLabel* zoomNote_;
    QKeySequence resetKey_;
    std::array<QLineSeries*, 2> tangents_;
    QAreaSeries* maxPowerRect_;
    QAreaSeries* cornerRect_;  // Voc × Isc
    std::vector<ChartOverlay> runs_;
    QList<RunCurve> runCurves_;
    RunCurvesItem* runsItem_;
    QList<LegendEntry> runEntries_;
    std::vector<ChartOverlay> measurement_;
    QList<QXYSeries*> overlaySeries_;  // the measurement's, one an overlay
    QStringList titleParts_;
    ChartLegend* legend_;
    QScrollArea* legendArea_;
    bool legendBeside_ = false;
    QMargins baseMargins_;
};

}  // namespace helvarin::analysis
