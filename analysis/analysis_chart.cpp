/*
 * Draws one cell analysis as a current, power or semi-logarithmic chart against voltage. An
 * analysis, reference, overlay or options given from outside is stored, and refresh() then shows
 * the series of the chosen view, has one of the three fill methods load them and set range_, and
 * passes that range to the axes. range_ is the range the data asks for, while the axes hold what
 * is seen; the two part only while zoomed_ is set. In range_, top() is the lowest y and bottom()
 * the highest, since the rectangle is in data units. The legend, title and zoom note are laid out
 * in widget pixels around the plot, so they are placed again when its size or the list of series
 * changes.
 */
#include "analysis_chart.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QResizeEvent>
#include <QScatterSeries>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis_font.h"
#include "chart_legend.h"
#include "common/round_step.h"
#include "label_placement.h"
#include "study/analysis_words.h"
#include "window_texts.h"

using helvarin::common::round_ticks;
using helvarin::common::RoundTicks;
using helvarin::quantities::grid_edge_in_mA;
using helvarin::quantities::kFirstVoltage;
using helvarin::quantities::kHighestCurrent;
using helvarin::quantities::kLowestCurrent;
using helvarin::quantities::kVoltageEdge;
using helvarin::quantities::quantity;
using helvarin::quantities::ResultBox;
using helvarin::study::CellAnalysis;
using helvarin::study::GridPoint;

