/*
 * Loads measured I–V curves, fits a cell to them and publishes the outcome as signals for charts,
 * notebook and parameters. loadFile appends to files_ and refills the conditions table; fit reads
 * that table with the parameter texts, stores the result in members, and showResult and overlays
 * work from those members. A fit is tied to the inputs it was made with, so loading a file,
 * editing a condition or switching the file's values drops it through clearResult. Whether the
 * measurement is visible is held by the checkable action alone, which the check box, the notebook
 * and the public setter all go through.
 */
#include "measurement_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "classic/number_text.h"
#include "fit/curve_features.h"
#include "fit/fit_session.h"
#include "fit/fit_warnings.h"
#include "fit/fit_words.h"
#include "window_texts.h"
#include "material_label.h"
#include "notebook/fit_record.h"
#include "notebook/typed_fit.h"

using helvarin::classic::parameter_value;
using helvarin::common::Exception;
using helvarin::conditions::RunConditions;
using helvarin::notebook::NotebookRun;
using helvarin::quantities::index;
using helvarin::quantities::Input;
using helvarin::quantities::InputQuantity;
using helvarin::quantities::kDefaultTexts;
using helvarin::quantities::kInputs;
using helvarin::quantities::kReferenceLight;
using helvarin::quantities::ParameterTexts;
using helvarin::quantities::quantity;
using helvarin::quantities::with_unit;

namespace helvarin::analysis {
namespace {

// The table's rows: the input each fitted value goes to.
struct FittedValue {
    // The parameter whose name and unit head the row, paired with a pointer to the member that
    // holds its estimate in a fit result.
    Input input;
    fit::Estimate fit::Inputs::*estimate;
};
// createContents takes the row headings from this order and showResult the numbers, so one change
// here moves both. The literal 5 in their loops and in the table's row count has to change with
// the array's length.
constexpr FittedValue kFittedValues[5] = {{Input::Jph, &fit::Inputs::Jph},
                                          {Input::Jo, &fit::Inputs::Jo},
                                          {Input::n, &fit::Inputs::n},
                                          {Input::Rs, &fit::Inputs::Rs},
                                          {Input::Rsh, &fit::Inputs::Rsh}};

const QColor kMeasuredColour(0, 0, 0);
const QColor kFittedColour(230, 0, 120);

// The sweep box's items, in the order of measurement::SweepChoice.
const char* const kSweepNames[] = {
    QT_TRANSLATE_NOOP("helvarin::analysis::MeasurementPanel", "両方 (往復)"),
    QT_TRANSLATE_NOOP("helvarin::analysis::MeasurementPanel", "上り (順方向)"),
    QT_TRANSLATE_NOOP("helvarin::analysis::MeasurementPanel", "下り (逆方向)")};

// Digits are significant digits, not decimals: 0.0123456 with 3 gives 0.0123. A NaN or infinite
// value becomes a dash, so a quantity the fit could not determine still fills its cell.
QString valueText(double value, int digits) {
    return std::isfinite(value) ? QString::number(value, 'g', digits) : QStringLiteral("－");
}

// No value gives an empty text, which leaves the table cell blank instead of showing a zero. Ten
// significant digits keep a stated 298.15 exactly as it was when fit reads the cell's text back.
QString numberText(std::optional<double> value) {
    return value ? QString::number(*value, 'g', 10) : QString();
}

// Names a fitted curve in the legend by its light and temperature, each to six significant digits.
QString conditionName(const conditions::Conditions& c) {
    return MeasurementPanel::tr("%1 W/m²、%2 K")
        .arg(c.light, 0, 'g', 6)
        .arg(c.temperature, 0, 'g', 6);
}

}  // namespace

// The actions come first because createContents builds its buttons from their captions, tooltips
// and enabled states.
MeasurementPanel::MeasurementPanel(QWidget* parent) : QGroupBox(parent) {
    createActions();
    createContents();
}

void MeasurementPanel::createActions() {
    actions_.open = new QAction(tr("測定データを開く(&O)..."), this);
    // buttonFor captions the panel's button with the icon text, so the button can read differently
    // from the menu entry with its mnemonic and dots.
    actions_.open->setIconText(kit::coreText(fit::open_measurement_caption()));
    actions_.open->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_O);
    connect(actions_.open, &QAction::triggered, this, &MeasurementPanel::openWithDialog);
    actions_.add = new QAction(tr("測定データを追加(&A)..."), this);
    actions_.add->setIconText(tr("ファイルを追加..."));
    actions_.add->setToolTip(
        tr("別の光や温度で測った曲線を加えます (1 つのセルとして合わせてフィット)"));
    actions_.add->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_A);
    // Adding stays off until loadFile has succeeded once; removeMeasurement turns it off again.
    actions_.add->setEnabled(false);
    connect(actions_.add, &QAction::triggered, this, &MeasurementPanel::addWithDialog);
    actions_.fit = new QAction(tr("フィット(&F)"), this);
    actions_.fit->setIconText(kit::coreText(fit::fit_caption()));
    actions_.fit->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
    actions_.fit->setEnabled(false);
    connect(actions_.fit, &QAction::triggered, this, &MeasurementPanel::fit);
    actions_.use = new QAction(tr("この値を使う(&U)"), this);
    actions_.use->setIconText(kit::coreText(fit::use_values_caption()));
    actions_.use->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_U);
    actions_.use->setEnabled(false);
    connect(actions_.use, &QAction::triggered, this, &MeasurementPanel::useFittedValues);
    actions_.shown = new QAction(tr("測定を表示(&V)"), this);
    actions_.shown->setCheckable(true);
    // Checked before the toggled signal is connected, so this starting state does not run
    // setMeasurementShown.
    actions_.shown->setChecked(true);
    actions_.shown->setEnabled(false);
    connect(actions_.shown, &QAction::toggled, this, &MeasurementPanel::setMeasurementShown);
    actions_.remove = new QAction(tr("測定を閉じる(&L)"), this);
    actions_.remove->setIconText(tr("測定を閉じる"));
    actions_.remove->setEnabled(false);
    connect(actions_.remove, &QAction::triggered, this, &MeasurementPanel::removeMeasurement);
}

