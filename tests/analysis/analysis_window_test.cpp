/*
 * Drives a shown AnalysisWindow as a user would, by typing in boxes, moving sliders, triggering
 * actions and sending mouse events, then compares its chart, figures table and exported files with
 * numbers computed apart from the window. Expected values come from the exact solver and from a
 * grid run made directly by two helpers. The solver works in volts, amperes and watts while the
 * chart shows mA and mW, hence the factors of 1e3. Qt Test calls init() and cleanup() around each
 * test row, so a test starts from a new window with no stored settings, and slots ending in _data
 * supply the rows that QFETCH reads.
 */
#include "analysis_window.h"

#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QSlider>
#include <QTemporaryDir>
#include <QCategoryAxis>
#include <QDockWidget>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <QtTest>
#include <cmath>
#include <memory>

#include "analysis_test_main.h"
#include "chart_legend.h"
#include "classic/chart_frame.h"
#include "common/exceptions.h"
#include "exact/exact_solution.h"
#include "figures_table.h"
#include "label_placement.h"
#include "parameter_panel.h"
#include "window_frame.h"
#include "recording_window.h"

using helvarin::analysis::AnalysisChart;
using helvarin::analysis::AnalysisWindow;
using helvarin::analysis::ChartKind;
using helvarin::analysis::FiguresTable;
using helvarin::analysis::LabelRequest;
using helvarin::analysis::LabelSide;
using helvarin::quantities::ParameterTexts;

// QFETCH and addColumn carry values in Qt's meta-type system, which has to know these types. The
// macro must stand at global scope, before the first test that uses the type as a column.
Q_DECLARE_METATYPE(ParameterTexts)
Q_DECLARE_METATYPE(QList<LabelRequest>)

namespace {

// The texts stand in the order of the parameter boxes: S, Jph, Rs, Rsh, Jo, n, T. Here the
// photocurrent is 1 cm² × 0.035 A/cm² = 35 mA, well past the 5.1 mA at which the main range ends,
// which the tests of missing grid figures rely on.
const ParameterTexts kSilicon = {"1", "0.035", "0.5", "1000", "1e-12", "1.2", "300"};

// The area v(0) goes in twice, once to build the cell and once to the figures. std::stod throws on
// a text that is not a number and follows the C locale, so this takes valid texts only and needs
// the "C" locale that the test's main sets: under a decimal comma "0.035" would read as 0.
helvarin::exact::Figures exactFigures(const ParameterTexts& t) {
    const auto v = [&](int i) { return std::stod(t[i]); };
    return helvarin::exact::exact_figures(
        helvarin::exact::cell_from_inputs(v(0), v(1), v(2), v(3), v(4), v(5), v(6)), v(0));
}

// The points the main window's run accepts, as helvarin-scan --points lists them.
QList<QPointF> gridRunPoints(const ParameterTexts& texts) {
    // The same state passes through both calls, so it is laid out before the run uses it. The
    // recorder stands in for the window and collects what the run draws.
    helvarin::classic::CalculationState state;
    helvarin::classic::lay_out_chart(state, 313, 313);
    helvarin::test::RecordingWindow recorder;
    try {
        helvarin::classic::run_calculation(state, texts, recorder);
    } catch (const helvarin::common::Exception&) {
        // the points before a fault are the ones the window drew
    }
    // The currents stay in amperes here; a caller comparing them with the chart multiplies by 1e3.
    // A fault before the first point gives an empty list, so callers have to check for that
    // themselves.
    QList<QPointF> points;
    for (const auto& p : recorder.points) points.append({p.V, p.I});
    return points;
}

}  // namespace

// Private members are helpers that Qt Test does not run; the private slots are the tests. The
// helpers reach the window through window_ at each call, so they stay right when a test replaces
// the window halfway.
class AnalysisWindowTest : public QObject {
    Q_OBJECT

private:
    // Owned here and filled by init(). Pointers got from its chart or panel are dead once it is
    // reset or replaced.
    std::unique_ptr<AnalysisWindow> window_;

