/*
 * Draws the chart frame in a 313 by 313 box and compares the picture with a model made of a grid
 * table and label cells. Before each test, init builds and shows a new box and waits until OnPaint
 * has drawn one frame, so each test starts from that picture. The tests then look at the canvas
 * image, at the number of frames drawn or at the areas painted on the screen. The drawing state
 * left on the canvas carries over from one frame to the next, which is why a second frame has a
 * different outline.
 */
#include "classic/chart_frame.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QtTest>
#include <algorithm>
#include <array>
#include <memory>

#include "classic/calculation_state.h"
#include "helvarin/chart_drawing.h"
#include "helvarin/paint_box.h"
#include "qt_test_main.h"

namespace {

using helvarin::PaintBox;

// Where the grid lines of a 313-pixel box fall: truncated running sums of 15.65.
constexpr std::array<int, 20> kGrid = {0,   15,  31,  46,  62,  78,  93,  109, 125, 140,
                                       156, 172, 187, 203, 219, 234, 250, 266, 281, 297};

// The position is the top left corner of the text's cell. The size is left out because it comes
// from the font.
struct Label {
    const char* text;
    int x, y;
};
constexpr std::array<Label, 7> kLabels = {{{"0", 52, 67},
                                           {"0.2", 120, 67},
                                           {"0.4", 182, 67},
                                           {"0.6", 244, 67},
                                           {"-10", 42, 214},
                                           {"V", 292, 48},
                                           {"I", 52, 1}}};

// The cell is as wide as the text's advance and as high as the font, so label positions hold only
// for window_font().
QRect cell(const Label& label) {
    const QFontMetrics metrics(helvarin::test::window_font());
    return {label.x, label.y, metrics.horizontalAdvance(label.text), metrics.height()};
}

// One character a pixel: '.' white, '#' black, 'b' blue, 'r' red, '?' anything else.
char colour_char(QRgb colour) {
    // QImage::pixel returns the alpha byte too, so the constants are the opaque colours.
    switch (colour) {
        case 0xffffffff:
            return '.';
        case 0xff000000:
            return '#';
        case 0xff0000ff:
            return 'b';
        case 0xffff0000:
            return 'r';
        default:
            return '?';
    }
}

char pixel(const QImage& image, int x, int y) { return colour_char(image.pixel(x, y)); }

// The bare frame without its labels.
char frame_pixel(int x, int y, char outline) {
    // The order of the tests is the order of precedence: grid and axes win over the outline. With
    // outline '#', (312, 31) is 'b' because 31 is a grid row, (312, 32) is '#' and (5, 5) is '.'.
    // The left and top edges need no outline case, since 0 is in the grid table.
    const auto on_grid = [](int v) { return std::ranges::find(kGrid, v) != kGrid.end(); };
    const auto on_axis = [](int v) { return 61 <= v && v <= 63; };
    if (on_grid(x) || on_grid(y) || on_axis(x) || on_axis(y)) return 'b';
    if (x == 312 || y == 312) return outline;
    return '.';
}

// Records the areas the box copies to the screen.
struct PaintRecorder : QObject {
    // Returning false lets the event go on to the box, so recording does not stop the painting.
    // The regions add up over several events.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion painted;
};

}  // namespace

class ChartFrameTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PaintBox> box_;
    // Handed to lay_out_chart for each frame and reset by init, so no layout carries over from the
    // test before.
    helvarin::classic::CalculationState state_;
    int frames_ = 0;
    QColor brush_before_first_frame_;
    QFont font_of_first_frame_;

    void draw_frame() {
        helvarin::draw_chart_frame(box_->canvas(), helvarin::classic::lay_out_chart(
                                                       state_, box_->width(), box_->height()));
    }

