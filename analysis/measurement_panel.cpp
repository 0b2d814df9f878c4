#include "measurement_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "analysis_chart.h"
#include "classic/number_text.h"
#include "common/exceptions.h"
#include "fit/fit_record.h"
#include "parameter_panel.h"
#include "residual_chart.h"

namespace helvarin::analysis {
namespace {

// The table's rows: the input each fitted value goes to.
struct FittedValue {
    Input input;
    fit::Estimate fit::Inputs::*estimate;
};
constexpr FittedValue kFittedValues[5] = {{Input::Jph, &fit::Inputs::Jph},
                                          {Input::Jo, &fit::Inputs::Jo},
                                          {Input::n, &fit::Inputs::n},
                                          {Input::Rs, &fit::Inputs::Rs},
                                          {Input::Rsh, &fit::Inputs::Rsh}};

const QColor kMeasuredColour(0, 0, 0);
const QColor kFittedColour(230, 0, 120);

fit::Curve curveOf(const measurement::MeasuredCurve& measured) {
    fit::Curve curve;
    curve.reserve(measured.points.size());
    for (const measurement::MeasuredPoint& p : measured.points) curve.push_back({p.V, p.I});
    return curve;
}

QString valueText(double value, int digits) {
    return std::isfinite(value) ? QString::number(value, 'g', digits) : QStringLiteral("－");
}

QString localFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().isEmpty()) return {};
    return data->urls().front().toLocalFile();
}

}  // namespace

MeasurementPanel::MeasurementPanel(ParameterPanel* parameters, AnalysisChart* chart,
                                   ResidualChart* residuals, QWidget* parent)
    : QGroupBox(parent), parameters_(parameters), chart_(chart), residuals_(residuals) {
    createActions();
    createContents();

    measuredSeries_ = new QScatterSeries(this);
    measuredSeries_->setName(QStringLiteral("測定"));
    measuredSeries_->setColor(kMeasuredColour);
    measuredSeries_->setBorderColor(kMeasuredColour);
    measuredSeries_->setMarkerSize(6);
    fittedSeries_ = new QLineSeries(this);
    fittedSeries_->setName(QStringLiteral("フィット"));
    fittedSeries_->setPen(QPen(kFittedColour, 2, Qt::DashLine));
    chart_->addOverlay(measuredSeries_, true);
    chart_->addOverlay(fittedSeries_);
    connect(chart_, &AnalysisChart::viewChanging, this, &MeasurementPanel::fillOverlays);
    residuals_->followVoltageAxis(chart_->axisV());
    residuals_->setVisible(false);
}

void MeasurementPanel::createActions() {
    openAction = new QAction(QStringLiteral("測定データを開く(&O)..."), this);
    openAction->setIconText(QStringLiteral("測定データを開く"));
    openAction->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_O);
    connect(openAction, &QAction::triggered, this, &MeasurementPanel::openWithDialog);
    fitAction = new QAction(QStringLiteral("フィット(&F)"), this);
    fitAction->setIconText(QStringLiteral("フィット"));
    fitAction->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
    fitAction->setEnabled(false);
    connect(fitAction, &QAction::triggered, this, &MeasurementPanel::fit);
    useAction = new QAction(QStringLiteral("この値を使う(&U)"), this);
    useAction->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_U);
    useAction->setEnabled(false);
    connect(useAction, &QAction::triggered, this, &MeasurementPanel::useFittedValues);
    shownAction = new QAction(QStringLiteral("測定を表示(&V)"), this);
    shownAction->setCheckable(true);
    shownAction->setChecked(true);
    shownAction->setEnabled(false);
    connect(shownAction, &QAction::toggled, this, &MeasurementPanel::setMeasurementShown);
    removeAction = new QAction(QStringLiteral("測定を閉じる(&L)"), this);
    removeAction->setIconText(QStringLiteral("測定を閉じる"));
    removeAction->setEnabled(false);
    connect(removeAction, &QAction::triggered, this, &MeasurementPanel::removeMeasurement);
}