    AnalysisChart* chart() const { return window_->chart(); }
    // The row follows the order of the results (0 is Voc, 1 Isc, 2 Pmax) and the column is one of
    // FiguresTable's. item() gives null for a cell never filled, so ask only for cells the table
    // sets.
    QString cell(int row, int column) const {
        return window_->figures()->item(row, column)->text();
    }
    // QLineEdit::setText() emits textChanged but not textEdited, and replaces the whole text in
    // one step, so no half-typed number is seen on the way.
    void type(int box, const QString& text) { window_->parameters()->edit(box)->setText(text); }

private slots:
    // The stored group goes before the window is constructed; otherwise the size, docks or other
    // state left by the test before would leak into this one. The organisation and program names
    // must be those the window itself uses.
    void init() {
        QSettings(QStringLiteral("Helvarin"), QStringLiteral("helvarin"))
            .remove(AnalysisWindow::settingsGroup());
        window_ = std::make_unique<AnalysisWindow>();
        window_->show();
        // Sizes, plot areas and label places mean little until the window is laid out on screen,
        // so the test waits for that. If the wait fails here, Qt Test skips the test function.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    // The old window goes now and not when init() assigns the next one: whatever it might store as
    // it is destroyed is then written before init() clears the group.
    void cleanup() { window_.reset(); }

    void opensWithTheDefaultCell() {
        QCOMPARE(window_->windowTitle(), QString("解析 - Helvarin"));
        QCOMPARE(window_->parameters()->texts(), helvarin::quantities::kDefaultTexts);
        // The grid's figure is compared as the text shown, the exact one as the solver's number
        // printed with six significant digits, so a change in the table's formatting fails here as
        // well.
        QCOMPARE(cell(0, FiguresTable::GridColumn), QString("0.653"));
        const auto exact = exactFigures(helvarin::quantities::kDefaultTexts);
        QCOMPARE(cell(0, FiguresTable::ExactColumn), QString::number(*exact.Voc, 'g', 6));
        // the curve spans the whole view
        QVERIFY(chart()->curve()->at(0).x() <= chart()->axisV()->min());
        QVERIFY(chart()->curve()->points().back().x() >= chart()->axisV()->max());
        for (int m = 0; m < 3; ++m) QCOMPARE(chart()->marker(m)->count(), 1);
        // Voc is by definition the voltage at zero current, so its marker must sit on the axis, at
        // (Voc, 0).
        QCOMPARE(chart()->marker(AnalysisChart::VocMarker)->at(0), QPointF(*exact.Voc, 0));
    }

    void remembersItsSizePositionAndDocks() {
        // With nothing stored, the window takes its opening geometry from the screen's available
        // area.
        QCOMPARE(window_->geometry(),
                 helvarin::kit::openingGeometry(window_->screen()->availableGeometry()));
        window_->setGeometry(40, 30, 900, 640);
        window_->findChild<QDockWidget*>(QStringLiteral("figuresDock"))->hide();
        window_->close();
        // The second window is constructed before the assignment destroys the first. Whatever it
        // restores must therefore have been stored by close(), not by the first window's
        // destructor.
        window_ = std::make_unique<AnalysisWindow>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QCOMPARE(window_->size(), QSize(900, 640));
        QVERIFY(!window_->findChild<QDockWidget*>(QStringLiteral("figuresDock"))->isVisible());
        QVERIFY(window_->findChild<QDockWidget*>(QStringLiteral("parametersDock"))->isVisible());
    }

    // However narrow the chart, its title shows every input, on as many lines as it takes.
    void titleWrapsRatherThanBeingCut() {
        window_->resize(760, 560);
        // Lets the events that follow the resize run first, so that the title is the one broken
        // for the new width.
        QApplication::processEvents();
        const QString title = chart()->chart()->title();
        QVERIFY2(title.contains("<br>"), qPrintable(title));
        // The title is HTML; the document turns each <br> into a line break, so the parts can be
        // searched and the lines measured as they are read.
        QTextDocument document;
        document.setHtml(title);
        const QString text = document.toPlainText();
        for (const char* part : {"S 0.5 cm²", "Jph 0.01 A/cm²", "Rs 10 Ω", "Rsh 5000 Ω",
                                 "Jo 1e-13 A/cm²", "n 1", "T 300 K"})
            QVERIFY2(text.contains(QString::fromUtf8(part)), qPrintable(text));
        const QFontMetricsF metrics(chart()->chart()->titleFont());
        const QMargins margins = chart()->chart()->margins();
        for (const QString& line : text.split('\n'))
            QVERIFY(metrics.horizontalAdvance(line) < chart()->width() - margins.left() - margins.right());
    }

    // The legend lists the shown series in full, under the plot while they are few.
    void legendShowsEveryNameWhole() {
        window_->resize(760, 560);
        QApplication::processEvents();
        const auto* legend = chart()->legend();
        QStringList names;
        for (const auto& entry : legend->entries()) names << entry.name;
        QVERIFY(names.contains("厳密解"));
        QVERIFY(names.contains("Voc × Isc"));
        // The fill factor's digits vary with the cell, so only the start of the name is matched,
        // and it must occur once.
        QVERIFY(names.filter("Vmax × Imax（FF = 0.").size() == 1);
        QVERIFY(!chart()->legendBeside());
        const int width = chart()->legendArea()->viewport()->width();
        // An area at least as tall as the legend needs at its width shows all the entries without
        // scrolling.
        QVERIFY(chart()->legendArea()->height() >= legend->heightForWidth(width));
        for (const QRectF& place : legend->layout(width)) QVERIFY(place.right() <= width);
        // Qt Charts has a legend of its own; left visible it would list the series a second time.
        QVERIFY(!chart()->chart()->legend()->isVisible());
    }

    // However narrow the legend, a name takes the lines it needs: at its words, and inside a
    // word that alone is wider than the room (a file's name), never cut at the edge.
    void legendNamesWrapWhole_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("words") << "Vmax × Imax (FF = 0.7814 = ratio of the areas)";
        QTest::newRow("one long word") << "perovskite_cell_forward_scan_after_light_soaking.csv";
        QTest::newRow("Japanese") << "接線（Isc で傾き 1/Rsc、Voc で 1/Roc）の長い名前の説明";
    }
    void legendNamesWrapWhole() {
        QFETCH(QString, name);
        helvarin::analysis::ChartLegend legend;
        // One entry in one column, so layout() returns a single place and its height comes from
        // this name alone.
        legend.setEntries({{name, QPen(Qt::blue), {}, helvarin::analysis::LegendEntry::Swatch::Line}});
        legend.setOneColumn(true);
        const QFontMetricsF metrics(legend.font());
        for (const int width : {170, 240}) {
            const QRectF place = legend.layout(width).front();
            QVERIFY(place.right() <= width);
            // A cut name shows as too little room: the lines times the width left for text must
            // cover the name's length on one line. For a place 170 wide the room is 170 − 32 =
            // 138, so a name 400 long needs three lines (414); two would give 276 and fail.
            const qreal lines = std::round(place.height() / metrics.lineSpacing());
            const qreal room = place.width() - 32;  // the swatch and its gap
            QVERIFY2(lines * room >= metrics.horizontalAdvance(name),
                     qPrintable(QStringLiteral("%1 lines of %2 at %3").arg(lines).arg(room).arg(width)));
        }
    }