void MeasurementPanel::createContents() {
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    // A button that only mirrors its action: a click triggers the action, and the changed signal
    // copies the enabled state back. Code elsewhere therefore enables or disables the action and
    // never touches the button.
    const auto buttonFor = [this](QAction* action) {
        auto* button = new QPushButton(action->iconText().remove(QLatin1Char('&')), this);
        button->setEnabled(action->isEnabled());
        button->setToolTip(action->toolTip());
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::changed, button,
                [button, action] { button->setEnabled(action->isEnabled()); });
        return button;
    };
    for (QAction* action : {actions_.open, actions_.fit, actions_.use, actions_.remove}) {
        buttons->addWidget(buttonFor(action));
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    auto* cellsRow = new QHBoxLayout;
    auto* cellsCaption = new QLabel(kit::coreText(fit::series_cells_caption()), this);
    cells_ = new QSpinBox(this);
    // The spin box also clamps values set by code, so a cell count declared by a file ends up
    // between 1 and this limit.
    cells_->setRange(1, fit::kMostSeriesCells);
    cells_->setValue(1);
    cellsCaption->setBuddy(cells_);
    // A new cell count rescales the drawn voltages at once but does not refit; fit reads the box
    // when it next runs.
    connect(cells_, &QSpinBox::valueChanged, this, &MeasurementPanel::overlaysChanged);
    cellsRow->addWidget(cellsCaption);
    cellsRow->addWidget(cells_);
    auto* sweepCaption = new QLabel(tr("掃引"), this);
    sweep_ = new QComboBox(this);
    sweep_->setObjectName(QStringLiteral("measurementSweep"));
    // fit casts the current index straight to SweepChoice, so items may not be sorted, inserted or
    // left out here without changing the enum too.
    for (const char* name : kSweepNames) sweep_->addItem(tr(name));
    sweep_->setToolTip(tr("電圧を往復したファイルのどちらの掃引をフィットするか"));
    sweepCaption->setBuddy(sweep_);
    cellsRow->addWidget(sweepCaption);
    cellsRow->addWidget(sweep_);
    // the note wraps rather than widen the panel past its dock when the sweep box is shown
    auto* note = new QLabel(tr("（S と T はパラメータの値）"), this);
    note->setWordWrap(true);
    cellsRow->addWidget(note, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{sweepCaption, sweep_}) {
        // The sweep choice appears only if the first file's first curve records where a second
        // sweep begins. loadFile emits measurementOpened after setting measured_, so this test
        // sees the newly opened file.
        connect(this, &MeasurementPanel::measurementOpened, w, [this, w] {
            w->setVisible(measured_ && measured_->format.second_sweep.has_value());
        });
        w->setVisible(false);
    }
    layout->addLayout(cellsRow);
    fileValues_ = new QCheckBox(this);
    fileValues_->setObjectName(QStringLiteral("measurementFileValues"));
    fileValues_->setVisible(false);
    fileValues_->setToolTip(tr("外すとパラメータの S と T でフィットします"));
    // The slot writes into conditions_, which is created further down, so nothing may toggle this
    // box before the table exists.
    connect(fileValues_, &QCheckBox::toggled, this, &MeasurementPanel::showStatedConditions);
    layout->addWidget(fileValues_);
    auto* shown = new QCheckBox(tr("測定とフィットを表示"), this);
    shown->setChecked(true);
    shown->setEnabled(false);
    // The check box and the action drive each other. This does not loop, because setting a state
    // that is already set emits no toggled signal.
    connect(shown, &QCheckBox::toggled, actions_.shown, &QAction::setChecked);
    // changed covers both the checked and the enabled state, so one connection keeps the box in
    // step when code, the menu or the notebook alters the action.
    connect(actions_.shown, &QAction::changed, shown, [shown, this] {
        shown->setChecked(actions_.shown->isChecked());
        shown->setEnabled(actions_.shown->isEnabled());
    });
    layout->addWidget(shown);

    source_ = new QLabel(kit::coreText(fit::no_measurement_yet()),
                         this);
    source_->setObjectName(QStringLiteral("measurementSource"));
    source_->setWordWrap(true);
    source_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(source_);

    // the files' conditions, with the way to add a file measured under others
    conditionsCaption_ = new QWidget(this);
    auto* captionRow = new QHBoxLayout(conditionsCaption_);
    captionRow->setContentsMargins(0, 0, 0, 0);
    captionRow->addWidget(new QLabel(tr("測ったときの光と温度"), conditionsCaption_), 1);
    captionRow->addWidget(buttonFor(actions_.add));
    conditionsCaption_->setVisible(false);
    layout->addWidget(conditionsCaption_);
    conditions_ = new QTableWidget(0, 3, this);
    conditions_->setObjectName(QStringLiteral("measurementConditions"));
    conditions_->setHorizontalHeaderLabels({tr("曲線"), tr("光 W/m²"), tr("温度 K")});
    conditions_->setToolTip(
        tr("測ったときの光と温度。空欄の光は 1000 W/m²、空欄の温度はパラメータの T です。\n"
           "曲線ごとに違えば、1000 W/m² と T のセルを各条件に変換して合わせてフィットします。"));
    conditions_->verticalHeader()->setVisible(false);
    conditions_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    conditions_->horizontalHeader()->setMinimumSectionSize(60);
    conditions_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    conditions_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    conditions_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    conditions_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    conditions_->setVisible(false);
    // a changed condition makes the shown fit stale
    connect(conditions_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Column 0 holds the curve's name and does not affect the fit. Code that fills the table
        // blocks its signals, so what arrives here is the user's editing.
        if (item->column() > 0 && result_) clearResult();
    });
    layout->addWidget(conditions_);

    values_ = new QTableWidget(5, 2, this);
    values_->setObjectName(QStringLiteral("fittedValues"));
    values_->setHorizontalHeaderLabels({kit::coreText(fit::fitted_value_header()), kit::coreText(fit::standard_error_header())});
    for (int row = 0; row < 5; ++row) {
        const InputQuantity& q = quantity(kFittedValues[row].input);
        values_->setVerticalHeaderItem(
            row, new QTableWidgetItem(QString::fromStdString(with_unit(q.name, q.unit))));
    }
    values_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    values_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    values_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Without scroll bars a row beyond the fixed height could not be reached, so fitTableHeight
    // has to run again whenever the texts change; showResult does that.
    values_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    values_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fitTableHeight(values_);
    layout->addWidget(values_);

    // the fit's RMS and what it fitted: the cells in series, the cell across conditions
    rms_ = new QLabel(this);
    rms_->setObjectName(QStringLiteral("fitRms"));
    rms_->setWordWrap(true);
    layout->addWidget(rms_);
    warnings_ = new QLabel(this);
    warnings_->setObjectName(QStringLiteral("fitWarnings"));
    warnings_->setWordWrap(true);
    warnings_->setStyleSheet(QStringLiteral("color: #b04000;"));
    layout->addWidget(warnings_);
    layout->addStretch(1);
}

