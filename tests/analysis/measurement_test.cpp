/*
 * Drives the analysis window and its measurement panel as a user would: open or drop a file with a
 * measured curve, fit the cell to it, use the fitted values, then read back what the chart,
 * residual plot, notebook and parameter boxes show. The text files are mostly made from a known
 * cell, so a fit can be held against the truth; the others come from the test data folder. The
 * window and the notebook store come from the fixture and are opened and closed around each test.
 * An action that opens a modal dialog blocks until it is answered, so a timer that answers it has
 * to be started first.
 */
#include <QApplication>
#include <QCategoryAxis>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QDropEvent>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QMimeData>
#include <QScatterSeries>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QValueAxis>
#include <QtTest>
#include <memory>
#include <cmath>
#include <fstream>
#include <set>

#include "analysis_chart.h"
#include "analysis_test_main.h"
#include "analysis_window.h"
#include "chart_legend.h"
#include "classic/number_text.h"
#include "exact/exact_solution.h"
#include "light_panel.h"
#include "measurement_panel.h"
#include "modal_answer.h"
#include "named_widget.h"
#include "notebook/fit_record.h"
#include "notebook/notebook_runs.h"
#include "notebook/sweep.h"
#include "notebook_panel.h"
#include "notebook_store.h"
#include "notebook_window_fixture.h"
#include "parameter_panel.h"
#include "residual_chart.h"
#include "run_overlays.h"

using helvarin::analysis::AnalysisWindow;
using helvarin::analysis::ChartKind;
using helvarin::analysis::MeasurementPanel;
using helvarin::analysis::NotebookPanel;
using helvarin::analysis::NotebookStore;
using helvarin::test::named;

namespace {

// The cell the measured file is made from: S 1, Jph 0.035, Rs 0.5, Rsh 1000, Jo 1e-12, n 1.2.
const helvarin::exact::DiodeCell kCell =
    helvarin::exact::cell_from_inputs(1, 0.035, 0.5, 1000, 1e-12, 1.2, 300);
// Data rows in a generated file. The tests expect this same count in the panel's points, the
// chart's overlay and the residual plot, so a row lost or added on the way shows up as a failure.
constexpr int kPoints = 60;

// A tracer's file in mA with a header, a comment, a line that is no data and a small
// deterministic scatter on the current; `cells` such cells in series multiply the voltage,
// `parallel` of them side by side the current.
QString writeMeasurement(const QTemporaryDir& dir, int cells = 1, double scatter = 3e-5,
                         double parallel = 1) {
    // The name is the same for every call, so a second call in a test overwrites the first file.
    // The expected run names contain it too.
    const QString path = dir.filePath(QStringLiteral("cell.csv"));
    std::ofstream out(path.toStdString());
    out << "# silicon cell under the lamp\nV,I [mA]\n";
    // The voltages run from 0 to 1.05 Voc in equal steps, so the curve passes through both short
    // circuit and open circuit, and the last few points lie beyond Voc.
    const double Voc = helvarin::exact::voltage_at(kCell, 0);
    for (int i = 0; i < kPoints; ++i) {
        const double V = 1.05 * Voc * i / (kPoints - 1);
        const double I = helvarin::exact::current_at(kCell, V) + scatter * std::sin(7.3 * i);
        // Seventeen digits let a double survive the way through text. With the stream's default of
        // six, rounding would act as scatter of its own, and the row with scatter 0 could not
        // expect residuals below a millionth of a percent.
        out.precision(17);
        out << cells * V << ',' << parallel * I * 1e3 << '\n';
        if (i == 10) out << "lamp flickered\n";
    }
    // The stream is closed as it goes out of scope here, so the caller gets the path of a file
    // that is wholly written.
    return path;
}

// HELVARIN_TEST_DATA has to be a string literal, since it is joined to the "/" at compile time.
// `name` is relative to that folder and read as UTF-8.
QString testData(const char* name) {
    return QStringLiteral(HELVARIN_TEST_DATA "/") + QString::fromUtf8(name);
}

// The panel must hold a fit, since its result is read without a check. `about` may be any part of
// a warning, so a test can name the subject without repeating the whole sentence.
bool warns(const MeasurementPanel* panel, const QString& about) {
    for (const std::string& w : panel->result()->warnings) {
        if (QString::fromStdString(w).contains(about)) return true;
    }
    return false;
}

// Accepts the next message box and keeps its text.
QString* catchMessageBox() {
    // The caller owns the text and has to keep it until the box has been answered, because the
    // timer writes into it. It stays empty until then.
    auto* text = new QString;
    auto* timer = new QTimer;
    // A modal box runs an event loop of its own, which is what lets this timer fire while the test
    // is blocked in the call that opened the box. It looks again every 10 ms until a message box
    // is the active modal widget, so each call belongs before an action that does open one.
    QObject::connect(timer, &QTimer::timeout, [timer, text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *text = box->text();
            box->accept();
            // The timer is inside its own signal here, so it is handed to the event loop for
            // deletion and not deleted on the spot.
            timer->deleteLater();
        }
    });
    timer->start(10);
    return text;
}

// Answers the next input dialog with `text`, or with the text it offers when `text` is null, and
// keeps the question it asked.
std::shared_ptr<QString> answerInput(const QString& text = {}) {
    // The timer's lambda and the caller share the text, so a caller may drop the returned pointer
    // at once and the lambda still writes to a live string.
    auto asked = std::make_shared<QString>();
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, asked, text] {
        if (auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            *asked = input->labelText();
            // Null and empty differ here: a null text leaves what the dialog offers, while an
            // empty one that is not null would be typed in as the answer.
            if (!text.isNull()) input->setTextValue(text);
            input->accept();
            timer->deleteLater();
        }
    });
    timer->start(10);
    return asked;
}

}  // namespace

// Qt Test runs each private slot as a test, except `init`, `cleanup` and the slots ending in
// `_data`, which supply rows to the test of the same name. A test with rows is run once a row. The
// boxes are addressed by number in the order S, Jph, Rs, Rsh, Jo, n, T, so 0 is the area and 6 the
// temperature.
class MeasurementTest : public QObject, private helvarin::test::NotebookWindowFixture {
    Q_OBJECT

private slots:
    // Called before each test and each data row. Several tests count the notebook's runs from
    // zero, so they rely on starting with no runs from the test before.
    void init() {
        openWindow();
        QVERIFY(dir_.isValid());
    }
    void cleanup() { closeWindow(); }