private slots:
    // QFontInfo gives the font really found, where QFont would only repeat the name asked for.
    // With a substitute font the cells would have other sizes, and a failure here keeps the other
    // tests from running.
    void initTestCase() {
        QCOMPARE(QFontInfo(helvarin::test::window_font()).family(), QString("IPAPGothic"));
    }

    void init() {
        state_ = {};
        frames_ = 0;
        box_ = std::make_unique<PaintBox>();
        box_->setFont(helvarin::test::window_font());
        box_->resize(313, 313);
        // Set before show(), which brings the first paint. Brush and font are noted before
        // draw_frame() because drawing may change them.
        box_->OnPaint = [this] {
            if (++frames_ == 1) {
                brush_before_first_frame_ = box_->canvas().Brush.Color;
                font_of_first_frame_ = box_->canvas().Font.Face;
            }
            draw_frame();
        };
        box_->show();
        QVERIFY(QTest::qWaitForWindowActive(box_.get()));
        QTRY_COMPARE(frames_, 1);
    }

    void cleanup() { box_.reset(); }

    void firstPaintDrawsTheFrameOnce() {
        QCOMPARE(brush_before_first_frame_, helvarin::clBtnFace());
        QCOMPARE(font_of_first_frame_, helvarin::test::window_font());
        QCOMPARE(box_->canvas().Font.Color, helvarin::clWindowText());

        // Repainting, showing again and grabbing each make the widget paint, yet the frame count
        // has to stay at 1: the box shows its kept picture without calling OnPaint again.
        box_->repaint();
        box_->hide();
        box_->show();
        QVERIFY(QTest::qWaitForWindowExposed(box_.get()));
        box_->grab();
        QCOMPARE(frames_, 1);
    }

    void framePicture_data() {
        QTest::addColumn<int>("frames");
        QTest::addColumn<char>("outline");
        QTest::newRow("first frame: outline of the initial black pen") << 1 << '#';
        QTest::newRow("later frame: outline of the blue pen left behind") << 2 << 'b';
    }

    // Outside the label cells the picture is exactly the bare frame; inside them, white cells
    // with the text in the window-text colour.
    void framePicture() {
        QFETCH(int, frames);
        QFETCH(char, outline);
        // init has already drawn the first frame, so one direct call makes the second.
        if (frames == 2) draw_frame();

        const QImage image = box_->canvas().image();
        const char text_pixel = colour_char(helvarin::clWindowText().rgb());
        // If the text had the colour of the background or the grid, the check inside the cells
        // could not tell them apart.
        QVERIFY(text_pixel != '.' && text_pixel != 'b');

        std::array<QRect, kLabels.size()> cells;
        std::ranges::transform(kLabels, cells.begin(), cell);
        QStringList mismatches;
        std::array<int, kLabels.size()> text_pixels{};
        // The limit keeps a failure message readable. It is tested once a row, so the row in
        // progress is still finished.
        for (int y = 0; y < 313 && mismatches.size() < 10; ++y) {
            for (int x = 0; x < 313; ++x) {
                const char actual = pixel(image, x, y);
                const auto in_cell = [&](const QRect& c) { return c.contains(x, y); };
                const auto label = std::ranges::find_if(cells, in_cell);
                bool ok;
                if (label == cells.end()) {
                    ok = actual == frame_pixel(x, y, outline);
                } else {
                    ok = actual == '.' || actual == text_pixel;
                    // The distance from the first cell is the label's index, and the comparison
                    // adds 0 or 1.
                    text_pixels[label - cells.begin()] += actual == text_pixel;
                }
                if (!ok) mismatches << QString("(%1,%2) is '%3'").arg(x).arg(y).arg(actual);
            }
        }
        QCOMPARE(mismatches.join("; "), QString());
        for (std::size_t i = 0; i < kLabels.size(); ++i) {
            // A cell left all white passes the pixel check above, so this asks for some text in
            // each one.
            QVERIFY2(text_pixels[i] >= 3, kLabels[i].text);
        }
    }

    // The white cell of "-10" interrupts the -10 mA grid row and the grid column x = 46.
    void labelCellHidesTheGridUnderIt() {
        const QRect minus_ten = cell(kLabels[4]);
        // The crossing lies 4 pixels right of the cell's corner and 5 below it (46 - 42, 219 -
        // 214). The checks that follow rely on both lines running through the cell.
        QVERIFY(minus_ten.contains(46, 219));
        const QImage& image = box_->canvas().image();
        QCOMPARE(pixel(image, minus_ten.left() - 1, 219), 'b');
        QCOMPARE(pixel(image, minus_ten.right() + 1, 219), 'b');
        QCOMPARE(pixel(image, 46, minus_ten.top() - 1), 'b');
        QCOMPARE(pixel(image, 46, minus_ten.bottom() + 1), 'b');
        for (int x = minus_ten.left(); x <= minus_ten.right(); ++x) {
            QVERIFY(pixel(image, x, 219) != 'b');
        }
        for (int y = minus_ten.top(); y <= minus_ten.bottom(); ++y) {
            QVERIFY(pixel(image, 46, y) != 'b');
        }
    }

    void drawingShowsAtOnce() {
        PaintRecorder recorder;
        box_->installEventFilter(&recorder);

        // Drawn outside OnPaint, so the box itself has to ask for the repaint, and only around the
        // changed pixel: (100, 100) must stay out of the region.
        box_->canvas().Pixels(200, 150, helvarin::clRed);

        QTRY_VERIFY(recorder.painted.contains(QPoint(200, 150)));
        QVERIFY(!recorder.painted.contains(QPoint(100, 100)));
        // The grab comes after the region checks because it sends a paint event of its own, which
        // the recorder would add.
        QCOMPARE(box_->grab().toImage().pixel(200, 150), helvarin::clRed.rgb());
        box_->removeEventFilter(&recorder);
    }
};

HELVARIN_QTEST_MAIN(ChartFrameTest)
#include "chart_frame_test.moc"
