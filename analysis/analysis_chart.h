#pragma once

#include <QChartView>
#include <QKeySequence>
#include <QList>
#include <QPointF>
#include <array>
#include <optional>

#include "chart_legend.h"
#include "label_placement.h"
#include "study/cell_analysis.h"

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

enum class ChartKind { CurrentVoltage, PowerVoltage, SemiLog };

struct ChartOptions {
    ChartKind kind = ChartKind::CurrentVoltage;
    bool gridPoints = false;     // the main window's accepted points as red dots
    bool generatorSign = false;  // current positive while the cell delivers power
    bool tangents = false;       // the tangents at Isc and Voc, of slopes 1/Rsc and 1/Roc
    bool mainRange = false;      // the main window's fixed −0.2…0.8 V, −5.1…10 mA
};

// Amperes to the chart's milliamperes, in the chosen sign.
inline double chartCurrentScale(const ChartOptions& options) {
    return (options.generatorSign ? -1 : 1) *
           quantities::quantity(quantities::ResultBox::Isc).scale;
}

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

    // Further series (other runs, measured points) drawn over the I–V and P–V axes; the chart
    // takes ownership and keeps them through view changes. Their owner refills them on
    // viewChanging(); the view's range takes in the points of those that widen it.
    void addOverlay(QXYSeries* series, bool widensRange = false);

    // Lists the shown series again, after series came, went or were renamed. The live cell's
    // series, the measurement and the fit come first, the runs' entries after them; a series
    // with the property "unlisted" not at all.
    void updateLegend();
    // The notebook's runs drawn over the chart, as the legend lists them.
    void setRunEntries(const QList<LegendEntry>& entries);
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

signals:
    // The view or its sign is about to be drawn anew: overlays put their points in its units.
    void viewChanging(const helvarin::analysis::ChartOptions& options);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createSeries();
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
    QList<QXYSeries*> overlays_;
    QList<LegendEntry> runEntries_;
    QList<QXYSeries*> rangeOverlays_;
    QStringList titleParts_;
    ChartLegend* legend_;
    QScrollArea* legendArea_;
    bool legendBeside_ = false;
    QMargins baseMargins_;
};

}  // namespace helvarin::analysis
