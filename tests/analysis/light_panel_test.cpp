/*
 * Qt Test cases that drive the light panel of an open analysis window and check what the window
 * then shows. Input goes in as typed text, slider positions or the panel's setters; the window
 * answers with its curves, figures table and status line, which the cases read back through
 * shown() or the window's accessors. Expected values mostly come from calling the core's
 * translate, analyse and problem functions directly, so the window is held against the core and
 * not against copied numbers. Each case and data row starts with a newly opened window and ends by
 * closing it. Cases that record or sweep also read the runs that land in the notebook store.
 */
#include "light_panel.h"

#include <QCategoryAxis>
#include <QChartView>
#include <QCheckBox>
#include <QDockWidget>
#include <QPainter>
#include <QScreen>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QSlider>
#include <QtTest>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>

#include "analysis_test_main.h"
#include "analysis_window.h"
#include "figures_table.h"
#include "layout_checks.h"
#include "named_widget.h"
#include "notebook/sweep.h"
#include "notebook_commands.h"
#include "notebook_panel.h"
#include "notebook_store.h"
#include "notebook_window_fixture.h"
#include "parameter_panel.h"
#include "study/cell_analysis.h"
#include "sweep_panel.h"
#include "text/language.h"

using helvarin::InputValues;
using helvarin::ParameterTexts;
using helvarin::RunConditions;
using helvarin::analysis::AnalysisWindow;
using helvarin::analysis::FiguresTable;
using helvarin::analysis::LightPanel;
using helvarin::analysis::NotebookStore;
using helvarin::test::named;
namespace conditions = helvarin::conditions;

// Lets QTest::addColumn and QFETCH carry these types in a QVariant. The macro has to stand outside
// every namespace and before the first use of the type in a column.
Q_DECLARE_METATYPE(ParameterTexts)
Q_DECLARE_METATYPE(RunConditions)

namespace {

// The seventh text, index 6, is the cell's T. Tests that compute expected values for this cell
// write 300 for the temperature when the panel follows T.
const ParameterTexts kSilicon = {"1", "0.035", "0.5", "1000", "1e-12", "1.2", "300"};
// A custom material whose band gap is gone below 48.15 K.
constexpr conditions::MaterialValues kSteepMaterial = {1.5, 0.004, 0.0005};

// Stops the whole program on an unreadable text instead of failing one case: the test cells are
// fixed, and a function returning a value cannot use QVERIFY, which returns nothing.
InputValues valuesOf(const ParameterTexts& texts) {
    const helvarin::InputReading reading = helvarin::read_inputs(texts);
    if (reading.problem) qFatal("unreadable test cell");
    return reading.values;
}

// What the window shows of its cell: the chart's curve, the grid's dots and the figures table.
struct Shown {
    // The points as the chart's series hold them, in drawing order, so a missing or extra point
    // makes two snapshots differ.
    QList<QPointF> curve, dots;
    // Row by row, and within a row column by column, so an index means the same cell in two
    // snapshots of one window.
    QStringList table;
    QString status;
    // Compares all four members. The points go through QPointF's own equality, which forgives tiny
    // rounding differences; the texts must match exactly.
    bool operator==(const Shown&) const = default;
};

// Copies what is on show, so a snapshot taken earlier stays as it was while the window changes.
// Each table cell must hold an item, since its text is read without a null check.
Shown shown(AnalysisWindow& window) {
    Shown s{window.chart()->curve()->points(), window.chart()->gridDots()->points(), {},
            window.statusLine()};
    const FiguresTable* table = window.figures();
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            s.table << table->item(row, column)->text();
        }
    }
    return s;
}

}  // namespace

