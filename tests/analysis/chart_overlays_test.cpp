// Curves handed to the analysis chart in volts and amperes are drawn in the units of whichever
// view is shown, without their owner being asked again.
#include <QLineSeries>
#include <QtTest>

#include "analysis_chart.h"
#include "analysis_test_main.h"

using helvarin::analysis::AnalysisChart;
using helvarin::analysis::ChartKind;
using helvarin::analysis::ChartOptions;
using helvarin::analysis::ChartOverlay;
using helvarin::analysis::OverlayLayer;

// Lets the data table carry a ChartKind column, since addColumn and QFETCH pass values through
// Qt's meta-type system.
Q_DECLARE_METATYPE(ChartKind)

namespace {

// Starts from default options each time, so switching views with it also resets generatorSign
// unless it is passed again.
ChartOptions view(ChartKind kind, bool generatorSign = false) {
    ChartOptions options;
    options.kind = kind;
    options.generatorSign = generatorSign;
    return options;
}

// Two points of a cell delivering 20 mA at 0.5 V, and its maximum power point there.
ChartOverlay curve(const QString& name, bool dots = false) {
    ChartOverlay overlay;
    overlay.name = name;
    overlay.style.pen = QPen(Qt::black);
    overlay.style.dotSize = dots ? 6 : 0;
    // Current is negative while the cell delivers: -30 mA at 0 V, -20 mA at 0.5 V.
    overlay.points = {{0.0, -0.03}, {0.5, -0.02}};
    // The power is positive: -(0.5 V × -0.02 A) = 0.01 W, drawn as 10 mW.
    overlay.maxPower = ChartOverlay::MaxPower{0.5, -0.02, 0.01};
    return overlay;
}

}  // namespace

// Qt Test runs each private slot as a test, except that the _data slot fills the rows for the slot
// sharing its name. Q_OBJECT in a .cpp file is why the .moc is included at the end.
class ChartOverlaysTest : public QObject {
    Q_OBJECT

private slots:
    void aPointInEachView_data() {
        QTest::addColumn<ChartKind>("kind");
        QTest::addColumn<bool>("generatorSign");
        QTest::addColumn<double>("I");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<double>("y");
        QTest::newRow("I–V in mA") << ChartKind::CurrentVoltage << false << -0.02 << true << -20.0;
        QTest::newRow("I–V, generation positive")
            << ChartKind::CurrentVoltage << true << -0.02 << true << 20.0;
        QTest::newRow("P = −V·I in mW") << ChartKind::PowerVoltage << false << -0.02 << true << 10.0;
        QTest::newRow("the sign leaves P as it is")
            << ChartKind::PowerVoltage << true << -0.02 << true << 10.0;
        QTest::newRow("|I| in mA") << ChartKind::SemiLog << false << -0.02 << true << 20.0;
        // Zero has no logarithm, so no point is expected; the 0.0 for y is filler and is not
        // compared.
        QTest::newRow("no zero on a logarithmic axis") << ChartKind::SemiLog << false << 0.0 << false
                                                       << 0.0;
    }
    void aPointInEachView() {
        QFETCH(ChartKind, kind);
        QFETCH(bool, generatorSign);
        QFETCH(double, I);
        QFETCH(bool, placed);
        QFETCH(double, y);
        const std::optional<QPointF> point =
            helvarin::analysis::chartPoint(view(kind, generatorSign), 0.5, I);
        // A failed QCOMPARE returns from the test, so the dereference below is reached only when
        // the point exists.
        QCOMPARE(point.has_value(), placed);
        if (placed) QCOMPARE(*point, QPointF(0.5, y));
    }

    void overlaysFollowTheView() {
        AnalysisChart chart;
        // List order sets the index: "measured" is series 0, "fit" is series 1.
        chart.setOverlays(OverlayLayer::Measurement, {curve("measured", true), curve("fit")});
        chart.setOverlays(OverlayLayer::Runs, {curve("run")});
        QCOMPARE(chart.overlaySeries(0)->at(1), QPointF(0.5, -20));
        QCOMPARE(chart.overlaySeries(1)->name(), QStringLiteral("fit"));
        QCOMPARE(chart.runCurves().front().points.at(1), QPointF(0.5, -20));
        QCOMPARE(*chart.runCurves().front().maxPower, QPointF(0.5, -20));

        chart.setOptions(view(ChartKind::PowerVoltage));
        QCOMPARE(chart.overlaySeries(0)->at(1), QPointF(0.5, 10));
        QCOMPARE(chart.runCurves().front().points.at(1), QPointF(0.5, 10));
        QCOMPARE(*chart.runCurves().front().maxPower, QPointF(0.5, 10));

        chart.setOptions(view(ChartKind::SemiLog));
        // Hidden although both currents are nonzero and could be placed; the run curve keeps its
        // points in this view.
        QVERIFY(!chart.overlaySeries(0)->isVisible());
        QCOMPARE(chart.runCurves().front().points.at(0), QPointF(0, 30));
        QVERIFY(!chart.runCurves().front().maxPower);

        // The semi-log view dropped the sign of the current, so these values must come from the
        // original amperes: -(-0.03 A) gives 30 mA.
        chart.setOptions(view(ChartKind::CurrentVoltage, true));
        QVERIFY(chart.overlaySeries(0)->isVisible());
        QCOMPARE(chart.overlaySeries(1)->at(0), QPointF(0, 30));
        QCOMPARE(chart.runCurves().front().points.at(0), QPointF(0, 30));
    }

    // An overlay no longer given leaves the chart, and the legend.
    void fewerOverlaysEmptyTheRest() {
        AnalysisChart chart;
        chart.setOverlays(OverlayLayer::Measurement, {curve("measured", true), curve("fit")});
        chart.setOverlays(OverlayLayer::Measurement, {curve("measured", true)});
        QVERIFY(chart.overlaySeries(0)->isVisible());
        // The series must still be there to ask after the list shrinks: it is emptied and hidden,
        // not removed.
        QCOMPARE(chart.overlaySeries(1)->count(), 0);
        QVERIFY(!chart.overlaySeries(1)->isVisible());
        chart.setOverlays(OverlayLayer::Runs, {curve("run")});
        // An empty list clears the layer, and runCurves then holds no entry at all.
        chart.setOverlays(OverlayLayer::Runs, {});
        QVERIFY(chart.runCurves().isEmpty());
    }
};

HELVARIN_ANALYSIS_TEST_MAIN(ChartOverlaysTest)
#include "chart_overlays_test.moc"
