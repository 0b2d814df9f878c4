/*
 * Lets the user describe a sweep, adds it to the notebook as a group of runs and plots one figure
 * of that group. addSweep() reads the boxes through sweep(), checks the result against the current
 * cell, hands it to the store and shows the group that comes back. plot() draws everything anew
 * from the store's runs and `group_`; it runs when the store changes, another figure is picked or
 * a group is shown. While `group_` is 0, no runs are gathered for the chart.
 */
#include "sweep_panel.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPushButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <set>

#include "analysis_font.h"
#include "classic/number_text.h"
#include "common/exceptions.h"
#include "common/round_step.h"
#include "notebook/run_figures.h"
#include "notebook/sweep_words.h"
#include "notebook_store.h"
#include "problem_palette.h"
#include "study/analysis_words.h"
#include "window_texts.h"

using helvarin::classic::exact_parameter_text;
using helvarin::classic::read_parameter;
using helvarin::common::Exception;
using helvarin::common::round_ticks;
using helvarin::conditions::RunConditions;
using helvarin::notebook::condition_lesson;
using helvarin::notebook::ConditionLesson;
using helvarin::notebook::figure_against_input;
using helvarin::notebook::FigureAgainstInput;
using helvarin::notebook::NotebookRun;
using helvarin::notebook::Sweep;
using helvarin::notebook::sweep_cells_problem;
using helvarin::notebook::sweep_parameter;
using helvarin::notebook::sweep_problem;
using helvarin::quantities::Condition;
using helvarin::quantities::FigureQuantity;
using helvarin::quantities::InputQuantity;
using helvarin::quantities::kConditionQuantities;
using helvarin::quantities::kFigureQuantities;
using helvarin::quantities::kInputQuantities;
using helvarin::quantities::kInputs;
using helvarin::quantities::ParameterTexts;
using helvarin::quantities::ResultBox;
using helvarin::quantities::with_unit;

