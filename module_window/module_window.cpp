/*
 * Joins the panels, the solver and the views around one layout_. Accepted changes of cell,
 * conditions, shape or shade are written into layout_, and solve() then derives solver, figures
 * and curve from it. showOperatingPoint works from that solver alone, so moving along the curve or
 * choosing another module costs no new curve. Cells from the analysis window are remembered in
 * analysisCell_ and taken over only while following. keptJson_ holds the layout as last opened,
 * saved or recorded, and decides whether replacing the shade needs a question.
 */
#include "module_window.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

#include "classic/number_text.h"
#include "conditions_panel.h"
#include "layout_file.h"
#include "module/cell_place.h"
#include "module/figures_line.h"
#include "module/hot_spot.h"
#include "module/layout_json.h"
#include "module/layout_writer.h"
#include "module/module_csv.h"
#include "module/module_words.h"
#include "module/power_scale.h"
#include "language_menu.h"
#include "module_chart.h"
#include "notebook/sweep.h"
#include "module_handout.h"
#include "picture_file.h"
#include "preset_menu.h"
#include "problem_palette.h"
#include "conditions/cell_presets.h"
#include "program_settings.h"
#include "shade_history.h"
#include "save_dialogs.h"
#include "status_line.h"
#include "whole_file.h"
#include "window_frame.h"
#include "window_texts.h"

using helvarin::classic::exact_parameter_text;
using helvarin::quantities::index;
using helvarin::quantities::Input;
using helvarin::quantities::kDefaultTexts;
using helvarin::quantities::kInputQuantities;
using helvarin::quantities::kInputs;
using helvarin::quantities::ParameterTexts;
using helvarin::study::cell_of;
using helvarin::study::InputReading;
using helvarin::study::read_inputs;

namespace helvarin::modulewindow {
namespace {

// Enough points for the knees of three bypass groups to show as knees.
constexpr int kCurvePoints = 301;

QString number(double x, int digits = 4) { return QString::number(x, 'g', digits); }

}  // namespace

ModuleWindow::ModuleWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(kit::coreText(module::module_window_title()));
    // The menus are filled from actions_, so the actions have to exist first.
    createActions();
    createMenus();
    createPanels();
    kit::keepShortcutsInWindow(this);
    const LayoutPanel::Shape shape = panel_->shape();
    // The cell itself is still empty here; takeCell fills it below, before anything is solved.
    layout_ = module::uniform_layout({{}, shape.breakdown}, shape.cells,
                                     module::even_bypass_groups(shape.cells, shape.groups),
                                     shape.bypassDrop, shape.modules, shape.strings);
    connect(panel_, &LayoutPanel::shapeChanged, this, &ModuleWindow::shapeChanged);
    connect(panel_, &LayoutPanel::shownModuleChanged, this, &ModuleWindow::showOperatingPoint);
    // Painting changes layout_.light cell by cell, so the state before the stroke is copied now.
    // strokeFinished records both ends as one entry, and one undo takes back the whole stroke.
    connect(map_, &CellMap::strokeStarted, this, [this] { strokeBefore_ = layout_.light; });
    connect(map_, &CellMap::cellPainted, this, [this](int cell, bool clearing) {
        shadeCell(cell, clearing ? 1.0 : panel_->brushLight());
    });
    connect(map_, &CellMap::strokeFinished, this,
            [this] { history_->record(tr("影を塗る"), strokeBefore_, layout_.light); });
    connect(chart_, &ModuleChart::operatingVoltageDragged, this, &ModuleWindow::setOperatingVoltage);
    connect(conditionsPanel_, &ConditionsPanel::lightTyped, this, [this](double light) {
        module::LayoutConditions at = conditions_;
        at.at.light = light;
        takeConditions(at);
    });
    connect(conditionsPanel_, &ConditionsPanel::temperatureTyped, this, [this](double kelvin) {
        module::LayoutConditions at = conditions_;
        at.at.temperature = kelvin;
        takeConditions(at);
    });
    connect(conditionsPanel_, &ConditionsPanel::followToggled, this, &ModuleWindow::setFollowing);
    // Taken even when a kept layout follows, so that a valid cell is in place if that layout is
    // refused.
    takeCell(kDefaultTexts, conditions_);
    const QString kept = programSettings().value(settingsKey()).toString();
    // setLayoutJson solves by itself when it succeeds; solve() is needed only when nothing was
    // kept or it could not be read.
    if (kept.isEmpty() || !setLayoutJson(kept.toStdString())) solve();
}