// A table shows its rows whole, however tall its texts make them: the lines under it must not
// be drawn over its last row. Beyond six rows it scrolls.
void MeasurementPanel::fitTableHeight(QTableWidget* table) {
    // Rows are resized first because the sum below reads their heights.
    table->resizeRowsToContents();
    int height = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth();
    // With eight rows the height is that of the header and the first six; with five, all of them
    // count. An empty table shrinks to its header and frame.
    for (int row = 0; row < std::min(table->rowCount(), 6); ++row) {
        // The taller of the row and its heading counts, since a heading with a unit can need more
        // room than the numbers beside it.
        height += std::max(table->rowHeight(row), table->verticalHeader()->sectionSizeHint(row));
    }
    table->setFixedHeight(height);
}

void MeasurementPanel::setTextsSource(std::function<ParameterTexts()> texts) {
    textsSource_ = std::move(texts);
}

ParameterTexts MeasurementPanel::texts() const {
    // The source is called at each use and its answer is not kept, so a fit takes the parameters
    // as they read at that moment.
    return textsSource_ ? textsSource_() : kDefaultTexts;
}

void MeasurementPanel::setConditionsSource(std::function<RunConditions()> conditions) {
    conditionsSource_ = std::move(conditions);
}

void MeasurementPanel::openWithDialog() {
    const QString path = QFileDialog::getOpenFileName(
        this, kit::coreText(fit::open_measurement_caption()), QFileInfo(path_).path(),
        tr("測定データ (*.txt *.csv *.tsv *.dat *.json);;すべてのファイル (*)"));
    // Cancelling the dialog gives an empty path, and the present measurement stays as it is.
    if (!path.isEmpty()) openFile(path);
}