namespace helvarin::analysis {
namespace {

constexpr double kMainFrom = kFirstVoltage, kMainTo = kVoltageEdge;
// The limits are in the sign used without generatorSign; fillCurrentVoltage negates and swaps them
// when that option is on.
const double kMainLow = grid_edge_in_mA(kLowestCurrent);  // mA
const double kMainHigh = grid_edge_in_mA(kHighestCurrent);

// The units of the views, from the quantities table: mA and mW.
const double kCurrentScale = quantity(ResultBox::Isc).scale;
const double kPowerScale = quantity(ResultBox::Pmax).scale;

// Amperes to the chart's milliamperes, in the chosen sign.
double currentScale(const ChartOptions& options) {
    return (options.generatorSign ? -1 : 1) * kCurrentScale;
}

const QColor kCurveColour(0, 0, 160);
const QColor kDarkColour(110, 110, 110);
const QColor kMarkerColour(0, 120, 0);
const QColor kReferenceColour(90, 90, 160);

// One horizontal edge, from 0 to V at height I. An area series needs two of them: a Voc of 0.6 V
// and an Isc of -35 mA give (0, 0)-(0.6, 0) and (0, -35)-(0.6, -35), and the area between them is
// the rectangle.
QList<QPointF> rectangle(double V, double I) { return {{0, I}, {V, I}}; }

// The part of the line through `p` with slope `slope` that lies in `box`.
QList<QPointF> clippedLine(QPointF p, double slope, const QRectF& box) {
    // Collects the crossings with the box's edges and returns the first and last. With p (0, 1),
    // slope 2 and a box of x 0 to 1, y 0 to 2, the left side gives (0, 1), the right side gives y
    // 3 and is dropped, and y 2 gives (0.5, 2). A line that misses the box gives an empty list,
    // which clears the tangent. An infinite slope, as from a resistance of zero, would make y
    // meaningless and is answered first with a vertical line.
    QList<QPointF> ends;
    if (!std::isfinite(slope)) return {{p.x(), box.top()}, {p.x(), box.bottom()}};
    for (double x : {box.left(), box.right()}) {
        const double y = p.y() + slope * (x - p.x());
        if (y >= box.top() && y <= box.bottom()) ends << QPointF(x, y);
    }
    if (slope != 0) {
        for (double y : {box.top(), box.bottom()}) {
            const double x = p.x() + (y - p.y()) / slope;
            // The comparison is strict because a crossing at a corner was already taken by the
            // loop over the left and right sides; counting it twice could return one point as both
            // ends.
            if (x > box.left() && x < box.right()) ends << QPointF(x, y);
        }
    }
    if (ends.size() < 2) return {};
    return {ends.front(), ends.back()};
}

QImage dotImage(const QColor& colour, int diameter) {
    QImage image(diameter * 4, diameter * 4, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before the dot is drawn. The image is
    // four times the asked diameter, 12 pixels square for 3, to leave detail when it is scaled to
    // the marker size.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(image.rect());
    return image;
}

constexpr int kLegendPad = 12;  // inside the chart's own white frame
constexpr int kMarkerSize = 10;
// Half a marker plus a gap of 4 pixels, so 9 in all for a marker of 10.
constexpr qreal kLabelClearance = kMarkerSize / 2 + 4;
constexpr int kNotePad = 6;
constexpr int kEntriesUnder = 10;

// The parts of a title joined by ", ", broken into lines no wider than `width`.
QString wrappedTitle(const QStringList& parts, const QFont& font, qreal width) {
    // Fills lines greedily. The comma that would end the line is measured with it, so adding it
    // later cannot push the line past the width. If A and B fit together but C does not, the
    // result is "A, B," over "C". A part wider than the width by itself is not split and takes a
    // line of its own.
    const QFontMetricsF metrics(font);
    QStringList lines;
    QString line;
    for (const QString& part : parts) {
        const QString longer = line.isEmpty() ? part : line + QStringLiteral(", ") + part;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer + QLatin1Char(',')) > width) {
            lines << line + QLatin1Char(',');
            line = part;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines << line;
    return QStringLiteral("<div align=\"center\">%1</div>").arg(lines.join(QStringLiteral("<br>")));
}

LegendEntry legendEntry(QAbstractSeries* series) {
    LegendEntry entry;
    entry.name = series->name();
    if (auto* area = qobject_cast<QAreaSeries*>(series)) {
        entry.pen = area->pen();
        entry.brush = area->brush();
        entry.swatch = LegendEntry::Swatch::Area;
    } else if (auto* scatter = qobject_cast<QScatterSeries*>(series)) {
        entry.pen = QPen(scatter->borderColor());
        entry.brush = scatter->color();
        entry.swatch = LegendEntry::Swatch::Dot;
    } else if (auto* line = qobject_cast<QXYSeries*>(series)) {
        entry.pen = line->pen();
        // The grid points are a line series with its pen switched off; copying that pen would
        // leave an invisible swatch, so such a series is listed as a dot.
        if (entry.pen.style() == Qt::NoPen) {
            entry.pen = QPen(line->color());
            entry.brush = line->color();
            entry.swatch = LegendEntry::Swatch::Dot;
        }
    }
    return entry;
}

// Four significant digits, not four decimals: 35.1234 becomes 35.12 and 0.61234 becomes 0.6123.
QString formatted(double value) { return QString::number(value, 'g', 4); }

// Ticks at round multiples (1, 2 or 5 times a power of ten), zero among them, each labelled
// with the decimals its step needs; the labels are formed here, so rounding cannot show a
// "-0.000" where zero is.
void roundTicks(QCategoryAxis* axis, double low, double high) {
    QList<std::pair<QString, double>> ticks;
    const RoundTicks round = round_ticks(low, high, 6);
    for (const double value : round.values) {
        const QString label =
            value == 0 ? QStringLiteral("0") : QString::number(value, 'f', round.decimals);
        ticks.append({label, value});
    }
    // a slider's step seldom moves the ticks: the labels are made anew only when they change
    const QStringList labels = axis->categoriesLabels();
    bool same = labels.size() == ticks.size();
    for (qsizetype k = 0; same && k < ticks.size(); ++k)
        same = labels[k] == ticks[k].first && axis->endValue(labels[k]) == ticks[k].second;
    if (!same) {
        // The loop runs over a copy of the label list, so removing categories from the axis does
        // not disturb it. The old ones must be gone before the new are appended, since
        // QCategoryAxis ignores a label it already has and a value not above the last one; the
        // ticks therefore have to be in rising order.
        for (const QString& label : labels) axis->remove(label);
    }
    axis->setRange(low, high);
    axis->setStartValue(low);
    if (!same) {
        for (const auto& [label, value] : ticks) axis->append(label, value);
    }
}

}  // namespace

// The one conversion from volts and amperes to the chosen view, shared by curves, grid points and
// overlays so that they stay in the same units. An empty result means the point has no place in
// the view, such as a zero current on the logarithmic axis. The two linear fill methods
// dereference the result unchecked, so they rely on a linear view giving a point.
std::optional<QPointF> chartPoint(const ChartOptions& options, double V, double I) {
    const auto placed = study::view_point(options.kind, options.generatorSign, V, I);
    if (!placed) return std::nullopt;
    return QPointF(placed->x, placed->y);
}

AnalysisChart::AnalysisChart(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::RectangleRubberBand);
    setMinimumSize(360, 300);
    QChart* c = chart();
    c->setFont(analysisFont(12));
    c->setTitleFont(analysisFont(13));
    // Qt's own legend cuts long names and hides what does not fit: ours is drawn beside
    c->legend()->hide();
    // Kept before arrange() first changes the margins; each later layout starts from these,
    // otherwise the room given to the legend would add up from one resize to the next.
    baseMargins_ = c->margins();
    legendArea_ = new QScrollArea(this);
    legendArea_->setFrameShape(QFrame::NoFrame);
    legendArea_->setWidgetResizable(true);
    legendArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    legendArea_->setBackgroundRole(QPalette::Base);
    legend_ = new ChartLegend;
    legend_->setFont(analysisFont(12));
    legend_->setBackgroundRole(QPalette::Base);
    legend_->setAutoFillBackground(true);
    legendArea_->setWidget(legend_);
    zoomNote_ = new QLabel(this);
    zoomNote_->setObjectName(QStringLiteral("zoomNote"));
    zoomNote_->setFont(analysisFont(11));
    zoomNote_->setWordWrap(true);
    zoomNote_->setMargin(3);
    zoomNote_->setStyleSheet(QStringLiteral(
        "background: rgba(255, 248, 214, 230); color: #5a4600; border: 1px solid #c8b060;"));
    zoomNote_->hide();
    createSeries();
    runsItem_ = new RunCurvesItem(c);
    for (QValueAxis* axis : {static_cast<QValueAxis*>(axisV_), static_cast<QValueAxis*>(axisLinear_)})
        connect(axis, &QValueAxis::rangeChanged, this, &AnalysisChart::showMarkerLabelsInView);
    // The labels and the zoom note sit at pixel positions, which go stale when the plot area moves
    // or changes size. Calling setZoomed with the present state changes nothing but the note's
    // text and place.
    connect(c, &QChart::plotAreaChanged, this, [this] {
        showMarkerLabelsInView();
        setZoomed(zoomed_);
    });
    const auto runsViewChanged = [this] { runsItem_->viewChanged(); };
    connect(c, &QChart::plotAreaChanged, this, runsViewChanged);
    for (QValueAxis* axis : {static_cast<QValueAxis*>(axisV_), static_cast<QValueAxis*>(axisLinear_)})
        connect(axis, &QValueAxis::rangeChanged, this, runsViewChanged);
    connect(axisLog_, &QLogValueAxis::rangeChanged, this, runsViewChanged);
    // Run last, as it uses the axes, series and note made above. The options equal the stored
    // ones, so nothing counts as changed, but the axes get their titles and visibility, and
    // refresh() hides the series of the other views before any analysis has been given.
    setOptions(options_);
}

void AnalysisChart::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    arrange();
}