    // After a zoom a label shows only with its point in the plot, and never outside the plot.
    void pointLabelsStayInThePlot() {
        const QRectF plot = chart()->chart()->plotArea();
        chart()->chart()->zoomIn(QRectF(plot.left(), plot.top(), plot.width() / 3, plot.height() / 3));
        // zoomIn() acts on the chart directly, without the mouse. The release sent to the view is
        // the event that ends a real rubber-band drag, and so lets the view take note of the new
        // range.
        QTest::mouseRelease(chart()->viewport(), Qt::LeftButton);
        // Built from the axes' minima to their maxima, so width and height are positive and
        // contains() works in data units, although the current grows upwards on screen.
        const QRectF view(QPointF(chart()->axisV()->min(), chart()->axisLinear()->min()),
                          QPointF(chart()->axisV()->max(), chart()->axisLinear()->max()));
        int hidden = 0;
        for (int m = 0; m < 3; ++m) {
            const auto* marker = chart()->marker(m);
            const auto* label = chart()->markerLabel(m);
            // The series' own labels stay off; markerLabel() items take their place and can be
            // hidden or moved one by one.
            QVERIFY(!marker->pointLabelsVisible());
            QCOMPARE(label->isVisible(), view.contains(marker->at(0)));
            if (label->isVisible())
                QVERIFY(chart()->chart()->plotArea().contains(label->mapRectToParent(label->boundingRect())));
            hidden += label->isVisible() ? 0 : 1;
        }
        // The view is now the top left ninth of the plot. In the sign the window opens with, Isc
        // is negative and lies low, and Voc lies far to the right, so at least these two are out
        // of it.
        QVERIFY(hidden >= 2);
        // no label's green is drawn outside the plot area
        const QImage image = chart()->grab().toImage();
        // Two pixels of margin allow for the frame and for smoothed edges at the border of the
        // plot.
        const QRect inside = chart()->chart()->plotArea().toAlignedRect().adjusted(-2, -2, 2, 2);
        int stray = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Only a clear green passes: white, grey and black have red and blue about equal
                // to green, so background, axes and ordinary text are not counted.
                if (!inside.contains(x, y) && c.green() > 60 && c.red() < 30 && c.blue() < 30)
                    ++stray;
            }
        }
        QCOMPARE(stray, 0);
    }

    // Each label lies wholly in the plot and clear of the others and of every point, on its own
    // side where that has room: at the plot's edges, and where Pmax lies close to Voc.
    void labelsFindRoomInsideThePlot_data() {
        QTest::addColumn<QList<LabelRequest>>("labels");
        QTest::addColumn<bool>("ownSide");  // whether the first label keeps its own side
        // Only the first label's side is tested. An Isc label 96 wide, centred above x = 3, would
        // begin at 3 − 48 = −45, outside the plot, so it must move. The Voc label at x = 398 has
        // room for its 88 on the left and stays.
        const QSizeF isc(96, 18), voc(88, 18), pmax(104, 18);
        QTest::newRow("alone in the middle") << QList<LabelRequest>{{{200, 150}, isc, LabelSide::Above}} << true;
        QTest::newRow("Isc at the left edge") << QList<LabelRequest>{{{3, 150}, isc, LabelSide::Above}} << false;
        QTest::newRow("Voc at the right edge") << QList<LabelRequest>{{{398, 150}, voc, LabelSide::Left}} << true;
        QTest::newRow("Pmax at the top") << QList<LabelRequest>{{{200, 2}, pmax, LabelSide::Above}} << false;
        QTest::newRow("in the bottom left corner") << QList<LabelRequest>{{{1, 299}, isc, LabelSide::Left}} << false;
        QTest::newRow("Pmax on Voc")
            << QList<LabelRequest>{{{200, 150}, isc, LabelSide::Above},
                                   {{330, 160}, voc, LabelSide::Left},
                                   {{326, 158}, pmax, LabelSide::Left}}
            << true;
        QTest::newRow("three at one point")
            << QList<LabelRequest>{{{100, 100}, isc, LabelSide::Above},
                                   {{100, 100}, voc, LabelSide::Left},
                                   {{100, 100}, pmax, LabelSide::Left}}
            << true;
        QTest::newRow("a dark cell at the origin, low left")
            << QList<LabelRequest>{{{4, 296}, isc, LabelSide::Above}, {{4, 296}, voc, LabelSide::Left}}
            << false;
    }
    void labelsFindRoomInsideThePlot() {
        QFETCH(QList<LabelRequest>, labels);
        QFETCH(bool, ownSide);
        // The plot's size, 400 × 300, is what the points in the rows are chosen against: x = 398
        // is near its right edge and y = 299 near its bottom.
        const QRectF plot(0, 0, 400, 300);
        const QList<QRectF> places = helvarin::analysis::placeLabels(labels, plot, 9);
        QCOMPARE(places.size(), labels.size());
        for (int k = 0; k < places.size(); ++k) {
            QVERIFY2(plot.contains(places[k]), qPrintable(QString::number(k)));
            QCOMPARE(places[k].size(), labels[k].size);
            // Each pair is tested once, against the labels placed earlier. Rectangles that merely
            // touch do not intersect, so labels may lie edge to edge.
            for (int j = 0; j < k; ++j) QVERIFY(!places[k].intersects(places[j]));
            // This includes the label's own point, and contains() counts the border too, so a
            // label may not even touch a point.
            for (const LabelRequest& other : labels) QVERIFY(!places[k].contains(other.point));
        }
        const QRectF first = places[0];
        const QPointF at = labels[0].point;
        // A label keeps its side only when it is also centred on its point. One still above but
        // shifted sideways counts as moved. y grows downwards here, so above means a bottom no
        // greater than the point's y.
        const bool above = first.bottom() <= at.y() && first.center().x() == at.x();
        const bool left = first.right() <= at.x() && first.center().y() == at.y();
        QCOMPARE(labels[0].side == LabelSide::Above ? above : left, ownSide);
    }

    // In the window the labels of the default cell and of a module, in each linear view, lie
    // in the plot and apart.
    void chartLabelsNeitherCutNorStacked_data() {
        QTest::addColumn<ParameterTexts>("texts");
        QTest::addColumn<int>("view");
        QTest::addColumn<bool>("mainRange");
        // A module written as one cell: the photocurrent is 243.36 × 0.035 ≈ 8.52 A, and n = 72
        // stretches the diode's voltage scale as 72 cells in series would. Its long numbers make
        // wide labels.
        const ParameterTexts module = {"243.36", "0.035", "0.5", "1000", "1e-12", "72", "300"};
        QTest::newRow("default, I–V") << helvarin::quantities::kDefaultTexts << 0 << false;
        // The main range is a tight case: the default cell's Isc is close to 0.5 × 0.01 A = 5 mA
        // and the axis ends at 5.1 mA, so its label has hardly any room beyond the point.
        QTest::newRow("default, main range") << helvarin::quantities::kDefaultTexts << 0 << true;
        QTest::newRow("default, P–V") << helvarin::quantities::kDefaultTexts << 1 << false;
        QTest::newRow("module, I–V") << module << 0 << false;
        QTest::newRow("silicon, I–V") << kSilicon << 0 << false;
    }
    void chartLabelsNeitherCutNorStacked() {
        QFETCH(ParameterTexts, texts);
        QFETCH(int, view);
        QFETCH(bool, mainRange);
        window_->setTexts(texts);
        auto options = chart()->options();
        options.kind = static_cast<ChartKind>(view);
        options.mainRange = mainRange;
        chart()->setOptions(options);
        QApplication::processEvents();
        const QRectF plot = chart()->chart()->plotArea();
        QList<QRectF> shown;
        for (int m = 0; m < 3; ++m) {
            const auto* label = chart()->markerLabel(m);
            if (!label->isVisible()) continue;
            const QRectF place = label->mapRectToParent(label->boundingRect());
            QVERIFY2(plot.contains(place), qPrintable(label->text()));
            for (const QRectF& other : shown) QVERIFY2(!place.intersects(other), qPrintable(label->text()));
            shown << place;
        }
        // Guards against passing by hiding labels: the I–V view must show all three, the P–V view
        // Pmax alone.
        QCOMPARE(shown.size(), view == 0 ? 3 : 1);
    }

    void parameterChangeUpdatesFiguresAndChart() {
        const QList<QPointF> before = chart()->curve()->points();
        type(2, "2");
        // The default texts with only Rs changed to 2, so the expected figures depend on the one
        // box typed in.
        const auto exact = exactFigures({"0.5", "0.01", "2", "5000", "1e-13", "1", "300"});
        QCOMPARE(cell(2, FiguresTable::ExactColumn), QString::number(*exact.Pmax * 1e3, 'g', 6));
        QVERIFY(chart()->curve()->points() != before);
        QCOMPARE(chart()->marker(AnalysisChart::PmaxMarker)->at(0),
                 QPointF(*exact.Vmax, *exact.Imax * 1e3));
        // the slider follows the box, and moving it writes the box
        QSlider* rs = window_->parameters()->slider(2);
        // This slider is linear with 0.05 Ω to a step: 2 / 0.05 = 40, and back, 100 × 0.05 = 5,
        // the text the box must show.
        QCOMPARE(rs->value(), 40);
        rs->setValue(100);
        QCOMPARE(window_->parameters()->edit(2)->text(), QString("5"));
        QCOMPARE(cell(2, FiguresTable::ExactColumn).isEmpty(), false);
    }

    // Jo runs over ten decades, from 1e-16 to 1e-06, so the slider moves the exponent. A slider
    // signals only when its value changes; the default 1e-13 lies between the ends, so both moves
    // reach the box.
    void logarithmicSliderSpansDecades() {
        QSlider* jo = window_->parameters()->slider(4);
        jo->setValue(jo->maximum());
        QCOMPARE(window_->parameters()->edit(4)->text(), QString("1e-06"));
        jo->setValue(jo->minimum());
        QCOMPARE(window_->parameters()->edit(4)->text(), QString("1e-16"));
    }

    void problemKeepsTheLastPicture_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        // The first two rows are not numbers and have a fixed message. The others are numbers
        // outside the model; their empty reason means that only the presence of a message is
        // checked, not its wording.
        QTest::newRow("a word in Rs") << 2 << "abc"
                                      << "'abc' は浮動小数点数ではありません";
        QTest::newRow("empty T") << 6 << ""
                                 << "'' は浮動小数点数ではありません";
        QTest::newRow("negative Rs") << 2 << "-1"
                                     << "";
        QTest::newRow("zero Rsh") << 3 << "0"
                                  << "";
        QTest::newRow("negative Jo") << 4 << "-1e-13"
                                     << "";
        QTest::newRow("zero n") << 5 << "0"
                                << "";
        QTest::newRow("negative T") << 6 << "-300"
                                    << "";
    }
    void problemKeepsTheLastPicture() {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        const QList<QPointF> curve = chart()->curve()->points();
        const QString voc = cell(0, FiguresTable::ExactColumn);
        // Gathers the geometry of the window, the panel and every widget inside the panel, so that
        // a message which pushed a single box aside would show up as a difference.
        const auto geometries = [this] {
            QList<QRect> all = {window_->geometry(), window_->parameters()->geometry()};
            for (const QWidget* w : window_->parameters()->findChildren<QWidget*>())
                all << w->geometry();
            return all;
        };
        const QList<QRect> before = geometries();
        type(box, text);
        // A layout change is carried out by a posted event. Without running it the geometries
        // would match even if the panel were about to shift.
        QApplication::processEvents();
        QLineEdit* edit = window_->parameters()->edit(box);
        QCOMPARE(window_->parameters()->markedBox(), box);
        const QColor base = edit->palette().color(QPalette::Base);
        // The marked box must be visibly reddish, with red more than 20 above both green and blue;
        // the exact colour is left open.
        QVERIFY(base.red() > base.green() + 20 && base.red() > base.blue() + 20);
        // the panel and the window stay as they were: the reason is in the tooltip and status
        QCOMPARE(geometries(), before);
        QVERIFY(!edit->toolTip().isEmpty());
        if (!reason.isEmpty()) QCOMPARE(edit->toolTip(), reason);
        QVERIFY(window_->statusLine().contains(edit->toolTip()));
        QCOMPARE(chart()->curve()->points(), curve);
        QCOMPARE(cell(0, FiguresTable::ExactColumn), voc);
        // putting the text right clears the mark and draws again
        type(box, QString::fromStdString(helvarin::quantities::kDefaultTexts[box]));
        QCOMPARE(window_->parameters()->markedBox(), -1);
        // The box must return to the panel's own background, not to a fixed white, so this holds
        // under any colour scheme.
        QCOMPARE(edit->palette().color(QPalette::Base),
                 window_->parameters()->palette().color(QPalette::Base));
        QVERIFY(edit->toolTip().isEmpty());
        // The messages for unreadable texts end in this negative form, so its absence shows that
        // the complaint has left the status line.
        QVERIFY(!window_->statusLine().contains("ません"));
    }

    void siliconCellAppearsWhole() {
        window_->setTexts(kSilicon);
        const auto exact = exactFigures(kSilicon);
        for (int row = 0; row < helvarin::quantities::kResultBoxes; ++row) {
            bool number = false;
            cell(row, FiguresTable::ExactColumn).toDouble(&number);
            QVERIFY2(number, qPrintable(cell(row, 0)));
        }
        // the grid cannot reach its short-circuit current and says why
        QCOMPARE(cell(1, FiguresTable::GridColumn), QString("－"));
        QVERIFY(!window_->figures()->item(1, FiguresTable::GridColumn)->toolTip().isEmpty());
        // Without a grid figure there is nothing to subtract, so the difference is empty rather
        // than a number.
        QVERIFY(cell(1, FiguresTable::DifferenceColumn).isEmpty());
        // the view reaches from below 0 V past Voc and from Isc to above zero current
        QVERIFY(chart()->axisV()->min() < 0);
        QVERIFY(chart()->axisV()->max() > *exact.Voc);
        // Isc is negative in this sign, so reaching it means that the axis begins below it.
        QVERIFY(chart()->axisLinear()->min() < *exact.Isc * 1e3);
        QVERIFY(chart()->axisLinear()->max() > 0);
    }

    // The axes keep their labels from one cell to the next while they stay the same: after the
    // step from one cell to another they are those of a window that showed the second first.
    void ticksAsForTheCellAlone_data() {
        QTest::addColumn<ParameterTexts>("from");
        QTest::addColumn<ParameterTexts>("to");
        // Varies one box of the default cell, so a row is told apart by a single value, such as Rs
        // 100 or T 350.
        const auto with = [](int box, const char* text) {
            ParameterTexts texts = helvarin::quantities::kDefaultTexts;
            texts[box] = text;
            return texts;
        };
        const ParameterTexts& usual = helvarin::quantities::kDefaultTexts;
        QTest::newRow("the same labels") << usual << with(2, "10.1");
        QTest::newRow("fewer labels") << usual << with(2, "100");
        QTest::newRow("more labels") << usual << with(6, "350");
        QTest::newRow("as many, others") << with(2, "20") << with(1, "0.006");
    }
    void ticksAsForTheCellAlone() {
        QFETCH(ParameterTexts, from);
        QFETCH(ParameterTexts, to);
        window_->setTexts(from);
        window_->setTexts(to);
        AnalysisWindow alone;
        alone.setTexts(to);
        // Goes through both axes by pointers to the chart's member functions, so the voltage and
        // current axes meet the same checks.
        for (const auto axis : {&AnalysisChart::axisV, &AnalysisChart::axisLinear}) {
            QCategoryAxis* stepped = (chart()->*axis)();
            QCategoryAxis* fresh = (alone.chart()->*axis)();
            QCOMPARE(stepped->categoriesLabels(), fresh->categoriesLabels());
            // Equal label texts could still stand at other values, so each label's position is
            // compared too, then the start and the range.
            for (const QString& label : fresh->categoriesLabels())
                QCOMPARE(stepped->endValue(label), fresh->endValue(label));
            QCOMPARE(stepped->startValue(), fresh->startValue());
            QCOMPARE(stepped->min(), fresh->min());
            QCOMPARE(stepped->max(), fresh->max());
        }
    }

    void views_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("I-V") << static_cast<int>(ChartKind::CurrentVoltage);
        QTest::newRow("P-V") << static_cast<int>(ChartKind::PowerVoltage);
        QTest::newRow("semi-log") << static_cast<int>(ChartKind::SemiLog);
    }
    void views() {
        QFETCH(int, kind);
        // Triggers the menu's action instead of setting the option, so the link from action to
        // chart is tested as well.
        window_->viewActions().kinds[static_cast<int>(static_cast<ChartKind>(kind))]->trigger();
        QCOMPARE(chart()->options().kind, static_cast<ChartKind>(kind));
        const auto exact = exactFigures(helvarin::quantities::kDefaultTexts);
        const bool log = kind == static_cast<int>(ChartKind::SemiLog);
        QCOMPARE(chart()->axisLog()->isVisible(), log);
        QCOMPARE(chart()->axisLinear()->isVisible(), !log);
        QCOMPARE(chart()->curve()->isVisible(), !log);
        QCOMPARE(chart()->logCurve()->isVisible(), log);
        QCOMPARE(chart()->darkCurve()->isVisible(), log);
        QCOMPARE(chart()->marker(AnalysisChart::VocMarker)->isVisible(),
                 kind == static_cast<int>(ChartKind::CurrentVoltage));
        if (kind == static_cast<int>(ChartKind::PowerVoltage)) {
            double highest = 0;
            for (const QPointF& p : chart()->curve()->points()) highest = std::max(highest, p.y());
            // The curve is sampled and need not have a point exactly at the maximum, so its
            // highest point may differ from Pmax by one part in a thousand.
            QVERIFY(std::fabs(highest - *exact.Pmax * 1e3) < 1e-3 * highest);
            QCOMPARE(chart()->marker(AnalysisChart::PmaxMarker)->at(0),
                     QPointF(*exact.Vmax, *exact.Pmax * 1e3));
            QVERIFY(chart()->axisLinear()->max() > *exact.Pmax * 1e3);
        }
        if (log) {
            QVERIFY(chart()->logCurve()->count() > 50);
            // A logarithmic axis cannot show zero or negative values, and the lit cell's current
            // changes sign at Voc, so the points given to it must be positive.
            for (const QPointF& p : chart()->logCurve()->points()) QVERIFY(p.y() > 0);
            // the dark cell's current at a forward voltage is far below the lit one's at 0 V
            QVERIFY(chart()->axisLog()->min() <= 1e-6);
            QVERIFY(chart()->axisLog()->max() >= std::fabs(*exact.Isc) * 1e3);
        }
    }

    void signToggle() {
        const QList<QPointF> load = chart()->curve()->points();
        const QPointF isc = chart()->marker(AnalysisChart::IscMarker)->at(0);
        QVERIFY(isc.y() < 0);
        window_->viewActions().generatorSign->trigger();
        const QList<QPointF> generator = chart()->curve()->points();
        // Same number of points, same voltages, currents negated: the toggle mirrors the curve and
        // does not sample it anew.
        QCOMPARE(generator.size(), load.size());
        for (qsizetype i = 0; i < load.size(); ++i) {
            QCOMPARE(generator[i], QPointF(load[i].x(), -load[i].y()));
        }
        QCOMPARE(chart()->marker(AnalysisChart::IscMarker)->at(0), QPointF(0, -isc.y()));
        window_->viewActions().mainRange->trigger();
        // The main range is mirrored with the curve: −5.1 to 10 mA becomes −10 to 5.1 mA, and
        // turns back when the sign does. The voltage range stays the same.
        QCOMPARE(chart()->axisLinear()->min(), -10.0);
        QCOMPARE(chart()->axisLinear()->max(), 5.1);
        window_->viewActions().generatorSign->trigger();
        QCOMPARE(chart()->axisLinear()->min(), -5.1);
        QCOMPARE(chart()->axisLinear()->max(), 10.0);
        QCOMPARE(chart()->axisV()->min(), -0.2);
        QCOMPARE(chart()->axisV()->max(), 0.8);
    }

    // A click leaves the range following the data; a drag zooms, and the note says the range is
    // fixed and how to return; reset, the range follows the data typed meanwhile.
    void clickAndDragInTheChart_data() {
        QTest::addColumn<int>("drag");
        QTest::newRow("click") << 0;
        QTest::newRow("drag") << 120;
    }
    void clickAndDragInTheChart() {
        QFETCH(int, drag);
        // Starts left of and above the centre. A drag of 120 moves by (120, 60) and ends at (+60,
        // +20) from the centre, so the rectangle lies around it; a drag of 0 releases where it
        // pressed.
        const QPoint from = chart()->mapFromScene(chart()->chart()->plotArea().center())
                            - QPoint(60, 40);
        QTest::mousePress(chart()->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(chart()->viewport(), from + QPoint(drag, drag / 2));
        QTest::mouseRelease(chart()->viewport(), Qt::LeftButton, {}, from + QPoint(drag, drag / 2));
        const bool zoomed = drag > 0;
        QCOMPARE(chart()->isZoomed(), zoomed);
        QCOMPARE(chart()->zoomNote()->isVisible(), zoomed);
        if (zoomed) QVERIFY2(chart()->zoomNote()->text().contains("Ctrl+0"), qPrintable(chart()->zoomNote()->text()));
        const double before = chart()->axisLinear()->min();
        // The larger area carries Isc far below the range shown. After a click the axis must
        // follow it; after a drag the axis must not move at all, which the exact comparison below
        // tests.
        type(0, "243.36");
        const double lowest = chart()->marker(AnalysisChart::IscMarker)->at(0).y();
        QCOMPARE(chart()->axisLinear()->min() < lowest, !zoomed);
        QCOMPARE(chart()->axisLinear()->min() == before, zoomed);
        window_->viewActions().resetZoom->trigger();
        QVERIFY(!chart()->zoomNote()->isVisible());
        QVERIFY(chart()->axisLinear()->min() < lowest);
    }

    void zoomAndReset() {
        const double low = chart()->axisV()->min(), high = chart()->axisV()->max();
        chart()->chart()->zoomIn(QRectF(100, 100, 80, 60));
        QTest::mouseRelease(chart()->viewport(), Qt::LeftButton);
        QVERIFY(chart()->isZoomed());
        QVERIFY(chart()->axisV()->max() - chart()->axisV()->min() < high - low);
        window_->viewActions().resetZoom->trigger();
        QVERIFY(!chart()->isZoomed());
        // The cell has not changed, so the reset must give back the very range the window opened
        // with.
        QCOMPARE(chart()->axisV()->min(), low);
        QCOMPARE(chart()->axisV()->max(), high);
    }

    void gridDotsMatchTheGridRun_data() {
        QTest::addColumn<ParameterTexts>("texts");
        QTest::newRow("default") << helvarin::quantities::kDefaultTexts;
        QTest::newRow("silicon") << kSilicon;
        QTest::newRow("large Rs, several points per column")
            << ParameterTexts{"0.5", "0.01", "1000", "5000", "1e-13", "1", "300"};
    }
    void gridDotsMatchTheGridRun() {
        QFETCH(ParameterTexts, texts);
        // Switches the dots on before the texts are set, so the dots compared belong to the new
        // cell and not to the default one.
        window_->viewActions().gridPoints->trigger();
        window_->setTexts(texts);
        QVERIFY(chart()->gridDots()->isVisible());
        QList<QPointF> expected;
        for (const QPointF& p : gridRunPoints(texts)) expected.append({p.x(), p.y() * 1e3});
        // A run that failed at once would give no points, and two empty lists would compare equal.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(chart()->gridDots()->points(), expected);
    }

    void figuresTableShowsGridTextsAndDifferences() {
        for (int row = 0; row < helvarin::quantities::kResultBoxes; ++row) {
            const QString grid = cell(row, FiguresTable::GridColumn);
            bool number = false;
            const double g = grid.toDouble(&number);
            QVERIFY(number);
            const double e = cell(row, FiguresTable::ExactColumn).toDouble();
            const double d = cell(row, FiguresTable::DifferenceColumn).toDouble();
            // The three texts are each rounded for display, so they need not agree exactly. The
            // allowance is 0.01 for differences up to 1 and 1 % beyond: a difference of 5 may be
            // off by 0.05.
            QVERIFY2(std::fabs(d - (e - g)) <= 1e-2 * std::max(1.0, std::fabs(e - g)),
                     qPrintable(cell(row, 0)));
        }
    }

    void exportsReadBack() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString png = dir.filePath("chart.png");
        QVERIFY(window_->exportTo(png));
        QImage image(png);
        // The picture is exported at twice the chart's size in each direction.
        QCOMPARE(image.size(), chart()->size() * 2);
        // the chart was drawn: the curve's blue is in the picture
        bool blue = false;
        // Every second pixel in both directions is one sample for each pixel of the chart on
        // screen, and the search ends at the first blue one.
        for (int y = 0; y < image.height() && !blue; y += 2) {
            for (int x = 0; x < image.width() && !blue; x += 2) {
                const QColor c = image.pixelColor(x, y);
                blue = c.blue() > 120 && c.red() < 60 && c.green() < 60;
            }
        }
        QVERIFY(blue);

        const QString svg = dir.filePath("chart.svg");
        QVERIFY(window_->exportTo(svg));
        QFile svgFile(svg);
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svgFile);
        int elements = 0;
        QString root;
        // atEnd() also becomes true at an error, so the loop ends on a broken file and hasError()
        // afterwards tells the two cases apart.
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement) {
                if (elements++ == 0) root = xml.name().toString();
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(root, QString("svg"));
        QVERIFY(elements > 20);

        const QString csv = dir.filePath("figures.csv");
        QVERIFY(window_->exportTo(csv));
        QFile csvFile(csv);
        QVERIFY(csvFile.open(QIODevice::ReadOnly));
        const QByteArray bytes = csvFile.readAll();
        // The three bytes of the UTF-8 byte order mark, by which spreadsheet programs recognise
        // the encoding of the Japanese headings. They are cut off before the text is split.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n");
        QCOMPARE(lines[0], QString("特性値,単位,厳密解,メイン画面の格子,差（厳密解－格子）"));
        QVERIFY(lines[1].startsWith("Voc,V,0.65"));
        QVERIFY(lines[1].contains(",0.653,"));
        QCOMPARE(lines[10], QString());
        QCOMPARE(lines[11], QString("電圧 V [V],電流 I [A]"));
        // Twelve lines come before the curve (heading, nine figures, an empty line, the curve's
        // heading) and splitting leaves one empty text after the last break. With 100 points the
        // list has 113 entries, and 113 − 13 = 100.
        const qsizetype curveRows = lines.size() - 13;  // the file ends with a line break
        QCOMPARE(static_cast<std::size_t>(curveRows), window_->analysis()->curve.size());
        const QStringList first = lines[12].split(',');
        QCOMPARE(first.size(), 2);
        // QCOMPARE allows doubles to differ by only about one part in 10¹², so the voltage must be
        // written with enough digits to read back.
        QCOMPARE(first[0].toDouble(), window_->analysis()->curve.front().V);

        // The folder does not exist, so writing fails: the export has to return false and say so
        // in the status line.
        QVERIFY(!window_->exportTo(dir.filePath("missing/dir/chart.png")));
        QVERIFY(window_->statusLine().contains("書き出せません"));
    }

    void copiesTheFiguresAsTabSeparatedText() {
        window_->fileActions().copyFigures->trigger();
        const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
        QCOMPARE(lines.size(), 11);
        // Four tabs make five columns, the same number as in the CSV file.
        QCOMPARE(lines[0].count('\t'), 4);
        QVERIFY(lines[1].startsWith("Voc\tV\t"));
        QVERIFY(lines[1].contains("\t0.653\t"));
    }

    void takesTheMainWindowsTexts() {
        QVERIFY(!window_->fileActions().takeMain->isEnabled());
        ParameterTexts main = kSilicon;
        // The source refers to the local variable, so it may be called only while this test runs.
        // Until a source is set the action stays disabled.
        window_->setMainTextsSource([&main] { return main; });
        QVERIFY(window_->fileActions().takeMain->isEnabled());
        window_->fileActions().takeMain->trigger();
        QCOMPARE(window_->parameters()->texts(), kSilicon);
    }
};

// Defines main(), which gives the run its own folders and sets the numeric locale back to "C"
// after QApplication. The class with Q_OBJECT is declared in this source file, so the moc output
// has to be included after it.
HELVARIN_ANALYSIS_TEST_MAIN(AnalysisWindowTest)
#include "analysis_window_test.moc"