// QObject has to come first among the bases, as moc requires. The fixture brings window_ and
// store_ and the calls that open and close them.
class LightPanelTest : public QObject, private helvarin::test::NotebookWindowFixture {
    Q_OBJECT

private:
    // Asked of window_ at each call and not kept, because init() opens a new window for each data
    // row and a stored pointer would outlive its panel.
    LightPanel* panel() const { return window_->light(); }
    QSlider* lightSlider() const { return named<QSlider>(panel(), "lightSlider"); }
    QCheckBox* followsT() const { return named<QCheckBox>(panel(), "followsT"); }
    QLabel* celsius() const { return named<QLabel>(panel(), "celsius"); }
    // QLineEdit emits textEdited only for a user's edits, not for setText, so the signal is sent
    // by hand to make the text count as typed.
    void typeLight(const QString& text) {
        panel()->lightEdit()->setText(text);
        emit panel()->lightEdit()->textEdited(text);
    }
    // The box is disabled while it follows T, so the tick goes first, as a user would have to do
    // it. The tick stays off afterwards, and later changes of T no longer reach the box.
    void typeTemperature(const QString& text) {
        followsT()->setChecked(false);
        panel()->temperatureEdit()->setText(text);
        emit panel()->temperatureEdit()->textEdited(text);
    }

private slots:
    void init() {
        openWindow();
        // Some cases measure the slider and its marks, which have their real sizes only once the
        // window is laid out. If this fails, Qt Test does not run the case.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { closeWindow(); }

    // At 1000 W/m² and TC = T the window is the window without the panel, point for point,
    // however the panel got there.
    void atTheReferenceNothingChanges_data() {
        QTest::addColumn<ParameterTexts>("texts");
        QTest::newRow("default") << helvarin::kDefaultTexts;
        QTest::newRow("silicon") << kSilicon;
        // Other spellings of ordinary numbers: "3.5e2" is 350 K, and typed into the temperature
        // box it must still count as equal to T.
        QTest::newRow("warm, odd texts")
            << ParameterTexts{"0.50", "1E-2", "10.0", "5e3", "1e-13", "1", "3.5e2"};
    }
    void atTheReferenceNothingChanges() {
        QFETCH(ParameterTexts, texts);
        // Switches on the grid's points, as their dots are part of what shown() compares.
        window_->viewActions().gridPoints->setChecked(true);
        window_->setTexts(texts);
        const Shown before = shown(*window_);
        const QString T = QString::fromStdString(texts[6]);
        QVERIFY(panel()->atReference());
        QVERIFY(!window_->chart()->referenceCurve()->isVisible());

        // The check that the picture differs comes before the check that it returns; without it
        // the case would also pass if typing had no effect at all.
        typeLight("500");
        QVERIFY(shown(*window_) != before);
        QVERIFY(window_->chart()->referenceCurve()->isVisible());
        typeLight("1000");
        QVERIFY(shown(*window_) == before);
        QVERIFY(!window_->chart()->referenceCurve()->isVisible());

        typeTemperature("330");
        QVERIFY(shown(*window_) != before);
        // The box is no longer following T here, it only holds the same temperature. The reference
        // is judged by the value, not by the tick.
        typeTemperature(T);
        QVERIFY(panel()->atReference());
        QVERIFY(shown(*window_) == before);

        // Two changes at once, undone by one action. The material chosen here may not alter the
        // picture once light and temperature are back; which material is left selected is not
        // checked.
        panel()->setLight(50);
        panel()->setMaterial(2);
        window_->viewActions().referenceLight->trigger();
        QVERIFY(shown(*window_) == before);
        QCOMPARE(panel()->lightEdit()->text(), QString("1000"));
        QVERIFY(followsT()->isChecked());
    }

    // Away from the reference the figures are the translated cell's and the reference cell is
    // the dashed curve.
    void showsTheTranslatedCell_data() {
        QTest::addColumn<double>("light");
        QTest::addColumn<double>("temperature");  // 0: T
        QTest::addColumn<int>("material");
        QTest::newRow("half light") << 500.0 << 0.0 << 0;
        QTest::newRow("warm") << 1000.0 << 330.0 << 0;
        QTest::newRow("dim and cold GaAs") << 100.0 << 280.0 << 1;
        QTest::newRow("bright CdTe") << 2000.0 << 300.0 << 2;
    }
    void showsTheTranslatedCell() {
        QFETCH(double, light);
        QFETCH(double, temperature);
        QFETCH(int, material);
        window_->setTexts(kSilicon);
        panel()->setMaterial(material);
        panel()->setLight(light);
        // Rows with temperature 0 leave the box following T, which for this cell is 300 K, the
        // number the expected conditions use below.
        if (temperature > 0) panel()->setTemperature(temperature);

        RunConditions at;
        at.at = {light, temperature > 0 ? temperature : 300.0};
        at.values = conditions::kMaterials[material].values;
        // The expected cell is made by the core from the untranslated texts, independently of the
        // window. Comparing the inputs first tells a wrong translation from a wrong display.
        const InputValues seen = conditions::translate(valuesOf(kSilicon), at.at, at.values);
        const helvarin::CellAnalysis expected = helvarin::analyse_cell(seen);
        QCOMPARE(window_->analysis()->inputs, seen);
        // The exact column shows six significant digits, so the expected figure is formatted the
        // same way before the texts are compared.
        QCOMPARE(window_->figures()->item(0, FiguresTable::ExactColumn)->text(),
                 QString::number(*expected.figures.Voc, 'g', 6));
        QCOMPARE(window_->figures()->item(0, FiguresTable::GridColumn)->text(),
                 QString::fromStdString(expected.grid.texts[0]));

        // The dashed curve belongs to the cell as typed, so this analysis takes the untranslated
        // values.
        const helvarin::CellAnalysis reference = helvarin::analyse_curves(valuesOf(kSilicon));
        QLineSeries* dashed = window_->chart()->referenceCurve();
        QVERIFY(dashed->isVisible());
        QCOMPARE(dashed->pen().style(), Qt::DashLine);
        QCOMPARE(dashed->count(), static_cast<int>(reference.curve.size()));
        QCOMPARE(dashed->at(0).y(), reference.curve.front().I * 1e3);
        // the range takes in both cells' open-circuit voltages
        QVERIFY(window_->chart()->axisV()->max() >= *reference.figures.Voc);
        // Whichever cell has the larger Voc, neither curve may run out of the chart.
        QVERIFY(window_->chart()->axisV()->max() >= *expected.figures.Voc);
        QVERIFY(window_->chart()->chart()->title().contains(QStringLiteral("W/m²")));

        // This kind of chart draws a logarithmic curve, and the reference has a separate series
        // for it; the linear one has to go, or both would show on one chart.
        window_->viewActions().kinds[2]->trigger();
        QVERIFY(!dashed->isVisible());
        QVERIFY(window_->chart()->referenceLogCurve()->isVisible());
        QVERIFY(window_->chart()->referenceLogCurve()->count() > 0);
    }

    // η in the figures table is Pmax over the light the cell gets, S · G/1000 · 100 mW/cm²,
    // exact and on the grid; a run chosen in the notebook keeps its light's η.
    void showsTheEfficiencyAtItsLight_data() {
        // The grid texts are fixed numbers for the default cell and have to be renewed if that
        // cell or the grid's rounding changes.
        QTest::addColumn<double>("light");
        QTest::addColumn<QString>("grid");  // the grid's η box
        QTest::newRow("reference") << 1000.0 << "4.924";
        QTest::newRow("a fifth") << 200.0 << "4.891";
        QTest::newRow("dim") << 1.0 << "3.76";
    }
    void showsTheEfficiencyAtItsLight() {
        QFETCH(double, light);
        QFETCH(QString, grid);
        window_->setTexts(helvarin::kDefaultTexts);
        panel()->setLight(light);
        const FiguresTable* table = window_->figures();
        // The enum's values serve as row numbers of the table and, further down, as indices into a
        // run's results, so both must keep the same order.
        const int eta = static_cast<int>(helvarin::ResultBox::Eta);
        const int pmax = static_cast<int>(helvarin::ResultBox::Pmax);
        QCOMPARE(table->item(eta, FiguresTable::GridColumn)->text(), grid);
        const auto& exact = window_->analysis()->figures;
        QVERIFY(exact.Eta && exact.Pmax);
        // 0.5 is the default cell's S and 0.1 the full light in W/cm². At 1000 W/m² this gives
        // 0.05 W, at 200 it gives 0.01 W.
        const double incident = 0.5 * light / 1000 * 0.1;  // W
        // Eta is a fraction here and a percentage in the table. The tolerance leaves room for
        // rounding in the last bits only.
        QVERIFY(std::fabs(*exact.Eta - *exact.Pmax / incident) <= 1e-12 * *exact.Eta);
        QCOMPARE(table->item(eta, FiguresTable::ExactColumn)->text(),
                 QString::number(*exact.Eta * 100, 'g', 6));
        const double gridPmax = table->item(pmax, FiguresTable::GridColumn)->text().toDouble();
        // Both grid figures are rounded texts, so the slack is half of the third decimal of η plus
        // the same half step of Pmax in mW turned into percent. At 1000 W/m² that is 0.0005 +
        // 0.001 = 0.0015; at 1 W/m² the faint light stretches it to about 1.0005.
        QVERIFY(std::fabs(grid.toDouble() - gridPmax / 1000 / incident * 100) <=
                0.0005 + 0.0005 / 1000 / incident * 100);

        window_->notebook()->runActions().record->trigger();
        QCOMPARE(store_->runs().size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(store_->runs()[0].results[eta]), grid);
        // Moves light and cell away from the recorded run, so that the figures checked below can
        // only come from choosing the run.
        panel()->setLight(1000);
        window_->setTexts(kSilicon);
        window_->notebookPanel()->selectRun(0);
        window_->notebookPanel()->actions().useValues->trigger();
        QVERIFY(panel()->atReference());
        QCOMPARE(table->item(eta, FiguresTable::GridColumn)->text(), grid);
        // The panel is at the reference while the analysis keeps the run's light: the run's texts
        // are already translated, but its η still has to be divided by the light it was recorded
        // at.
        QCOMPARE(window_->analysis()->light, light);
    }

    // The slider is logarithmic from 1 to 2000 W/m² and reaches its marks exactly; their labels
    // stand apart. The temperature shows °C and follows T until it is set.
    // A run's or an undone cell's conditions come in whole and quietly: the window shows the
    // cell seen there once, itself.
    void showsConditionsItIsGiven_data() {
        QTest::addColumn<RunConditions>("at");
        RunConditions dim;
        dim.at = {200, 330};
        dim.material = conditions::kMaterials[1].name;
        dim.values = conditions::kMaterials[1].values;
        RunConditions custom;
        // A temperature of 0 is no temperature but the sign for following T.
        custom.at = {500, 0};
        custom.material = conditions::kCustomMaterial;
        custom.values = {1.3, 0.0004, 0.0003};
        QTest::newRow("a known material by its name") << dim;
        QTest::newRow("any other by its numbers, T followed") << custom;
        QTest::newRow("the reference") << RunConditions{};
    }
    void showsConditionsItIsGiven() {
        QFETCH(RunConditions, at);
        // Starts from conditions none of the rows has, so each row must really change the panel.
        panel()->setLight(700);
        panel()->setTemperature(310);
        // Set up after the two setters, whose own signals would otherwise be counted.
        QSignalSpy told(panel(), &LightPanel::conditionsChanged);
        panel()->showConditions(at);
        QCOMPARE(told.size(), 0);
        QCOMPARE(panel()->conditions().at.light, at.at.light);
        // The 0 of a followed T must come back as 0, not as the T it currently stands for.
        QCOMPARE(panel()->conditions().at.temperature, at.at.temperature);
        QCOMPARE(panel()->conditions().material, at.material);
        QCOMPARE(panel()->conditions().values.band_gap, at.values.band_gap);
        QCOMPARE(followsT()->isChecked(), at.at.temperature == 0);
    }

    void lightSliderAndTemperatureBoxes() {
        QSlider* slider = lightSlider();
        // The slider has whole-number positions on a logarithmic scale, so a mark could come back
        // slightly off. The comparison demands the round value itself.
        for (const double mark : {100.0, 500.0, 1000.0}) {
            slider->setValue(LightPanel::lightPosition(mark));
            QCOMPARE(panel()->conditions().at.light, mark);
        }
        slider->setValue(slider->minimum());
        QCOMPARE(panel()->lightEdit()->text(), QString("1.00"));
        slider->setValue(slider->maximum());
        QCOMPARE(panel()->lightEdit()->text(), QString("2000"));
        // Half way on a logarithmic scale is the geometric mean of the ends: √(1 · 2000) = 44.72,
        // shown with three digits as 44.7.
        slider->setValue(slider->maximum() / 2);
        QCOMPARE(panel()->lightEdit()->text(), QString("44.7"));

        // while it follows T the box is greyed out, not merely deaf to typing
        QVERIFY(!panel()->temperatureEdit()->isEnabled());
        window_->parameters()->edit(6)->setText("350");
        QCOMPARE(panel()->temperatureEdit()->text(), QString("350"));
        // 350 − 273.15 = 76.85.
        QCOMPARE(celsius()->text(), QString("76.85 °C"));
        QCOMPARE(panel()->conditions().at.temperature, 0.0);
        typeTemperature("298.15");
        QVERIFY(panel()->temperatureEdit()->isEnabled());
        QCOMPARE(celsius()->text(), QString("25.00 °C"));
        // T moves on, but a temperature set by hand stays; ticking the box again below picks up
        // this 300.
        window_->parameters()->edit(6)->setText("300");
        QCOMPARE(panel()->temperatureEdit()->text(), QString("298.15"));
        QCOMPARE(panel()->conditions().at.temperature, 298.15);
        followsT()->setChecked(true);
        QVERIFY(!panel()->temperatureEdit()->isEnabled());
        QCOMPARE(panel()->temperatureEdit()->text(), QString("300"));
    }

    // The marks' numbers lie apart, a blank between any two on one side of the groove, and
    // within the slider: in the window as it opens and at the narrowest the layout gives it.
    void sliderMarksReadApart() {
        QSlider* slider = lightSlider();
        const int blank = slider->fontMetrics().horizontalAdvance(QLatin1Char(' '));
        // The order matters: the size the window opens with is measured first, because the resize
        // is not taken back.
        for (const bool narrowest : {false, true}) {
            if (narrowest) slider->resize(slider->minimumSizeHint().width(), slider->height());
            // Asked for again on each pass, since the rectangles depend on the slider's width.
            const QList<QRect> marks = panel()->lightMarkRects();
            QCOMPARE(marks.size(), 3);
            for (int k = 0; k < marks.size(); ++k) {
                QVERIFY(slider->rect().contains(marks[k]));
                for (int j = 0; j < k; ++j) {
                    // Numbers with different tops stand on opposite sides of the groove and cannot
                    // run into each other.
                    if (marks[j].top() != marks[k].top()) continue;
                    // One of the two differences is negative, whichever mark is on the left, so
                    // the larger is the gap. Marks from 10 to 30 and from 40 to 60 give 10 and
                    // −50, hence 10 px.
                    const int gap = std::max(marks[k].left() - marks[j].right(),
                                             marks[j].left() - marks[k].right());
                    QVERIFY2(gap > blank, qPrintable(QStringLiteral("%1 px").arg(gap)));
                }
            }
        }
    }

    // A box that cannot be read or is out of range turns red with the core's reason, word for
    // word as the tools say it; the panel keeps what it had.
    void refusesWhatCannotTranslate_data() {
        QTest::addColumn<int>("box");  // 0 light, 1 temperature, 2… the material's numbers
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");  // empty for a text that cannot be read
        // Takes the wording from the core, so a changed message needs no change here. A row the
        // core would accept stops the program, as the row would test nothing.
        const auto said = [](const std::optional<std::string>& problem) {
            if (!problem) qFatal("the core accepts a row that is to be refused");
            return QString::fromStdString(*problem);
        };
        const conditions::MaterialValues m = kSteepMaterial;
        QTest::newRow("dark") << 0 << "0" << said(conditions::light_problem(0));
        QTest::newRow("word") << 0 << "bright" << QString();
        QTest::newRow("too faint to mean anything")
            << 0 << "1e-300" << said(conditions::light_problem(1e-300));
        QTest::newRow("above 100 suns") << 0 << "200000" << said(conditions::light_problem(2e5));
        QTest::newRow("below absolute zero")
            << 1 << "-5" << said(conditions::temperature_problem(-5));
        QTest::newRow("hotter than any cell")
            << 1 << "5000" << said(conditions::temperature_problem(5000));
        // 40 K lies under the 48.15 K where this material's gap ends. The 700 has to be the light
        // the case sets before typing, for the core to judge the same conditions.
        QTest::newRow("band gap gone when cold")
            << 1 << "40" << said(conditions::conditions_problem({700, 40}, m));
        QTest::newRow("no band gap") << 2 << "0" << said(conditions::material_problem({0, 0, 0}));
        QTest::newRow("band gap too wide")
            << 2 << "11" << said(conditions::material_problem({11, 0, 0}));
        QTest::newRow("slope word") << 3 << "abc" << QString();
        QTest::newRow("slope too steep")
            << 3 << "5" << said(conditions::material_problem({1, 5, 0}));
        QTest::newRow("coefficient too steep")
            << 4 << "-0.02" << said(conditions::material_problem({1, 0, -0.02}));
    }
    void refusesWhatCannotTranslate() {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        // Giving custom values also selects the custom material; only then can its boxes be typed
        // in, as the next two checks confirm.
        panel()->setCustomValues(kSteepMaterial);
        QCOMPARE(panel()->conditions().material, std::string("custom"));
        QVERIFY(!panel()->materialEdit(0)->isReadOnly());
        panel()->setLight(700);
        const RunConditions before = panel()->conditions();
        const Shown picture = shown(*window_);
        // Boxes from 2 on are the material's numbers: box 3 is materialEdit(1), the slope.
        QLineEdit* edit = box == 0   ? panel()->lightEdit()
                          : box == 1 ? panel()->temperatureEdit()
                                     : panel()->materialEdit(box - 2);
        if (box == 1) followsT()->setChecked(false);
        edit->setText(text);
        emit edit->textEdited(text);
        // For a text that is no number the row names no reason, so only the presence of a tool tip
        // is required.
        QVERIFY(!edit->toolTip().isEmpty());
        if (!reason.isEmpty()) QCOMPARE(edit->toolTip(), reason);
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(255, 214, 214));
        QCOMPARE(panel()->conditions().at.light, before.at.light);
        QCOMPARE(panel()->conditions().values.band_gap, before.values.band_gap);
        QCOMPARE(panel()->conditions().values.band_gap_slope, before.values.band_gap_slope);
        QCOMPARE(panel()->conditions().values.jsc_coefficient, before.values.jsc_coefficient);
        if (box != 1) QVERIFY(shown(*window_) == picture);
    }