void AnalysisChart::updateLegend() {
    QList<LegendEntry> live;
    // The three markers carry their own labels in the plot, and the second tangent is covered by
    // the entry of the first, whose name describes both.
    const QList<QAbstractSeries*> unlisted = {markers_[0], markers_[1], markers_[2], tangents_[1]};
    for (QAbstractSeries* s : chart()->series()) {
        if (!s->isVisible() || s->name().isEmpty() || unlisted.contains(s)) continue;
        live << legendEntry(s);
    }
    legend_->setEntries(live + runEntries_);
    // The number and length of the entries decide where the legend goes, so a new list needs a new
    // layout.
    arrange();
}

// Runs are painted by their own item and have no effect on the range, so only the legend has to
// follow them. A measurement lives in chart series that may widen the range and whose visibility
// depends on having points, which takes a full refresh().
void AnalysisChart::setOverlays(OverlayLayer layer, std::vector<ChartOverlay> overlays) {
    if (layer == OverlayLayer::Runs) {
        runs_ = std::move(overlays);
        placeRuns();
        updateLegend();
    } else {
        measurement_ = std::move(overlays);
        placeMeasurement();
        refresh();
    }
}

// Index k is the overlay's place in the measurement list given to setOverlays; one beyond the
// series made so far gives null.
QXYSeries* AnalysisChart::overlaySeries(std::size_t k) const {
    return k < static_cast<std::size_t>(overlaySeries_.size()) ? overlaySeries_[static_cast<qsizetype>(k)]
                                                                : nullptr;
}

// The runs' curves in the view's units, painted by one item and listed after the live series.
void AnalysisChart::placeRuns() {
    const bool log = options_.kind == ChartKind::SemiLog;
    runCurves_.clear();
    runEntries_.clear();
    for (const ChartOverlay& run : runs_) {
        RunCurve curve{run.name, run.style.pen, {}, std::nullopt};
        curve.points.reserve(static_cast<qsizetype>(run.points.size()));
        for (const exact::CurvePoint& p : run.points) {
            if (const auto placed = chartPoint(options_, p.V, p.I)) curve.points.append(*placed);
        }
        if (!log && run.maxPower) {
            curve.maxPower = QPointF(run.maxPower->V, options_.kind == ChartKind::PowerVoltage
                                                          ? run.maxPower->P * kPowerScale
                                                          : currentScale(options_) * run.maxPower->I);
        }
        runEntries_ << LegendEntry{curve.name, curve.pen, {}, LegendEntry::Swatch::Line};
        runCurves_ << std::move(curve);
    }
    // The curves are handed over by address, which stays valid after this call because runCurves_
    // is a member. A null last axis tells the item that the view is linear.
    runsItem_->setCurves(&runCurves_, axisV_, axisLinear_, log ? axisLog_ : nullptr);
}

// The measurement's overlays as series of their own, one an overlay, made when first needed;
// the series of overlays no longer given are emptied, and so hidden.
void AnalysisChart::placeMeasurement() {
    for (std::size_t k = 0; k < measurement_.size(); ++k) {
        const ChartOverlay& overlay = measurement_[k];
        const OverlayStyle& style = overlay.style;
        // k rises by one at a time and the list of series is not shortened, so k equal to its size
        // means that this overlay has no series yet.
        const bool made = k == static_cast<std::size_t>(overlaySeries_.size());
        if (made) {
            overlaySeries_ << (style.dotSize > 0 ? static_cast<QXYSeries*>(new QScatterSeries(this))
                                                 : new QLineSeries(this));
        }
        QXYSeries* series = overlaySeries_[static_cast<qsizetype>(k)];
        if (auto* dots = qobject_cast<QScatterSeries*>(series)) {
            dots->setColor(style.pen.color());
            dots->setBorderColor(style.pen.color());
            dots->setMarkerSize(style.dotSize);
        } else {
            series->setPen(style.pen);
        }
        series->setName(overlay.name);
        if (made) {
            // A series has to belong to the chart before an axis can be attached to it, so the
            // order of these calls matters. It is done once, when the series is made; later calls
            // only replace name, style and points.
            chart()->addSeries(series);
            series->attachAxis(axisV_);
            series->attachAxis(axisLinear_);
        }
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(overlay.points.size()));
        for (const exact::CurvePoint& p : overlay.points) {
            if (const auto placed = chartPoint(options_, p.V, p.I)) points.append(*placed);
        }
        series->replace(points);
    }
    for (qsizetype k = static_cast<qsizetype>(measurement_.size()); k < overlaySeries_.size(); ++k)
        overlaySeries_[k]->clear();
}