    // Overlay 0 is the measured points and overlay 1 the fitted curve. Opening a file fills the
    // first alone; the second stays hidden until there is a fit, and so does the action that uses
    // the fitted values.
    void openShowsThePointsInEachView() {
        MeasurementPanel* panel = window_->measurement();
        QVERIFY(!panel->isVisible());
        QVERIFY(!window_->chart()->overlaySeries(0)->isVisible());
        QVERIFY(panel->openFile(writeMeasurement(dir_)));
        QVERIFY(panel->isVisible());
        QVERIFY(!window_->chart()->overlaySeries(1)->isVisible());
        QCOMPARE(panel->measured()->points.size(), std::size_t(kPoints));
        QVERIFY(window_->statusLine().contains(QStringLiteral("読み飛ばした行 1")));
        QVERIFY(window_->statusLine().contains(QStringLiteral("14 行目")));
        QVERIFY(panel->findChild<QLabel*>(QStringLiteral("measurementSource"))
                    ->toolTip()
                    .contains(QStringLiteral("lamp flickered")));
        QVERIFY(panel->actions().fit->isEnabled());
        QVERIFY(!panel->actions().use->isEnabled());

        // One point from inside the curve is followed through the views. The panel keeps amperes
        // and the chart draws milliamperes, hence the factor 1e3.
        const auto& p = panel->measured()->points[20];
        QCOMPARE(window_->chart()->overlaySeries(0)->count(), kPoints);
        QVERIFY(window_->chart()->overlaySeries(0)->isVisible());
        QCOMPARE(window_->chart()->overlaySeries(0)->at(20), QPointF(p.V, p.I * 1e3));
        // the view's range takes in every point, though the live curve is another cell's
        QVERIFY(window_->chart()->axisLinear()->min() <= p.I * 1e3);
        window_->viewActions().generatorSign->setChecked(true);
        QCOMPARE(window_->chart()->overlaySeries(0)->at(20), QPointF(p.V, -p.I * 1e3));
        window_->viewActions().kinds[static_cast<int>(ChartKind::PowerVoltage)]->trigger();
        QCOMPARE(window_->chart()->overlaySeries(0)->at(20), QPointF(p.V, -p.V * p.I * 1e3));
        // The semi-log view does not show the measured points at all.
        window_->viewActions().kinds[static_cast<int>(ChartKind::SemiLog)]->trigger();
        QVERIFY(!window_->chart()->overlaySeries(0)->isVisible());
    }

    void fitRecoversTheCellAndBecomesARun() {
        MeasurementPanel* panel = window_->measurement();
        // The file holds a current and the fit gives a density, so S has to be 1 for the fitted
        // Jph and Jo to compare directly with the cell's 0.035 and 1e-12.
        window_->parameters()->edit(0)->setText(QStringLiteral("1"));
        QVERIFY(panel->openFile(writeMeasurement(dir_)));
        QVERIFY(panel->fit());
        const helvarin::fit::Inputs& in = panel->result()->inputs;
        // within three standard errors and a relative 2 % of the cell the file was made from
        const auto near = [](const helvarin::fit::Estimate& e, double truth) {
            return std::fabs(e.value - truth) <= std::max(3 * e.error, 0.02 * truth);
        };
        QVERIFY(near(in.Jph, 0.035));
        QVERIFY(near(in.Jo, 1e-12));
        QVERIFY(near(in.n, 1.2));
        QVERIFY(near(in.Rs, 0.5));
        QVERIFY(near(in.Rsh, 1000));
        // Row 2 of the table is n, shown to six significant digits.
        QCOMPARE(named<QTableWidget>(panel, "fittedValues")->item(2, 0)->text(),
                 QString::number(in.n.value, 'g', 6));
        QVERIFY(window_->residuals()->isVisible());
        QCOMPARE(window_->residuals()->points()->count(), kPoints);
        // The residual plot stands with the chart on the same voltage scale, so both the range and
        // the labels must agree or a residual could not be read against its point on the curve.
        QCOMPARE(window_->residuals()->axisVoltage()->max(), window_->chart()->axisV()->max());
        QCOMPARE(window_->residuals()->axisVoltage()->categoriesLabels(),
                 window_->chart()->axisV()->categoriesLabels());
        // The residual axis is in percent, so the rms is multiplied by 100 first. The largest
        // deviation cannot be smaller than the rms, and the axis has to reach it.
        QVERIFY(window_->residuals()->axisResidual()->max() >= 100 * panel->result()->rms);
        QVERIFY(window_->chart()->overlaySeries(1)->count() > 10);
        QVERIFY(panel->actions().use->isEnabled());

        // Fitting adds a run to the notebook without a further step. The run carries a record with
        // the measured points and the whole result, and its input texts hold the fitted values;
        // index 3 is Rsh, which must read back as the value in the panel.
        QCOMPARE(store_->runs().size(), std::size_t(1));
        const helvarin::NotebookRun& run = store_->runs().front();
        QCOMPARE(QString::fromStdString(run.name), QStringLiteral("フィット: cell.csv"));
        const auto record = helvarin::fit::read_record(run.fit);
        QVERIFY(record);
        QCOMPARE(record->curve.size(), std::size_t(kPoints));
        QCOMPARE(record->result.inputs.Rsh.value, in.Rsh.value);
        QCOMPARE(helvarin::read_parameter(run.inputs[3]), in.Rsh.value);

        // a second fit of the same file is a run of its own name
        QVERIFY(panel->fit());
        QCOMPARE(store_->runs().size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(store_->runs()[1].name),
                 QStringLiteral("フィット 2: cell.csv"));
    }

    // One cell on its own is used without a question. Three in series bring up the question for
    // one cell's area, so the two rows take both ways through the test.
    void useTakesTheFittedValues_data() {
        QTest::addColumn<int>("cells");
        QTest::newRow("one cell") << 1;
        QTest::newRow("three cells in series") << 3;
    }