    // The slider reaches only lights the core translates.
    void sliderStaysWithinTheLightsRange() {
        // The two ends are enough, as the scale runs one way between them.
        QVERIFY(!conditions::light_problem(LightPanel::lightAt(0)));
        QVERIFY(!conditions::light_problem(LightPanel::lightAt(lightSlider()->maximum())));
    }

    // A cell that its conditions leave no cell (its Jo below the numbers at 10 K) is neither
    // shown, recorded nor swept: the status line and the sweep panel give the core's reason.
    void refusesACellThatIsNoLongerACell() {
        window_->setTexts(kSilicon);
        const Shown before = shown(*window_);
        typeTemperature("10");
        // 10 K is allowed as a temperature, so the box carries no mark. The refusal arises only
        // from cell, conditions and material together, which translated_problem judges.
        QVERIFY(panel()->temperatureEdit()->toolTip().isEmpty());
        const auto problem = conditions::translated_problem(valuesOf(kSilicon), {1000, 10},
                                                            conditions::kMaterials[0].values);
        QVERIFY(problem);
        const QString reason = QString::fromStdString(*problem);
        QCOMPARE(window_->statusLine(), reason);
        // The chart keeps the last curve it could compute, while the status line says why it has
        // not moved.
        QCOMPARE(shown(*window_).curve, before.curve);
        window_->notebook()->runActions().record->trigger();
        QCOMPARE(store_->runs().size(), std::size_t(0));
        QCOMPARE(window_->statusLine(), reason);
        helvarin::analysis::SweepPanel* sweeps = window_->sweeps();
        QVERIFY(!sweeps->addSweep());
        QCOMPARE(store_->runs().size(), std::size_t(0));
        QStringList said;
        // The message may be in any of the panel's labels, so all their texts are gathered; one of
        // them must be the reason and nothing else.
        for (const QLabel* label : sweeps->findChildren<QLabel*>()) said << label->text();
        QVERIFY2(said.contains(reason), qPrintable(said.join(QLatin1Char('\n'))));
    }

