#include "module_window.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QLineSeries>
#include <QProcess>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>
#include <memory>
#include <nlohmann/json.hpp>

#include "analysis_test_main.h"
#include "analysis_window.h"
#include "conditions_panel.h"
#include "layout_checks.h"
#include "light_panel.h"
#include "modal_answer.h"
#include "module/array_solver.h"
#include "module/layout_json.h"
#include "module/module_csv.h"
#include "module_chart.h"
#include "named_widget.h"
#include "notebook_panel.h"
#include "notebook_store.h"
#include "parameter_panel.h"
#include "text/language.h"
#include "window_frame.h"

using helvarin::analysis::AnalysisWindow;
using helvarin::analysis::LightPanel;
using helvarin::analysis::NotebookPanel;
using helvarin::analysis::NotebookStore;
using helvarin::modulewindow::ModuleWindow;
using helvarin::quantities::ParameterTexts;
using helvarin::test::named;

namespace {

// A 156 mm silicon cell, as the layout file's example: 60 of them make a 250 W module.
const ParameterTexts kSilicon{"243.36", "0.0375", "0.004", "500", "1e-12", "1.2", "298.15"};

QPoint cellCentre(ModuleWindow& window, int cell) {
    return window.cellMap()->cellRect(cell).center();
}

// The cell a layout file with these inputs and conditions is solved with.
helvarin::exact::DiodeCell cellSeenAt(const ParameterTexts& texts, double light, double kelvin) {
    const helvarin::quantities::InputValues values = helvarin::study::read_inputs(texts).values;
    const auto seen = helvarin::module::inputs_at(values, {{light, kelvin}});
    return helvarin::study::cell_of(seen.values);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// The module window offscreen, on the screen this run is given (HELVARIN_SCREEN).
class ModuleWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QSettings(QStringLiteral("Helvarin"), QStringLiteral("helvarin")).remove(ModuleWindow::settingsKey());
        window_ = std::make_unique<ModuleWindow>();
        window_->setCell(kSilicon);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    // One leaf: the cell's light falls to the brush's, the curve gets a second maximum and the
    // leaf's cell is the hottest. With the literature's breakdown at −5.5 V the cell breaks down
    // before its group's diode can conduct; with the layout file's example (−15 V) the diode
    // conducts at the global maximum and the cell sits at −14.4 V taking up 37 W, as
    // helvarin-module says for the same layout. Before the leaf every cell delivers: no cell is
    // framed as the hottest and the figures say that none dissipates; after it they name the
    // leaf's cell counted from 1.
    void aLeafOnOneCellMakesAHotSpotAndTwoMaxima_data() {
        QTest::addColumn<double>("voltage");
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("exponent");
        QTest::addColumn<bool>("conducting");
        QTest::addColumn<double>("cellVoltage");
        QTest::addColumn<double>("cellPower");
        QTest::newRow("literature") << -5.5 << 1e-4 << 3.28 << false << -5.3 << 0.0;
        QTest::newRow("layout example") << -15.0 << 0.002 << 3.0 << true << -14.3731 << 37.4118;
    }
    void aLeafOnOneCellMakesAHotSpotAndTwoMaxima() {
        QFETCH(double, voltage);
        QFETCH(double, factor);
        QFETCH(double, exponent);
        QFETCH(bool, conducting);
        QFETCH(double, cellVoltage);
        QFETCH(double, cellPower);
        auto shape = window_->panel()->shape();
        shape.breakdown = {factor, voltage, exponent};
        window_->panel()->setShape(shape);
        QCOMPARE(window_->figures().maxima.size(), std::size_t{1});
        QCOMPARE(window_->cellMap()->picture().hottest, -1);
        QVERIFY(window_->figuresText().contains(QStringLiteral("電力を消費しているセルはありません")));
        QVERIFY(!window_->figuresText().contains(QStringLiteral("最も熱いセル")));
        const double unshaded = window_->figures().mpp.P;
        const helvarin::module::PowerScale scale = window_->cellMap()->picture().scale;
        const QList<QPointF> before = window_->chart()->powerSeries()->points();
        QTest::mouseClick(window_->cellMap(), Qt::LeftButton, {}, cellCentre(*window_, 3));
        QCOMPARE(window_->layout().light[3], 0.2);
        QCOMPARE(window_->figures().maxima.size(), std::size_t{2});
        QVERIFY(window_->figures().mpp.P < unshaded);
        QVERIFY(window_->chart()->powerSeries()->points() != before);
        QCOMPARE(window_->chart()->maximaSeries()->count(), 2);
        QCOMPARE(window_->chart()->globalSeries()->at(0).y(), window_->figures().mpp.P);
        QCOMPARE(window_->chart()->globalSeries()->name(),
                 QString::fromUtf8(helvarin::module::maximum_power_point_name()));
        const auto& state = window_->operatingState();
        QCOMPARE(state.hottest, std::size_t{3});
        QVERIFY(state.cells[3].P < -1);  // watts taken up, not a trace
        QCOMPARE(state.bypass[0].conducting, conducting);
        QVERIFY(!state.bypass[1].conducting);
        if (conducting) {
            QVERIFY(std::abs(state.cells[3].V - cellVoltage) < 1e-4 * -cellVoltage);
            QVERIFY(std::abs(-state.cells[3].P - cellPower) < 1e-4 * cellPower);
            QVERIFY(std::abs(window_->figures().mpp.P - 211.984) < 1e-3);
        } else {
            QVERIFY(state.cells[3].V > voltage && state.cells[3].V < cellVoltage);
        }
        QCOMPARE(window_->cellMap()->picture().hottest, 3);
        QVERIFY2(window_->figuresText().contains(
                     QStringLiteral("最も熱いセル: ストリング 1 モジュール 1 セル 4、")),
                 qPrintable(window_->figuresText()));
        QCOMPARE(window_->cellMap()->picture().conducting[0], conducting);
        // the scale is the layout's, not this shading's
        QCOMPARE(window_->cellMap()->picture().scale.dissipating, scale.dissipating);
        QCOMPARE(window_->cellMap()->picture().scale.delivering, scale.delivering);
        QVERIFY(scale.dissipating > -state.cells[3].P);
        // the option stretches it to this operating point, and back
        window_->panel()->relativeScaleBox()->setChecked(true);
        QCOMPARE(window_->cellMap()->picture().scale.dissipating, -state.cells[3].P);
        window_->panel()->relativeScaleBox()->setChecked(false);
        QCOMPARE(window_->cellMap()->picture().scale.dissipating, scale.dissipating);
        // one sign for current, the program's, said beside the figures
        QVERIFY(window_->figures().Isc < 0);
        QVERIFY2(window_->figuresText().contains(
                     QStringLiteral("Isc %1 A").arg(QString::number(window_->figures().Isc, 'g', 4))),
                 qPrintable(window_->figuresText()));
        QVERIFY(window_->figuresText().contains(QStringLiteral("電流は発電中が負")));
    }

    // Every cell has its number, counted from 1, and a tooltip with its light, voltage, current
    // and power at the operating point. A delivering cell is on the scale too, in its own colour
    // rather than a plain background.
    void eachCellIsNumberedAndTellsItsState() {
        window_->panel()->modulesBox()->setValue(2);
        window_->panel()->shownModuleBox()->setValue(2);
        QTest::mouseClick(window_->cellMap(), Qt::LeftButton, {}, cellCentre(*window_, 3));
        const auto& l = window_->layout();
        const auto& cell = window_->operatingState().cells[l.index(0, 1, 3)];
        QCOMPARE(l.light[l.index(0, 1, 3)], 0.2);
        const QString expected =
            QStringLiteral("ストリング 1 モジュール 2 セル 4\n光 20 %\n電圧 %1 V\n電流 %2 A（発電中は負）\n"
                           "電力 %3 W を消費")
                .arg(QString::number(cell.V, 'g', 4), QString::number(cell.I, 'g', 4),
                     QString::number(-cell.P, 'g', 3));
        QCOMPARE(window_->cellMap()->cellToolTip(3), expected);
        QVERIFY(window_->cellMap()->cellToolTip(30).endsWith(QStringLiteral("W を発電")));
        QHelpEvent help(QEvent::ToolTip, cellCentre(*window_, 3),
                        window_->cellMap()->mapToGlobal(cellCentre(*window_, 3)));
        QApplication::sendEvent(window_->cellMap(), &help);
        QTRY_COMPARE(QToolTip::text(), expected);

        const auto& picture = window_->cellMap()->picture();
        const QRect r = window_->cellMap()->cellRect(30);
        const QImage image = window_->cellMap()->grab().toImage();
        const QColor delivering =
            helvarin::modulewindow::powerColour(picture.dissipated[30], picture.scale);
        QCOMPARE(image.pixelColor(r.center() + QPoint(r.width() / 4, r.height() / 4)), delivering);
        QVERIFY(delivering.blue() > delivering.red() + 60);
    }

    // A stroke is one step to undo, whichever button paints it: the left paints the brush's
    // light, the right gives full light back. Clearing every cell is a step too; a new shape
    // leaves nothing to undo.
    void strokesAreUndoneWhole() {
        window_->panel()->setBrushLight(0.5);
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        window_->panel()->cellsBox()->setFocus();
        QWidget* map = window_->cellMap();
        auto stroke = [&](Qt::MouseButton button, int from, int to) {
            QTest::mousePress(map, button, {}, cellCentre(*window_, from));
            for (int cell = from + 1; cell <= to; ++cell) {
                QMouseEvent move(QEvent::MouseMove, cellCentre(*window_, cell),
                                 map->mapToGlobal(cellCentre(*window_, cell)), Qt::NoButton,
                                 button, Qt::NoModifier);
                QApplication::sendEvent(map, &move);
            }
            QTest::mouseRelease(map, button, {}, cellCentre(*window_, to));
        };
        auto lights = [this] {
            return std::vector<double>(window_->layout().light.begin(),
                                       window_->layout().light.begin() + 6);
        };
        using Lights = std::vector<double>;
        stroke(Qt::LeftButton, 0, 4);
        QCOMPARE(lights(), (Lights{0.5, 0.5, 0.5, 0.5, 0.5, 1}));
        stroke(Qt::RightButton, 1, 2);
        QCOMPARE(lights(), (Lights{0.5, 1, 1, 0.5, 0.5, 1}));
        QCOMPARE(QApplication::focusWidget(), map);
        QTest::keySequence(map, QKeySequence("Ctrl+Z"));
        QCOMPARE(lights(), (Lights{0.5, 0.5, 0.5, 0.5, 0.5, 1}));
        QCOMPARE(window_->operatingState().cells[1].V,
                 window_->operatingState().cells[0].V);  // solved again
        QTest::keySequence(map, QKeySequence("Ctrl+Z"));
        QCOMPARE(lights(), (Lights{1, 1, 1, 1, 1, 1}));
        QCOMPARE(window_->figures().maxima.size(), std::size_t{1});
        QTest::keySequence(map, QKeySequence("Ctrl+Shift+Z"));
        QCOMPARE(lights(), (Lights{0.5, 0.5, 0.5, 0.5, 0.5, 1}));
        window_->actions().clearShade->trigger();
        QCOMPARE(lights(), (Lights{1, 1, 1, 1, 1, 1}));
        window_->actions().undo->trigger();
        QCOMPARE(lights(), (Lights{0.5, 0.5, 0.5, 0.5, 0.5, 1}));
        window_->panel()->cellsBox()->setValue(72);
        QVERIFY(!window_->actions().undo->isEnabled());
        QCOMPARE(window_->layout().light[0], 0.5);
    }

    // A drag paints every cell it crosses, and only those; "clear" gives full light back.
    void draggingPaintsTheCellsCrossed() {
        window_->panel()->setBrushLight(0.5);
        QWidget* map = window_->cellMap();
        QTest::mousePress(map, Qt::LeftButton, {}, cellCentre(*window_, 0));
        for (int cell = 1; cell <= 4; ++cell) {
            QMouseEvent move(QEvent::MouseMove, cellCentre(*window_, cell),
                             map->mapToGlobal(cellCentre(*window_, cell)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(map, &move);
        }
        QTest::mouseRelease(map, Qt::LeftButton, {}, cellCentre(*window_, 4));
        QMouseEvent after(QEvent::MouseMove, cellCentre(*window_, 9),
                          map->mapToGlobal(cellCentre(*window_, 9)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(map, &after);
        for (int cell = 0; cell < 10; ++cell) {
            QCOMPARE(window_->layout().light[cell], cell <= 4 ? 0.5 : 1.0);
        }
        window_->actions().clearShade->trigger();
        for (double light : window_->layout().light) QCOMPARE(light, 1.0);
    }

    // The operating point follows the mouse along the curve; the command brings it back to the
    // global maximum.
    void theOperatingPointIsDraggedAlongTheCurve() {
        QTest::mouseClick(window_->cellMap(), Qt::LeftButton, {}, cellCentre(*window_, 3));
        auto* chart = window_->chart();
        const double target = 0.8 * window_->figures().Voc;
        const QPoint at = chart->positionOf(target, 10);
        QTest::mousePress(chart->viewport(), Qt::LeftButton, {}, at);
        const double V = window_->operatingState().point.V;
        QVERIFY2(std::abs(V - target) < 0.01 * window_->figures().Voc, qPrintable(QString::number(V)));
        const QPoint further = chart->positionOf(0.9 * window_->figures().Voc, 10);
        QMouseEvent move(QEvent::MouseMove, further, chart->viewport()->mapToGlobal(further),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(chart->viewport(), &move);
        QTest::mouseRelease(chart->viewport(), Qt::LeftButton, {}, further);
        const auto& state = window_->operatingState();
        QVERIFY(state.point.V > V);
        // the point lies on the curve: its current is the array's at its voltage
        QCOMPARE(chart->operatingSeries()->at(0), QPointF(state.point.V, state.point.P));
        QVERIFY(state.point.P < window_->figures().mpp.P);
        window_->actions().toMaximum->trigger();
        QCOMPARE(window_->operatingState().point.V, window_->figures().mpp.V);
    }

    // A new shape keeps every painted cell that is still there; the layout reads back from
    // the JSON the notebook keeps, and is solved and drawn once, with its own shade.
    void aNewShapeKeepsThePaintedCells() {
        window_->paintCell(7);
        window_->panel()->stringsBox()->setValue(2);
        window_->panel()->cellsBox()->setValue(72);
        QCOMPARE(window_->layout().light.size(), std::size_t{144});
        QCOMPARE(window_->layout().light[7], 0.2);
        QCOMPARE(window_->layout().bypass, (std::vector<int>{24, 24, 24}));
        const std::string kept = window_->layoutJson();
        ModuleWindow other;
        QSignalSpy drawn(other.chart()->currentSeries(), &QXYSeries::pointsReplaced);
        QVERIFY(other.setLayoutJson(kept));
        QCOMPARE(drawn.count(), 1);
        QCOMPARE(other.layout().light, window_->layout().light);
        QCOMPARE(other.layout().strings, 2);
        QCOMPARE(other.panel()->cellsBox()->value(), 72);
    }

    // The shade outlives the program: the next window opens with it.
    void theShadeOutlivesTheWindow() {
        window_->panel()->modulesBox()->setValue(2);
        window_->paintCell(3);
        window_.reset();
        ModuleWindow next;
        next.setCell(kSilicon);
        QCOMPARE(next.layout().modules, 2);
        QCOMPARE(next.layout().light[3], 0.2);
        QCOMPARE(next.figures().maxima.size(), std::size_t{2});
    }

    void exportsTheCurves_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("png") << "module.png" << QByteArray("\x89PNG");
        QTest::newRow("svg") << "module.svg" << QByteArray("<?xml");
        QTest::newRow("csv") << "module.csv"
                             << QByteArray("\xEF\xBB\xBF点,ストリング,モジュール,セル,光,V [V],"
                                           "I [A]（発電中は負）,P [W]（発電中は正）\r\n曲線,,,,,0,");
    }
    void exportsTheCurves() {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        window_->paintCell(3);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(window_->exportTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY2(bytes.startsWith(start), bytes.left(40).constData());
        if (name.endsWith(".csv")) {
            QCOMPARE(bytes.count("\r\n極大,"), 2);
            QCOMPARE(bytes.count("\r\n最大電力点,"), 1);
            QCOMPARE(bytes.count("\r\n動作点,"), 1);
            QCOMPARE(bytes.count("\r\nセル,1,1,"), 60);
            QVERIFY(bytes.contains("\r\nセル,1,1,4,0.2,"));
        }
    }

    void refusesAnExportItCannotWrite() {
        QVERIFY(!window_->exportTo(QStringLiteral("/nonexistent/folder/module.png")));
        QVERIFY(window_->statusLine().contains(QStringLiteral("書き出せません")));
    }

    // The export's words and its report in English; the figures as in Japanese.
    void exportsInEnglish() {
        if (helvarin::text::language() != helvarin::text::Language::English)
            QSKIP("a Japanese run");
        window_->paintCell(3);
        QTemporaryDir dir;
        QVERIFY(window_->exportTo(dir.filePath(QStringLiteral("module.csv"))));
        QFile file(dir.filePath(QStringLiteral("module.csv")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY2(bytes.startsWith("\xEF\xBB\xBFPoint,String,Module,Cell,Light,V [V],"
                                  "I [A] (negative while delivering),"
                                  "P [W] (positive while delivering)\r\nCurve,,,,,0,"),
                 bytes.left(40).constData());
        QVERIFY(bytes.contains("\r\nCell,1,1,4,0.2,"));
        QCOMPARE(bytes.count("\r\nMaximum,"), 2);
        QCOMPARE(bytes.count("\r\nMaximum power point,"), 1);
        QCOMPARE(bytes.count("\r\nOperating point,"), 1);
        // the chart's legend names the maximum power point by the term's short form
        QCOMPARE(window_->chart()->globalSeries()->name(), QStringLiteral("MPP"));
        QVERIFY(window_->statusLine().startsWith(QStringLiteral("Exported to ")));
        QVERIFY(!window_->exportTo(QStringLiteral("/nonexistent/folder/module.png")));
        QVERIFY(window_->statusLine().startsWith(QStringLiteral("Could not export to ")));
    }

    // A cell outside the model leaves the last one in place and says why.
    void aBadCellKeepsTheLastOne() {
        const double P = window_->figures().mpp.P;
        ParameterTexts bad = kSilicon;
        bad[2] = "-1";
        window_->setCell(bad);
        QVERIFY(!window_->statusLine().isEmpty());
        QCOMPARE(window_->figures().mpp.P, P);
        QCOMPARE(window_->texts(), kSilicon);
    }

    // At the size it opens with: on the screen, nothing overlapping, no text cut.
    void fitsTheScreen() {
        const QRect available = window_->screen()->availableGeometry();
        QCOMPARE(window_->geometry(), helvarin::kit::openingGeometry(available));
        const QSize least = window_->minimumSizeHint().expandedTo(window_->minimumSize());
        QVERIFY2(least.width() <= available.width() && least.height() <= available.height(),
                 qPrintable(QStringLiteral("%1×%2").arg(least.width()).arg(least.height())));
        window_->paintCell(3);
        QTest::qWait(20);
        const QStringList overlapping = overlaps(window_->centralWidget());
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join("; ")));
        const QStringList cut = cutTexts(window_.get()) + elidedChartTexts(window_->chart());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
        if (helvarin::text::language() == helvarin::text::Language::English) {
            const QStringList japanese = japaneseTexts(window_.get());
            QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join("; ")));
        }
        QStringList repeated = repeatedAccessKeys(window_->menuBar()->actions());
        for (const QMenu* menu : window_->menuBar()->findChildren<QMenu*>())
            repeated << repeatedAccessKeys(menu->actions());
        QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(", ")));
        // every cell of the picture is big enough for its light's text
        QVERIFY(window_->cellMap()->cellRect(0).width() >= 28);
    }

    // From the analysis window: its cell goes to the module window, which keeps its shade
    // between openings; 記録 adds a run that holds the layout.
    void opensFromTheAnalysisWindowAndRecordsIntoTheNotebook() {
        window_.reset();
        NotebookStore store{QString()};
        AnalysisWindow analysis;
        analysis.setNotebook(&store);
        analysis.setTexts(kSilicon);
        analysis.show();
        analysis.fileActions().openModule->trigger();
        ModuleWindow* module = analysis.moduleWindow();
        QVERIFY(module != nullptr && module->isVisible());
        QCOMPARE(module->texts(), kSilicon);
        module->paintCell(3);
        module->close();
        analysis.fileActions().openModule->trigger();
        QCOMPARE(analysis.moduleWindow(), module);
        QCOMPARE(module->layout().light[3], 0.2);

        module->actions().record->trigger();
        QCOMPARE(store.runs().size(), std::size_t{1});
        const auto& run = store.runs().back();
        QCOMPARE(run.inputs, kSilicon);
        QVERIFY2(module->statusLine().contains(QString::fromStdString(run.name)) &&
                     module->statusLine().contains(QStringLiteral("記録しました")),
                 qPrintable(module->statusLine()));
        const auto reading = helvarin::module::read_layout(run.module.dump());
        QVERIFY(reading.layout);
        QCOMPARE(reading.layout->light, module->layout().light);
    }

    // Choosing a module's run in the notebook brings the module window up with that run's cell
    // and layout, even after it was closed; a run without a module leaves the window alone.
    void choosingAModuleRunShowsItsLayout() {
        window_.reset();
        NotebookStore store{QString()};
        AnalysisWindow analysis;
        analysis.setNotebook(&store);
        analysis.setTexts(kSilicon);
        analysis.show();
        auto* notebook = analysis.findChild<NotebookPanel*>();
        QVERIFY(notebook != nullptr);
        named<QPushButton>(notebook, "recordRun")->click();
        analysis.fileActions().openModule->trigger();
        ModuleWindow* module = analysis.moduleWindow();
        module->paintCell(3);
        module->actions().record->trigger();
        const ParameterTexts other{"100", "0.035", "0.004", "500", "1e-12", "1.2", "298.15"};
        module->setCell(other);
        module->clearShade();
        module->paintCell(7);
        module->actions().record->trigger();
        QCOMPARE(store.runs().size(), std::size_t{3});
        module->close();

        notebook->selectRun(0);
        QVERIFY(!module->isVisible());
        notebook->selectRun(1);
        QVERIFY(module->isVisible());
        QCOMPARE(module->texts(), kSilicon);
        QCOMPARE(module->layout().light[3], 0.2);
        QCOMPARE(module->layout().light[7], 1.0);
        notebook->selectRun(2);
        QCOMPARE(module->texts(), other);
        QCOMPARE(module->layout().light[3], 1.0);
        QCOMPARE(module->layout().light[7], 0.2);
        // looking at a run leaves the analysis window's cell as typed
        QCOMPARE(analysis.parameters()->texts(), kSilicon);

        // shade no run keeps is replaced only when the user says so
        module->paintCell(11);
        {
            ModalCloser closer(QStringLiteral("キャンセル"));
            notebook->selectRun(1);
            QCOMPARE(closer.closed, 1);
        }
        QCOMPARE(module->layout().light[11], 0.2);
        QCOMPARE(module->layout().light[3], 1.0);
        {
            ModalCloser closer(QStringLiteral("置き換える(R)"));
            notebook->selectRun(0);
            notebook->selectRun(1);
            QCOMPARE(closer.closed, 1);
        }
        QCOMPARE(module->layout().light[11], 1.0);
        QCOMPARE(module->layout().light[3], 0.2);
    }

    // The module's cell is the one the analysis window shows, at its light and temperature; it
    // follows that cell until the user types a light or a temperature of the module's own, and
    // the command takes the analysis window's cell again.
    void followsTheAnalysisWindowsCell() {
        window_.reset();
        NotebookStore store{QString()};
        AnalysisWindow analysis;
        analysis.setNotebook(&store);
        analysis.setTexts(kSilicon);
        auto* light = analysis.findChild<LightPanel*>();
        light->setLight(200);
        light->setTemperature(330);
        analysis.show();
        analysis.fileActions().openModule->trigger();
        ModuleWindow* module = analysis.moduleWindow();
        QVERIFY(module->following());
        QCOMPARE(module->conditions().at.light, 200.0);
        QCOMPARE(module->conditions().at.temperature, 330.0);
        QCOMPARE(module->layout().cell.cell.IL, cellSeenAt(kSilicon, 200, 330).IL);
        QCOMPARE(module->layout().cell.cell.I0, cellSeenAt(kSilicon, 200, 330).I0);
        auto* shown = module->conditionsPanel();
        QCOMPARE(shown->lightEdit()->text(), QStringLiteral("200"));
        QCOMPARE(shown->temperatureEdit()->text(), QStringLiteral("330"));
        QVERIFY(shown->followBox()->isChecked());
        // its run is the cell seen there, and its layout says where
        module->actions().record->trigger();
        QCOMPARE(store.runs().size(), std::size_t{1});
        QCOMPARE(store.runs()[0].conditions.at.light, 200.0);
        QCOMPARE(store.runs()[0].conditions.at.temperature, 330.0);
        QCOMPARE(store.runs()[0].module.at("light").get<double>(), 200.0);

        light->setLight(500);
        QCOMPARE(module->layout().cell.cell.IL, cellSeenAt(kSilicon, 500, 330).IL);
        QCOMPARE(shown->lightEdit()->text(), QStringLiteral("500"));
        const double P500 = module->figures().mpp.P;

        // the module's own light: the analysis window's no longer applies
        shown->lightEdit()->selectAll();
        QTest::keyClicks(shown->lightEdit(), QStringLiteral("800"));
        QVERIFY(!module->following());
        QVERIFY(!shown->followBox()->isChecked());
        QVERIFY(!module->actions().followAnalysis->isChecked());
        QCOMPARE(module->conditions().at.light, 800.0);
        QCOMPARE(module->layout().cell.cell.IL, cellSeenAt(kSilicon, 800, 330).IL);
        QVERIFY(module->figures().mpp.P > P500);
        shown->temperatureEdit()->selectAll();
        QTest::keyClicks(shown->temperatureEdit(), QStringLiteral("310"));
        QCOMPARE(module->layout().cell.cell.I0, cellSeenAt(kSilicon, 800, 310).I0);
        light->setLight(100);
        QCOMPARE(module->conditions().at.light, 800.0);

        // a light outside the core's range is marked and changes nothing
        shown->lightEdit()->selectAll();
        QTest::keyClicks(shown->lightEdit(), QStringLiteral("0"));
        QVERIFY(!shown->lightEdit()->toolTip().isEmpty());
        QCOMPARE(module->conditions().at.light, 800.0);

        module->actions().followAnalysis->trigger();
        QVERIFY(module->following());
        QVERIFY(shown->followBox()->isChecked());
        QCOMPARE(module->conditions().at.light, 100.0);
        QCOMPARE(module->layout().cell.cell.IL, cellSeenAt(kSilicon, 100, 330).IL);
        // a hidden window takes the cell when it is shown again
        module->close();
        analysis.setTexts({"100", "0.035", "0.004", "500", "1e-12", "1.2", "298.15"});
        QCOMPARE(module->texts(), kSilicon);
        analysis.fileActions().openModule->trigger();
        QCOMPARE(module->texts()[0], std::string("100"));

        // the run recorded at 200 W/m² and 330 K brings its own cell and conditions back, and
        // the window keeps them instead of following
        auto* notebook = analysis.findChild<NotebookPanel*>();
        notebook->selectRun(0);
        QVERIFY(!module->following());
        QCOMPARE(module->texts(), kSilicon);
        QCOMPARE(module->conditions().at.light, 200.0);
        QCOMPARE(module->conditions().at.temperature, 330.0);
        QCOMPARE(module->layout().cell.cell.IL, cellSeenAt(kSilicon, 200, 330).IL);
    }

    // A scenario saved as a layout file reads back in the core, as helvarin-module reads it, to
    // the same figures, and opens in another window with its cell, light, temperature and shade.
    void savesAndOpensTheScenario() {
        window_->panel()->modulesBox()->setValue(2);
        window_->conditionsPanel()->lightEdit()->selectAll();
        QTest::keyClicks(window_->conditionsPanel()->lightEdit(), QStringLiteral("600"));
        window_->conditionsPanel()->temperatureEdit()->selectAll();
        QTest::keyClicks(window_->conditionsPanel()->temperatureEdit(), QStringLiteral("320"));
        window_->paintCell(3);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("scenario.json"));
        QVERIFY(window_->saveLayoutFile(path));
        QVERIFY(window_->statusLine().contains(path));

        const auto reading = helvarin::module::read_layout(fileBytes(path).toStdString());
        QVERIFY(reading.layout);
        QCOMPARE(reading.conditions.at.light, 600.0);
        QCOMPARE(reading.conditions.at.temperature, 320.0);
        const helvarin::module::ArraySolver solver(*reading.layout);
        const auto figures = solver.figures();
        QCOMPARE(figures.mpp.P, window_->figures().mpp.P);
        QCOMPARE(figures.Voc, window_->figures().Voc);
        QCOMPARE(figures.maxima.size(), window_->figures().maxima.size());

        QProcess tool;
        tool.start(QStringLiteral(HELVARIN_MODULE_TOOL), {QStringLiteral("--json"), path});
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 0);
        const auto solved = nlohmann::json::parse(tool.readAllStandardOutput().toStdString());
        QCOMPARE(solved.at("mpp").at("P").get<double>(), window_->figures().mpp.P);
        QCOMPARE(solved.at("Voc").get<double>(), window_->figures().Voc);
        QCOMPARE(solved.at("maxima").size(), window_->figures().maxima.size());

        ModuleWindow other;
        other.setCell({"100", "0.035", "0.004", "500", "1e-12", "1.2", "298.15"});
        QVERIFY(other.openLayoutFile(path));
        QCOMPARE(other.texts(), kSilicon);
        QCOMPARE(other.conditions().at.light, 600.0);
        QCOMPARE(other.conditionsPanel()->temperatureEdit()->text(), QStringLiteral("320"));
        QCOMPARE(other.layout().modules, 2);
        QCOMPARE(other.layout().light, window_->layout().light);
        QCOMPARE(other.figures().mpp.P, window_->figures().mpp.P);
        QCOMPARE(other.layoutJson(), window_->layoutJson());
    }