namespace helvarin::analysis {
namespace {

constexpr int kChartHeight = 300;

// A unit such as "mV/桁" or "mA/(W/m²)" is never broken at its slash.
QString unitsKeptWhole(QString text) {
    // U+2060, the word joiner, forbids a line break on either side of the slash. It has no width,
    // but it is part of the label's text, so lessonText() takes it out again.
    return text.replace(QLatin1Char('/'), QStringLiteral("\u2060/\u2060"));
}

// Ticks at round multiples (1, 2 or 5 times a power of ten) over the range.
void roundTicks(QValueAxis* axis, double low, double high) {
    axis->setRange(low, high);
    // The range itself stays as given; only the ticks are round. Anchored at 0, they fall on
    // multiples of the step: with a step of 0.5, a range from 0.3 to 2.3 has ticks at 0.5, 1, 1.5
    // and 2. A step of 0 leaves the axis its default ticks.
    const double step = round_ticks(low, high, 5).step;
    if (step == 0) return;
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setLabelFormat(QStringLiteral("%.4g"));
}

}  // namespace

// `baseTexts` is called anew for every sweep added, so the sweep uses the texts of that moment. It
// must not be empty, as it is called without a test, unlike the conditions' source.
SweepPanel::SweepPanel(NotebookStore* store, std::function<ParameterTexts()> baseTexts,
                       QWidget* parent)
    : QWidget(parent), store_(store), baseTexts_(std::move(baseTexts)) {
    parameter_ = new QComboBox(this);
    parameter_->setObjectName(QStringLiteral("sweepParameter"));
    // An entry's position is the sweep's parameter number, both in sweep() and in setSweep(), so
    // the inputs must come first, then the light, then the temperature.
    for (const InputQuantity& q : kInputQuantities) parameter_->addItem(QString::fromUtf8(q.name));
    parameter_->addItem(kit::coreText(notebook::swept_light_name()));
    parameter_->addItem(kit::coreText(notebook::swept_temperature_name()));
    from_ = new QLineEdit(this);
    to_ = new QLineEdit(this);
    steps_ = new QSpinBox(this);
    steps_->setRange(2, notebook::kMostPanelSweepSteps);
    logarithmic_ = new QCheckBox(kit::coreText(notebook::sweep_logarithmic_caption()), this);
    sweepButton_ = new QPushButton(kit::coreText(notebook::add_sweep_caption()), this);
    sweepButton_->setToolTip(
        tr("今のパラメータの一つを振った実行を、一つの組としてノートに加える"));
    problem_ = new QLabel(this);
    problem_->setStyleSheet(kit::problemStyle());
    problem_->setWordWrap(true);
    figure_ = new QComboBox(this);
    // An entry's position is cast to ResultBox in plot(), so the entries must stand in that
    // enumeration's order.
    for (const FigureQuantity& q : kFigureQuantities) {
        figure_->addItem(QString::fromStdString(with_unit(q.name, q.unit)));
    }

    auto* range = new QHBoxLayout;
    range->addWidget(parameter_);
    range->addWidget(new QLabel(kit::coreText(notebook::sweep_from_word()), this));
    range->addWidget(from_, 1);
    range->addWidget(new QLabel(kit::coreText(notebook::sweep_to_word()), this));
    range->addWidget(to_, 1);
    // the steps and the plotted figure share a row, to leave the chart the dock's height
    auto* steps = new QHBoxLayout;
    steps->addWidget(new QLabel(kit::coreText(notebook::sweep_points_caption()), this));
    steps->addWidget(steps_);
    steps->addWidget(logarithmic_);
    steps->addSpacing(8);
    steps->addWidget(new QLabel(kit::coreText(notebook::sweep_figure_caption()), this));
    steps->addWidget(figure_);
    steps->addStretch(1);
    steps->addWidget(sweepButton_);

    auto* c = new QChart;
    c->setFont(analysisFont(11));
    c->legend()->setFont(analysisFont(11));
    c->legend()->setAlignment(Qt::AlignBottom);
    c->setMargins(QMargins(4, 4, 4, 4));
    exact_ = new QLineSeries(this);
    exact_->setName(kit::coreText(study::exact_curve_name()));
    exact_->setPen(QPen(QColor(0, 0, 160), 2));
    grid_ = new QScatterSeries(this);
    grid_->setName(kit::coreText(notebook::sweep_grid_name()));
    grid_->setColor(Qt::red);
    grid_->setBorderColor(Qt::red);
    grid_->setMarkerSize(7);
    lessonLine_ = new QLineSeries(this);
    lessonLine_->setName(kit::coreText(notebook::fitted_line_name()));
    lessonLine_->setPen(QPen(QColor(0, 130, 0), 1.5, Qt::DashLine));
    c->addSeries(exact_);
    c->addSeries(grid_);
    c->addSeries(lessonLine_);
    lesson_ = new QLabel(this);
    lesson_->setWordWrap(true);
    lesson_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // two lines kept for it, so that the chart does not shrink when a lesson comes
    lesson_->setMinimumHeight(2 * lesson_->fontMetrics().lineSpacing());
    // The view takes ownership of the chart, as the chart did of the three series. These have no
    // axes yet; plot() makes and attaches them.
    chartView_ = new QChartView(c, this);
    chartView_->setObjectName(QStringLiteral("sweepChart"));
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumHeight(kChartHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(range);
    layout->addLayout(steps);
    layout->addWidget(problem_);
    layout->addWidget(lesson_);
    layout->addWidget(chartView_, 1);

    connect(sweepButton_, &QPushButton::clicked, this, &SweepPanel::addSweep);
    addSweepAction_ = new QAction(tr("スイープを追加(&W)"), this);
    connect(addSweepAction_, &QAction::triggered, this, &SweepPanel::addSweep);
    connect(figure_, &QComboBox::currentIndexChanged, this, &SweepPanel::plot);
    // `activated` comes only from the user's choice, not from setCurrentIndex(). With
    // currentIndexChanged, setSweep() would have its own range overwritten by the typical one.
    connect(parameter_, &QComboBox::activated, this, &SweepPanel::parameterChosen);
    connect(store_, &NotebookStore::changed, this, &SweepPanel::plot);
    setSweep(notebook::kFirstSweep);
    setFigure(static_cast<int>(ResultBox::FF));
}

void SweepPanel::setConditionsSource(std::function<RunConditions()> conditions) {
    conditions_ = std::move(conditions);
}

// A parameter without a typical sweep leaves the range, steps and scale as they are.
void SweepPanel::parameterChosen(int parameter) {
    if (const auto typical = notebook::typical_sweep(parameter)) setSweep(*typical);
}

QString SweepPanel::lessonText() const {
    return lesson_->text().remove(QChar(0x2060));
}

// `problem` must not be null; it is written only on failure, so the caller starts with an empty
// string. `from` is read first, so its error is the one told when both texts are bad.
std::optional<Sweep> SweepPanel::sweep(QString* problem) const {
    Sweep s;
    s.parameter = parameter_->currentIndex();
    s.steps = steps_->value();
    s.logarithmic = logarithmic_->isChecked();
    try {
        s.from = read_parameter(from_->text().toStdString());
        s.to = read_parameter(to_->text().toStdString());
    } catch (const Exception& e) {
        *problem = QString::fromStdString(e.Message);
        return std::nullopt;
    }
    if (const auto reason = sweep_problem(s)) {
        *problem = QString::fromStdString(*reason);
        return std::nullopt;
    }
    return s;
}

// The spin box holds a step count outside its range to the nearest limit, so sweep() can give back
// fewer or more steps than were set here.
void SweepPanel::setSweep(const Sweep& sweep) {
    parameter_->setCurrentIndex(sweep.parameter);
    from_->setText(QString::fromStdString(exact_parameter_text(sweep.from)));
    to_->setText(QString::fromStdString(exact_parameter_text(sweep.to)));
    steps_->setValue(sweep.steps);
    logarithmic_->setChecked(sweep.logarithmic);
}

bool SweepPanel::addSweep() {
    QString problem;
    const RunConditions at = conditions_ ? conditions_() : RunConditions{};
    std::optional<Sweep> s = sweep(&problem);
    if (s) {
        // This check needs the current cell's texts and conditions, which sweep() does not look
        // at. Resetting `s` brings both kinds of failure to the same exit below, with the reason
        // in `problem`.
        if (const auto reason = sweep_cells_problem(baseTexts_(), *s, at)) {
            problem = QString::fromStdString(*reason);
            s.reset();
        }
    }
    // Runs on success too, so that a reason left from an earlier attempt disappears.
    problem_->setText(problem);
    problem_->setVisible(!problem.isEmpty());
    if (!s) return false;
    // A `changed` signal sent while the store is adding runs plot() before the new number is
    // known; 0 keeps it from drawing the old group again.
    group_ = 0;  // the chart follows the new group once it is in the notebook
    const int group = store_->addSweep(baseTexts_(), *s, at);
    showGroup(group);
    return true;
}

void SweepPanel::showGroup(int group) {
    group_ = group;
    plot();
}

// Plots through currentIndexChanged, hence only when the figure really changes.
void SweepPanel::setFigure(int figure) { figure_->setCurrentIndex(figure); }

void SweepPanel::plot() {
    std::vector<const NotebookRun*> runs;
    for (const NotebookRun& run : store_->runs()) {
        // The test for a positive `group_` keeps 0 from gathering runs whose own group is 0. The
        // pointers lead into the store's runs and are used only within this call.
        if (group_ > 0 && run.group == group_) runs.push_back(&run);
    }
    QChart* c = chartView_->chart();
    // removeAxis() gives the axis back to the caller, who must delete it. The axes are made anew
    // each time because the horizontal one may change between linear and logarithmic.
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }
    // Emptied before the early return below, so that no old points or lesson remain under the
    // title for no sweep.
    exact_->clear();
    grid_->clear();
    lessonLine_->clear();
    lesson_->clear();
    const int figure = figure_->currentIndex();
    const std::optional<FigureAgainstInput> f =
        figure_against_input(runs, static_cast<ResultBox>(figure));
    if (!f) {
        c->setTitle(kit::coreText(notebook::no_sweep_chart_title()));
        return;
    }
    QList<QPointF> exactPoints, gridPoints;
    for (const FigureAgainstInput::Point& p : f->exact) exactPoints.append({p.x, p.y});
    for (const FigureAgainstInput::Point& p : f->grid) gridPoints.append({p.x, p.y});
    const double low = f->low, high = f->high, xLow = f->x_low, xHigh = f->x_high;
    exact_->replace(exactPoints);
    grid_->replace(gridPoints);

    const bool light = f->parameter == sweep_parameter(Condition::Light);
    const QString xName = QString::fromStdString(notebook::swept_axis_name(f->parameter));
    const bool logX = notebook::logarithmic_sweep_axis(*f, static_cast<ResultBox>(figure));
    QAbstractAxis* xAxis = nullptr;
    if (logX) {
        auto* axis = new QLogValueAxis;
        // The light reads as plain numbers such as 100, other parameters as powers such as 1e-10.
        axis->setLabelFormat(light ? QStringLiteral("%g") : QStringLiteral("%.0e"));
        axis->setRange(xLow, xHigh);
        xAxis = axis;
    } else {
        auto* axis = new QValueAxis;
        // A single swept value would give a range of no width, so 25 to 25 becomes 25 to 26.
        roundTicks(axis, xLow, xHigh > xLow ? xHigh : xLow + 1);
        xAxis = axis;
    }
    xAxis->setTitleText(xName);
    auto* yAxis = new QValueAxis;
    // Leaves 8 % of the span free above and below: 0.70 to 0.80 is shown as 0.692 to 0.808. A flat
    // figure takes 5 % of its size instead, so 0.6 is shown from 0.57 to 0.63, and at least 0.001,
    // so that 0 still has a range.
    const double pad = high > low ? 0.08 * (high - low) : std::max(std::fabs(high) * 0.05, 1e-3);
    roundTicks(yAxis, low - pad, high + pad);
    yAxis->setTitleText(figure_->currentText());
    for (QAbstractAxis* axis : {xAxis, static_cast<QAbstractAxis*>(yAxis)}) {
        axis->setLabelsFont(analysisFont(10));
        axis->setTitleFont(analysisFont(11));
    }
    // The axes must be in the chart before a series can be attached to them; the chart owns them
    // from here on.
    c->addAxis(xAxis, Qt::AlignBottom);
    c->addAxis(yAxis, Qt::AlignLeft);
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(exact_),
                               static_cast<QAbstractSeries*>(grid_),
                               static_cast<QAbstractSeries*>(lessonLine_)}) {
        s->attachAxis(xAxis);
        s->attachAxis(yAxis);
    }
    showLesson(runs, *f);
    c->setTitle(QString::fromStdString(notebook::sweep_chart_title(
        xName.toStdString(), figure_->currentText().toStdString(), runs.size())));
}

// Relies on plot() having emptied the line and the label: without a lesson it only hides the line,
// which takes its entry out of the legend as well.
void SweepPanel::showLesson(const std::vector<const NotebookRun*>& runs,
                            const FigureAgainstInput& f) {
    const auto lesson = condition_lesson(runs, f, static_cast<ResultBox>(figure_->currentIndex()));
    lessonLine_->setVisible(lesson.has_value());
    if (!lesson) return;
    QList<QPointF> line;
    for (const FigureAgainstInput::Point& p : notebook::lesson_line(*lesson, f)) line.append({p.x, p.y});
    lessonLine_->replace(line);
    lesson_->setText(unitsKeptWhole(QString::fromStdString(notebook::lesson_sentence(*lesson))));
}

}  // namespace helvarin::analysis