    // A recorded material beyond the ranges (a file edited by hand) is shown marked with the
    // core's reason, and no cell is translated with it.
    void marksARecordedMaterialBeyondTheRanges() {
        window_->setTexts(kSilicon);
        const conditions::MaterialValues absurd = {1.1, 5, 0};
        // Unlike typed text, values set this way are taken over even when out of range, so a
        // recorded run can still be displayed.
        panel()->setCustomValues(absurd);
        const QString reason = QString::fromStdString(*conditions::material_problem(absurd));
        // Only the slope, box 1, is at fault; the band gap of 1.1 stays unmarked.
        QCOMPARE(panel()->materialEdit(1)->toolTip(), reason);
        QVERIFY(panel()->materialEdit(0)->toolTip().isEmpty());
        // Away from the reference the cell has to be translated with this material, and there the
        // reason must reach the status line.
        typeLight("500");
        QCOMPARE(window_->statusLine(), reason);
    }

    // A run recorded away from the reference keeps its conditions and the translated texts;
    // chosen again, it is shown as that cell, with the panel back at the reference.
    void recordedRunsKeepTheirConditions() {
        window_->setTexts(kSilicon);
        panel()->setMaterial(3);
        panel()->setLight(250);
        const Shown translated = shown(*window_);
        window_->notebook()->runActions().record->trigger();
        QCOMPARE(store_->runs().size(), std::size_t(1));
        const helvarin::NotebookRun& run = store_->runs()[0];
        QCOMPARE(run.conditions.at.light, 250.0);
        // The panel was following T and reports 0 for it, but the run stores the 300 K that was
        // meant, so it stays true when T changes later.
        QCOMPARE(run.conditions.at.temperature, 300.0);
        QCOMPARE(run.conditions.material, std::string(conditions::kMaterials[3].name));
        QCOMPARE(run.name, std::string("G = 250 W/m², TC = 300 K"));
        // The run holds the texts of the translated cell, not those typed.
        QCOMPARE(run.inputs, helvarin::translated_cell(kSilicon, panel()->conditions()).texts);
        QCOMPARE(QString::fromStdString(run.results[0]),
                 window_->figures()->item(0, FiguresTable::GridColumn)->text());

        panel()->setLight(1000);
        window_->setTexts(helvarin::kDefaultTexts);
        window_->notebookPanel()->selectRun(0);
        window_->notebookPanel()->actions().useValues->trigger();
        // Had the panel kept 250 W/m², the already translated texts would be translated a second
        // time.
        QVERIFY(panel()->atReference());
        QCOMPARE(panel()->material()->currentIndex(), 3);
        QCOMPARE(window_->parameters()->texts(), run.inputs);
        QCOMPARE(shown(*window_).table, translated.table);
        QCOMPARE(shown(*window_).curve, translated.curve);
    }