void MeasurementPanel::addWithDialog() {
    const QString path = QFileDialog::getOpenFileName(
        this, tr("測定データを追加"), QFileInfo(path_).path(),
        tr("測定データ (*.txt *.csv *.tsv *.dat *.json);;すべてのファイル (*)"));
    if (!path.isEmpty()) addFile(path);
}

bool MeasurementPanel::openFile(const QString& path) { return loadFile(path, false); }

// With nothing loaded yet, adding is the same as opening, so the file becomes the first one and
// sets path_, measured_ and the cell count.
bool MeasurementPanel::addFile(const QString& path) { return loadFile(path, !files_.empty()); }

bool MeasurementPanel::loadFile(const QString& path, bool add) {
    // A density column is converted with the area its header declares, else with S.
    measurement::MeasurementFile file;
    try {
        // The file is read into a local before any member changes, so a refused file leaves the
        // earlier measurement and its fit intact. The name goes to the reader in the encoding the
        // file system uses.
        file = fit::read_session_file(QFile::encodeName(path).toStdString(), std::nullopt,
                                      parameter_value(texts()[index(Input::S)]));
    } catch (const measurement::EMeasurementError& e) {
        refuse(tr("測定データを開けません"),
               QStringLiteral("%1\n\n%2")
                   .arg(QFileInfo(path).fileName(), QString::fromStdString(e.Message)));
        return false;
    }
    if (!add) {
        files_.clear();
        path_ = path;
        // Copied while file still holds its curves; the push_back below moves them away. The front
        // curve must exist, which is why a file without curves has to be refused by the reader.
        measured_ = file.curves.front();
    }
    // The path is kept as UTF-8 here, unlike the encoded name used for reading, because
    // fillConditions turns it back into a QString.
    files_.push_back({path.toStdString(), std::move(file)});
    // Taken only after the push_back, which may relocate the stored files and would leave an
    // earlier pointer dangling.
    const measurement::MeasurementFile* first = &files_.front().file;
    // An earlier fit did not include this file's curves, so it may not stay beside them.
    clearResult();
    actions_.fit->setEnabled(true);
    actions_.add->setEnabled(true);
    // Adding a file leaves the cell count alone, since it may already have been set by the user or
    // by the first file.
    if (!add && first->cells) cells_->setValue(*first->cells);
    QStringList declared;
    if (first->area) declared << QStringLiteral("S %1 cm²").arg(*first->area);
    if (first->temperature) declared << QStringLiteral("T %1 K").arg(*first->temperature);
    // Area and temperature are announced from the first file, but light counts if a single curve
    // of any loaded file states it.
    bool statesLight = false;
    for (const fit::SessionFile& loaded : files_) {
        for (const measurement::MeasuredCurve& c : loaded.file.curves) statesLight |= c.light.has_value();
    }
    if (statesLight) declared << tr("光");
    fileValues_->setText(tr("ファイルの値を使う（%1）").arg(declared.join(tr("、"))));
    // Ticked before fillConditions, which reads the box. If this toggles it, showStatedConditions
    // runs on the previous rows_, which still match the table because both are replaced together
    // later.
    if (!add) fileValues_->setChecked(true);
    fileValues_->setVisible(!declared.isEmpty());
    fillConditions();
    actions_.remove->setEnabled(true);
    actions_.shown->setEnabled(true);
    // A measurement hidden earlier is shown again, so a file just read does not stay invisible.
    actions_.shown->setChecked(true);

    // Counts the points of the file just read, not those of the files loaded before it.
    std::size_t points = 0;
    for (const measurement::MeasuredCurve& c : files_.back().file.curves) points += c.points.size();
    const QString name = QFileInfo(path).fileName();
    const QString format = QString::fromStdString(files_.back().file.description);
    QString text = tr("%1: %2 点（%3）").arg(name).arg(points).arg(format);
    if (files_.size() > 1) {
        text = tr("測定 %1 ファイル、最後に追加: %2").arg(files_.size()).arg(text);
    }
    QString status = tr("%1 から %2 点を読みました。").arg(name).arg(points);
    const measurement::MeasuredCurve& read = files_.back().file.curves.front();
    if (!read.skipped.empty()) {
        const QString first =
            QString::fromStdString(measurement::describe_skipped(read.skipped.front()));
        text += tr("\n読み飛ばした行: %1").arg(read.skipped.size());
        status += tr(" 読み飛ばした行 %1（%2）").arg(read.skipped.size()).arg(first);
    }
    status += QStringLiteral(" %1").arg(format);
    QStringList skipped;
    for (const measurement::SkippedLine& line : read.skipped) {
        skipped << QString::fromStdString(measurement::describe_skipped(line));
    }
    source_->setText(text);
    source_->setToolTip(skipped.join(QLatin1Char('\n')));
    emit overlaysChanged();
    // Emitted once the members and controls describe the new file, because listeners such as the
    // sweep box read measured_ at once.
    emit measurementOpened();
    emit statusChanged(status, false);
    return true;
}