// Places the legend under the plot if it is short and beside it otherwise, then gives the chart
// margins that keep the plot off it. Eleven entries or more go beside, as does a legend taller
// than a quarter of the view: over 150 pixels in a view 600 high. The title is wrapped last, since
// its room depends on the margins just chosen.
void AnalysisChart::arrange() {
    const int width = this->width(), height = this->height();
    // a long list reads better as a column, and must not take the plot's height
    const bool many = legend_->entries().size() > kEntriesUnder;
    // The height below must be measured for the layout used under the plot; a single column left
    // from an earlier call would measure too tall and keep the legend at the side.
    if (!many) legend_->setOneColumn(false);
    const int under = many ? 0 : legend_->heightForWidth(width - 2 * kLegendPad);
    legendBeside_ = many || under > height / 4;
    legend_->setOneColumn(legendBeside_);
    // A column that cannot fit, each name taking a line at least, has its scroll bar from the
    // start: else it is laid out, every long name wrapped, for the room without the bar first.
    const qreal leastHeight =
        legend_->entries().size() * QFontMetricsF(legend_->font()).height();
    const bool overflows = legendBeside_ && leastHeight > height - 2 * kLegendPad;
    legendArea_->setVerticalScrollBarPolicy(overflows ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAsNeeded);
    QMargins margins = baseMargins_;
    if (legendBeside_) {
        // A quarter of the view, held between 170 and 300 pixels: a width of 600 gives 170, 1000
        // gives 250 and 1600 gives 300.
        const int besideWidth = std::clamp(width / 4, 170, 300);
        legendArea_->setGeometry(width - besideWidth - kLegendPad, kLegendPad, besideWidth,
                                 height - 2 * kLegendPad);
        margins.setRight(besideWidth + kLegendPad);
    } else {
        legendArea_->setGeometry(kLegendPad, height - under - kLegendPad, width - 2 * kLegendPad,
                                 under);
        margins.setBottom(under + kLegendPad);
    }
    legendArea_->setVisible(!legend_->entries().isEmpty());
    chart()->setMargins(margins);
    if (!titleParts_.isEmpty()) {
        // the title's own margins and the chart's rounded frame take some of the width
        const qreal room = width - margins.left() - margins.right() - 40;
        chart()->setTitle(wrappedTitle(titleParts_, chart()->titleFont(), room));
    }
}

// The size a picture needs to show the legend unscrolled. Only a legend at the side can ask for
// more than the view: if it starts at y 12 and is 700 pixels long, the height is 12 + 700 + 12 =
// 724, or the view's own if that is larger. The viewport's width is used because a scroll bar
// narrows the names and so adds lines.
QSize AnalysisChart::wholeSize() {
    arrange();
    if (!legendBeside_ || !legendArea_->isVisibleTo(this)) return size();
    const int whole = legend_->heightForWidth(legendArea_->viewport()->width());
    return {width(), std::max(height(), legendArea_->y() + whole + kLegendPad)};
}

void AnalysisChart::paintWhole(QPainter& painter) {
    arrange();
    const QRect legendPlace = legendArea_->geometry();
    const bool listed = legendArea_->isVisibleTo(this);
    // The legend's place is cut out of the rendered region, as rendering the scroll area would
    // give just the part scrolled into view; paintAll then draws the full list from the same
    // corner.
    const QRegion drawn = listed ? QRegion(rect()).subtracted(legendPlace) : QRegion(rect());
    // the note is for the screen: a picture of the chart shows the range, not how to leave it
    const bool noted = zoomNote_->isVisible();
    zoomNote_->hide();
    QWidget::render(&painter, QPoint(), drawn);
    zoomNote_->setVisible(noted);
    if (listed) legend_->paintAll(painter, legendPlace.topLeft(), legendArea_->viewport()->width());
}

// A point's label is drawn only while its point lies in the plot, wholly inside the plot and
// clear of the other labels and points.
void AnalysisChart::showMarkerLabelsInView() {
    // The linear axis serves here even in the semi-logarithmic view, since refresh() hides the
    // three markers there and no label passes the test below.
    const QRectF view(QPointF(axisV_->min(), axisLinear_->min()),
                      QPointF(axisV_->max(), axisLinear_->max()));
    QList<LabelRequest> requests;
    QList<int> shown;
    for (int m = 0; m < 3; ++m) {
        const QScatterSeries* marker = markers_[m];
        // A marker without a value has an empty series, so the count is checked before at(0) is
        // read. A point exactly on the frame still counts as inside.
        const bool inside = marker->isVisible() && marker->count() == 1 &&
                            view.contains(marker->at(0)) && !labels_[m]->text().isEmpty();
        labels_[m]->setVisible(inside);
        if (!inside) continue;
        requests << LabelRequest{chart()->mapToPosition(marker->at(0), markers_[m]),
                                 labels_[m]->boundingRect().size(), labelSides_[m]};
        shown << m;
    }
    const QList<QRectF> places = placeLabels(requests, chart()->plotArea(), kLabelClearance);
    // places runs parallel to requests, not to the markers; shown holds the marker number of each
    // request. If only Voc and Pmax are in view, places[0] belongs to marker 1 and places[1] to
    // marker 2.
    for (int k = 0; k < shown.size(); ++k) labels_[shown[k]]->setPos(places[k].topLeft());
}

void AnalysisChart::setResetKey(const QKeySequence& key) {
    resetKey_ = key;
    setZoomed(zoomed_);
}

// Sets the state and the note but leaves the axes alone; a caller that ends a zoom has to apply
// the ranges afterwards, as resetZoom and refresh() do. It is also called with an unchanged state
// to renew the note after a new key or plot area.
void AnalysisChart::setZoomed(bool zoomed) {
    zoomed_ = zoomed;
    zoomNote_->setVisible(zoomed_);
    if (!zoomed_) return;
    const QString key = resetKey_.toString(QKeySequence::NativeText);
    zoomNote_->setText(key.isEmpty() ? tr("拡大した範囲に固定しています")
                                     : tr("拡大した範囲に固定しています（%1 で戻す）").arg(key));
    const QRect plot = mapFromScene(chart()->mapToScene(chart()->plotArea())).boundingRect();
    // The note keeps its natural width if the plot has room for it with a pad on both sides;
    // otherwise it is narrowed, and the height is asked for that width so the wrapped text fits.
    const int width = std::min(zoomNote_->sizeHint().width(), plot.width() - 2 * kNotePad);
    zoomNote_->setGeometry(plot.left() + kNotePad, plot.top() + kNotePad, width,
                           zoomNote_->heightForWidth(width));
    zoomNote_->raise();
}