    // A curve of cells in series, or of more current than a cell gives on S, is used only on the
    // area of one cell: S becomes the area given, Jph one a cell can have; without an answer
    // nothing changes.
    void useAsksForOneCellsArea_data() {
        QTest::addColumn<int>("cells");
        QTest::addColumn<double>("parallel");
        QTest::addColumn<QString>("answer");  // null: the dialog cancelled
        QTest::addColumn<QString>("area");    // S afterwards
        QTest::addColumn<double>("Jph");      // afterwards; 0 for the parameters' own
        QTest::addColumn<bool>("warned");     // of Jph, after the fit on the area given
        QTest::newRow("two in series, each 1 cm²") << 2 << 1.0 << "1" << "1.0" << 0.035 << false;
        // Ten cells side by side give 10 × 0.035 = 0.35 A. Spread over the 10 cm² given, that is
        // 0.035 A/cm² again, and the warning about Jph goes away.
        QTest::newRow("ten in parallel, 10 cm²") << 1 << 10.0 << "10" << "10" << 0.035 << false;
        // The same 0.35 A put on 1 cm² remains 0.35 A/cm². The answer is taken all the same, and
        // the warning stays.
        QTest::newRow("ten in parallel, said 1 cm²") << 1 << 10.0 << "1" << "1.0" << 0.35 << true;
        QTest::newRow("cancelled") << 1 << 10.0 << QString() << "1.0" << 0.0 << true;
    }
    void useAsksForOneCellsArea() {
        QFETCH(int, cells);
        QFETCH(double, parallel);
        QFETCH(QString, answer);
        QFETCH(QString, area);
        QFETCH(double, Jph);
        QFETCH(bool, warned);
        MeasurementPanel* panel = window_->measurement();
        // Written "1.0" and not "1" so that a box left alone can be told from one written anew: an
        // answer of "1" equals the area already there, and the text must stay as typed.
        window_->parameters()->edit(0)->setText(QStringLiteral("1.0"));
        const std::string before = window_->parameters()->texts()[1];
        QVERIFY(panel->openFile(writeMeasurement(dir_, cells, 3e-5, parallel)));
        panel->cellsBox()->setValue(cells);
        QVERIFY(panel->fit());
        // Before any answer the fit is on S = 1, so the warning depends on `parallel` alone. Cells
        // in series raise the voltage and leave the current density as it was.
        QCOMPARE(warns(panel, QStringLiteral("光電流密度 Jph")), parallel > 1);
        // Exactly one of the two is set up: a timer that types the answer, or a closer that
        // dismisses the dialog and counts it. Either has to be in place before the action below,
        // which does not return while the dialog is open.
        const std::shared_ptr<QString> asked = answer.isNull() ? nullptr : answerInput(answer);
        std::unique_ptr<ModalCloser> cancel(answer.isNull() ? new ModalCloser : nullptr);
        panel->actions().use->trigger();
        if (cancel) QCOMPARE(cancel->closed, 1);
        if (asked) QVERIFY(asked->contains(QStringLiteral("1 個の面積")));
        const auto texts = window_->parameters()->texts();
        QCOMPARE(QString::fromStdString(texts[0]), area);
        QCOMPARE(warns(panel, QStringLiteral("光電流密度 Jph")), warned);
        // A 0 in the row means that the dialog was cancelled: Jph must still be the text from
        // before. Returning here also keeps the 0 out of the division below.
        if (Jph == 0) {
            QCOMPARE(texts[1], before);
            return;
        }
        QVERIFY(std::fabs(helvarin::read_parameter(texts[1]) / Jph - 1) < 0.02);
        // The panel's result is restated on the area given as well, so the table and the parameter
        // boxes do not disagree about Jph after use.
        QCOMPARE(panel->result()->inputs.Jph.value, helvarin::read_parameter(texts[1]));
    }

    // The live curve is then one cell's: Rs and Rsh shared out among the cells in series, and the
    // measured points drawn at one cell's voltage, on that cell.
    void useTakesTheFittedValues() {
        QFETCH(int, cells);
        MeasurementPanel* panel = window_->measurement();
        window_->parameters()->edit(0)->setText(QStringLiteral("1.0"));
        QVERIFY(panel->openFile(writeMeasurement(dir_, cells)));
        panel->cellsBox()->setValue(cells);
        QVERIFY(panel->fit());
        // cells in series are asked for one cell's area, here the S offered
        const std::shared_ptr<QString> asked = cells > 1 ? answerInput() : nullptr;
        panel->actions().use->trigger();
        if (asked) QVERIFY(asked->contains(QStringLiteral("1 個の面積")));
        const helvarin::fit::Inputs& in = panel->result()->inputs;
        QVERIFY(std::fabs(in.n.value - 1.2) < 0.02);
        // The fit describes the whole string, where resistances in series add up: three cells of
        // 0.5 and 1000 appear as about 1.5 and 3000. Dividing by the number of cells gives one
        // cell's values back. Jph, Jo and n are already per cell.
        const double fitted[7] = {1,           in.Jph.value, in.Rs.value / cells, in.Rsh.value / cells,
                                  in.Jo.value, in.n.value,   300};
        const auto texts = window_->parameters()->texts();
        QCOMPARE(QString::fromStdString(texts[0]), QStringLiteral("1.0"));
        // Boxes 1 to 5 are the fitted ones; S was compared just above. Each value is checked three
        // ways: as read back from the text, as the text itself, and as the input the analysis then
        // worked with.
        for (int box = 1; box < 6; ++box) {
            QCOMPARE(helvarin::read_parameter(texts[box]), fitted[box]);
            QCOMPARE(texts[box], helvarin::exact_parameter_text(fitted[box]));
            QCOMPARE(window_->analysis()->inputs[box], fitted[box]);
        }
        // The live curve must now have one cell's open-circuit voltage within 0.1 %. Had the
        // string's resistances or voltage been carried over unshared, this would not hold.
        const double Voc = helvarin::exact::voltage_at(kCell, 0);
        QVERIFY(std::fabs(*window_->analysis()->figures.Voc - Voc) < 1e-3 * Voc);
        // A cell's file ends at 1.05 Voc, and three in series end at 3.15 Voc. The bounds 0.9 and
        // 1.5 let the first pass and catch points still drawn at the string's voltage.
        double highest = 0;
        for (const QPointF& p : window_->chart()->overlaySeries(0)->points()) highest = std::max(highest, p.x());
        QVERIFY(highest > 0.9 * Voc && highest < 1.5 * Voc);
        highest = 0;
        for (const QPointF& p : window_->residuals()->points()->points()) {
            highest = std::max(highest, p.x());
        }
        QVERIFY(highest > 0.9 * Voc && highest < 1.5 * Voc);
    }

    // The residual plot shows (fit − measured)/|Isc| in percent, unweighted, on the scale the
    // points need: rounding noise for an exact curve, the scatter for a noisy one.
    void residualsAreThePlainDeviationInPercent_data() {
        QTest::addColumn<double>("scatter");
        QTest::newRow("exact curve") << 0.0;
        QTest::newRow("noisy curve") << 3e-5;
    }
    void residualsAreThePlainDeviationInPercent() {
        QFETCH(double, scatter);
        MeasurementPanel* panel = window_->measurement();
        window_->parameters()->edit(0)->setText(QStringLiteral("1"));
        QVERIFY(panel->openFile(writeMeasurement(dir_, 1, scatter)));
        QVERIFY(panel->fit());
        const auto& cell = panel->result()->cell;
        // Isc is taken from the fitted cell and not from the measured points. The sign is dropped
        // so that a positive residual means the fitted current lies above the measured one.
        const double isc = std::fabs(helvarin::exact::current_at(cell, 0));
        const auto* points = window_->residuals()->points();
        QCOMPARE(points->count(), kPoints);
        double largest = 0;
        for (int i = 0; i < kPoints; ++i) {
            const auto& p = panel->measured()->points[i];
            const double expected = 100 * (helvarin::exact::current_at(cell, p.V) - p.I) / isc;
            QCOMPARE(points->at(i).x(), p.V);
            // The tolerance is absolute up to 1 % and relative above it. The scatter here is about
            // 3e-5 / 0.035 = 0.09 %, so in practice the absolute 1e-9 applies; a purely relative
            // bound would be too tight for residuals near zero.
            QVERIFY2(std::fabs(points->at(i).y() - expected) <= 1e-9 * std::max(1.0, std::fabs(expected)),
                     qPrintable(QString::number(i)));
            largest = std::max(largest, std::fabs(expected));
        }
        const auto* axis = window_->residuals()->axisResidual();
        // The axis has to hold the largest residual but may exceed it by no more than half, so the
        // points fill the plot. The 1e-11 leaves room when an exact curve leaves next to nothing
        // to show.
        QVERIFY(axis->max() >= largest && axis->max() <= 1.5 * largest + 1e-11);
        QVERIFY(axis->min() <= -largest);
        // Without scatter the scale must shrink to the rounding noise; a fixed smallest range
        // would fail here.
        if (scatter == 0) QVERIFY(axis->max() < 1e-6);
        QVERIFY(window_->residuals()->chart()->title().contains(QStringLiteral("最大")));
    }