// One row a file whose curves the file states alike, else one a curve.
void MeasurementPanel::fillConditions() {
    // rows_[r] describes table row r. showStatedConditions and fit index both with the same
    // number, so the two must be rebuilt together.
    rows_ = fit::condition_rows(files_, fit::Rows::AlikeCurves);
    // Filling would otherwise send itemChanged for each cell, as if the user had typed it.
    const QSignalBlocker quiet(conditions_);
    conditions_->setRowCount(static_cast<int>(rows_.size()));
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const fit::ConditionRow& row = rows_[r];
        const QString path = QString::fromStdString(files_[row.file].name);
        QString name = QFileInfo(path).fileName();
        // A number is added only where the file name alone would be ambiguous: curve index 2 of a
        // file with several curves gives "#3", while a row standing for the whole file keeps the
        // plain name.
        if (row.curves.size() == 1 && files_[row.file].file.curves.size() > 1) {
            name += QStringLiteral(" #%1").arg(row.curves.front() + 1);
        }
        auto* item = new QTableWidgetItem(name);
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        item->setToolTip(path);
        conditions_->setItem(static_cast<int>(r), 0, item);
        // The cells need an item even while blank, because showStatedConditions and fit use item()
        // without checking for null.
        conditions_->setItem(static_cast<int>(r), 1, new QTableWidgetItem);
        conditions_->setItem(static_cast<int>(r), 2, new QTableWidgetItem);
    }
    // Called directly because the check box sends no signal when its state has not changed, and
    // the new cells are still blank.
    showStatedConditions(fileValues_->isChecked());
    conditions_->setVisible(!rows_.empty());
    conditionsCaption_->setVisible(!rows_.empty());
    fitTableHeight(conditions_);
}

// What the files state, or blanks (1000 W/m² and the parameters' T) when the user sets them aside.
void MeasurementPanel::showStatedConditions(bool stated) {
    // Rewrites the light and temperature of each row, so values typed by hand are lost when the
    // box is toggled or a file is loaded.
    const QSignalBlocker quiet(conditions_);
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        conditions_->item(static_cast<int>(r), 1)->setText(
            numberText(stated ? rows_[r].light : std::nullopt));
        conditions_->item(static_cast<int>(r), 2)->setText(
            numberText(stated ? rows_[r].temperature : std::nullopt));
    }
    // The blocked signals keep the itemChanged handler from clearing the fit, so it is done here.
    // The test avoids needless signals when there is none.
    if (result_) clearResult();
}