void MeasurementPanel::createContents() {
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    for (QAction* action : {openAction, fitAction, useAction, removeAction}) {
        auto* button = new QPushButton(action->iconText().remove(QLatin1Char('&')), this);
        button->setEnabled(action->isEnabled());
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::changed, button,
                [button, action] { button->setEnabled(action->isEnabled()); });
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    auto* cellsRow = new QHBoxLayout;
    auto* cellsCaption = new QLabel(QStringLiteral("直列セル数(&N)"), this);
    cells_ = new QSpinBox(this);
    cells_->setRange(1, 1000);
    cells_->setValue(1);
    cellsCaption->setBuddy(cells_);
    cellsRow->addWidget(cellsCaption);
    cellsRow->addWidget(cells_);
    cellsRow->addWidget(new QLabel(QStringLiteral("（S と T はパラメータの値）"), this), 1);
    layout->addLayout(cellsRow);
    auto* shown = new QCheckBox(QStringLiteral("測定とフィットを表示"), this);
    shown->setChecked(true);
    shown->setEnabled(false);
    connect(shown, &QCheckBox::toggled, shownAction, &QAction::setChecked);
    connect(shownAction, &QAction::changed, shown, [shown, this] {
        shown->setChecked(shownAction->isChecked());
        shown->setEnabled(shownAction->isEnabled());
    });
    layout->addWidget(shown);

    source_ = new QLabel(QStringLiteral("測定データはまだありません。ファイルをウィンドウに"
                                        "ドロップしても開けます。"),
                         this);
    source_->setObjectName(QStringLiteral("measurementSource"));
    source_->setWordWrap(true);
    source_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(source_);

    values_ = new QTableWidget(5, 2, this);
    values_->setHorizontalHeaderLabels({QStringLiteral("フィット値"), QStringLiteral("標準誤差")});
    for (int row = 0; row < 5; ++row) {
        const InputQuantity& q = quantity(kFittedValues[row].input);
        values_->setVerticalHeaderItem(
            row, new QTableWidgetItem(QString::fromStdString(with_unit(q.name, q.unit))));
    }
    values_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    values_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    values_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    values_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    values_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fitValuesHeight();
    layout->addWidget(values_);

    rms_ = new QLabel(this);
    layout->addWidget(rms_);
    warnings_ = new QLabel(this);
    warnings_->setWordWrap(true);
    warnings_->setStyleSheet(QStringLiteral("color: #b04000;"));
    layout->addWidget(warnings_);
    layout->addStretch(1);
}

// The table shows its five rows whole, however tall its texts make them: the lines under it
// must not be drawn over its last row.
void MeasurementPanel::fitValuesHeight() {
    values_->resizeRowsToContents();
    int height = values_->horizontalHeader()->sizeHint().height() + 2 * values_->frameWidth();
    for (int row = 0; row < values_->rowCount(); ++row) {
        height += std::max(values_->rowHeight(row), values_->verticalHeader()->sectionSizeHint(row));
    }
    values_->setFixedHeight(height);
}