// Tells whether the user has moved the axes away from the data's range. The comparison is exact
// because applyRanges passes these same numbers to the axes.
bool AnalysisChart::rangeDiffers() const {
    const bool log = options_.kind == ChartKind::SemiLog;
    const double low = log ? axisLog_->min() : axisLinear_->min();
    const double high = log ? axisLog_->max() : axisLinear_->max();
    return axisV_->min() != range_.left() || axisV_->max() != range_.right() ||
           low != range_.top() || high != range_.bottom();
}

QLineSeries* AnalysisChart::addLine(const QString& name, const QColor& color, qreal width) {
    auto* series = new QLineSeries(this);
    series->setName(name);
    series->setPen(QPen(color, width));
    return series;
}

void AnalysisChart::createSeries() {
    QChart* c = chart();
    axisV_ = new QCategoryAxis(this);
    axisV_->setTitleText(kit::voltageAxisTitle());
    axisV_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axisLinear_ = new QCategoryAxis(this);
    axisLinear_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axisLog_ = new QLogValueAxis(this);
    axisLog_->setBase(10);
    axisLog_->setLabelFormat(QStringLiteral("%.0e"));
    axisLog_->setTitleText(QStringLiteral("|I| [mA]"));
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(axisV_), static_cast<QAbstractAxis*>(axisLinear_),
          static_cast<QAbstractAxis*>(axisLog_)}) {
        axis->setLabelsFont(analysisFont(11));
        axis->setTitleFont(analysisFont(12));
    }
    c->addAxis(axisV_, Qt::AlignBottom);
    c->addAxis(axisLinear_, Qt::AlignLeft);
    c->addAxis(axisLog_, Qt::AlignLeft);

    // The boundary lines are not added to the chart themselves, so they have no legend entry;
    // fillCurrentVoltage reaches them through the area series to set the rectangle.
    cornerRect_ = new QAreaSeries(addLine({}, {}, 0), addLine({}, {}, 0));
    cornerRect_->setName(QStringLiteral("Voc × Isc"));
    cornerRect_->setPen(QPen(QColor(90, 140, 220), 1, Qt::DashLine));
    cornerRect_->setBrush(QColor(90, 140, 220, 40));
    maxPowerRect_ = new QAreaSeries(addLine({}, {}, 0), addLine({}, {}, 0));
    maxPowerRect_->setName(tr("Vmax × Imax（FF = 面積の比）"));
    maxPowerRect_->setPen(QPen(QColor(230, 140, 30), 1));
    maxPowerRect_->setBrush(QColor(240, 160, 40, 90));

    curve_ = addLine(kit::coreText(study::exact_curve_name()), kCurveColour, 2);
    logCurve_ = addLine(kit::coreText(study::lit_curve_name()), kCurveColour, 2);
    darkCurve_ = addLine(kit::coreText(study::dark_curve_name()), kDarkColour, 2);
    diodeLine_ = addLine(kit::coreText(study::diode_line_name()), kDarkColour, 1);
    diodeLine_->setPen(QPen(kDarkColour, 1, Qt::DashLine));
    tangents_[0] = addLine(tr("接線（Isc で傾き 1/Rsc、Voc で 1/Roc）"), QColor(150, 0, 150), 1);
    tangents_[1] = addLine({}, QColor(150, 0, 150), 1);
    const QString referenceName = kit::coreText(study::reference_curve_name());
    referenceCurve_ = addLine(referenceName, kReferenceColour, 1);
    referenceLog_ = addLine(referenceName, kReferenceColour, 1);
    for (QLineSeries* s : {referenceCurve_, referenceLog_})
        s->setPen(QPen(kReferenceColour, 1.2, Qt::DashLine));

    // a line series without a line paints its image markers itself, where a scatter series
    // keeps a scene item for each of the hundreds of points
    gridDots_ = addLine(kit::coreText(study::grid_points_name()), Qt::red, 0);
    gridDots_->setPen(Qt::NoPen);
    gridDots_->setPointsVisible(true);
    gridDots_->setMarkerSize(4);
    gridDots_->setLightMarker(dotImage(Qt::red, 3));

    const QString names[3] = {QStringLiteral("Isc"), QStringLiteral("Voc"), QStringLiteral("Pmax")};
    for (int i = 0; i < 3; ++i) {
        auto* marker = new QScatterSeries(this);
        marker->setName(names[i]);
        marker->setColor(kMarkerColour);
        marker->setBorderColor(Qt::white);
        marker->setMarkerSize(kMarkerSize);
        markers_[i] = marker;
        // drawn by the chart, which places it: Qt's own point label is centred above its point
        labels_[i] = new QGraphicsSimpleTextItem(c);
        labels_[i]->setFont(analysisFont(12));
        labels_[i]->setBrush(kMarkerColour.darker(130));
        labels_[i]->setZValue(10);
        labels_[i]->hide();
    }

    // Axes are attached by view: these share the linear axis, those in the next list the
    // logarithmic one. chart()->series() keeps this order, so it is also the order of the legend.
    QList<QAbstractSeries*> linear = {cornerRect_,  maxPowerRect_, referenceCurve_, curve_,
                                      tangents_[0], tangents_[1],  gridDots_,
                                      markers_[0],  markers_[1],   markers_[2]};
    for (QAbstractSeries* s : linear) {
        c->addSeries(s);
        s->attachAxis(axisV_);
        s->attachAxis(axisLinear_);
    }
    for (QAbstractSeries* s :
         QList<QAbstractSeries*>{referenceLog_, logCurve_, darkCurve_, diodeLine_}) {
        c->addSeries(s);
        s->attachAxis(axisV_);
        s->attachAxis(axisLog_);
    }
}