bool MeasurementPanel::fit() {
    if (!measured_) return false;
    const ParameterTexts texts = this->texts();
    const RunConditions material = conditionsSource_ ? conditionsSource_() : RunConditions{};
    // The numbers are handed over as the texts the user sees; fit_typed reads them and reports one
    // it cannot read as UnreadableText. cell_area is empty except while askCellArea is running.
    notebook::TypedFit typed{.area = texts[index(Input::S)],
                             .temperature = texts[index(Input::T)],
                             .rows = {},
                             .file_values = fileValues_->isChecked(),
                             .cells = cells_->value(),
                             .cell_area = cellArea_,
                             .sweep = static_cast<measurement::SweepChoice>(sweep_->currentIndex()),
                             .material_name = material.material,
                             .material = material.values};
    for (int r = 0; r < conditions_->rowCount(); ++r) {
        // Spaces are trimmed, so a cell holding nothing but blanks counts as left empty.
        typed.rows.push_back({conditions_->item(r, 1)->text().trimmed().toStdString(),
                              conditions_->item(r, 2)->text().trimmed().toStdString()});
    }
    std::optional<notebook::TypedSession> session;
    try {
        // Members are assigned only after this returns, so a refused fit leaves the previous
        // result and its curves on show.
        session = notebook::fit_typed(files_, rows_, typed);
    } catch (const notebook::UnreadableText& e) {
        refuse(kit::coreText(fit::cannot_fit()), unreadable(e));
        return false;
    } catch (const measurement::EMeasurementError& e) {
        refuse(kit::coreText(fit::cannot_fit()), QString::fromStdString(e.Message));
        return false;
    } catch (const fit::Refusal& e) {
        refuse(kit::coreText(fit::cannot_fit()), QString::fromStdString(e.Message));
        return false;
    }
    fitMaterial_ = materialLabel(material.material);
    const fit::SessionFit& fitted = session->fit;
    result_ = fitted.result;
    // the residuals and the record are of the points the fit used
    fittedCurves_ = fitted.curves;
    fitConditions_ = fitted.conditions;
    areaFromFile_ = session->area_from_file;

    drawnFits_.clear();
    fitNames_.clear();
    for (const fit::ConditionFit& f : fitted.by_condition) {
        // One smooth curve for each condition, sampled over that condition's own range. drawnFits_
        // and fitNames_ grow together, so an index means the same curve in both.
        drawnFits_.push_back(exact::smooth_curve(f.cell, f.from, f.to));
        // The condition goes into the name only when the cell was translated; otherwise the
        // general fit caption is enough.
        fitNames_ << (result_->translated ? tr("フィット %1").arg(conditionName(f.at)) : kit::coreText(fit::fit_caption()));
    }
    // The notebook's run takes a single curve, so the fitted points are joined in the order of the
    // curves.
    fit::Curve curve;
    for (const fit::Curve& part : fittedCurves_) curve.insert(curve.end(), part.begin(), part.end());
    // Everything showResult reads must be in place by now: the result, the fitted curves, the
    // conditions and the material's name.
    showResult();
    emit overlaysChanged();
    // The RMS is a fraction of |Isc|, so 0.0123 is reported as 1.23 %.
    emit statusChanged(
        tr("フィットしました（残差の RMS は |Isc| の %1 %）").arg(valueText(100 * result_->rms, 3)),
        false);
    const NotebookRun run =
        notebook::fitted_run({path_.toStdString(), curve, fitConditions_, *result_});
    // Kept before the signal goes out, so that a listener calling followNotebook in response
    // already looks for this run and not the previous one.
    recordedFit_ = run.fit;
    emit fitRecorded(run);
    return true;
}

// Which box could not be read, and why.
QString MeasurementPanel::unreadable(const notebook::UnreadableText& e) const {
    const QString why = QString::fromStdString(e.Message);
    using Box = notebook::UnreadableText::Box;
    // S and T come from the parameters and need no row. The two table cases leave the switch,
    // because their message also names the row by its first column, using e.row as the table's
    // index.
    switch (e.box) {
        case Box::Area:
            return tr("S を読めません: %1").arg(why);
        case Box::Temperature:
            return tr("T を読めません: %1").arg(why);
        case Box::Light:
        case Box::RowTemperature:
            break;
    }
    const QString row = conditions_->item(static_cast<int>(e.row), 0)->text();
    return (e.box == Box::Light ? tr("%1 の光を読めません: %2") : tr("%1 の温度を読めません: %2"))
        .arg(row, why);
}

