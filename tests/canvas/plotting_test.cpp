/*
 * Runs the calculation on a chart box and compares the red pixels of the picture with the points
 * the calculation reported. Chart is the window that the calculation calls back and also owns the
 * box and the state, so each reported point is recorded and drawn at once. initTestCase waits for
 * the first frame, makes the default run and keeps its red pixels in default_curve_, the reference
 * for the later tests. The picture piles up from run to run, while the list of points holds the
 * latest run only.
 */
#include <QImage>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "classic/calculation_state.h"
#include "classic/chart_frame.h"
#include "recording_window.h"
#include "helvarin/chart_drawing.h"
#include "helvarin/paint_box.h"
#include "qt_test_main.h"

namespace {

using Pixel = std::pair<int, int>;
using Pixels = std::set<Pixel>;

// Both ranges are half open: 0 to 312 is inside and 313 is not. Points beyond them are recorded
// but cannot show in the picture.
bool inside_box(const Pixel& p) {
    return 0 <= p.first && p.first < 313 && 0 <= p.second && p.second < 313;
}

// Being a set, the result counts a pixel once however many points fell on it.
Pixels red_pixels(const QImage& image) {
    Pixels red;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == helvarin::clRed.rgb()) red.insert({x, y});
        }
    }
    return red;
}

// The chart box of a window and the calculation that plots on it.
struct Chart final : helvarin::test::RecordingWindow {
    Chart() {
        box.setFont(helvarin::test::window_font());
        box.resize(313, 313);
        // The callback holds this object's address, so a Chart has to stay where it was built.
        box.OnPaint = [this] { draw_frame(); };
    }

    void plot_point(double V, double I, int x, int y) override {
        RecordingWindow::plot_point(V, I, x, y);
        box.canvas().Pixels(x, y, helvarin::clRed);
    }

    void draw_frame() {
        helvarin::draw_chart_frame(
            box.canvas(), helvarin::classic::lay_out_chart(state, box.width(), box.height()));
    }

    void go(const helvarin::quantities::ParameterTexts& texts) {
        // Only the list is cleared. The red pixels of earlier runs stay until a frame is drawn
        // over them.
        points.clear();
        helvarin::classic::run_calculation(state, texts, *this);
    }

    // The pixels of the points plotted, in the order they came.
    std::vector<Pixel> plotted() const {
        std::vector<Pixel> pixels;
        for (const auto& p : points) pixels.emplace_back(p.x, p.y);
        return pixels;
    }

    Pixels plotted_inside() const {
        Pixels inside;
        std::ranges::copy_if(plotted(), std::inserter(inside, inside.end()), inside_box);
        return inside;
    }

    helvarin::PaintBox box;
    helvarin::classic::CalculationState state;
};

}  // namespace

using Repaint = std::function<void(helvarin::PaintBox&)>;
// Needed for Repaint to be used as a test data column.
Q_DECLARE_METATYPE(Repaint)

// Full runs are costly, so the tests share one chart and follow one another: a default run,
// repaints, a second run on top, and a fresh frame.
class PlottingTest : public QObject {
    Q_OBJECT

    Chart chart_;
    Pixels default_curve_;

private slots:
    void initTestCase() {
        chart_.box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart_.box));
        // The first frame fills in the geometry that places the points. A run started before it
        // would put them all in the corner.
        QTRY_COMPARE(chart_.state.ChartW, 313.0);
        chart_.go(helvarin::quantities::kDefaultTexts);
        default_curve_ = red_pixels(chart_.box.canvas().image());
    }

    void defaultRunPlotsEveryPointInsideTheBox() {
        const std::vector<Pixel> plotted = chart_.plotted();
        QCOMPARE(plotted.size(), std::size_t(836));
        const auto above = std::ranges::count_if(plotted, [](const Pixel& p) {
            return 0 <= p.first && p.first < 313 && p.second < 0;
        });
        // 823 inside and 13 above make up all 836, so no point leaves by the sides or the bottom.
        // The 823 share 309 pixels.
        QCOMPARE(std::ranges::count_if(plotted, inside_box), 823);
        QCOMPARE(above, 13);
        QCOMPARE(default_curve_, chart_.plotted_inside());
        QCOMPARE(default_curve_.size(), std::size_t(309));
        QCOMPARE(plotted.front(), Pixel(0, 141));
        // Searching backwards finds the last point inside the box, at the top edge where the curve
        // leaves it.
        QCOMPARE(*std::ranges::find_if(plotted | std::views::reverse, inside_box),
                 Pixel(284, 0));
    }

    void repaintsKeepThePoints_data() {
        QTest::addColumn<Repaint>("repaint");
        QTest::newRow("hide and show") << Repaint([](helvarin::PaintBox& box) {
            box.hide();
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
        });
        QTest::newRow("resize and back") << Repaint([](helvarin::PaintBox& box) {
            box.resize(400, 420);
            // Gives the larger size time to take effect before the box goes back.
            QTest::qWait(10);
            box.resize(313, 313);
        });
        QTest::newRow("full update") << Repaint([](helvarin::PaintBox& box) { box.repaint(); });
    }

    void repaintsKeepThePoints() {
        QFETCH(Repaint, repaint);
        repaint(chart_.box);
        // Delivers the paint events still waiting before the pictures are compared.
        QCoreApplication::processEvents();

        QCOMPARE(chart_.box.size(), QSize(313, 313));
        // The canvas image is the kept picture and the grab is what the widget shows; the points
        // must survive in both.
        QCOMPARE(red_pixels(chart_.box.canvas().image()), default_curve_);
        QCOMPARE(red_pixels(chart_.box.grab().toImage()), default_curve_);
    }

    void secondRunPilesUp() {
        helvarin::quantities::ParameterTexts leaky = helvarin::quantities::kDefaultTexts;
        leaky[1] = "0.004";
        leaky[4] = "1e-6";
        chart_.go(leaky);

        const Pixels second = chart_.plotted_inside();
        // The second curve has to add at least one new pixel, or the union below would equal the
        // default curve and prove nothing. The search needs sorted ranges, which the sets are.
        QVERIFY(!std::ranges::includes(default_curve_, second));
        Pixels both = default_curve_;
        both.insert(second.begin(), second.end());
        QCOMPARE(red_pixels(chart_.box.canvas().image()), both);
    }

    void freshFrameRemovesEveryPoint() {
        chart_.draw_frame();
        QCOMPARE(red_pixels(chart_.box.canvas().image()), Pixels());
        QCOMPARE(red_pixels(chart_.box.grab().toImage()), Pixels());
    }

    // Before the first frame the geometry is all zero, so every point lands on (0, 0).
    void runBeforeAnyFrameMarksTheCorner() {
        // A chart of its own that is not shown, so OnPaint has not run and the state is as
        // constructed. All 836 points fall on one pixel.
        Chart hidden;
        hidden.go(helvarin::quantities::kDefaultTexts);

        QCOMPARE(hidden.plotted_inside(), (Pixels{{0, 0}}));
        QCOMPARE(hidden.points.size(), std::size_t(836));
        QCOMPARE(red_pixels(hidden.box.canvas().image()), (Pixels{{0, 0}}));
    }
};

HELVARIN_QTEST_MAIN(PlottingTest)
#include "plotting_test.moc"
