// The runs' curves as the analysis chart paints them: as wide as their pen, and dashed as it is.
#include <QChart>
#include <QImage>
#include <QPainter>
#include <QValueAxis>
#include <QtTest>

#include "analysis_test_main.h"
#include "run_curves_item.h"
#include "run_overlays.h"

using helvarin::analysis::RunCurve;
using helvarin::analysis::RunCurvesItem;

namespace {

constexpr int kWidth = 400, kHeight = 100;
constexpr int kFirstColumn = 20, kLastColumn = 380;

// How much ink each column holds, in pixels of full black: a horizontal run's curve across the
// plot area, in a pen of 1.5 pixels' width and `style`, painted on white.
QList<double> columnInk(Qt::PenStyle style) {
    QChart chart;
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    x->setRange(0, 1);
    y->setRange(0, 1);
    chart.setPlotArea(QRectF(0, 0, kWidth, kHeight));
    const QList<RunCurve> curves = {RunCurve{
        QStringLiteral("run"), QPen(Qt::black, 1.5, style), {{-0.1, 0.503}, {1.1, 0.503}}, {}}};
    RunCurvesItem item(&chart);
    item.setCurves(&curves, x, y, nullptr);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    item.paint(&painter, nullptr, nullptr);
    painter.end();
    QList<double> ink;
    for (int column = 0; column < kWidth; ++column) {
        double sum = 0;
        for (int row = 0; row < kHeight; ++row)
            sum += (255 - qGray(image.pixel(column, row))) / 255.0;
        ink << sum;
    }
    return ink;
}

}  // namespace

class RunCurvesTest : public QObject {
    Q_OBJECT

private slots:
    void drawnAsTheirPen_data() {
        QTest::addColumn<Qt::PenStyle>("style");
        QTest::addColumn<int>("dashes");  // between the first and the last column
        // Qt's patterns in pen widths: dash 4 gap 2, dot 1 gap 2, dash 4 gap 2 dot 1 gap 2
        QTest::newRow("solid") << Qt::SolidLine << 1;
        QTest::newRow("dashed") << Qt::DashLine << 40;
        QTest::newRow("dotted") << Qt::DotLine << 80;
        QTest::newRow("dash-dotted") << Qt::DashDotLine << 53;
    }

    void drawnAsTheirPen() {
        QFETCH(Qt::PenStyle, style);
        QFETCH(int, dashes);
        const QList<double> ink = columnInk(style);
        int starts = 0;
        bool inked = false;
        for (int column = kFirstColumn; column < kLastColumn; ++column) {
            const bool now = ink[column] > 0.5;
            if (now && !inked) ++starts;
            inked = now;
            // where the line is drawn, it is as heavy as 1.5 pixels of ink
            if (style == Qt::SolidLine)
                QVERIFY2(std::abs(ink[column] - 1.5) < 0.3,
                         qPrintable(QString::number(ink[column])));
        }
        QVERIFY2(std::abs(starts - dashes) <= 2, qPrintable(QString::number(starts)));
    }
};

HELVARIN_ANALYSIS_TEST_MAIN(RunCurvesTest)
#include "run_curves_test.moc"
