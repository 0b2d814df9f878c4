#include <QChartView>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>
#include <cmath>
#include <memory>

#include "analysis_chart.h"
#include "analysis_test_main.h"
#include "analysis_window.h"
#include "exact/exact_solution.h"
#include "figures_table.h"
#include "layout_checks.h"
#include "light_panel.h"
#include "measured_cell.h"
#include "measurement_panel.h"
#include "named_widget.h"
#include "notebook_store.h"
#include "parameter_panel.h"
#include "residual_chart.h"
#include "sweep_panel.h"
#include "text/language.h"
#include "window_frame.h"

using helvarin::analysis::AnalysisWindow;
using helvarin::analysis::NotebookStore;
using helvarin::test::named;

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
        QCOMPARE(window_->geometry(), helvarin::kit::openingGeometry(available));
        const QSize chart = window_->chart()->size();
        const int area = window_->width() * window_->height();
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

    // With its tab in front the sweep's chart is at least 300 pixels high and its panel shows
    // whole, the lesson included; the parameters are whole again with their own tab in front.
    void sweepChartTakesTheColumn() {
        // as the window opens, the docks above show whole
        for (const char* name : {"lightDock", "parametersDock"}) {
            auto* dock = window_->findChild<QDockWidget*>(QString::fromLatin1(name));
            dock->raise();
            const auto* above = qobject_cast<QScrollArea*>(dock->widget());
            QVERIFY(above != nullptr);
            QTRY_COMPARE(above->verticalScrollBar()->maximum(), 0);
            QCOMPARE(above->horizontalScrollBar()->maximum(), 0);
        }
        helvarin::analysis::SweepPanel* sweeps = window_->sweeps();
        const int light = helvarin::quantities::kInputs +
                          static_cast<int>(helvarin::quantities::Condition::Light);
        named<QComboBox>(sweeps, "sweepParameter")->setCurrentIndex(light);
        emit named<QComboBox>(sweeps, "sweepParameter")->activated(light);
        QVERIFY(sweeps->addSweep());
        sweeps->setFigure(0);
        window_->sweepDock()->raise();
        QTRY_VERIFY(named<QChartView>(sweeps, "sweepChart")->isVisible());
        QTRY_VERIFY(named<QChartView>(sweeps, "sweepChart")->height() >= 300);
        const auto* scroll = qobject_cast<QScrollArea*>(window_->sweepDock()->widget());
        QVERIFY(scroll != nullptr);
        QTRY_COMPARE(scroll->verticalScrollBar()->maximum(), 0);
        const QStringList cut = cutLabels(window_->sweepDock());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
        // the sweep's tab left, the inputs have their whole height back
        window_->findChild<QDockWidget*>(QStringLiteral("figuresDock"))->raise();
        auto* lightDock = window_->findChild<QDockWidget*>(QStringLiteral("lightDock"));
        lightDock->raise();
        QTRY_COMPARE(qobject_cast<QScrollArea*>(lightDock->widget())->verticalScrollBar()->maximum(), 0);
    }

    // In the run's language every text of the window's own parts, and in English none left in
    // Japanese: the chart in each of its views, a cell away from the reference light, a light
    // sweep and the residuals of a fit; none cut, and no tool bar button pushed out of sight.
    void ownTextsInTheLanguageAndWhole() {
        QTemporaryDir dir;
        QVERIFY(window_->measurement()->openFile(writeMeasurement(dir)));
        QVERIFY(window_->measurement()->fit());
        helvarin::analysis::SweepPanel* sweeps = window_->sweeps();
        const int light = helvarin::quantities::kInputs +
                          static_cast<int>(helvarin::quantities::Condition::Light);
        named<QComboBox>(sweeps, "sweepParameter")->setCurrentIndex(light);
        emit named<QComboBox>(sweeps, "sweepParameter")->activated(light);
        QVERIFY(sweeps->addSweep());
        sweeps->setFigure(0);
        QVERIFY(!sweeps->lessonText().isEmpty());
        window_->light()->setLight(500);
        for (QDockWidget* dock : window_->findChildren<QDockWidget*>()) dock->show();

        const bool english = helvarin::text::language() == helvarin::text::Language::English;
        QStringList left;
        const auto look = [&] {
            for (const char* name :
                 {"parametersDock", "lightDock", "figuresDock", "sweepDock", "viewToolBar"})
                left << japaneseTexts(window_->findChild<QWidget*>(QString::fromLatin1(name)));
            left << japaneseTexts(window_->centralWidget()) << japaneseTexts(window_->statusBar());
        };
        const AnalysisWindow::ViewActions& view = window_->viewActions();
        for (QAction* kind : view.kinds) {
            kind->trigger();
            for (bool generator : {false, true}) {
                view.generatorSign->setChecked(generator);
                look();
            }
        }
        // a cell whose figures the grid cannot determine: the figures' tips give the reasons
        window_->light()->setLight(1000);
        window_->setTexts({"1", "0.01", "10", "5000", "1e-13", "1", "300"});
        look();
        QWidget file;
        const AnalysisWindow::FileActions& own = window_->fileActions();
        file.addActions(
            {own.exportChart, own.copyFigures, own.takeMain, own.openModule, own.close});
        QWidget titled;
        titled.setWindowTitle(window_->windowTitle());
        left << japaneseTexts(&file) << japaneseTexts(&titled);
        for (QAction* menu : window_->menuBar()->actions()) {
            if (menu->menu()->actions().contains(view.resetZoom))
                left << japaneseTexts(menu->menu());
        }
        if (english) QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));

        QTest::qWait(50);
        for (const char* name : {"parametersDock", "lightDock", "figuresDock", "sweepDock"}) {
            auto* dock = window_->findChild<QDockWidget*>(QString::fromLatin1(name));
            dock->raise();
            QTest::qWait(20);
            const QStringList cut = cutTexts(dock);
            QVERIFY2(cut.isEmpty(), qPrintable(dock->objectName() + ": " + cut.join("; ")));
        }
        // nor shortened by Qt Charts: the sweep's legend, the residuals' title
        for (const QChartView* view : window_->findChildren<QChartView*>()) {
            const QStringList elided = elidedChartTexts(view);
            QVERIFY2(elided.isEmpty(), qPrintable(elided.join(QLatin1String("; "))));
        }
        // the tabs of the docks side by side
        const QStringList tabs = cutTexts(window_.get()).filter(QStringLiteral("QTabBar"));
        QVERIFY2(tabs.isEmpty(), qPrintable(tabs.join(QLatin1String("; "))));
        for (const QToolBar* bar : window_->findChildren<QToolBar*>()) {
            for (QAction* action : bar->actions()) {
                if (action->isSeparator()) continue;
                QVERIFY2(bar->widgetForAction(action)->isVisible(), qPrintable(action->iconText()));
            }
        }
        // the figures' headers fit their columns without a scroll bar
        QCOMPARE(window_->figures()->horizontalScrollBar()->maximum(), 0);
    }

private:
    // Declared before the window, so it also outlives the window when the members are destroyed
    // without cleanup().
    std::unique_ptr<NotebookStore> store_;
    std::unique_ptr<AnalysisWindow> window_;
};

HELVARIN_SCREEN_TEST_MAIN(WindowLayoutTest)

#include "window_layout_test.moc"