    // Hidden, the measurement leaves the chart and its range; removed, from the panel or with
    // its run from the notebook, it is gone.
    void aMeasurementCanBeHiddenAndRemoved() {
        MeasurementPanel* panel = window_->measurement();
        window_->parameters()->edit(0)->setText(QStringLiteral("1"));
        // The number of cells is left at 1, so the points are drawn at the whole string's voltage.
        // With Voc near 0.75 V for one cell, the file ends near 3 × 1.05 × 0.75 = 2.4 V, well past
        // what the other curves need.
        QVERIFY(panel->openFile(writeMeasurement(dir_, 3)));
        QVERIFY(panel->fit());
        const auto* axisV = window_->chart()->axisV();
        QVERIFY(axisV->max() > 1.5);  // three cells' voltage widens the view
        // The main range fixes the axis at 0.8 V whatever is measured, and switching it off brings
        // the wide range back.
        window_->viewActions().mainRange->setChecked(true);
        QCOMPARE(axisV->max(), 0.8);
        window_->viewActions().mainRange->setChecked(false);
        QVERIFY(axisV->max() > 1.5);

        // Hiding takes away the points, the fitted curve, the residual plot and the legend entry,
        // and the voltage axis falls back to what the remaining curves need. The data stay in the
        // panel, so showing them again needs no new file.
        panel->actions().shown->setChecked(false);
        QVERIFY(!window_->chart()->overlaySeries(0)->isVisible());
        QVERIFY(!window_->chart()->overlaySeries(1)->isVisible());
        QVERIFY(!window_->residuals()->isVisible());
        QVERIFY(axisV->max() < 1.5);
        QStringList names;
        for (const auto& entry : window_->chart()->legend()->entries()) names << entry.name;
        QVERIFY(!names.contains(QStringLiteral("測定")));
        panel->actions().shown->setChecked(true);
        QVERIFY(window_->chart()->overlaySeries(0)->isVisible());

        // the fit's run hidden in the notebook hides the measurement, removed removes it
        store_->setShown(0, false);
        QVERIFY(!panel->measurementShown());
        store_->setShown(0, true);
        QVERIFY(panel->measurementShown());
        // The only run is the one the fit added, so index 0 is the measurement's. Removing it
        // drops the measurement from the panel too, and with nothing left to fit the action is
        // disabled.
        store_->remove(0);
        QVERIFY(!panel->measured());
        QVERIFY(!panel->actions().fit->isEnabled());
        QVERIFY(!window_->chart()->overlaySeries(0)->isVisible());
        QVERIFY(axisV->max() < 1.5);

        // The other way round, from the panel: a measurement can be removed without having been
        // fitted.
        QVERIFY(panel->openFile(writeMeasurement(dir_)));
        QVERIFY(panel->actions().remove->isEnabled());
        panel->actions().remove->trigger();
        QVERIFY(!panel->measured());
        QCOMPARE(window_->chart()->overlaySeries(0)->count(), 0);
    }

    // Twenty-five runs, a measurement and its fit: the legend stands beside the plot and scrolls,
    // the measurement and the fit head it, every run looks different from every other, and the
    // exported picture holds every entry.
    void manyRunsKeepEveryEntryAndTheFit() {
        for (int k = 0; k < 25; ++k) {
            // The runs differ in Rs alone, from 0 to 48 in steps of 2, so each has a curve of its
            // own.
            helvarin::ParameterTexts texts = helvarin::kDefaultTexts;
            texts[2] = std::to_string(2 * k);
            store_->add(helvarin::compute_run(texts));
        }
        window_->parameters()->edit(0)->setText(QStringLiteral("1"));
        QVERIFY(window_->measurement()->openFile(writeMeasurement(dir_)));
        QVERIFY(window_->measurement()->fit());
        window_->resize(1100, 700);
        // The resize takes effect through events. They have to be handled before the legend's
        // place and sizes are read, or the old layout would be measured.
        QApplication::processEvents();

        auto* chart = window_->chart();
        QVERIFY(chart->legendBeside());
        QStringList names;
        for (const auto& entry : chart->legend()->entries()) names << entry.name;
        // The 26 runs are the 25 added above and the one the fit made. The measurement and the
        // fitted curve add 2, and 3 further entries stand beside them.
        QCOMPARE(names.size(), 3 + 2 + 26);
        QVERIFY(names.indexOf(QStringLiteral("測定")) < 5);
        QVERIFY(names.indexOf(QStringLiteral("フィット")) < 5);
        // The legend is laid out for the width of the scroll area's viewport. It has to be as tall
        // as that layout needs and taller than the viewport, which means that it scrolls and does
        // not squeeze entries out; no entry may reach past the right edge.
        const int width = chart->legendArea()->viewport()->width();
        const int whole = chart->legend()->heightForWidth(width);
        QVERIFY(chart->legend()->height() >= whole);
        QVERIFY(whole > chart->legendArea()->viewport()->height());
        for (const QRectF& place : chart->legend()->layout(width)) QVERIFY(place.right() <= width);

        // A set keeps one copy of each pair of colour and line style, so a size of 26 proves that
        // no two runs share both.
        std::set<std::pair<QRgb, int>> looks;
        for (const auto& curve : window_->chart()->runCurves())
            looks.insert({curve.pen.color().rgb(), static_cast<int>(curve.pen.style())});
        QCOMPARE(looks.size(), std::size_t(26));

        const QString png = dir_.filePath(QStringLiteral("many.png"));
        QVERIFY(window_->exportTo(png));
        const QImage image(png);
        // The picture is twice the size of the whole chart, including the part of the legend that
        // is scrolled out of sight on screen.
        QCOMPARE(image.height(), 2 * chart->wholeSize().height());
        QVERIFY(chart->wholeSize().height() >= chart->legendArea()->y() + whole);

        // a fitted run's long texts are shown whole to six digits, in full in the tooltip
        const QTableView* table = named<QTableView>(window_->notebookPanel(), "runsTable");
        const QAbstractItemModel* rows = table->model();
        const int limit = window_->notebookPanel()->maximumColumnWidth();
        // The fit was made after the 25 runs, so its row is the last one. Its fitted inputs have
        // far more digits than the typed ones.
        const int last = rows->rowCount() - 1;
        for (int column = NotebookPanel::FirstInputColumn;
             column < NotebookPanel::kFirstFigureColumn; ++column) {
            QVERIFY(table->columnWidth(column) <= limit);
            const QModelIndex cell = rows->index(last, column);
            // A column at least as wide as its cell's size hint shows the text without cutting it,
            // and the limit above keeps one long number from taking over the table.
            QVERIFY(table->columnWidth(column) >= table->sizeHintForIndex(cell).width());
            QCOMPARE(cell.data(Qt::ToolTipRole).toString(),
                     QString::fromStdString(store_->runs()[static_cast<std::size_t>(last)]
                                                .inputs[column - NotebookPanel::FirstInputColumn]));
        }
        // The second input column is Jph. More than twelve characters in the tooltip shows that it
        // holds the full text and not the six digits of the cell.
        QVERIFY(rows->index(last, NotebookPanel::FirstInputColumn + 1)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .size() > 12);
    }