// A chart view takes drops for its scene, which has no use for them: they go to the window.
void MeasurementPanel::acceptDropsOn(QWidget* window) {
    for (QGraphicsView* view : window->findChildren<QGraphicsView*>()) {
        view->setAcceptDrops(false);
        view->viewport()->setAcceptDrops(false);
    }
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool MeasurementPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::DragEnter) {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (!localFile(drag->mimeData()).isEmpty()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = localFile(drop->mimeData());
        if (!path.isEmpty()) {
            drop->acceptProposedAction();
            openFile(path);
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void MeasurementPanel::openWithDialog() {
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("測定データを開く"), QFileInfo(path_).path(),
        QStringLiteral("測定データ (*.txt *.csv *.tsv *.dat *.json);;すべてのファイル (*)"));
    if (!path.isEmpty()) openFile(path);
}

bool MeasurementPanel::openFile(const QString& path) {
    std::optional<double> area;
    try {
        area = read_parameter(parameters_->texts()[index(Input::S)]);
    } catch (const Exception&) {
        // only a density column needs S; the reader says so when it meets one
    }
    measurement::MeasuredCurve curve;
    try {
        curve = measurement::read_measurement_file(QFile::encodeName(path).toStdString(), area);
    } catch (const measurement::EMeasurementError& e) {
        refuse(QStringLiteral("測定データを開けません"),
               QStringLiteral("%1\n\n%2")
                   .arg(QFileInfo(path).fileName(), QString::fromStdString(e.Message)));
        return false;
    }
    path_ = path;
    measured_ = std::move(curve);
    clearResult();
    fitAction->setEnabled(true);
    removeAction->setEnabled(true);
    shownAction->setEnabled(true);
    shownAction->setChecked(true);

    const QString name = QFileInfo(path).fileName();
    const QString format = QString::fromStdString(measurement::describe_format(measured_->format));
    QString text =
        QStringLiteral("%1: %2 点（%3）").arg(name).arg(measured_->points.size()).arg(format);
    QString status =
        QStringLiteral("%1 から %2 点を読みました。").arg(name).arg(measured_->points.size());
    if (!measured_->skipped.empty()) {
        const QString first =
            QString::fromStdString(measurement::describe_skipped(measured_->skipped.front()));
        text += QStringLiteral("\n読み飛ばした行: %1").arg(measured_->skipped.size());
        status +=
            QStringLiteral(" 読み飛ばした行 %1（%2）").arg(measured_->skipped.size()).arg(first);
    }
    status += QStringLiteral(" %1").arg(format);
    QStringList skipped;
    for (const measurement::SkippedLine& line : measured_->skipped) {
        skipped << QString::fromStdString(measurement::describe_skipped(line));
    }
    source_->setText(text);
    source_->setToolTip(skipped.join(QLatin1Char('\n')));
    chart_->setOptions(chart_->options());
    emit measurementOpened();
    emit statusChanged(status, false);
    return true;
}

std::optional<fit::Conditions> MeasurementPanel::conditions(QString& problem) const {
    const ParameterTexts texts = parameters_->texts();
    fit::Conditions c;
    c.cells = cells_->value();
    try {
        c.area = read_parameter(texts[index(Input::S)]);
    } catch (const Exception& e) {
        problem = QStringLiteral("S を読めません: %1").arg(QString::fromStdString(e.Message));
        return std::nullopt;
    }
    try {
        c.temperature = read_parameter(texts[index(Input::T)]);
    } catch (const Exception& e) {
        problem = QStringLiteral("T を読めません: %1").arg(QString::fromStdString(e.Message));
        return std::nullopt;
    }
    return c;
}

bool MeasurementPanel::fit() {
    if (!measured_) return false;
    QString problem;
    const std::optional<fit::Conditions> c = conditions(problem);
    if (!c) {
        refuse(QStringLiteral("フィットできません"), problem);
        return false;
    }
    const fit::Curve curve = curveOf(*measured_);
    try {
        result_ = fit::fit_curves({curve}, *c);
    } catch (const fit::Refusal& e) {
        refuse(QStringLiteral("フィットできません"), QString::fromUtf8(e.what()));
        return false;
    }
    fitConditions_ = *c;
    double from = curve.front().V, to = from;
    for (const exact::CurvePoint& p : curve) {
        from = std::min(from, p.V);
        to = std::max(to, p.V);
    }
    fittedCurve_ = exact::smooth_curve(result_->cell, from, to);
    showResult();
    chart_->setOptions(chart_->options());
    emit statusChanged(QStringLiteral("フィットしました（残差の RMS は |Isc| の %1 %）")
                           .arg(valueText(100 * result_->rms, 3)),
                       false);
    const NotebookRun run = fit::fitted_run({path_.toStdString(), curve, *c, *result_});
    recordedFit_ = run.fit;
    emit fitRecorded(run);
    return true;
}

void MeasurementPanel::removeMeasurement() {
    if (!measured_) return;
    const QString name = QFileInfo(path_).fileName();
    measured_.reset();
    path_.clear();
    recordedFit_ = nullptr;
    clearResult();
    source_->setText(QStringLiteral("測定データはありません。"));
    source_->setToolTip(QString());
    for (QAction* action : {fitAction, removeAction, shownAction}) action->setEnabled(false);
    shownAction->setChecked(true);
    chart_->setOptions(chart_->options());
    emit statusChanged(QStringLiteral("%1 を閉じました").arg(name), false);
}

bool MeasurementPanel::measurementShown() const { return shownAction->isChecked(); }

void MeasurementPanel::setMeasurementShown(bool shown) {
    if (shownAction->isChecked() != shown) {
        shownAction->setChecked(shown);
        return;
    }
    residuals_->setVisible(shown && result_.has_value());
    chart_->setOptions(chart_->options());
}

void MeasurementPanel::followNotebook(const std::vector<NotebookRun>& runs) {
    if (recordedFit_.is_null()) return;
    const auto run = std::find_if(runs.begin(), runs.end(),
                                  [this](const NotebookRun& r) { return r.fit == recordedFit_; });
    if (run == runs.end()) {
        removeMeasurement();
    } else {
        setMeasurementShown(run->shown);
    }
}

void MeasurementPanel::useFittedValues() {
    if (!result_) return;
    const ParameterTexts fitted = fit::fitted_texts(*result_, fitConditions_);
    ParameterTexts texts = parameters_->texts();
    for (const FittedValue& v : kFittedValues) texts[index(v.input)] = fitted[index(v.input)];
    parameters_->setTexts(texts);
    // the exact texts are long: show where they begin
    for (int box = 0; box < kInputs; ++box) parameters_->edit(box)->setCursorPosition(0);
}

void MeasurementPanel::showResult() {
    const fit::Result& r = *result_;
    for (int row = 0; row < 5; ++row) {
        const fit::Estimate& e = r.inputs.*kFittedValues[row].estimate;
        values_->setItem(row, 0, new QTableWidgetItem(valueText(e.value, 6)));
        auto* error = new QTableWidgetItem(valueText(e.error, 2));
        if (!std::isfinite(e.error)) error->setToolTip(QStringLiteral("共分散から求められません"));
        values_->setItem(row, 1, error);
    }
    QString rms = QStringLiteral("残差の RMS: |Isc| の %1 %").arg(valueText(100 * r.rms, 3));
    if (fitConditions_.cells > 1) {
        rms += QStringLiteral(
                   "\nn はセル 1 個あたり。「この値を使う」は曲線全体の n × %1 を入れます。")
                   .arg(fitConditions_.cells);
    }
    rms_->setText(rms);
    QStringList warnings;
    for (const std::string& w : r.warnings)
        warnings << QStringLiteral("⚠ ") + QString::fromStdString(w);
    warnings_->setText(warnings.join(QLatin1Char('\n')));
    fitValuesHeight();
    residuals_->showResiduals(r.cell, curveOf(*measured_));
    residuals_->setVisible(measurementShown());
    useAction->setEnabled(true);
}

void MeasurementPanel::clearResult() {
    result_.reset();
    fittedCurve_.clear();
    values_->clearContents();
    rms_->clear();
    warnings_->clear();
    residuals_->clear();
    residuals_->setVisible(false);
    useAction->setEnabled(false);
}

// The points in the units of the view being drawn; the chart hides overlays in the semi-log one.
void MeasurementPanel::fillOverlays(const ChartOptions& options) {
    const bool power = options.kind == ChartKind::PowerVoltage;
    const double sign = chartCurrentScale(options);
    const auto place = [&](double V, double I) {
        return power ? QPointF(V, -V * I * 1e3) : QPointF(V, sign * I);
    };
    QList<QPointF> points;
    if (measured_ && measurementShown()) {
        for (const measurement::MeasuredPoint& p : measured_->points)
            points.append(place(p.V, p.I));
    }
    measuredSeries_->replace(points);
    QList<QPointF> fitted;
    if (measurementShown()) {
        for (const exact::CurvePoint& p : fittedCurve_) fitted.append(place(p.V, p.I));
    }
    fittedSeries_->replace(fitted);
}

void MeasurementPanel::refuse(const QString& title, const QString& reason) {
    emit statusChanged(QString(reason).replace(QLatin1Char('\n'), QLatin1Char(' ')), true);
    QMessageBox::warning(this, title, reason);
}

}  // namespace helvarin::analysis