void MeasurementPanel::removeMeasurement() {
    if (!measured_) return;
    // Taken before path_ is cleared, because the closing message still names the first file.
    const QString name = QFileInfo(path_).fileName();
    measured_.reset();
    files_.clear();
    path_.clear();
    // Forgotten before the signals below, so a followNotebook call they lead to returns at once
    // instead of removing the measurement again.
    recordedFit_ = nullptr;
    clearResult();
    // With files_ now empty this rebuilds the table from nothing, and the table and its caption
    // are hidden once no rows remain.
    fillConditions();
    source_->setText(tr("測定データはありません。"));
    source_->setToolTip(QString());
    for (QAction* action : {actions_.add, actions_.fit, actions_.remove, actions_.shown}) {
        action->setEnabled(false);
    }
    // The next measurement starts out visible. If it was hidden, this also sends the signals of
    // setMeasurementShown.
    actions_.shown->setChecked(true);
    emit overlaysChanged();
    emit statusChanged(tr("%1 を閉じました").arg(name), false);
}

bool MeasurementPanel::measurementShown() const { return actions_.shown->isChecked(); }

void MeasurementPanel::setMeasurementShown(bool shown) {
    // Changing the action fires toggled, which calls this method again with the state already
    // matching; that second call emits the signals, and returning here keeps them from going out
    // twice.
    if (actions_.shown->isChecked() != shown) {
        actions_.shown->setChecked(shown);
        return;
    }
    // Residuals need a fit, so showing a measurement that has not been fitted keeps them hidden.
    emit residualsShown(shown && result_.has_value());
    emit overlaysChanged();
}

void MeasurementPanel::followNotebook(const std::vector<NotebookRun>& runs) {
    // Without a recorded fit there is no run to follow; a measurement that is only loaded must not
    // vanish because the notebook lacks it.
    if (recordedFit_.is_null()) return;
    // The run is recognised by comparing the contents of its JSON fit, not by position, so
    // reordering the notebook does no harm.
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
    // densities per an area that is not one cell's would make a cell no light can drive
    if (!areaFromFile_ && fit::area_in_doubt(fittedCurves_, fitConditions_) && !askCellArea()) {
        return;
    }
    // If askCellArea ran, its fit has already replaced result_ and fitConditions_, so the texts
    // sent out belong to the new area.
    emit valuesChosen(notebook::texts_with_fit(texts(), *result_, fitConditions_));
}

// The area of one cell, from the user, and the fit again on it. False when the user gives none
// or the fit is refused.
bool MeasurementPanel::askCellArea() {
    // The magnitude is used because the sign of the current depends on how the curve was measured.
    const double Isc = std::abs(fit::short_circuit_current(fit::pooled_points(fittedCurves_)));
    // The series count is given as the reason first; otherwise the current density is. An Isc of
    // 3.5 A on S = 1 cm² is shown as 3.5 A/cm².
    const QString why =
        fitConditions_.cells > 1
            ? tr("この曲線は %1 セルを直列につないだものです。").arg(fitConditions_.cells)
            : tr("短絡電流 %1 A は S = %2 cm² では %3 A/cm² になり、どの電池にも"
                 "ありえません。")
                  .arg(Isc, 0, 'g', 4)
                  .arg(fitConditions_.area, 0, 'g', 6)
                  .arg(Isc / fitConditions_.area, 0, 'g', 3);
    // Tells a cancelled dialog from one confirmed with an empty text; the latter goes on to
    // read_cell_area.
    bool given = false;
    const QString text = QInputDialog::getText(
        this, tr("セルの面積"),
        why + tr("\nJph と Jo は面積あたりの値です。曲線を測ったセル 1 個の面積 [cm²]:"),
        QLineEdit::Normal, QString::number(fitConditions_.area, 'g', 10), &given);
    if (!given) return false;
    try {
        // Passed through the member because fit takes no arguments and copies it into the typed
        // input.
        cellArea_ = notebook::read_cell_area(text.trimmed().toStdString());
    } catch (const notebook::UnreadableText& e) {
        refuse(tr("セルの面積"), QString::fromStdString(e.Message));
        return false;
    }
    const bool fitted = fit();
    // Cleared whether or not the fit succeeded, so the area serves this one fit and later ones
    // start again from S or the file.
    cellArea_.reset();
    return fitted;
}