    // The sweep panel sweeps the light and the temperature of the cell the panel shows, and
    // says what the slopes teach.
    void sweepsTheConditions_data() {
        QTest::addColumn<int>("parameter");
        QTest::addColumn<int>("figure");
        QTest::addColumn<QString>("says");
        const bool english = helvarin::text::language() == helvarin::text::Language::English;
        // Parameters 0 to 6 are the cell's own inputs, 7 is the light and 8 the temperature. An
        // empty text marks a figure that has no lesson.
        QTest::newRow("Voc against light") << 7 << 0 << (english ? "mV/decade" : "mV/桁");
        QTest::newRow("Isc against light") << 7 << 1 << (english ? "proportional" : "比例");
        QTest::newRow("Voc against temperature") << 8 << 0 << "mV/K";
        QTest::newRow("FF against temperature") << 8 << 5 << "";
        QTest::newRow("η against light") << 7 << 6 << "";
    }
    void sweepsTheConditions() {
        QFETCH(int, parameter);
        QFETCH(int, figure);
        QFETCH(QString, says);
        helvarin::analysis::SweepPanel* sweeps = window_->sweeps();
        QCOMPARE(named<QComboBox>(sweeps, "sweepParameter")->count(), helvarin::kSweepParameters);
        // A light other than 1000 shows that a temperature sweep starts from the panel's
        // conditions and not from the reference.
        panel()->setLight(parameter == 8 ? 600 : 1000);
        named<QComboBox>(sweeps, "sweepParameter")->setCurrentIndex(parameter);
        // QComboBox sends activated only when a user chooses an item, not for setCurrentIndex, so
        // it is emitted by hand.
        emit named<QComboBox>(sweeps, "sweepParameter")->activated(parameter);
        QVERIFY(sweeps->addSweep());
        sweeps->setFigure(figure);
        const auto& runs = store_->runs();
        // The numbers of points the panel proposes by itself for each parameter, as the case sets
        // none.
        QCOMPARE(runs.size(), parameter == 7 ? std::size_t(10) : std::size_t(6));
        for (const helvarin::NotebookRun& run : runs) {
            // Works both ways: each run of a temperature sweep keeps the 600, and no run of a
            // light sweep may have it.
            QCOMPARE(run.conditions.at.light == 600, parameter == 8);
        }
        QCOMPARE(sweeps->exactSeries()->count(), static_cast<int>(runs.size()));
        // Any text contains the empty string, so for rows without a lesson the next line does the
        // checking.
        QVERIFY(sweeps->lessonText().contains(says));
        QCOMPARE(sweeps->lessonText().isEmpty(), says.isEmpty());
        QCOMPARE(sweeps->lessonSeries()->isVisible(), !says.isEmpty());
    }