void AnalysisChart::setOptions(const ChartOptions& options) {
    // Both comparisons need the old options and so come before the assignment, while placeRuns and
    // placeMeasurement read the new ones and come after it. The runs are converted again only when
    // the units change, since the other options do not affect their points.
    const bool kindChanged = options.kind != options_.kind;
    const bool unitsChanged = kindChanged || options.generatorSign != options_.generatorSign;
    options_ = options;
    // A zoomed range is meaningless in another view, where the same axis may mean milliwatts
    // instead of milliamperes. refresh() below then applies the new view's range.
    if (kindChanged) setZoomed(false);
    if (unitsChanged) placeRuns();
    placeMeasurement();
    const bool log = options_.kind == ChartKind::SemiLog;
    axisLinear_->setVisible(!log);
    axisLog_->setVisible(log);
    axisLinear_->setTitleText(
        options_.kind == ChartKind::PowerVoltage
            ? kit::coreText(study::power_axis_title())
            : (options_.generatorSign ? tr("電流 −I [mA]（発電を正）") : kit::coreText(study::current_axis_title())));
    refresh();
}

void AnalysisChart::showAnalysis(const CellAnalysis& analysis) {
    shown_ = analysis;
    refresh();
}

// Only stores the reference and the conditions for the title; nothing is redrawn until the next
// refresh(), for instance through showAnalysis. Dropping the reference empties its curves at once,
// as the fill methods skip them when there is none.
void AnalysisChart::setReference(std::optional<CellAnalysis> reference,
                                 const QStringList& conditions) {
    reference_ = std::move(reference);
    conditionParts_ = conditions;
    if (!reference_) {
        referenceCurve_->clear();
        referenceLog_->clear();
    }
}

// The left end of the voltage range. Without the main range it covers both curves: an analysis
// from -0.2 V and a reference from 0 V give -0.2 V. spanTo does the same for the right end with
// the larger value.
double AnalysisChart::spanFrom(const CellAnalysis& a) const {
    if (options_.mainRange) return kMainFrom;
    return reference_ ? std::min(a.from, reference_->from) : a.from;
}

double AnalysisChart::spanTo(const CellAnalysis& a) const {
    if (options_.mainRange) return kMainTo;
    return reference_ ? std::max(a.to, reference_->to) : a.to;
}

void AnalysisChart::resetZoom() {
    setZoomed(false);
    applyRanges();
}

void AnalysisChart::mouseReleaseEvent(QMouseEvent* event) {
    // a rubber band (left button) zooms in and the right button zooms out; a click without a
    // band leaves the range as it was, and with it the range follows the data
    QChartView::mouseReleaseEvent(event);
    // The state is only set here. Zooming back out by mouse does not clear it; resetZoom or a
    // change of view does.
    if (!zoomed_ && shown_ && rangeDiffers()) setZoomed(true);
}

// Brings the chart in line with the stored state, in an order that matters: visibility first, then
// the view's points and range_, then the measurement's widening, the axes, the labels that are
// tested against those axes, and last the legend, which reads visibility and names. Without an
// analysis it stops after the visibility.
void AnalysisChart::refresh() {
    const bool iv = options_.kind == ChartKind::CurrentVoltage;
    const bool pv = options_.kind == ChartKind::PowerVoltage;
    const bool log = options_.kind == ChartKind::SemiLog;
    curve_->setVisible(!log);
    logCurve_->setVisible(log);
    referenceCurve_->setVisible(!log && reference_.has_value());
    referenceLog_->setVisible(log && reference_.has_value());
    darkCurve_->setVisible(log);
    diodeLine_->setVisible(log);
    cornerRect_->setVisible(iv);
    maxPowerRect_->setVisible(iv);
    for (QLineSeries* t : tangents_) t->setVisible(iv && options_.tangents);
    gridDots_->setVisible(!log && options_.gridPoints);
    markers_[IscMarker]->setVisible(iv);
    markers_[VocMarker]->setVisible(iv);
    markers_[PmaxMarker]->setVisible(!log);
    for (QXYSeries* s : overlaySeries_) s->setVisible(!log && s->count() > 0);
    if (!shown_) return;

    const CellAnalysis& a = *shown_;
    titleParts_ = {QStringLiteral("S %1 cm²").arg(a.inputs[0]),
                   QStringLiteral("Jph %1 A/cm²").arg(a.inputs[1]),
                   QStringLiteral("Rs %1 Ω").arg(a.inputs[2]),
                   QStringLiteral("Rsh %1 Ω").arg(a.inputs[3]),
                   QStringLiteral("Jo %1 A/cm²").arg(a.inputs[4]),
                   QStringLiteral("n %1").arg(a.inputs[5]),
                   QStringLiteral("T %1 K").arg(a.inputs[6])};
    titleParts_ += conditionParts_;
    if (iv) fillCurrentVoltage(a);
    if (pv) fillPowerVoltage(a);
    if (log) fillSemiLog(a);
    if (!log && !options_.mainRange) {
        double left = range_.left(), right = range_.right();
        double low = std::numeric_limits<double>::infinity(), high = -low;
        for (std::size_t k = 0; k < measurement_.size(); ++k) {
            if (!measurement_[k].style.widensRange) continue;
            // Reads the points already converted by placeMeasurement, which must therefore have
            // run for the present options.
            for (const QPointF& p : overlaySeries_[static_cast<qsizetype>(k)]->points()) {
                left = std::min(left, p.x());
                right = std::max(right, p.x());
                low = std::min(low, p.y());
                high = std::max(high, p.y());
            }
        }
        // With no points, low is still infinity and high minus infinity, so the range is left
        // alone. For values from -30 to 10 the pad is 0.06 × 40 = 2.4, which asks for -32.4 to
        // 12.4; the range is only ever extended to this, not narrowed. The tiny floor keeps the
        // pad above zero when the values are equal.
        if (low <= high) {
            // measured points keep a margin from the frame, as the curve does
            const double pad = 0.06 * std::max(high - low, 1e-12);
            range_.setCoords(left, std::min(range_.top(), low - pad), right,
                             std::max(range_.bottom(), high + pad));
        }
    }
    // While zoomed the axes keep the user's range, but range_ is still up to date, so resetZoom
    // can return to the current data.
    if (!zoomed_) applyRanges();
    showMarkerLabelsInView();
    updateLegend();
}