    void aFileOfWordsIsRefusedAndChangesNothing() {
        MeasurementPanel* panel = window_->measurement();
        QVERIFY(panel->openFile(writeMeasurement(dir_)));
        QVERIFY(panel->fit());
        const QString words = dir_.filePath(QStringLiteral("words.txt"));
        // The temporary stream is closed at the end of this statement, so the words are on disk
        // before the panel opens the file.
        std::ofstream(words.toStdString()) << "these are\nnot the numbers\nof any curve\n";
        std::unique_ptr<QString> message(catchMessageBox());
        QVERIFY(!panel->openFile(words));
        QVERIFY(message->contains(QStringLiteral("words.txt")));
        // The file's name is only 9 characters long, so more than 20 means that the box also says
        // something about the reason.
        QVERIFY(message->size() > 20);
        // The refusal must come before anything is replaced: the earlier points, their fit and
        // both plots are still there.
        QCOMPARE(panel->measured()->points.size(), std::size_t(kPoints));
        QVERIFY(panel->result());
        QCOMPARE(window_->chart()->overlaySeries(0)->count(), kPoints);
        QCOMPARE(window_->residuals()->points()->count(), kPoints);
    }

    // A flat line reads as a measurement, but holds no diode to fit: the fit says so.
    void aFitThatCannotBeMadeIsRefused() {
        MeasurementPanel* panel = window_->measurement();
        const QString flat = dir_.filePath(QStringLiteral("flat.txt"));
        std::ofstream out(flat.toStdString());
        for (int i = 0; i < 20; ++i) out << 0.04 * i << '\t' << -0.01 << '\n';
        // The stream lives until the end of the test, so it is closed by hand; otherwise the panel
        // could read a file whose rows are still in the buffer.
        out.close();
        QVERIFY(panel->openFile(flat));
        std::unique_ptr<QString> message(catchMessageBox());
        QVERIFY(!panel->fit());
        QVERIFY(!message->isEmpty());
        // The box and the status line give the same reason. A failed fit leaves no result, nothing
        // to use and no run in the notebook.
        QVERIFY(window_->statusLine().contains(*message));
        QVERIFY(!panel->result());
        QVERIFY(!panel->actions().use->isEnabled());
        QVERIFY(store_->runs().empty());
    }

    // The panel reaches for nothing of the window: it takes the parameters' texts from its
    // source and hands out the curves to draw, the residuals and the fitted values.
    void thePanelWorksWithoutAWindow() {
        MeasurementPanel panel;
        helvarin::ParameterTexts texts = helvarin::kDefaultTexts;
        texts[0] = "1";
        panel.setTextsSource([&texts] { return texts; });
        // The spies are connected before the first file is opened, since they record only what is
        // emitted from then on.
        QSignalSpy drawn(&panel, &MeasurementPanel::overlaysChanged);
        QSignalSpy residuals(&panel, &MeasurementPanel::residualsChanged);
        QSignalSpy chosen(&panel, &MeasurementPanel::valuesChosen);
        QVERIFY(panel.openFile(writeMeasurement(dir_, 2)));
        QVERIFY(!drawn.isEmpty());
        // A text file does not say how many cells it was measured on, so the panel starts from 1
        // and the test sets the 2 itself.
        QCOMPARE(panel.cellsBox()->value(), 1);
        panel.cellsBox()->setValue(2);
        const auto overlays = panel.overlays();
        // There are two overlays from the start, measured and fitted. The fitted one has no points
        // until a fit is made.
        QCOMPARE(overlays.size(), std::size_t(2));
        QCOMPARE(overlays[0].points.size(), std::size_t(kPoints));
        const auto& p = panel.measured()->points[20];
        // Cells in series share the voltage and carry the same current, so one cell's point has
        // half the voltage and an unchanged current.
        QCOMPARE(overlays[0].points[20].V, p.V / 2);
        QCOMPARE(overlays[0].points[20].I, p.I);
        QVERIFY(overlays[1].points.empty());

        QVERIFY(panel.fit());
        QVERIFY(!residuals.isEmpty());
        // The signal carries the residuals in parts and, as its second argument, the number of
        // cells, by which a receiver can bring the voltages to one cell.
        const auto parts =
            residuals.last().at(0).value<std::vector<helvarin::analysis::ResidualChart::Part>>();
        QCOMPARE(parts.front().measured.size(), std::size_t(kPoints));
        QCOMPARE(residuals.last().at(1).toInt(), 2);
        QVERIFY(panel.overlays()[1].points.size() > 10);
        const std::shared_ptr<QString> asked = answerInput(QStringLiteral("1"));
        panel.useFittedValues();
        QVERIFY(asked->contains(QStringLiteral("1 個の面積")));
        QCOMPARE(chosen.size(), 1);
        const auto fitted = chosen.front().at(0).value<helvarin::ParameterTexts>();
        QCOMPARE(helvarin::read_parameter(fitted[5]), panel.result()->inputs.n.value);
        // The fit does not determine the temperature, so its text is handed on just as the source
        // gave it, while index 5 carries the fitted n.
        QCOMPARE(fitted[6], texts[6]);
    }