    // Opening a file replaces shade no file holds only when the user says so; a file that cannot
    // be read leaves everything as it is and says why.
    void openingAFileKeepsUnsavedShade() {
        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("saved.json"));
        window_->paintCell(5);
        QVERIFY(window_->saveLayoutFile(saved));
        {
            ModalCloser closer(QStringLiteral("キャンセル"));
            QVERIFY(window_->openLayoutFile(saved));
            QCOMPARE(closer.closed, 0);
        }
        window_->clearShade();
        window_->paintCell(9);
        {
            ModalCloser closer(QStringLiteral("キャンセル"));
            QVERIFY(!window_->openLayoutFile(saved));
            QCOMPARE(closer.closed, 1);
        }
        QCOMPARE(window_->layout().light[9], 0.2);
        {
            ModalCloser closer(QStringLiteral("置き換える(R)"));
            QVERIFY(window_->openLayoutFile(saved));
            QCOMPARE(closer.closed, 1);
        }
        QCOMPARE(window_->layout().light[9], 1.0);
        QCOMPARE(window_->layout().light[5], 0.2);

        const QString broken = dir.filePath(QStringLiteral("broken.json"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"cell": {"S": 1}, "cells": 4})");
        file.close();
        const std::string before = window_->layoutJson();
        QVERIFY(!window_->openLayoutFile(broken));
        QVERIFY2(window_->statusLine().contains(QStringLiteral("cell.Jph")),
                 qPrintable(window_->statusLine()));
        QCOMPARE(window_->layoutJson(), before);
        QVERIFY(!window_->openLayoutFile(dir.filePath(QStringLiteral("missing.json"))));
        QVERIFY(!window_->saveLayoutFile(QStringLiteral("/nonexistent/folder/module.json")));
        QVERIFY(window_->statusLine().contains(QStringLiteral("保存できません")));
    }

    // Under a real display (HELVARIN_SCREENSHOTS names the folder): the module window opened
    // from the analysis window at 200 W/m² and 330 K, a leaf on its fourth cell.
    void screenshots() {
        const QString folder = qEnvironmentVariable("HELVARIN_SCREENSHOTS");
        if (folder.isEmpty()) QSKIP("HELVARIN_SCREENSHOTS names no folder");
        const QString screen = qEnvironmentVariable("HELVARIN_SCREEN_NAME", "screen");
        window_.reset();
        AnalysisWindow analysis;
        analysis.setTexts(kSilicon);
        auto* light = analysis.findChild<LightPanel*>();
        light->setLight(200);
        light->setTemperature(330);
        analysis.show();
        QVERIFY(QTest::qWaitForWindowExposed(&analysis));
        analysis.fileActions().openModule->trigger();
        ModuleWindow* module = analysis.moduleWindow();
        QVERIFY(QTest::qWaitForWindowExposed(module));
        module->paintCell(3);
        QVERIFY(QTest::qWaitFor([module] { return module->isActiveWindow(); }));
        QCoreApplication::processEvents();
        const QImage shot = module->screen()->grabWindow(module->winId()).toImage();
        QVERIFY(shot.save(QStringLiteral("%1/module_conditions_%2.png").arg(folder, screen)));
    }

private:
    std::unique_ptr<ModuleWindow> window_;
};

HELVARIN_SCREEN_TEST_MAIN(ModuleWindowTest)

#include "module_window_test.moc"