// A marker needs both coordinates. If one is missing, the point and the text are both removed,
// which showMarkerLabelsInView takes as nothing to label.
void AnalysisChart::placeMarker(Marker marker, std::optional<double> V, std::optional<double> y,
                                const QString& label, LabelSide side) {
    QScatterSeries* series = markers_[marker];
    labelSides_[marker] = side;
    if (!V || !y) {
        series->clear();
        labels_[marker]->setText({});
        return;
    }
    labels_[marker]->setText(label);
    series->replace(QList<QPointF>{{*V, *y}});
}

void AnalysisChart::fillCurrentVoltage(const CellAnalysis& a) {
    const double sign = currentScale(options_);
    const double from = spanFrom(a), to = spanTo(a);

    // Starting from zero keeps the zero line in the range. currents() widens low and high as it
    // converts, so both curves must be converted before the range is formed. Points outside the
    // voltage span stay in the series but do not stretch the y range. Currents from -35 to 20 mA
    // get a pad of 3.3 and a range of -38.3 to 23.3.
    double low = 0, high = 0;
    const auto currents = [&](const std::vector<exact::CurvePoint>& curve) {
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(curve.size()));
        for (const exact::CurvePoint& p : curve) {
            const QPointF placed = *chartPoint(options_, p.V, p.I);
            points.append(placed);
            if (p.V >= from && p.V <= to) {
                low = std::min(low, placed.y());
                high = std::max(high, placed.y());
            }
        }
        return points;
    };
    curve_->replace(currents(a.curve));
    if (reference_) referenceCurve_->replace(currents(reference_->curve));
    const double pad = 0.06 * std::max(high - low, 1e-12);
    // Turning the sign also turns the order of the limits: -50 to 100 would become -100 to 50.
    // Negating without swapping would give an upside-down rectangle.
    range_ = options_.mainRange
                 ? QRectF(QPointF(kMainFrom, options_.generatorSign ? -kMainHigh : kMainLow),
                          QPointF(kMainTo, options_.generatorSign ? -kMainLow : kMainHigh))
                 : QRectF(QPointF(from, low - pad), QPointF(to, high + pad));

    if (options_.gridPoints) {
        QList<QPointF> dots;
        dots.reserve(static_cast<qsizetype>(a.grid.points.size()));
        for (const GridPoint& p : a.grid.points) dots.append(*chartPoint(options_, p.V, p.I));
        gridDots_->replace(dots);
    }

    const exact::Figures& f = a.figures;
    const std::optional<double> isc = f.Isc ? std::optional(sign * *f.Isc) : std::nullopt;
    const std::optional<double> imax = f.Imax ? std::optional(sign * *f.Imax) : std::nullopt;
    const QString iscLabel = isc ? QStringLiteral("Isc %1 mA").arg(formatted(*isc)) : QString();
    const QString vocLabel = f.Voc ? QStringLiteral("Voc %1 V").arg(formatted(*f.Voc)) : QString();
    // a dark cell has both at the origin: one point, one label
    const bool atOrigin = isc && f.Voc && *isc == 0 && *f.Voc == 0;
    placeMarker(IscMarker, 0.0, isc, atOrigin ? tr("%1、%2").arg(vocLabel, iscLabel) : iscLabel,
                LabelSide::Above);
    // At the origin the Isc marker carries both texts, so this one is given no y and is cleared,
    // which avoids two labels competing for the same point.
    placeMarker(VocMarker, f.Voc, atOrigin ? std::nullopt : std::optional(0.0), vocLabel,
                LabelSide::AboveLeft);
    placeMarker(PmaxMarker, f.Vmax, imax,
                f.Pmax ? QStringLiteral("Pmax %1 mW").arg(formatted(*f.Pmax * kPowerScale)) : QString(),
                LabelSide::AboveLeft);
    maxPowerRect_->setName(f.FF ? tr("Vmax × Imax（FF = %1 = 面積の比）").arg(formatted(*f.FF))
                                : QStringLiteral("Vmax × Imax"));

    const bool corner = f.Voc && isc;
    cornerRect_->upperSeries()->replace(corner ? rectangle(*f.Voc, 0) : QList<QPointF>{});
    cornerRect_->lowerSeries()->replace(corner ? rectangle(*f.Voc, *isc) : QList<QPointF>{});
    const bool maxPower = f.Vmax && imax;
    maxPowerRect_->upperSeries()->replace(maxPower ? rectangle(*f.Vmax, 0) : QList<QPointF>{});
    maxPowerRect_->lowerSeries()->replace(maxPower ? rectangle(*f.Vmax, *imax) : QList<QPointF>{});

    // Comes after range_ is set, because the lines are cut to it. With an Rsc of 500 ohms the
    // slope is 1000 / 500 = 2 mA per volt, negative when the generator sign is chosen.
    if (options_.tangents) {
        // dV/dI is in ohms; in the chart's units the slope dI/dV is sign·1e3/R mA per volt
        tangents_[0]->replace(isc && f.Rsc ? clippedLine({0, *isc}, sign / *f.Rsc, range_)
                                           : QList<QPointF>{});
        tangents_[1]->replace(f.Voc && f.Roc ? clippedLine({*f.Voc, 0}, sign / *f.Roc, range_)
                                             : QList<QPointF>{});
    }
}