    void aDroppedFileOpens() {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(writeMeasurement(dir_))});
        // The enter event goes first, as in a real drag, and accepting it is how the window says
        // that it takes the file. Both events only point to `data`, which therefore has to outlive
        // them.
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(window_.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window_.get(), &drop);
        QVERIFY(window_->measurement()->measured());
        QCOMPARE(window_->chart()->overlaySeries(0)->count(), kPoints);
    }

    // Whatever helvarin-fit reads, the window reads the same way: points, cells and temperature.
    void opensEveryKindOfFile_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("cells");
        // The empty path stands for a file the test writes itself. The 72 cells of the JSON row
        // come from the file; the text formats leave the number at 1.
        QTest::newRow("tracer text") << QString() << kPoints << 1;
        QTest::newRow("ivcurves JSON") << testData("ivcurves/case3a.json") << 5000 << 72;
        QTest::newRow("module csv") << testData("real_curves/sdle_poly_si_module.csv") << 478 << 1;
        QTest::newRow("tab-separated text") << testData("measurements/silicon_cell.txt") << 60 << 1;
    }
    void opensEveryKindOfFile() {
        QFETCH(QString, path);
        QFETCH(int, points);
        QFETCH(int, cells);
        MeasurementPanel* panel = window_->measurement();
        if (path.isEmpty()) path = writeMeasurement(dir_);
        QVERIFY(panel->openFile(path));
        QCOMPARE(window_->chart()->overlaySeries(0)->count(), points);
        QCOMPARE(panel->cellsBox()->value(), cells);
        QVERIFY(panel->fit());
        // The residual plot has as many points as the file, so none is dropped between reading and
        // fitting, even with 5000 of them.
        QCOMPARE(window_->residuals()->points()->count(), points);
    }

    // "Area (cm2),4" and "Temperature (C),25" over a density column: used unless unticked.
    void headerAreaAndTemperatureAreUsedUnlessOverridden() {
        MeasurementPanel* panel = window_->measurement();
        // An area unlike the header's 4 cm², so that the fitted Jph shows which of the two was
        // used.
        window_->parameters()->edit(0)->setText(QStringLiteral("0.5"));
        QVERIFY(panel->openFile(testData("measurements/tracer_header.csv")));
        QVERIFY(named<QCheckBox>(panel, "measurementFileValues")->isVisible());
        QVERIFY(named<QCheckBox>(panel, "measurementFileValues")->isChecked());
        QVERIFY(named<QCheckBox>(panel, "measurementFileValues")
                    ->text()
                    .contains(QStringLiteral("S 4 cm²、T 298.15 K")));
        QVERIFY(panel->findChild<QLabel*>(QStringLiteral("measurementSource"))
                    ->text()
                    .contains(QStringLiteral("見出しの面積 4 cm²")));
        QVERIFY(panel->fit());
        QVERIFY(std::fabs(panel->result()->inputs.Jph.value - 0.038) < 1e-4);
        auto record = helvarin::fit::read_record(store_->runs().back().fit);
        QCOMPARE(record->conditions.area, 4.0);
        QCOMPARE(record->conditions.temperature, 298.15);

        named<QCheckBox>(panel, "measurementFileValues")->setChecked(false);
        QVERIFY(panel->fit());
        // The header's area still turns the density column into a current, 0.038 × 4 = 0.152 A.
        // That current is then put on the parameters' S of 0.5 cm², which gives 0.304. The
        // temperature likewise falls back to the parameters' 300 K.
        QVERIFY(std::fabs(panel->result()->inputs.Jph.value - 0.304) < 1e-3);
        record = helvarin::fit::read_record(store_->runs().back().fit);
        QCOMPARE(record->conditions.temperature, 300.0);

        // cells in series on the header's area are used with no question, on that area
        named<QCheckBox>(panel, "measurementFileValues")->setChecked(true);
        panel->cellsBox()->setValue(2);
        QVERIFY(panel->fit());
        {
            // The closer lives in a block of its own and would dismiss and count a dialog if one
            // came up. A count of 0 shows that the header's area stood in for the question.
            const ModalCloser unasked;
            panel->actions().use->trigger();
            QCOMPARE(unasked.closed, 0);
        }
        QCOMPARE(helvarin::read_parameter(window_->parameters()->texts()[0]), 4.0);
    }

    // A header value that cannot be right: the parameters' T goes on with a warning, a light
    // nobody gave is refused, in the words helvarin-fit uses (tests/core/fit_cli_test.cpp).
    void headerValuesThatCannotBeRightAreSaidAsTheToolSaysThem() {
        MeasurementPanel* panel = window_->measurement();
        window_->parameters()
            ->edit(helvarin::index(helvarin::Input::T))
            ->setText(QStringLiteral("300"));
        // Puts one header line in front of a copy of a good file, so the value in that line is the
        // only thing wrong with it. The copy is closed before its path is returned.
        const auto withHeader = [this](const char* name, const std::string& header) {
            const QString path = dir_.filePath(QString::fromUtf8(name));
            std::ifstream in(HELVARIN_TEST_DATA "/measurements/cell_1000W_25C.csv");
            std::ofstream(path.toStdString()) << header << in.rdbuf();
            return path;
        };
        // −300 °C is 273.15 − 300 = −26.85 K, the figure the message gives. The parameters always
        // have a temperature to fall back on, so the fit goes on.
        QVERIFY(panel->openFile(withHeader("cold.csv", "Temperature (C),-300\n")));
        QVERIFY(panel->fit());
        QCOMPARE(
            QString::fromStdString(panel->result()->warnings.front()),
            QStringLiteral("ファイルが示すセル温度 -26.85 K は使えません。セル温度は 1 K 以上 "
                           "1000 K 以下の数です。代わりに指定の 300 K を使いました。"));
        QVERIFY(named<QLabel>(panel, "fitWarnings")
                    ->text()
                    .contains(QStringLiteral("-26.85 K は使えません")));

        QVERIFY(panel->openFile(withHeader("dark.csv", "Irradiance (W/m2),0\n")));
        // The refusal and the later warning begin with this same sentence and differ in their
        // ending: first a request to give the light, then the value used instead.
        const QString light = QStringLiteral(
            "ファイルが示す光の強さ 0 W/m² は使えません。光の強さは 0.001 W/m² 以上 100000 W/m² "
            "以下の数です (暗いセルは Jph 0 で表します)。");
        std::unique_ptr<QString> message(catchMessageBox());
        QVERIFY(!panel->fit());
        QCOMPARE(*message, light + QStringLiteral("光の強さを指定してください。"));
        // Column 1 is the light and column 2 the temperature; column 0 is the file's name. With
        // 800 given by hand the same file fits, and the header's 0 is only warned of.
        named<QTableWidget>(panel, "measurementConditions")
            ->item(0, 1)
            ->setText(QStringLiteral("800"));
        QVERIFY(panel->fit());
        QCOMPARE(QString::fromStdString(panel->result()->warnings.front()),
                 light + QStringLiteral("代わりに指定の 800 W/m² を使いました。"));
    }

    // A cell traced outdoors whose fit misses its measured maximum power: the warning in the
    // words helvarin-fit prints (tests/core/fit_cli_test.cpp).
    void aMissedMaximumPowerIsSaidAsTheToolSaysIt() {
        MeasurementPanel* panel = window_->measurement();
        window_->parameters()
            ->edit(helvarin::index(helvarin::Input::S))
            ->setText(QStringLiteral("1"));
        window_->parameters()
            ->edit(helvarin::index(helvarin::Input::T))
            ->setText(QStringLiteral("298.15"));
        QVERIFY(panel->openFile(testData("real_curves/sdle_outdoor_cell.csv")));
        QVERIFY(panel->fit());
        // The percentage comes from the unrounded powers: the rounded 0.1127 and 0.1118 W alone
        // would give 0.81 % and not 0.83 %.
        const QString said = QStringLiteral(
            "フィットした曲線の最大電力 0.1127 W は測定の最大電力 0.1118 W と +0.83 % 違います "
            "(0.5 % を超える差)。1 ダイオードモデルは最大電力点の付近の曲線を表しきれていません。"
            "最大電力と曲線因子は測定から読んでください。");
        QCOMPARE(QString::fromStdString(panel->result()->warnings.back()), said);
        QVERIFY(named<QLabel>(panel, "fitWarnings")->text().contains(QStringLiteral("⚠ ") + said));
    }

    // A 36-cell module taken for 18 cells: its n per cell above 2 is named against the material
    // the light panel has chosen, as helvarin-fit names its --material.
    void anIdealityAboveTwoNamesTheChosenMaterial_data() {
        QTest::addColumn<int>("material");
        QTest::addColumn<QString>("named");
        QTest::newRow("silicon") << 0 << QStringLiteral("シリコン (Si)");
        QTest::newRow("perovskite") << 4 << QStringLiteral("鉛ハライドペロブスカイト");
        // Custom has the index after the last listed material, so it is taken from the list's size
        // and stays right when a material is added.
        QTest::newRow("custom") << int(helvarin::conditions::kMaterials.size())
                                << QStringLiteral("カスタム");
    }
    void anIdealityAboveTwoNamesTheChosenMaterial() {
        QFETCH(int, material);
        // The column's name hides the helper `named` inside this test, which is why the label is
        // looked up below by the helper's full name.
        QFETCH(QString, named);
        MeasurementPanel* panel = window_->measurement();
        window_->parameters()
            ->edit(helvarin::index(helvarin::Input::T))
            ->setText(QStringLiteral("298.15"));
        window_->light()->setMaterial(material);
        QVERIFY(panel->openFile(testData("real_curves/pvlib_ivtools_numdiff.csv")));
        // The diode's exponent depends on cells times n, so counting half the cells doubles the n
        // found for each. That is what takes an ordinary module above 2.
        panel->cellsBox()->setValue(18);
        QVERIFY(panel->fit());
        QVERIFY2(
            warns(panel,
                  QStringLiteral("2 を超えていて、選んだ材料「%1」の電池 1 個には").arg(named)),
            qPrintable(helvarin::test::named<QLabel>(panel, "fitWarnings")->text()));
    }

    // Three files of one cell (tests/core/conditions_reference.py) at 1000 W/m² and 25 °C, 500 and
    // 50 °C (stated in its header), 200 and 0 °C: each row shows or takes its light and
    // temperature, and the fit gives the cell at 1000 W/m² and the parameters' T.
    void filesUnderDifferentConditionsFitOneCell() {
        MeasurementPanel* panel = window_->measurement();
        window_->parameters()->edit(helvarin::index(helvarin::Input::S))->setText(QStringLiteral("1"));
        window_->parameters()->edit(helvarin::index(helvarin::Input::T))->setText(QStringLiteral("298.15"));
        // Adding means adding to an open measurement, so the action is disabled until there is a
        // first file.
        QVERIFY(!panel->actions().add->isEnabled());
        QVERIFY(panel->openFile(testData("measurements/cell_1000W_25C.csv")));
        QVERIFY(panel->actions().add->isEnabled());
        QVERIFY(panel->addFile(testData("measurements/cell_500W_50C.csv")));
        QVERIFY(panel->addFile(testData("measurements/cell_200W_0C.csv")));
        QTableWidget* rows = named<QTableWidget>(panel, "measurementConditions");
        QVERIFY(rows->isVisible());
        QCOMPARE(rows->rowCount(), 3);
        const auto cell = [rows](int row, int column) { return rows->item(row, column)->text(); };
        QCOMPARE(cell(1, 0), QStringLiteral("cell_500W_50C.csv"));
        QCOMPARE(cell(1, 1), QStringLiteral("500"));
        // The header says 50 °C and the table shows kelvin: 50 + 273.15. The name is in column 0
        // and the light in column 1.
        QCOMPARE(cell(1, 2), QStringLiteral("323.15"));
        QCOMPARE(cell(0, 1), QString());  // nothing stated: 1000 W/m² and the parameters' T
        QCOMPARE(cell(2, 2), QString());
        QCOMPARE(window_->chart()->overlaySeries(0)->count(), 180);
        // The third file does not state its temperature, so it is entered by hand. A blank would
        // be taken as the parameters' 298.15 K and the curve would be fitted at the wrong
        // temperature.
        rows->item(2, 1)->setText(QStringLiteral("200"));
        rows->item(2, 2)->setText(QStringLiteral("273.15"));

        QVERIFY(panel->fit());
        const helvarin::fit::Result& r = *panel->result();
        // The flag says that curves under different conditions were brought to common ones for the
        // fit. The values must then be those of the one cell behind the three files.
        QVERIFY(r.translated);
        QVERIFY(std::fabs(r.inputs.Jph.value / 0.035 - 1) < 0.005);
        QVERIFY(std::fabs(r.inputs.n.value / 1.2 - 1) < 0.03);
        QCOMPARE(window_->residuals()->points()->count(), 180);
        // a fitted curve a condition, each named by it (beside the notebook's run of the cell)
        QStringList names;
        // The fitted curves are told from the other lines by the light in their names, and lines
        // without points are passed over.
        for (QAbstractSeries* s : window_->chart()->chart()->series()) {
            auto* line = qobject_cast<QLineSeries*>(s);
            if (line && line->name().contains(QStringLiteral("W/m²")) && line->count() > 0) {
                names << line->name();
            }
        }
        QCOMPARE(names.size(), 3);
        QVERIFY(names.join(QLatin1Char(' ')).contains(QStringLiteral("200 W/m²、273.15 K")));
        auto record = helvarin::fit::read_record(store_->runs().back().fit);
        // The record holds the temperature the cell is given at, which is the parameters' and not
        // that of one of the files.
        QCOMPARE(record->conditions.temperature, 298.15);

        // a changed condition makes the fit stale; an unreadable one is refused
        rows->item(0, 1)->setText(QStringLiteral("bright"));
        // The old result goes as soon as the cell is edited, before a new fit is tried, so values
        // fitted under other conditions cannot be used by mistake.
        QVERIFY(!panel->result());
        std::unique_ptr<QString> message(catchMessageBox());
        QVERIFY(!panel->fit());
        QVERIFY(message->contains(QStringLiteral("cell_1000W_25C.csv の光を読めません")));
    }

    // An ivcurves file whose curves differ gives a row a curve; set aside, the file's values
    // leave blanks, and blanks alike are one condition: the cell as measured.
    void curvesOfOneFileHaveRowsOfTheirOwn() {
        MeasurementPanel* panel = window_->measurement();
        QVERIFY(panel->openFile(testData("measurements/three_conditions.json")));
        QTableWidget* rows = named<QTableWidget>(panel, "measurementConditions");
        QCOMPARE(rows->rowCount(), 3);
        // Curves are numbered from 1 in the name, so row 2 is #3.
        QCOMPARE(rows->item(2, 0)->text(), QStringLiteral("three_conditions.json #3"));
        QCOMPARE(rows->item(2, 1)->text(), QStringLiteral("200"));
        QVERIFY(named<QCheckBox>(panel, "measurementFileValues")->isVisible());
        QVERIFY(panel->fit());
        QVERIFY(panel->result()->translated);

        // Unticking also throws the fit away, since it was made with the file's values. After the
        // next fit `translated` is false, because three blank rows are the same condition.
        named<QCheckBox>(panel, "measurementFileValues")->setChecked(false);
        QVERIFY(!panel->result());
        QCOMPARE(rows->item(2, 1)->text(), QString());
        QVERIFY(panel->fit());
        QVERIFY(!panel->result()->translated);
    }

    // Across conditions the cell is translated with the material the light panel has chosen,
    // and the panel says which.
    void theChosenMaterialTranslatesAcrossConditions() {
        MeasurementPanel* panel = window_->measurement();
        QVERIFY(panel->openFile(testData("measurements/three_conditions.json")));
        QVERIFY(panel->fit());
        // Copied, because the next fit replaces the panel's result and the comparison below needs
        // the old numbers.
        const helvarin::fit::Inputs silicon = panel->result()->inputs;
        QVERIFY(named<QLabel>(panel, "fitRms")->text().contains(QStringLiteral("シリコン (Si)")));

        window_->light()->setMaterial(1);
        QVERIFY(panel->fit());
        QVERIFY(
            named<QLabel>(panel, "fitRms")->text().contains(QStringLiteral("ガリウムヒ素 (GaAs)")));
        QVERIFY(panel->result()->inputs.Jo.value != silicon.Jo.value);

        // Back on silicon the fit must give the first numbers again, which shows that nothing of
        // the fit with the other material lingers.
        window_->light()->setMaterial(0);
        QVERIFY(panel->fit());
        QCOMPARE(panel->result()->inputs.Jo.value, silicon.Jo.value);
        QCOMPARE(panel->result()->inputs.Jph.value, silicon.Jph.value);
    }

    // Forward and reverse sweeps 2 % apart: both together warn of hysteresis, one alone fits.
    void twoSweepsAreChosenAndTheirGapNamed() {
        MeasurementPanel* panel = window_->measurement();
        QVERIFY(!named<QComboBox>(panel, "measurementSweep")->isVisible());
        QVERIFY(panel->openFile(testData("measurements/two_sweeps.csv")));
        QVERIFY(named<QComboBox>(panel, "measurementSweep")->isVisible());
        QVERIFY(window_->statusLine().contains(QStringLiteral("往復 2 回の掃引")));
        // Index 0 takes both sweeps, 1 and 2 one of them. Each sweep has 40 points, so the
        // residual plot has 80 for both and 40 for one.
        QCOMPARE(named<QComboBox>(panel, "measurementSweep")->currentIndex(), 0);
        QVERIFY(panel->fit());
        QVERIFY(warns(panel, QStringLiteral("ヒステリシス: 2 回の掃引の電流が Isc の 1.7 %")));
        QCOMPARE(window_->residuals()->points()->count(), 80);
        for (int sweep : {1, 2}) {
            named<QComboBox>(panel, "measurementSweep")->setCurrentIndex(sweep);
            QVERIFY(panel->fit());
            QVERIFY(!warns(panel, QStringLiteral("ヒステリシス")));
            QCOMPARE(window_->residuals()->points()->count(), 40);
        }
        // A file with a single sweep hides the choice again, so it cannot carry over from the file
        // before.
        QVERIFY(panel->openFile(writeMeasurement(dir_)));
        QVERIFY(!named<QComboBox>(panel, "measurementSweep")->isVisible());
    }

    // The user guide's picture: HELVARIN_SCREENSHOT=FILE.png, on a real display (Xvfb): a module
    // measured by a test laboratory, fitted.
    // The panel with three files under different conditions, fitted, at the size the window
    // opens with on the screen it is shown on.
    void screenshotAcrossConditions() {
        // Without the variable the test is skipped, so an ordinary run writes no picture.
        const QString path = qEnvironmentVariable("HELVARIN_CONDITIONS_SCREENSHOT");
        if (path.isEmpty()) QSKIP("HELVARIN_CONDITIONS_SCREENSHOT names no file");
        window_->parameters()->edit(0)->setText(QStringLiteral("1"));
        window_->parameters()->edit(6)->setText(QStringLiteral("298.15"));
        MeasurementPanel* panel = window_->measurement();
        QVERIFY(panel->openFile(testData("measurements/cell_1000W_25C.csv")));
        QVERIFY(panel->addFile(testData("measurements/cell_500W_50C.csv")));
        QVERIFY(panel->addFile(testData("measurements/cell_200W_0C.csv")));
        QTableWidget* rows = named<QTableWidget>(panel, "measurementConditions");
        // The first file states neither light nor temperature and the third lacks its temperature,
        // so the rows are filled in for the picture; the second file states both itself.
        rows->item(0, 1)->setText(QStringLiteral("1000"));
        rows->item(0, 2)->setText(QStringLiteral("298.15"));
        rows->item(2, 1)->setText(QStringLiteral("200"));
        rows->item(2, 2)->setText(QStringLiteral("273.15"));
        QVERIFY(panel->fit());
        // The window has to be on screen before it is grabbed, and the further half second gives
        // pending layout and drawing time to finish.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QTest::qWait(500);
        QVERIFY(window_->grab().save(path));
    }

    void screenshot() {
        const QString path = qEnvironmentVariable("HELVARIN_SCREENSHOT");
        if (path.isEmpty()) QSKIP("HELVARIN_SCREENSHOT names no file");
        window_->resize(1500, 1000);
        window_->parameters()->edit(0)->setText(QStringLiteral("1"));
        window_->parameters()->edit(6)->setText(QStringLiteral("298.15"));
        MeasurementPanel* panel = window_->measurement();
        // the sweep dock aside, so that the fit's warnings have room
        for (QDockWidget* dock : window_->findChildren<QDockWidget*>()) {
            // The dock is found by its visible title, so this has to follow if the title changes;
            // with no match nothing is hidden.
            if (dock->windowTitle() == QStringLiteral("スイープ")) dock->hide();
        }
        QVERIFY(panel->openFile(testData("real_curves/sdle_poly_si_module.csv")));
        // The file does not give the number of cells, and at the default of 1 the module's whole
        // voltage would be put on a single cell.
        panel->cellsBox()->setValue(72);
        QVERIFY(panel->fit());
        // 15.6 cm × 15.6 cm = 243.36 cm². The answer is set up before the action, as the dialog
        // for one cell's area blocks it.
        answerInput(QStringLiteral("243.36"));  // a 156 mm square cell
        panel->actions().use->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QTest::qWait(500);
        QVERIFY(window_->grab().save(path));
    }

private:
    // One folder for the whole run and not one a test: files from earlier tests are still there,
    // and those of the same name are overwritten. It is deleted with the test object.
    QTemporaryDir dir_;
};

// The include that follows brings in moc's code for the class above. It has to stand after the
// class, which is defined in this source and not in a header.
HELVARIN_ANALYSIS_TEST_MAIN(MeasurementTest)
#include "measurement_test.moc"