// The shade is the user's work: it outlives the program, not only the window.
ModuleWindow::~ModuleWindow() {
    programSettings().setValue(settingsKey(), QString::fromStdString(layoutJson()));
}

void ModuleWindow::showEvent(QShowEvent* event) {
    // Only the first show places the window. Later ones leave it where the user has moved it.
    if (!placed_) {
        placed_ = true;
        kit::placeOnItsScreen(this);
    }
    if (analysisPending_) takeAnalysisCell();
    QMainWindow::showEvent(event);
}

void ModuleWindow::createActions() {
    auto action = [this](const QString& text, QKeySequence key) {
        auto* a = new QAction(text, this);
        a->setShortcut(key);
        return a;
    };
    actions_.openLayout = action(kit::coreText(module::open_layout_command()), QKeySequence::Open);
    connect(actions_.openLayout, &QAction::triggered, this, &ModuleWindow::openWithDialog);
    actions_.saveLayout = action(kit::coreText(module::save_layout_command()), QKeySequence::Save);
    connect(actions_.saveLayout, &QAction::triggered, this, &ModuleWindow::saveWithDialog);
    // the same keys as the analysis window's commands of the same name
    actions_.exportCurves = action(kit::exportCommandText(), Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    connect(actions_.exportCurves, &QAction::triggered, this, &ModuleWindow::exportWithDialog);
    actions_.record = action(tr("ノートに記録(&R)"), Qt::CTRL | Qt::Key_Return);
    actions_.record->setEnabled(false);
    connect(actions_.record, &QAction::triggered, this,
            [this] { emit recordRequested(texts_, conditions_, layoutJson()); });
    actions_.close = action(kit::closeCommandText(), QKeySequence::Close);
    connect(actions_.close, &QAction::triggered, this, &QWidget::close);
    actions_.clearShade =
        action(kit::coreText(module::clear_shade_command()), Qt::CTRL | Qt::SHIFT | Qt::Key_L);
    connect(actions_.clearShade, &QAction::triggered, this, &ModuleWindow::clearShade);
    actions_.toMaximum =
        action(kit::coreText(module::to_maximum_command()), Qt::CTRL | Qt::SHIFT | Qt::Key_K);
    connect(actions_.toMaximum, &QAction::triggered, this, [this] {
        // An empty voltage means the maximum power point. The operating point then keeps following
        // the maximum through later solves until the user drags it.
        operatingVoltage_.reset();
        showOperatingPoint();
    });
    actions_.followAnalysis =
        action(tr("解析ウィンドウのセルに合わせる(&A)"), Qt::CTRL | Qt::SHIFT | Qt::Key_A);
    actions_.followAnalysis->setCheckable(true);
    actions_.followAnalysis->setEnabled(false);
    // triggered comes from the user and not from setChecked, so setFollowing can tick the action
    // without calling itself.
    connect(actions_.followAnalysis, &QAction::triggered, this, &ModuleWindow::setFollowing);
    // Undo and redo hand back the light of the whole array. It replaces layout_.light as it is, so
    // entries must match the layout's size; takeShape clears them when that changes.
    history_ = new ShadeHistory(
        [this](const std::vector<double>& light) {
            layout_.light = light;
            solve();
        },
        this);
    actions_.undo = history_->stack().createUndoAction(this, kit::undoCommandText());
    actions_.undo->setShortcut(Qt::CTRL | Qt::Key_Z);
    actions_.redo = history_->stack().createRedoAction(this, tr("やり直す(&R)"));
    actions_.redo->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

void ModuleWindow::createMenus() {
    QMenu* file = menuBar()->addMenu(kit::fileMenuText());
    file->addActions({actions_.openLayout, actions_.saveLayout});
    file->addSeparator();
    file->addAction(actions_.exportCurves);
    auto* handout = new QAction(kit::handoutCommandText(), this);
    handout->setShortcut(Qt::CTRL | Qt::Key_P);
    connect(handout, &QAction::triggered, this, &ModuleWindow::handoutWithDialog);
    file->addActions({handout, actions_.record});
    file->addSeparator();
    file->addAction(actions_.close);
    menuBar()->addMenu(tr("編集(&E)"))->addActions({actions_.undo, actions_.redo});
    QMenu* module = menuBar()->addMenu(tr("モジュール(&M)"));
    module->addActions({actions_.clearShade, actions_.toMaximum});
    kit::addPresetActions(module->addMenu(tr("セルのプリセット(&C)")),
                          [this](const conditions::CellPreset& preset) {
                              setCell(conditions::preset_texts(preset));
                          });
    module->addSeparator();
    module->addAction(actions_.followAnalysis);
    addLanguageMenu(menuBar()->addMenu(kit::viewMenuText()));
}

void ModuleWindow::createPanels() {
    auto* panels = new QWidget(this);
    auto* panelsColumn = new QVBoxLayout(panels);
    panelsColumn->setContentsMargins(0, 0, 0, 0);
    conditionsPanel_ = new ConditionsPanel(panels);
    panel_ = new LayoutPanel(panels);
    panelsColumn->addWidget(conditionsPanel_);
    panelsColumn->addWidget(panel_, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(panels);
    // Keeps the column within 20 pixels of one width, so that a wider window gives its space to
    // the picture and the chart.
    scroll->setMinimumWidth(panels->sizeHint().width() + 20);
    scroll->setMaximumWidth(panels->sizeHint().width() + 40);

    map_ = new CellMap(this);
    chart_ = new ModuleChart(this);
    auto* views = new QSplitter(Qt::Horizontal, this);
    views->addWidget(map_);
    views->addWidget(chart_);
    // the picture and the chart share the width equally on every screen
    views->setSizes({1000, 1000});

    figuresText_ = new QLabel(this);
    figuresText_->setWordWrap(true);
    figuresText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(views, 1);
    rightLayout->addWidget(figuresText_);

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->addWidget(scroll);
    row->addWidget(right, 1);
    setCentralWidget(central);

    status_ = new kit::StatusLine(this);
    statusBar()->addWidget(status_, 1);
}

void ModuleWindow::setCell(const ParameterTexts& texts) {
    // A cell chosen here would be overwritten by the analysis window's next one if following went
    // on.
    setFollowing(false);
    if (takeCell(texts, conditions_)) solve();
}

void ModuleWindow::setAnalysisCell(const ParameterTexts& texts,
                                   const module::LayoutConditions& at) {
    // Remembered even when not following, so that switching it on later has a cell to take at
    // once.
    analysisCell_ = AnalysisCell{texts, at};
    actions_.followAnalysis->setEnabled(true);
    conditionsPanel_->setFollowAvailable(true);
    if (!following_) return;
    // a hidden window solves nothing for cells nobody sees
    analysisPending_ = true;
    if (isVisible()) takeAnalysisCell();
}

// Following needs an analysis cell. Without one the request is turned down, and the action and the
// box are both set back to unticked.
void ModuleWindow::setFollowing(bool follow) {
    following_ = follow && analysisCell_.has_value();
    actions_.followAnalysis->setChecked(following_);
    conditionsPanel_->showFollowing(following_);
    if (following_) takeAnalysisCell();
}

void ModuleWindow::takeAnalysisCell() {
    // Cleared before the early returns, so no path leaves an old request waiting for the next
    // show.
    analysisPending_ = false;
    // Following may have been switched off between the cell's arrival in a hidden window and this
    // call.
    if (!following_ || !analysisCell_) return;
    // a cell it has already would only solve its module again
    if (analysisCell_->texts == texts_ && analysisCell_->at == conditions_) return;
    if (takeCell(analysisCell_->texts, analysisCell_->at)) solve();
}

// Conditions typed in the window are the window's own: the analysis window's no longer apply.
void ModuleWindow::takeConditions(const module::LayoutConditions& at) {
    setFollowing(false);
    if (takeCell(texts_, at)) solve();
}

// Takes a cell whole or not at all. The texts must read and the cell must exist at the conditions
// before any member is written, so after a refusal the earlier cell stays complete. It does not
// solve; that is left to the caller.
bool ModuleWindow::takeCell(const ParameterTexts& texts, const module::LayoutConditions& at) {
    const InputReading reading = read_inputs(texts);
    if (reading.problem) {
        showStatus(QStringLiteral("%1: %2").arg(
                       QString::fromUtf8(kInputQuantities[reading.problem->box].name),
                       QString::fromStdString(reading.problem->reason)),
                   true);
        return false;
    }
    const module::InputsAtConditions seen = module::inputs_at(reading.values, at);
    if (seen.problem) {
        showStatus(kit::cellAtConditionsProblem(QString::fromStdString(seen.problem->field),
                                                QString::fromStdString(seen.problem->message)),
                   true);
        return false;
    }
    // Callers that change one half pass the window's own texts_ or conditions_ for the other,
    // which then stays as it is.
    texts_ = texts;
    conditions_ = at;
    // inputs_ keeps the values as entered, while layout_ gets the cell as seen at the conditions.
    // layoutJson writes the former beside the conditions, so reading it back applies the
    // conditions once and not twice.
    inputs_ = reading.values;
    layout_.cell.cell = cell_of(seen.values);
    conditionsPanel_->showConditions(conditions_, reading.values[index(Input::T)]);
    return true;
}

void ModuleWindow::shapeChanged() {
    takeShape();
    solve();
}

void ModuleWindow::takeShape() {
    const LayoutPanel::Shape shape = panel_->shape();
    // The history holds one light per cell of the whole array. After going from 60 cells to 72, an
    // old entry would bring back 60 values for 72 cells. Changes of groups, drop or breakdown keep
    // the history.
    if (shape.cells != layout_.cells || shape.modules != layout_.modules ||
        shape.strings != layout_.strings) {
        history_->clear();
    }
    module::Layout next =
        module::uniform_layout({layout_.cell.cell, shape.breakdown}, shape.cells,
                               module::even_bypass_groups(shape.cells, shape.groups),
                               shape.bypassDrop, shape.modules, shape.strings);
    // Needs the old and the new layout side by side, so layout_ is replaced only afterwards.
    module::keep_light(layout_, next);
    layout_ = std::move(next);
}

void ModuleWindow::paintCell(int cell) { shadeCell(cell, panel_->brushLight()); }

// Solves after each cell, so the picture follows the brush during a stroke. It records nothing;
// the undo entry is made by the stroke's end.
void ModuleWindow::shadeCell(int cell, double light) {
    const auto [string, module] = panel_->shownModule();
    // A number outside the module would not name one of its lights.
    if (cell < 0 || cell >= layout_.cells) return;
    layout_.light[layout_.index(string, module, cell)] = light;
    solve();
}

void ModuleWindow::clearShade() {
    // Copied before the fill, because the undo entry needs the shade that is about to go.
    const std::vector<double> before = layout_.light;
    std::fill(layout_.light.begin(), layout_.light.end(), 1.0);
    solve();
    history_->record(tr("影をすべて消す"), before, layout_.light);
}

void ModuleWindow::setOperatingVoltage(double V) {
    operatingVoltage_ = V;
    showOperatingPoint();
}

void ModuleWindow::solve() {
    if (auto problem = module::layout_problem(layout_)) {
        showStatus(QString::fromStdString(problem->message), true);
        return;
    }
    solver_.emplace(layout_);
    figures_ = solver_->figures();
    // The sweep ends at the open-circuit voltage, so the figures have to be known first.
    curve_ = solver_->curve(kCurvePoints, figures_.Voc);
    chart_->showCurve(curve_, figures_);
    // A voltage the user chose survives a new solve but must stay on the curve: 38 V becomes 30 V
    // when shade lowers Voc to 30. With no choice made, it stays empty.
    if (operatingVoltage_) operatingVoltage_ = std::clamp(*operatingVoltage_, 0.0, figures_.Voc);
    showOperatingPoint();
    // Takes away the message of an earlier problem. Callers with a message of their own must
    // therefore show it after solving.
    showStatus(QString(), false);
}

void ModuleWindow::showOperatingPoint() {
    // There is nothing to show before the first successful solve.
    if (!solver_) return;
    state_ = solver_->state_at_voltage(operatingVoltage_.value_or(figures_.mpp.V));
    chart_->showOperatingPoint(state_.point);

    const auto [string, module] = panel_->shownModule();
    CellMap::Picture picture;
    picture.string = string + 1;
    picture.module = module + 1;
    picture.scale = module::power_scale(layout_);
    if (panel_->relativeScale()) {
        std::vector<double> delivered(state_.cells.size());
        std::transform(state_.cells.begin(), state_.cells.end(), delivered.begin(),
                       [](const module::CellState& c) { return c.P; });
        // The relative scale is made from the layout's scale and the powers of all cells in the
        // array, not only those of the shown module.
        picture.scale = module::relative_power_scale(picture.scale, delivered);
    }
    picture.bypassed = !layout_.bypass.empty();
    // Without diodes a 60-cell module is passed on as the single group {60}. The loop over bypass
    // below then does not run, and conducting stays empty.
    picture.groups = picture.bypassed ? layout_.bypass : std::vector<int>{layout_.cells};
    // light and the solved cells cover the whole array; the shown module's cells lie one after
    // another from here.
    const std::size_t first = layout_.index(string, module, 0);
    for (int c = 0; c < layout_.cells; ++c) {
        picture.light.push_back(layout_.light[first + c]);
        picture.voltage.push_back(state_.cells[first + c].V);
        picture.current.push_back(state_.cells[first + c].I);
        // The solver counts delivered power as positive, the picture power taken up: a cell
        // delivering 4 W becomes -4, one with P = -20 becomes 20.
        picture.dissipated.push_back(-state_.cells[first + c].P);
    }
    for (int g = 0; g < static_cast<int>(layout_.bypass.size()); ++g) {
        picture.conducting.push_back(
            state_.bypass[module::bypass_index(layout_, string, module, g)].conducting);
    }
    // Looked for in the whole array. The picture marks it only when it lies in the shown module,
    // while the figures line receives it in either case.
    const std::optional<module::HotSpot> hot = module::hot_spot(layout_, state_);
    if (hot && hot->place.string == string && hot->place.module == module) {
        picture.hottest = hot->place.index;
    }
    map_->showPicture(std::move(picture));

    figuresText_->setText(QString::fromStdString(module::figures_line(
        figures_, state_, hot, [](double x) { return number(x).toStdString(); })));
}

std::string ModuleWindow::layoutJson() const {
    std::array<double, 7> inputs{};
    std::copy(inputs_.begin(), inputs_.end(), inputs.begin());
    return module::write_layout(inputs, layout_, conditions_, 2);
}

// readLayout returns a problem or nothing, hence the negation. When a problem comes back, the
// window's layout has not been touched.
bool ModuleWindow::setLayoutJson(const std::string& text) { return !readLayout(text); }

std::optional<QString> ModuleWindow::readLayout(const std::string& text) {
    const module::LayoutReading reading = module::read_layout(text);
    if (!reading.layout) {
        return QStringLiteral("%1: %2").arg(QString::fromStdString(reading.problem.field),
                                            QString::fromStdString(reading.problem.message));
    }
    const module::Layout& read = *reading.layout;
    // The panel knows only the number of groups and takeShape divides the cells evenly. A file
    // with groups of 10, 20 and 30 cells would silently become another layout.
    if (!module::has_even_bypass(read)) {
        return kit::coreText(module::uneven_bypass_problem());
    }
    ParameterTexts texts;
    // takeCell starts from texts, so the numbers are written out again for it.
    for (int k = 0; k < kInputs; ++k) texts[k] = exact_parameter_text(reading.inputs[k]);
    // Otherwise the analysis window's next cell would replace the one just read.
    setFollowing(false);
    // read_layout has seen this cell at these conditions already
    takeCell(texts, reading.conditions);
    // the panel's new shape is solved once, with the layout's own shade
    {
        // Silences only the panel's own signals, so setShape still adjusts the limits of its
        // boxes. takeShape is called by hand below in place of the slot.
        const QSignalBlocker quiet(panel_);
        panel_->setShape({read.cells, static_cast<int>(read.bypass.size()), read.modules,
                          read.strings, read.bypass_drop, read.cell.breakdown});
    }
    takeShape();
    // takeShape keeps the history when the size is unchanged; undo would then bring the previous
    // layout's shade into this one.
    history_->clear();
    // Comes after takeShape, which builds a new layout_ with the light carried over from the old
    // one.
    layout_.light = read.light;
    solve();
    return std::nullopt;
}

// Shade is the user's work: replaced without asking only when a file or a run holds it.
bool ModuleWindow::mayReplaceShade() {
    const bool shaded = std::any_of(layout_.light.begin(), layout_.light.end(),
                                    [](double light) { return light != 1; });
    // The whole layout is compared, so a shaded module that was saved asks again once its cell or
    // conditions have changed.
    if (!shaded || layoutJson() == keptJson_) return true;
    QMessageBox box(QMessageBox::Question, kit::moduleLayoutTitle(),
                    kit::coreText(module::replace_unsaved_question()),
                    QMessageBox::Yes | QMessageBox::Cancel, this);
    box.button(QMessageBox::Yes)->setText(kit::replaceButtonText());
    box.button(QMessageBox::Cancel)->setText(kit::cancelButtonText());
    // The Enter key then keeps the shade. Anything other than Yes counts as a refusal.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Yes;
}

bool ModuleWindow::openLayoutFile(const QString& path) {
    const LayoutFileText file = readLayoutFile(path);
    std::optional<QString> problem = file.problem;
    // Asked only once the file's text is at hand, so a file that cannot be read raises no
    // question. A refusal leaves the status line as it was.
    if (!problem && !mayReplaceShade()) return false;
    if (!problem) problem = readLayout(file.text);
    if (problem) {
        showStatus(
            kit::coreText(module::cannot_open_message(path.toStdString(), problem->toStdString())),
            true);
        return false;
    }
    // Written out anew and not copied from the file, whose spacing may differ: mayReplaceShade
    // compares with this writer's own form.
    keptJson_ = layoutJson();
    filePath_ = path;
    showStatus(kit::coreText(module::opened_message(path.toStdString())), false);
    return true;
}

bool ModuleWindow::saveLayoutFile(const QString& path) {
    const std::string json = layoutJson();
    // The final newline goes into the file but not into keptJson_, which would otherwise never
    // equal layoutJson().
    if (!kit::writeWholeFile(path, QByteArray::fromStdString(json + "\n"))) {
        showStatus(tr("%1 に保存できませんでした").arg(path), true);
        return false;
    }
    keptJson_ = json;
    filePath_ = path;
    showStatus(kit::savedMessage(path), false);
    return true;
}

void ModuleWindow::openWithDialog() {
    const QString path = QFileDialog::getOpenFileName(this, tr("配置を開く"), filePath_,
                                                      tr("モジュールの配置 (*.json)"));
    if (!path.isEmpty()) openLayoutFile(path);
}

void ModuleWindow::saveWithDialog() {
    const QString path = QFileDialog::getSaveFileName(
        this, tr("配置を保存"), filePath_.isEmpty() ? QStringLiteral("module.json") : filePath_,
        tr("モジュールの配置 (*.json)"));
    if (!path.isEmpty()) saveLayoutFile(path);
}

void ModuleWindow::showRecorded(const QString& name) {
    // The notebook now holds this layout, so opening another one need not ask about its shade.
    keptJson_ = layoutJson();
    showStatus(tr("ノートに「%1」として記録しました").arg(name), false);
}

void ModuleWindow::setRecordingEnabled(bool enabled) { actions_.record->setEnabled(enabled); }

bool ModuleWindow::exportTo(const QString& path) {
    // Lower case lets "PNG" and "png" choose the same format. An unknown suffix writes nothing and
    // is reported as a failure.
    const QString suffix = QFileInfo(path).suffix().toLower();
    bool written = false;
    if (suffix == QLatin1String("png")) {
        written = kit::savePng(kit::widgetImage(chart_), path);
    } else if (suffix == QLatin1String("svg")) {
        written = kit::saveSvg(
            chart_->size(), [this](QPainter& painter) { chart_->render(&painter); }, path);
    } else if (suffix == QLatin1String("csv")) {
        // Besides the curve, the table receives state_, so it depends on the operating point shown
        // at that moment.
        written = kit::writeWholeFile(path, QByteArray::fromStdString(module::module_csv(
                                                     layout_, curve_, figures_, state_)));
    }
    status_->tellWritten(path, written);
    return written;
}

bool ModuleWindow::writeHandout(const QString& path) {
    const bool written =
        solver_ && handout::writePage(moduleHandout(texts_, layout_, figuresText(),
                                                    kit::widgetImage(map_), kit::widgetImage(chart_)),
                                      path);
    status_->tellWritten(path, written);
    return written;
}

void ModuleWindow::handoutWithDialog() {
    const QString path = kit::SaveDialogs::handoutPath(this, QStringLiteral("module-handout.pdf"));
    if (!path.isEmpty()) writeHandout(path);
}

void ModuleWindow::exportWithDialog() {
    const QString path = kit::SaveDialogs::exportPath(this, QStringLiteral("module.png"),
                                                      tr("CSV（曲線と極大） (*.csv)"));
    if (!path.isEmpty()) exportTo(path);
}

QString ModuleWindow::statusLine() const { return status_->text(); }

QString ModuleWindow::figuresText() const { return figuresText_->text(); }

void ModuleWindow::showStatus(const QString& text, bool problem) { status_->tell(text, problem); }

}  // namespace helvarin::modulewindow