void AnalysisChart::fillPowerVoltage(const CellAnalysis& a) {
    const double from = spanFrom(a), to = spanTo(a);
    double high = 0;
    const auto powers = [&](const std::vector<exact::CurvePoint>& curve) {
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(curve.size()));
        for (const exact::CurvePoint& p : curve) {
            const QPointF placed = *chartPoint(options_, p.V, p.I);
            points.append(placed);
            if (p.V >= from && p.V <= to) high = std::max(high, placed.y());
        }
        return points;
    };
    curve_->replace(powers(a.curve));
    if (reference_) referenceCurve_->replace(powers(reference_->curve));
    // With no positive power in the span the range would collapse to nothing, so 1 mW stands in
    // and the axis runs from -0.15 to 1.15. A peak of 20 mW gives -3 to 23. The main range fixes
    // only the voltage here; the power axis still follows the data.
    if (high <= 0) high = 1;
    range_ = QRectF(QPointF(from, -0.15 * high), QPointF(to, 1.15 * high));

    if (options_.gridPoints) {
        QList<QPointF> dots;
        dots.reserve(static_cast<qsizetype>(a.grid.points.size()));
        for (const GridPoint& p : a.grid.points) dots.append(*chartPoint(options_, p.V, p.I));
        gridDots_->replace(dots);
    }
    const exact::Figures& f = a.figures;
    const std::optional<double> pmax = f.Pmax ? std::optional(*f.Pmax * kPowerScale) : std::nullopt;
    placeMarker(PmaxMarker, f.Vmax, pmax,
                pmax && f.Vmax ? tr("Pmax %1 mW（%2 V）").arg(formatted(*pmax), formatted(*f.Vmax))
                               : QString(),
                LabelSide::Above);
}

void AnalysisChart::fillSemiLog(const CellAnalysis& a) {
    const double from = spanFrom(a), to = spanTo(a);
    double low = std::numeric_limits<double>::infinity(), high = 0;
    // a logarithmic axis cannot place a zero current, so those points are left out
    auto magnitudes = [&](const std::vector<exact::CurvePoint>& curve) {
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(curve.size()));
        for (const exact::CurvePoint& p : curve) {
            const std::optional<QPointF> placed = chartPoint(options_, p.V, p.I);
            if (!placed) continue;
            points.append(*placed);
            if (p.V >= from && p.V <= to) {
                low = std::min(low, placed->y());
                high = std::max(high, placed->y());
            }
        }
        return points;
    };
    logCurve_->replace(magnitudes(a.log_curve));
    darkCurve_->replace(magnitudes(a.dark_curve));
    if (reference_) referenceLog_->replace(magnitudes(reference_->log_curve));
    // a straight line on the logarithmic axis, drawn through its two ends
    if (const auto line = study::diode_line(a.cell, from, to)) {
        diodeLine_->replace({{(*line)[0].x, (*line)[0].y}, {(*line)[1].x, (*line)[1].y}});
        // Brings the range down to I0 in milliamperes, so that the low part of the diode line is
        // not cut off when the curves stay above it.
        low = std::min(low, a.cell.I0 * kCurrentScale);
    } else {
        diodeLine_->clear();
    }
    // Without a usable current in the span, low would still be infinite or high zero, and neither
    // gives a logarithmic range; three decades up to 1 mA are shown instead.
    if (!(high > 0)) high = 1, low = 1e-3;
    // twelve decades at most, or the dip where the lit current changes sign would flatten all
    low = std::max(low, high * 1e-12);
    // Rounded outwards to whole decades. With high 40 and low 1e-15, the limit of twelve decades
    // raises low to 4e-11, and the axis runs from 1e-11 to 100. That limit also keeps low above
    // zero, as the logarithm requires.
    range_ = QRectF(QPointF(from, std::pow(10.0, std::floor(std::log10(low)))),
                    QPointF(to, std::pow(10.0, std::ceil(std::log10(high)))));
}

// Sets the voltage axis and the y axis of the present view only; the hidden y axis keeps its old
// range until its view is chosen and refresh() comes here again. Before the first analysis range_
// holds nothing to apply.
void AnalysisChart::applyRanges() {
    if (!shown_) return;
    roundTicks(axisV_, range_.left(), range_.right());
    if (options_.kind == ChartKind::SemiLog) {
        axisLog_->setRange(range_.top(), range_.bottom());
    } else {
        roundTicks(axisLinear_, range_.top(), range_.bottom());
    }
}

}  // namespace helvarin::analysis
