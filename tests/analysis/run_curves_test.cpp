// The runs' curves as the analysis chart paints them look as their pens would: as wide, and
// dashed alike.
#include <QChart>
#include <QImage>
#include <QPainter>
#include <QValueAxis>
#include <QtTest>

#include "analysis_test_main.h"
#include "run_curves_item.h"

using helvarin::analysis::RunCurve;
using helvarin::analysis::RunCurvesItem;

namespace {

constexpr int kWidth = 400, kHeight = 100;
constexpr int kFirstColumn = 20, kLastColumn = 380;
constexpr double kPenWidth = 1.5;
// a horizontal line across the plot area and past both its sides, in the axes' units 0…1
const QList<QPointF> kLine = {{-0.1, 0.503}, {1.1, 0.503}};

QImage blank() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The line as a run's curve, painted by the chart's item.
QImage asRun(Qt::PenStyle style) {
    QChart chart;
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    x->setRange(0, 1);
    y->setRange(0, 1);
    chart.setPlotArea(QRectF(0, 0, kWidth, kHeight));
    const QList<RunCurve> curves = {
        RunCurve{QStringLiteral("run"), QPen(Qt::black, kPenWidth, style), kLine, {}}};
    RunCurvesItem item(&chart);
    item.setCurves(&curves, x, y, nullptr);
    QImage image = blank();
    QPainter painter(&image);
    item.paint(&painter, nullptr, nullptr);
    return image;
}

// The line stroked with the pen itself.
QImage asPen(Qt::PenStyle style) {
    QImage image = blank();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, kPenWidth, style));
    const auto place = [](QPointF p) { return QPointF(p.x() * kWidth, (1 - p.y()) * kHeight); };
    painter.drawLine(place(kLine.front()), place(kLine.back()));
    return image;
}

// Along the line: how many dashes begin, the share of columns inked, and the ink of an inked
// column on average, in pixels of full black.
struct Profile {
    int dashes = 0;
    double inkedShare = 0;
    double ink = 0;
};

Profile profile(const QImage& image) {
    Profile p;
    bool inked = false;
    int inkedColumns = 0;
    for (int column = kFirstColumn; column < kLastColumn; ++column) {
        double ink = 0;
        for (int row = 0; row < kHeight; ++row)
            ink += (255 - qGray(image.pixel(column, row))) / 255.0;
        const bool now = ink > 0.5;
        if (now && !inked) ++p.dashes;
        if (now) {
            ++inkedColumns;
            p.ink += ink;
        }
        inked = now;
    }
    p.inkedShare = static_cast<double>(inkedColumns) / (kLastColumn - kFirstColumn);
    p.ink /= std::max(inkedColumns, 1);
    return p;
}

}  // namespace

class RunCurvesTest : public QObject {
    Q_OBJECT

private slots:
    void drawnAsTheirPen_data() {
        QTest::addColumn<Qt::PenStyle>("style");
        QTest::newRow("solid") << Qt::SolidLine;
        QTest::newRow("dashed") << Qt::DashLine;
        QTest::newRow("dotted") << Qt::DotLine;
        QTest::newRow("dash-dotted") << Qt::DashDotLine;
    }

    void drawnAsTheirPen() {
        QFETCH(Qt::PenStyle, style);
        const Profile run = profile(asRun(style));
        const Profile pen = profile(asPen(style));
        const QString seen = QStringLiteral("run %1 dashes, %2 inked, ink %3; pen %4, %5, %6")
                                 .arg(run.dashes)
                                 .arg(run.inkedShare)
                                 .arg(run.ink)
                                 .arg(pen.dashes)
                                 .arg(pen.inkedShare)
                                 .arg(pen.ink);
        QVERIFY2(std::abs(run.dashes - pen.dashes) <= 1, qPrintable(seen));
        QVERIFY2(std::abs(run.inkedShare - pen.inkedShare) < 0.08, qPrintable(seen));
        QVERIFY2(std::abs(run.ink - pen.ink) < 0.3, qPrintable(seen));
    }
};

HELVARIN_ANALYSIS_TEST_MAIN(RunCurvesTest)
#include "run_curves_test.moc"