    // In English nothing the panel shows is left in Japanese: its captions and materials, the
    // chart's reference cell and conditions, a temperature sweep with its lesson; in either
    // language a refused text marks its box with the reason.
    void speaksTheRunsLanguage() {
        const bool english = helvarin::text::language() == helvarin::text::Language::English;
        window_->setTexts(kSilicon);
        typeTemperature("320");
        // A refused text first, then a good one: the window must be usable again before the sweep
        // is added.
        typeLight("-1");
        QVERIFY(!panel()->lightEdit()->toolTip().isEmpty());
        typeLight("400");
        helvarin::analysis::SweepPanel* sweeps = window_->sweeps();
        const int temperature =
            helvarin::kInputs + static_cast<int>(helvarin::Condition::Temperature);
        named<QComboBox>(sweeps, "sweepParameter")->setCurrentIndex(temperature);
        emit named<QComboBox>(sweeps, "sweepParameter")->activated(temperature);
        QVERIFY(sweeps->addSweep());
        sweeps->setFigure(0);
        QVERIFY(!sweeps->lessonText().isEmpty());
        // The index after the last known material is the custom entry, so both a named material
        // and the custom one are looked at.
        for (int material : {0, static_cast<int>(conditions::kMaterials.size())}) {
            panel()->setMaterial(material);
            if (!english) continue;
            QStringList left = japaneseTexts(panel());
            left << japaneseTexts(sweeps) << japaneseTexts(window_->chart());
            QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
        }
    }

