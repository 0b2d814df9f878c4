/*
 * Drives the main window's buttons and menu actions and judges the chart box by its pixels, either
 * single ones at known places or the number in a given colour. Each test starts from a newly
 * opened window, so what one test plots cannot reach the next.
 */
#include <QAction>
#include <QImage>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "Unit4.h"
#include "app_test.h"
#include "helvarin/colours.h"
#include "main_window_fixture.h"

namespace {

// Counts exact matches only, so a pixel blended with its neighbours by smoothing is left out. Each
// comparison adds 0 or 1.
int count_of(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour.rgb();
    }
    return count;
}

}  // namespace

// The window's chart box: the frame on its first paint, the curve of each "Go!", kept through
// repaints until "グラフ消去" draws the bare frame again.
class ChartBoxTest : public QObject, private helvarin::test::MainWindowFixture {
    Q_OBJECT

private slots:
    void init() { QVERIFY(openMainWindow()); }
    void cleanup() { closeMainWindow(); }

    void firstPaintDrawsTheFrameWithABlackOutline() {
        const QImage& chart = form_->PaintBox1->canvas().image();
        QCOMPARE(chart.size(), QSize(313, 313));
        // The box is 313 pixels wide, columns 0 to 312, so column 312 is the right edge of the
        // outline.
        QCOMPARE(chart.pixelColor(312, 100), helvarin::clBlack);
        QCOMPARE(chart.pixelColor(62, 100), helvarin::clBlue);  // the vertical axis
        QCOMPARE(form_->state().ChartW, 313.0);
        // 62.6 is a fifth of 313.
        QCOMPARE(form_->state().OriginY, 62.6);
    }

    void goPlotsTheCurveAndARepaintKeepsIt() {
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(count_of(form_->PaintBox1->canvas().image(), helvarin::clRed), 309);
        // Hiding and showing forces a new paint. The first count reads the canvas, the second
        // grabs the widget as painted, so equal counts show that the curve survived.
        form_->hide();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        QCOMPARE(count_of(form_->PaintBox1->grab().toImage(), helvarin::clRed), 309);
    }

    void clearingDrawsTheBareFrameWithABlueOutline() {
        // A curve is plotted first, so that finding no red afterwards proves it was removed.
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        form_->ClearChart1->trigger();
        const QImage& chart = form_->PaintBox1->canvas().image();
        QCOMPARE(count_of(chart, helvarin::clRed), 0);
        QCOMPARE(chart.pixelColor(312, 100), helvarin::clBlue);
        QCOMPARE(chart.pixelColor(100, 312), helvarin::clBlue);
    }
};

int main(int argc, char** argv) { return runAppTest<ChartBoxTest>(argc, argv); }

#include "chart_box_test.moc"