// Needs result_ to be set, and is called from fit after the members it reads.
void MeasurementPanel::showResult() {
    const fit::Result& r = *result_;
    for (int row = 0; row < 5; ++row) {
        const fit::Estimate& e = r.inputs.*kFittedValues[row].estimate;
        values_->setItem(row, 0, new QTableWidgetItem(valueText(e.value, 6)));
        // Two significant digits suffice for a standard error. One that is not finite shows as a
        // dash, with the reason in the tooltip.
        auto* error = new QTableWidgetItem(valueText(e.error, 2));
        if (!std::isfinite(e.error)) error->setToolTip(tr("共分散から求められません"));
        values_->setItem(row, 1, error);
    }
    QString rms = kit::coreText(fit::residual_rms(valueText(100 * r.rms, 3).toStdString()));
    if (fitConditions_.cells > 1) {
        rms += tr("\n値はセル 1 個あたり (Rs と Rsh は曲線全体の 1/%1)。グラフは電圧を %1 で"
                  "割ったセル 1 個の曲線です。")
                   .arg(fitConditions_.cells);
    }
    QStringList warnings;
    for (const std::string& w : r.warnings)
        warnings << QStringLiteral("⚠ ") + QString::fromStdString(w);
    warnings_->setText(warnings.join(QLatin1Char('\n')));
    if (r.translated) {
        rms += tr("\n1000 W/m²・T %1 K のセル (%2 の値で各条件に変換)")
                   .arg(fitConditions_.temperature)
                   .arg(fitMaterial_);
    }
    rms_->setText(rms);
    // The new texts can change the row heights, and the table has no scroll bar to make up for it.
    fitTableHeight(values_);
    std::vector<ResidualChart::Part> parts;
    for (std::size_t k = 0; k < fittedCurves_.size(); ++k) {
        // After a translation each curve is compared with the cell at its own condition, so
        // curve_cells must run parallel to fittedCurves_. Otherwise the curves share the one
        // fitted cell.
        parts.push_back({r.translated ? r.curve_cells[k] : r.cell, fittedCurves_[k]});
    }
    emit residualsChanged(parts, cells_->value());
    // A fit made while the measurement is hidden keeps its residuals hidden until it is shown
    // again.
    emit residualsShown(measurementShown());
    actions_.use->setEnabled(true);
}

void MeasurementPanel::clearResult() {
    result_.reset();
    drawnFits_.clear();
    fitNames_.clear();
    // Removes the cells but keeps the headings and row count, so the empty table holds its place.
    values_->clearContents();
    rms_->clear();
    warnings_->clear();
    // An empty list takes the old residuals off their chart. recordedFit_ is left as it is, so the
    // notebook's run still shows, hides or removes the measurement after its fit has been cleared
    // here.
    emit residualsChanged({}, cells_->value());
    emit residualsShown(false);
    actions_.use->setEnabled(false);
    emit overlaysChanged();
}

std::vector<ChartOverlay> MeasurementPanel::overlays() const {
    // the chart draws one cell: a curve of cells in series at the voltage of each of them
    const double cells = cells_->value();
    const bool shown = measurementShown();
    // The measured overlay comes first and is returned even when hidden, just without points.
    ChartOverlay measured{tr("測定"), {QPen(kMeasuredColour), 6, true}, {}, std::nullopt};
    if (shown) {
        for (const fit::SessionFile& loaded : files_) {
            for (const measurement::MeasuredCurve& c : loaded.file.curves) {
                for (const measurement::MeasuredPoint& p : c.points)
                    measured.points.push_back({p.V / cells, p.I});
            }
        }
    }
    std::vector<ChartOverlay> overlays{std::move(measured)};
    const OverlayStyle fitted{QPen(kFittedColour, 2, Qt::DashLine)};
    // At least one fit entry is returned, empty if there is no fit: none or one condition gives
    // two overlays, three conditions give four. Hiding the measurement empties the entries without
    // changing their number.
    for (std::size_t d = 0; d < std::max<std::size_t>(drawnFits_.size(), 1); ++d) {
        // fitNames_ is empty when there is no fit, so the placeholder entry falls back on the
        // general caption.
        ChartOverlay fit{d < static_cast<std::size_t>(fitNames_.size()) ? fitNames_[static_cast<qsizetype>(d)]
                                                                       : kit::coreText(fit::fit_caption()),
                         fitted, {}, std::nullopt};
        if (shown && d < drawnFits_.size()) {
            for (const exact::CurvePoint& p : drawnFits_[d]) fit.points.push_back({p.V / cells, p.I});
        }
        overlays.push_back(std::move(fit));
    }
    return overlays;
}

void MeasurementPanel::refuse(const QString& title, const QString& reason) {
    // The status is sent first because the message box blocks until it is closed. It works on a
    // copy with line breaks turned into spaces, while the box shows the reason with its lines
    // intact.
    emit statusChanged(QString(reason).replace(QLatin1Char('\n'), QLatin1Char(' ')), true);
    QMessageBox::warning(this, title, reason);
}

}  // namespace helvarin::analysis