    // The pictures in docs/, taken on a real display (Xvfb) by tests/e2e/light_screens.sh:
    // HELVARIN_SCREENSHOTS names the folder, HELVARIN_SCREEN_NAME the screen ("1366x768"). The
    // window at the size it opens with: the panel at 200 W/m² and 320 K, a temperature sweep
    // and a light sweep; and the sweep charts of the lesson side by side.
    void screenshots() {
        const QString folder = qEnvironmentVariable("HELVARIN_SCREENSHOTS");
        if (folder.isEmpty()) QSKIP("HELVARIN_SCREENSHOTS names no folder");
        const QString screen = qEnvironmentVariable("HELVARIN_SCREEN_NAME", "screen");
        const auto dock = [this](const char* name) {
            return window_->findChild<QDockWidget*>(QString::fromLatin1(name));
        };
        // Grabs the window from the screen after a wait for it to be painted. A QVERIFY inside a
        // lambda only leaves the lambda, so a failed save marks the case as failed while the
        // remaining pictures are still attempted.
        const auto take = [&](const QString& what) {
            QTest::qWait(400);
            const QImage shot = window_->screen()->grabWindow(window_->winId()).toImage();
            QVERIFY(shot.save(QStringLiteral("%1/light_%2_%3.png").arg(folder, screen, what)));
        };
        dock("lightDock")->raise();
        panel()->setLight(200);
        panel()->setTemperature(320);
        take(QStringLiteral("panel"));

        // The sweeps start from the panel's conditions, so the 200 W/m² and 320 K of the first
        // picture are cleared beforehand.
        panel()->resetToReference();
        helvarin::analysis::SweepPanel* sweeps = window_->sweeps();
        dock("sweepDock")->raise();
        QList<QImage> charts;
        const auto chart = [&](int figure) {
            sweeps->setFigure(figure);
            QTest::qWait(300);
            QImage image = named<QChartView>(sweeps, "sweepChart")->grab().toImage();
            // A strip of 64 pixels under the chart takes the lesson's text, wrapped to the width
            // with 8 pixels free on each side.
            QImage framed(image.width(), image.height() + 64, QImage::Format_RGB32);
            framed.fill(Qt::white);
            QPainter painter(&framed);
            painter.drawImage(0, 0, image);
            painter.setFont(sweeps->font());
            painter.drawText(QRect(8, image.height(), image.width() - 16, 64),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                             sweeps->lessonText());
            charts << framed;
        };
        // Parameter 8 is the temperature, here from 0 to 75 °C in kelvin; 7 in the later sweep is
        // the light.
        sweeps->setSweep({8, 273.15, 348.15, 6, false});
        QVERIFY(sweeps->addSweep());
        sweeps->setFigure(0);
        take(QStringLiteral("temperature"));
        chart(0);
        chart(5);
        sweeps->setSweep({7, 10, 1000, 9, true});
        QVERIFY(sweeps->addSweep());
        sweeps->setFigure(0);
        take(QStringLiteral("light"));
        chart(0);
        chart(1);
        // The combined picture has no screen in its file name, so only one screen writes it;
        // otherwise each run would replace the last.
        if (screen != QStringLiteral("1920x1080")) return;
        const int width = charts[0].width(), height = charts[0].height();
        QImage lessons(2 * width, 2 * height, QImage::Format_RGB32);
        lessons.fill(Qt::white);
        QPainter painter(&lessons);
        // Two by two in the order taken: k = 0 and 1, the temperature sweep, fill the upper row; k
        // = 2 and 3, the light sweep, the lower. The cell size is that of the first chart, so all
        // four must be equally large.
        for (int k = 0; k < 4; ++k) {
            painter.drawImage((k % 2) * width, (k / 2) * height, charts[k]);
        }
        QVERIFY(lessons.save(folder + QStringLiteral("/light_lessons.png")));
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the code moc generates for it has to be
// included below, after the full declaration.
HELVARIN_ANALYSIS_TEST_MAIN(LightPanelTest)
#include "light_panel_test.moc"
