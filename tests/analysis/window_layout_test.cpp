/*
 * Measures a shown analysis window in two states: as it opens, and with a measurement loaded,
 * fitted and every dock shown. The measurement is a computed cell curve written as CSV into a
 * temporary directory and read back through the window's own panel. Helpers return the overlaps
 * and cut labels they find as text, so an empty list passes and a filled one becomes the failure
 * message.
 */
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QMainWindow>
#include <QScreen>
#include <QSplitter>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <fstream>
#include <memory>

#include "analysis_chart.h"
#include "analysis_test_main.h"
#include "layout_checks.h"
#include "analysis_window.h"
#include "exact/exact_solution.h"
#include "measurement_panel.h"
#include "notebook_store.h"
#include "parameter_panel.h"
#include "residual_chart.h"

using helvarin::analysis::AnalysisWindow;
using helvarin::analysis::NotebookStore;

namespace {

// A silicon cell's curve with a little scatter, as a tracer writes it.
QString writeMeasurement(const QTemporaryDir& dir) {
    const auto cell = helvarin::exact::cell_from_inputs(1, 0.035, 0.5, 1000, 1e-12, 1.2, 300);
    const QString path = dir.filePath(QStringLiteral("cell.csv"));
    std::ofstream out(path.toStdString());
    // Seventeen significant digits let a double be read back exactly.
    out.precision(17);
    out << "V,I [mA]\n";
    const double Voc = helvarin::exact::voltage_at(cell, 0);
    for (int i = 0; i < 60; ++i) {
        // The product is already a double when divided, so the 60 points run evenly from 0 to 1.05
        // Voc at i = 59, a little past the point of zero current.
        const double V = 1.05 * Voc * i / 59;
        // The scatter is a fixed sine, so each run writes the same file. It is at most 3e-5 before
        // the factor 1e3 turns the current into the header's mA, which is 0.03 mA in the file.
        out << V << ',' << (helvarin::exact::current_at(cell, V) + 3e-5 * std::sin(7.3 * i)) * 1e3
            << '\n';
    }
    return path;
}

}  // namespace

// The analysis window on the screen this run is given (HELVARIN_SCREEN, 1366x768 by default):
// every dock open, a measurement and its fit shown, nothing overlapping, no text cut.
class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        store_ = std::make_unique<NotebookStore>(QString());
        window_ = std::make_unique<AnalysisWindow>();
        window_->setNotebook(store_.get());
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() {
        window_.reset();
        store_.reset();
    }

    void opensOnTheScreenWithTheChartOwningHalf() {
        const QRect available = window_->screen()->availableGeometry();
        QCOMPARE(window_->geometry(), AnalysisWindow::openingGeometry(available));
        const QSize chart = window_->chart()->size();
        const int area = window_->width() * window_->height();
        // Doubling the chart's area avoids a rounded division: a 1366×700 window covers 956200
        // pixels, so its chart needs at least 478100.
        QVERIFY2(2 * chart.width() * chart.height() >= area,
                 qPrintable(QStringLiteral("chart %1×%2 in %3×%4")
                                .arg(chart.width())
                                .arg(chart.height())
                                .arg(window_->width())
                                .arg(window_->height())));
    }

    void everythingFitsWithAMeasurementAndItsFit() {
        QTemporaryDir dir;
        // Matches the first argument of the cell that writeMeasurement() computes.
        window_->parameters()->edit(0)->setText(QStringLiteral("1"));
        QVERIFY(window_->measurement()->openFile(writeMeasurement(dir)));
        QVERIFY(window_->measurement()->fit());
        const QList<QDockWidget*> docks = window_->findChildren<QDockWidget*>();
        for (QDockWidget* dock : docks) dock->show();
        QTest::qWait(50);
        const QRect available = window_->screen()->availableGeometry();
        // The window cannot shrink below the larger of its hint and its set minimum, taken
        // separately for width and height.
        const QSize least = window_->minimumSizeHint().expandedTo(window_->minimumSize());
        QVERIFY2(least.width() <= available.width() && least.height() <= available.height(),
                 qPrintable(QStringLiteral("%1×%2").arg(least.width()).arg(least.height())));
        // The second alternative lets the frame stick out as long as the contents fit.
        QVERIFY(available.contains(window_->frameGeometry()) ||
                available.contains(window_->geometry()));
        // the chart with its residuals still owns half of the window
        const QWidget* charts = window_->centralWidget();
        QVERIFY(2 * charts->width() * charts->height() >= window_->width() * window_->height());

        // a tabbed dock is looked at when its tab is raised
        for (QDockWidget* dock : docks) {
            dock->raise();
            QTest::qWait(20);
            QVERIFY2(dock->isVisible(), qPrintable(dock->objectName()));
            const QStringList overlapping = overlaps(dock->widget());
            QVERIFY2(overlapping.isEmpty(),
                     qPrintable(dock->objectName() + ": " + overlapping.join("; ")));
            const QStringList cut = cutLabels(dock);
            QVERIFY2(cut.isEmpty(), qPrintable(dock->objectName() + ": " + cut.join("; ")));
        }
        // Repeated for the whole window to reach labels outside the docks.
        const QStringList cut = cutLabels(window_.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }

private:
    // Declared before the window, so it also outlives the window when the members are destroyed
    // without cleanup().
    std::unique_ptr<NotebookStore> store_;
    std::unique_ptr<AnalysisWindow> window_;
};

HELVARIN_SCREEN_TEST_MAIN(WindowLayoutTest)

#include "window_layout_test.moc"
