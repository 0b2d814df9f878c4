/*
 * Ties the panels around the analysis chart together: a change of the typed inputs or of the light
 * panel ends in analyseTexts, which reads the texts, moves the cell to the chosen conditions and
 * refreshes chart, figures and module window. Code that replaces the cell goes through the two
 * panels and lets their change signals start the analysis, so the boxes and the picture stay in
 * step. The notebook is optional: setNotebook adds its docks, menus and connections later, and the
 * code used without it tests store_ or notebook_ for null. Actions are made once and shared by
 * menus and tool bars. The construction order matters, since later steps use the widgets and docks
 * of earlier ones.
 */
#include "analysis_window.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QMenu>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "analysis_font.h"
#include "analysis_handout.h"
#include "chart_export.h"
#include "figure_rows.h"
#include "figures_table.h"
#include "language_menu.h"
#include "light_panel.h"
#include "material_label.h"
#include "measurement_panel.h"
#include "module/module_words.h"
#include "module_window.h"
#include "notebook/notebook_runs.h"
#include "notebook/notebook_words.h"
#include "notebook/run_module.h"
#include "notebook/sweep_words.h"
#include "notebook_commands.h"
#include "notebook_panel.h"
#include "notebook_store.h"
#include "parameter_panel.h"
#include "preset_menu.h"
#include "problem_palette.h"
#include "program_settings.h"
#include "residual_chart.h"
#include "run_overlays.h"
#include "save_dialogs.h"
#include "status_line.h"
#include "study/analysis_words.h"
#include "sweep_panel.h"
#include "text/translate.h"
#include "window_frame.h"
#include "window_texts.h"

using helvarin::conditions::RunConditions;
using helvarin::conditions::translated_cell;
using helvarin::conditions::TranslatedCell;
using helvarin::notebook::compute_run;
using helvarin::notebook::module_choice;
using helvarin::notebook::ModuleChoice;
using helvarin::notebook::name_unused;
using helvarin::notebook::NotebookRun;
using helvarin::notebook::phrase_name;
using helvarin::quantities::index;
using helvarin::quantities::Input;
using helvarin::quantities::InputValues;
using helvarin::quantities::kDefaultTexts;
using helvarin::quantities::kInputQuantities;
using helvarin::quantities::kInputs;
using helvarin::quantities::kReferenceLight;
using helvarin::quantities::ParameterTexts;
using helvarin::study::analyse_cell;
using helvarin::study::analyse_curves;
using helvarin::study::CellAnalysis;
using helvarin::study::InputReading;
using helvarin::study::read_inputs;

namespace helvarin::analysis {
namespace {

// Wide enough for the four columns of the figures table.
constexpr int kDockWidth = 440;
// Raised whenever the docks change, so that an older layout is not restored over them.
constexpr int kLayoutVersion = 3;

// The local file a drag carries, if any.
QString droppedFile(const QMimeData* data) {
    // Only the first URL counts, so two files dropped together open the first. A URL that is not a
    // local file gives an empty string, which both drag handlers take as nothing to open.
    if (!data || !data->hasUrls() || data->urls().isEmpty()) return {};
    return data->urls().front().toLocalFile();
}

// The light panel's conditions as a module layout gives them.
module::LayoutConditions layoutConditions(const RunConditions& at) {
    // Filled by position: light and temperature, material, material values. The record handler in
    // showModule turns them back into run conditions in the same order, so the two must change
    // together.
    return {at.at, at.material, at.values};
}

// A dock's panel that asks for its whole height, or, squeezed, scrolls in whatever height the
// dock is given; it asks for the panel's width, where the dock's is wider by far.
class ScrollingPanel : public QScrollArea {
public:
    ScrollingPanel(QWidget* panel, QWidget* parent) : QScrollArea(parent) {
        // The panel follows the viewport's width and there is no horizontal bar, so a viewport
        // narrower than the panel would cut it off. That is why minimumSizeHint asks for the
        // panel's own width.
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidget(panel);
    }
    void setSqueezed(bool squeezed) {
        // The minimum height depends on this flag, and updateGeometry makes the surrounding layout
        // ask for it again. Without that call the dock would keep the old minimum until something
        // else renewed the layout.
        squeezed_ = squeezed;
        updateGeometry();
    }
    QSize minimumSizeHint() const override {
        // Reads the panel through widget(), which the constructor has set. The width is the
        // panel's in both states; squeezing gives up height alone, down to the scroll area's own
        // small minimum.
        const QSize panel = widget()->minimumSizeHint();
        const QSize scrolling = QScrollArea::minimumSizeHint();
        return {panel.width(), squeezed_ ? scrolling.height() : panel.height()};
    }

private:
    bool squeezed_ = false;
};

// The height a dock needs to show its panel whole at the dock's width, without scrolling: wrapped
// texts are reckoned as narrow as a scroll bar would leave them, and a panel that scrolls now
// at its own height.
int wholeHeight(const QDockWidget* dock, const QWidget* panel) {
    // The dock's height less its widget's is what the title bar and frame take. A dock of 300
    // holding a widget of 270 adds 30, so a panel that needs 500 gives 530. A panel without
    // height-for-width counts 0 for the wrapped height and leaves the choice to the other two.
    const int width = dock->widget()->width() - dock->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int wrapped = panel->hasHeightForWidth() ? panel->heightForWidth(width) : 0;
    return dock->height() - dock->widget()->height() +
           std::max({panel->minimumSizeHint().height(), wrapped, panel->height()});
}

}  // namespace

AnalysisWindow::AnalysisWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(kit::coreText(study::analysis_title()));
    setFont(analysisFont(12));
    // Actions come first because the menus, the tool bar and the zoom note take them from view_
    // and file_. The measurement panel comes after the others, as it reads the parameters and the
    // light, draws on the chart and tabs itself onto the figures dock.
    createActions();
    createMenus();
    createToolBar();
    createPanels();
    createMeasurementPanel();
    kit::keepShortcutsInWindow(this);
    // Connected before the default texts are set, so that setting them brings the first analysis
    // through the same path as a later edit.
    connect(parameters_, &ParameterPanel::textsChanged, this, &AnalysisWindow::analyseTexts);
    connect(light_, &LightPanel::conditionsChanged, this, &AnalysisWindow::analyseTexts);
    setTexts(kDefaultTexts);
}

AnalysisWindow::~AnalysisWindow() = default;

// The docks all exist by the first show, the notebook's included: only then can a saved layout
// find each of them.
void AnalysisWindow::showEvent(QShowEvent* event) {
    // A window gets a show event each time it is shown after being hidden. The flag limits the
    // restore to the first one, so a later show does not undo what the user has moved since.
    if (!layoutRestored_) restoreLayout();
    QMainWindow::showEvent(event);
}

void AnalysisWindow::closeEvent(QCloseEvent* event) {
    saveLayout();
    QMainWindow::closeEvent(event);
}

void AnalysisWindow::restoreLayout() {
    // Set at the start, so a layout that could not be read is not tried again at the next show.
    layoutRestored_ = true;
    QSettings settings = programSettings();
    settings.beginGroup(settingsGroup());
    // Fails on an empty or unreadable value, as when nothing has been saved yet; the window is
    // then given a default place.
    if (!restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray()))
        kit::placeOnItsScreen(this);
    const int view = settings.value(QStringLiteral("view"), 0).toInt();
    // View 0 is already checked by createActions, so only 1 and 2 need work, and the bounds keep a
    // stray number in the settings from indexing outside the array. trigger is used because the
    // group's triggered signal, which leads to optionsChanged, is not sent by setChecked.
    if (view > 0 && view < 3) view_.kinds[view]->trigger();
    // Fails when nothing was saved or when the saved version differs from kLayoutVersion; the
    // default sizes below then apply.
    if (!restoreState(settings.value(QStringLiteral("state")).toByteArray(), kLayoutVersion)) {
        // the parameters take the height they need, the tabs under them the rest
        auto* parameters = findChild<QDockWidget*>(QStringLiteral("parametersDock"));
        resizeDocks({parameters}, {kDockWidth}, Qt::Horizontal);
        resizeDocks({parameters}, {parameters->minimumSizeHint().height()}, Qt::Vertical);
    }
}

void AnalysisWindow::saveLayout() const {
    QSettings settings = programSettings();
    settings.beginGroup(settingsGroup());
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(QStringLiteral("state"), saveState(kLayoutVersion));
    // The view group is exclusive, so one action is checked and one index is written. The index is
    // the position in view_.kinds, so reordering the views changes what an older setting means.
    for (int kind = 0; kind < 3; ++kind) {
        if (view_.kinds[kind]->isChecked()) settings.setValue(QStringLiteral("view"), kind);
    }
}

void AnalysisWindow::createActions() {
    // An action group is exclusive unless told otherwise: checking one view unchecks the other
    // two. saveLayout and optionsChanged rely on finding a single checked view.
    viewGroup_ = new QActionGroup(this);
    const QString viewNames[3] = {tr("I–V 特性(&I)"), tr("P–V 特性(&P)"), tr("片対数 |I|–V(&L)")};
    const QString shortNames[3] = {QStringLiteral("I–V"), QStringLiteral("P–V"),
                                  kit::coreText(study::semi_log_view_name())};
    for (int kind = 0; kind < 3; ++kind) {
        QAction* action = viewGroup_->addAction(viewNames[kind]);
        action->setIconText(shortNames[kind]);
        action->setCheckable(true);
        // The digit keys have consecutive codes, so kinds 0, 1 and 2 get Ctrl+1, Ctrl+2 and
        // Ctrl+3. The position is also cast to ChartKind in optionsChanged, so these names must
        // stay in that enum's order.
        action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + kind)));
        view_.kinds[kind] = action;
    }
    view_.kinds[0]->setChecked(true);
    connect(viewGroup_, &QActionGroup::triggered, this, &AnalysisWindow::optionsChanged);

    // the tool bar shows the short texts, the menu the long ones with their access keys
    auto toggle = [this](const QString& text, const QString& shortText, QKeySequence key) {
        auto* action = new QAction(text, this);
        action->setIconText(shortText);
        action->setCheckable(true);
        action->setShortcut(key);
        // optionsChanged uses chart_, which createPanels makes later. A toggle that started
        // checked after this connection would call it too early, so all of them start unchecked.
        connect(action, &QAction::toggled, this, &AnalysisWindow::optionsChanged);
        return action;
    };
    view_.gridPoints = toggle(tr("メイン画面の格子の点(&G)"), tr("格子の点"), Qt::CTRL | Qt::Key_G);
    view_.generatorSign =
        toggle(tr("発電電流を正に(&S)"), tr("発電を正"), Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    view_.tangents = toggle(tr("Isc と Voc の接線(&T)"), tr("接線"), Qt::CTRL | Qt::Key_T);
    view_.mainRange =
        toggle(tr("メイン画面の範囲(&R)"), tr("メイン画面の範囲"), Qt::CTRL | Qt::Key_R);

    view_.resetZoom = new QAction(tr("ズームを戻す(&Z)"), this);
    view_.resetZoom->setIconText(tr("ズームを戻す"));
    // The first key is the one shortcut() returns, and createPanels passes it to the chart for the
    // zoom note. Swapping the two would make the note name Escape instead of Ctrl+0.
    view_.resetZoom->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_0), QKeySequence(Qt::Key_Escape)});
    // The lambda looks chart_ up when it runs, because the chart does not exist yet at this point.
    // The same holds for light_ in the action after it.
    connect(view_.resetZoom, &QAction::triggered, this, [this] { chart_->resetZoom(); });
    view_.referenceLight = new QAction(tr("光と温度を基準に戻す(&B)"), this);
    view_.referenceLight->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_L);
    connect(view_.referenceLight, &QAction::triggered, this, [this] { light_->resetToReference(); });

    // Ctrl+E and Ctrl+C stay with the text boxes (end of line, copy); Ctrl+S saves the notebook
    file_.exportChart = new QAction(kit::exportCommandText(), this);
    file_.exportChart->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    connect(file_.exportChart, &QAction::triggered, this, &AnalysisWindow::exportWithDialog);
    file_.copyFigures = new QAction(tr("特性値をコピー(&C)"), this);
    file_.copyFigures->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    connect(file_.copyFigures, &QAction::triggered, this, &AnalysisWindow::copyFigures);
    file_.takeMain = new QAction(tr("メイン画面の値を取り込む(&M)"), this);
    file_.takeMain->setShortcut(Qt::CTRL | Qt::Key_M);
    // Stays disabled until setMainTextsSource supplies something to take the values from.
    file_.takeMain->setEnabled(false);
    connect(file_.takeMain, &QAction::triggered, this, &AnalysisWindow::takeMainTexts);
    file_.openModule = new QAction(kit::coreText(module::open_module_command()), this);
    file_.openModule->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_M);
    connect(file_.openModule, &QAction::triggered, this, &AnalysisWindow::openModule);
    file_.close = new QAction(kit::closeCommandText(), this);
    file_.close->setShortcut(QKeySequence::Close);
    connect(file_.close, &QAction::triggered, this, &QWidget::close);
}

void AnalysisWindow::createMenus() {
    fileMenu_ = menuBar()->addMenu(kit::fileMenuText());
    fileMenu_->addAction(file_.exportChart);
    fileMenu_->addAction(file_.copyFigures);
    auto* handout = new QAction(kit::handoutCommandText(), this);
    handout->setShortcut(Qt::CTRL | Qt::Key_P);
    connect(handout, &QAction::triggered, this, &AnalysisWindow::handoutWithDialog);
    fileMenu_->addAction(handout);
    fileMenu_->addSeparator();
    fileMenu_->addAction(file_.takeMain);
    kit::addPresetActions(fileMenu_->addMenu(tr("セルのプリセット(&K)")),
                          [this](const conditions::CellPreset& preset) { choosePreset(preset); });
    fileMenu_->addAction(file_.openModule);
    fileMenu_->addSeparator();
    fileMenu_->addAction(file_.close);
    QMenu* view = menuBar()->addMenu(kit::viewMenuText());
    // The same action objects stand here and in the tool bar, so their check marks and enabled
    // states agree without further code.
    view->addActions(viewGroup_->actions());
    view->addSeparator();
    view->addActions({view_.gridPoints, view_.generatorSign, view_.tangents, view_.mainRange});
    view->addSeparator();
    view->addAction(view_.resetZoom);
    view->addAction(view_.referenceLight);
    view->addSeparator();
    addLanguageMenu(view);
}

void AnalysisWindow::createToolBar() {
    QToolBar* bar = addToolBar(tr("表示"));
    // saveState and restoreState recognise tool bars by object name, as they do docks. Renaming
    // one loses its place in layouts already saved.
    bar->setObjectName(QStringLiteral("viewToolBar"));
    bar->setMovable(false);
    bar->addActions(viewGroup_->actions());
    bar->addSeparator();
    bar->addActions({view_.gridPoints, view_.generatorSign, view_.tangents, view_.mainRange});
    bar->addSeparator();
    bar->addAction(view_.resetZoom);
}

QDockWidget* AnalysisWindow::addDock(const QString& title, const QString& name, QWidget* panel,
                                     Qt::DockWidgetArea area) {
    auto* dock = new QDockWidget(title, this);
    // The name serves twice: the saved layout is matched by it, and other methods find docks with
    // findChild under the same string. It has to be unique within the window and changed in all
    // those places together.
    dock->setObjectName(name);
    // Without the closable feature the title bar offers no close button, so the user can move or
    // float a panel but not dismiss it there.
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock->setWidget(panel);
    addDockWidget(area, dock);
    return dock;
}

void AnalysisWindow::createPanels() {
    auto* charts = new QSplitter(Qt::Vertical, this);
    chart_ = new AnalysisChart(charts);
    chart_->setResetKey(view_.resetZoom->shortcut());
    residuals_ = new ResidualChart(charts);
    // Adding them in this order fixes the indices used below: 0 is the chart, 1 the residuals.
    // Extra height is shared three to one, and the sizes 600 and 180 are starting proportions that
    // the splitter fits to the height it has.
    charts->addWidget(chart_);
    charts->addWidget(residuals_);
    charts->setStretchFactor(0, 3);
    charts->setStretchFactor(1, 1);
    charts->setSizes({600, 180});
    setCentralWidget(charts);

    auto* inputs = new QWidget(this);
    auto* inputsLayout = new QVBoxLayout(inputs);
    parameters_ = new ParameterPanel(inputs);
    takeMainButton_ = new QPushButton(tr("メイン画面の値を取り込む"), inputs);
    // Hidden until setMainTextsSource is given a working source, in step with the menu action for
    // the same command.
    takeMainButton_->setVisible(false);
    connect(takeMainButton_, &QPushButton::clicked, this, &AnalysisWindow::takeMainTexts);
    moduleButton_ = new QPushButton(tr("このセルでモジュールを作る..."), inputs);
    moduleButton_->setToolTip(tr("今のセルを並べたモジュールを「モジュール」の画面で開きます"));
    connect(moduleButton_, &QPushButton::clicked, this, &AnalysisWindow::openModule);
    inputsLayout->addWidget(parameters_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(takeMainButton_);
    buttons->addWidget(moduleButton_);
    buttons->addStretch(1);
    inputsLayout->addLayout(buttons);
    // This dock and lightDock must hold a ScrollingPanel directly: the sweep dock's visibility
    // handler in createNotebookPanels casts their widgets to that type unchecked.
    QDockWidget* parametersDock =
        addDock(tr("パラメータ"), QStringLiteral("parametersDock"), new ScrollingPanel(inputs, this),
                Qt::LeftDockWidgetArea);
    // a tab beside the seven inputs: both say which cell the chart shows
    light_ = new LightPanel(this);
    QDockWidget* lightDock = addDock(kit::lightAndTemperatureTitle(), QStringLiteral("lightDock"),
                                     new ScrollingPanel(light_, this), Qt::LeftDockWidgetArea);
    // Tabbing puts the two docks in one place, so resizing parametersDock sizes both. The raise
    // after it leaves the seven inputs in front.
    tabifyDockWidget(parametersDock, lightDock);
    parametersDock->raise();
    figures_ = new FiguresTable(this);
    addDock(tr("特性値"), QStringLiteral("figuresDock"), figures_, Qt::LeftDockWidgetArea);

    status_ = new kit::StatusLine(this);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar()->addWidget(status_, 1);
    // A permanent widget at the right end, apart from the status text. It stays hidden until
    // notebookFileChanged has a line to show.
    autosave_ = new QLabel(this);
    autosave_->setVisible(false);
    statusBar()->addPermanentWidget(autosave_);
}

void AnalysisWindow::createMeasurementPanel() {
    measurement_ = new MeasurementPanel(this);
    // The panel gets functions instead of values, so what it reads is the cell and conditions at
    // the moment it asks, not those at construction.
    measurement_->setTextsSource([this] { return parameters_->texts(); });
    measurement_->setConditionsSource([this] { return light_->conditions(); });
    connect(measurement_, &MeasurementPanel::statusChanged, this, &AnalysisWindow::showStatus);
    // Takes the overlays from the panel afresh at each call. It serves as the slot for
    // overlaysChanged and is also called once by hand, so the chart starts with the layer as the
    // panel has it.
    const auto drawMeasurement = [this] {
        chart_->setOverlays(OverlayLayer::Measurement, measurement_->overlays());
    };
    connect(measurement_, &MeasurementPanel::overlaysChanged, chart_, drawMeasurement);
    drawMeasurement();
    residuals_->followVoltageAxis(chart_->axisV());
    residuals_->setVisible(false);
    connect(measurement_, &MeasurementPanel::residualsChanged, residuals_,
            [this](const std::vector<ResidualChart::Part>& parts, int cells) {
                // An empty list wipes the residual points but leaves the chart's visibility alone;
                // showing and hiding come through the separate residualsShown signal.
                if (parts.empty()) {
                    residuals_->clear();
                } else {
                    residuals_->showResiduals(parts, cells);
                }
            });
    connect(measurement_, &MeasurementPanel::residualsShown, residuals_, &QWidget::setVisible);
    connect(measurement_, &MeasurementPanel::valuesChosen, this, [this](const ParameterTexts& texts) {
        // Goes straight to the parameter panel, so the light and temperature stay as they are and
        // the analysis follows from the change of texts.
        parameters_->setTexts(texts);
        // the exact texts are long: show where they begin
        for (int box = 0; box < kInputs; ++box) parameters_->edit(box)->setCursorPosition(0);
    });
    // files dropped anywhere on the window open as measurements; a chart view would take drops
    // for its scene, which has no use for them
    for (QGraphicsView* view : findChildren<QGraphicsView*>()) {
        // Both the view and its viewport are switched off, since the viewport is the widget under
        // the mouse. The search finds views that exist by now, so it has to run after the chart is
        // made.
        view->setAcceptDrops(false);
        view->viewport()->setAcceptDrops(false);
    }
    setAcceptDrops(true);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(measurement_);
    // a tab beside the figures, so that the chart keeps its room
    QDockWidget* dock = addDock(tr("測定とフィット"),
                                QStringLiteral("measurementDock"), scroll,
                                Qt::LeftDockWidgetArea);
    tabifyDockWidget(findChild<QDockWidget*>(QStringLiteral("figuresDock")), dock);
    dock->hide();
    // The dock starts hidden and raise alone would not reveal it, so opening a measurement first
    // shows it and then brings its tab to the front.
    connect(measurement_, &MeasurementPanel::measurementOpened, dock, [dock] {
        dock->show();
        dock->raise();
    });

    QMenu* menu = menuBar()->addMenu(tr("測定(&M)"));
    const MeasurementPanel::Actions& actions = measurement_->actions();
    menu->addActions({actions.open, actions.add, actions.fit, actions.use, actions.shown, actions.remove});
    menu->addSeparator();
    QAction* showPanel = dock->toggleViewAction();
    showPanel->setText(tr("測定とフィットの欄(&P)"));
    menu->addAction(showPanel);
    QToolBar* bar = addToolBar(tr("測定"));
    bar->setObjectName(QStringLiteral("measurementToolBar"));
    bar->setMovable(false);
    bar->addActions({actions.open, actions.fit});
}

void AnalysisWindow::dragEnterEvent(QDragEnterEvent* event) {
    // A drag that is not accepted here brings no drop event, so text or web links pass over the
    // window without effect.
    if (!droppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void AnalysisWindow::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    measurement_->openFile(path);
}

// An empty function is allowed and withdraws the command: the button disappears and the menu
// action is disabled. takeMainTexts tests the function again before calling it.
void AnalysisWindow::setMainTextsSource(std::function<ParameterTexts()> source) {
    mainTexts_ = std::move(source);
    takeMainButton_->setVisible(static_cast<bool>(mainTexts_));
    file_.takeMain->setEnabled(static_cast<bool>(mainTexts_));
}

void AnalysisWindow::takeMainTexts() {
    if (mainTexts_) setTexts(mainTexts_());
}

// Sets the boxes and nothing else; the panel's textsChanged signal carries the change on to
// analyseTexts.
void AnalysisWindow::setTexts(const ParameterTexts& texts) { parameters_->setTexts(texts); }

// A run holds the cell it was seen as: shown at its own conditions, it is that run again.
void AnalysisWindow::showRun(std::size_t index) {
    // Needs a notebook and an index within its runs, as neither is tested here.
    const NotebookRun& run = store_->runs()[index];
    const ParameterTexts texts = run.inputs;
    // the run's texts are the cell it saw: at 1000 W/m² and its own T, with its material
    RunConditions seen = run.conditions;
    seen.at = RunConditions{}.at;
    light_->showConditions(seen);
    // Recorded before the texts are set, because the analysis they start asks efficiencyLight,
    // which compares against these texts. A run seen at 200 W/m² is drawn here at the reference
    // conditions, yet its figures are still reckoned for 200.
    shownRun_ = ShownRun{texts, run.conditions.at.light};
    setTexts(texts);
}

// The cell and its conditions as they are, put under Ctrl+Z before something replaces them.
void AnalysisWindow::rememberCell() {
    // The undo steps belong to the notebook's commands, so without a notebook there is nothing to
    // store one in and the cell is replaced without it.
    if (notebook_ == nullptr) return;
    const ParameterTexts before = parameters_->texts();
    const RunConditions at = light_->conditions();
    const std::optional<ShownRun> shown = shownRun_;
    // Everything is captured by value. The step therefore brings back the cell of this moment,
    // however often the panels have changed before it is used.
    notebook_->rememberUndo([this, before, at, shown] {
        restoreCell(before, at);
        shownRun_ = shown;
    });
}

void AnalysisWindow::useRun(std::size_t index) {
    // Must precede showRun, which overwrites what is to be remembered. The message comes last
    // because the analysis started by showRun writes its own status line.
    rememberCell();
    showRun(index);
    showStatus(tr("選んだ実行の値をパラメータに入れました（Ctrl+Z で元に戻す）"), false);
}

void AnalysisWindow::restoreCell(const ParameterTexts& texts, const RunConditions& at) {
    // The conditions go in before the texts, so the analysis that the texts start already sees the
    // conditions that belong to them.
    light_->showConditions(at);
    setTexts(texts);
}

// One change: read the texts, ask the core, replace the chart's points and the figures. A
// problem leaves the last good picture in place.
void AnalysisWindow::analyseTexts() {
    const ParameterTexts texts = parameters_->texts();
    const InputReading reading = read_inputs(texts);
    // Returns before the chart, figures, module or analysis_ are touched, so they keep the last
    // readable cell while the faulty box is marked and the status names it with the reason.
    if (reading.problem) {
        parameters_->markProblem(*reading.problem);
        showStatus(
            QStringLiteral("%1: %2").arg(QString::fromUtf8(kInputQuantities[reading.problem->box].name),
                                         QString::fromStdString(reading.problem->reason)),
            true);
        return;
    }
    parameters_->clearProblem();
    parameters_->followValues(reading.values);
    // Passed on before the panel is asked for atReference and conditions below, so that its
    // answers go with the T just typed.
    light_->followCellTemperature(reading.values[index(Input::T)]);
    // The cell to be drawn. It stays the typed one at the reference conditions and is replaced by
    // the translated one otherwise; reference is filled only in the second case.
    InputValues seen = reading.values;
    std::optional<CellAnalysis> reference;
    QStringList conditionParts;
    if (!light_->atReference()) {
        // through the texts a recorded run would hold, so that the chart shows that run
        const TranslatedCell cell = translated_cell(texts, light_->conditions());
        if (cell.problem) {
            showStatus(QString::fromStdString(*cell.problem), true);
            return;
        }
        const InputReading translated = read_inputs(cell.texts);
        // Moving the cell can fail in two ways: the translation itself reports a problem, or its
        // resulting texts do not read as inputs. No box is marked in either case, since the typed
        // texts were read without a problem; the status alone says what happened, and the old
        // picture remains.
        if (translated.problem) {
            showStatus(kit::cellAtConditionsProblem(
                           QString::fromUtf8(kInputQuantities[translated.problem->box].name),
                           QString::fromStdString(translated.problem->reason)),
                       true);
            return;
        }
        seen = translated.values;
        // The typed cell is kept for the dashed comparison curve while the solid one shows the
        // translated cell. It needs curves alone, so the full analysis with figures and grid is
        // not run for it.
        reference = analyse_curves(reading.values);
        const RunConditions& at = cell.conditions;
        conditionParts = {QStringLiteral("G %1 W/m²").arg(at.at.light),
                          materialLabel(at.material)};
    }
    // The module gets the typed texts with the conditions beside them, not the translated cell.
    // Being placed after the returns above, it receives only cells that passed both readings.
    if (module_) module_->setAnalysisCell(texts, layoutConditions(light_->conditions()));
    // Called before showAnalysis, which is what draws the reference. At the reference conditions
    // it passes nothing and an empty list, and so removes the dashed curve of an earlier cell.
    chart_->setReference(std::move(reference), conditionParts);
    analysis_ = analyse_cell(seen, efficiencyLight(texts));
    chart_->showAnalysis(*analysis_);
    figures_->showRows(figureRows(*analysis_));
    QString status = tr("メイン画面の格子が受け入れた点: %1").arg(analysis_->grid.accepted);
    // The grid may count more accepted points than it hands over. With 1200 accepted and 1000 in
    // the list, the status gives 1200 and adds that the first 1000 are shown.
    if (analysis_->grid.points.size() < static_cast<std::size_t>(analysis_->grid.accepted)) {
        status += tr("（最初の %1 点を表示）").arg(analysis_->grid.points.size());
    }
    showStatus(status, false);
}

double AnalysisWindow::efficiencyLight(const ParameterTexts& texts) const {
    // A recorded run's own light counts only while its texts are untouched and the panel is at
    // reference. Editing one box makes the texts differ, and the panel's light is used from then
    // on. shownRun_ need not be cleared for this, since a mismatch already disables it.
    if (light_->atReference() && shownRun_ && shownRun_->texts == texts) return shownRun_->light;
    return light_->conditions().at.light;
}

// Builds the whole set of options from the actions' present states instead of changing one field,
// so the views and toggles can share this slot whichever of them was used.
void AnalysisWindow::optionsChanged() {
    ChartOptions options;
    for (int kind = 0; kind < 3; ++kind) {
        if (view_.kinds[kind]->isChecked()) options.kind = static_cast<ChartKind>(kind);
    }
    options.gridPoints = view_.gridPoints->isChecked();
    options.generatorSign = view_.generatorSign->isChecked();
    options.tangents = view_.tangents->isChecked();
    options.mainRange = view_.mainRange->isChecked();
    chart_->setOptions(options);
}

bool AnalysisWindow::exportTo(const QString& path) {
    // The format follows the text after the last dot, in lower case, so "Curve.PNG" is written as
    // a picture. An unknown ending, or CSV before the first analysis, writes nothing and is
    // reported in the same way as a failed write.
    const QString suffix = QFileInfo(path).suffix().toLower();
    bool written = false;
    if (suffix == QLatin1String("png")) {
        written = saveChartPng(chart_, path);
    } else if (suffix == QLatin1String("svg")) {
        written = saveChartSvg(chart_, path);
    } else if (suffix == QLatin1String("csv") && analysis_) {
        // writeWholeFile returns the text of a problem, so an empty result is the success.
        written = writeWholeFile(path, analysisAsCsv(*analysis_)).isEmpty();
    }
    status_->tellWritten(path, written);
    return written;
}

void AnalysisWindow::exportWithDialog() {
    const QString path = kit::SaveDialogs::exportPath(this, QStringLiteral("helvarin.png"),
                                                      tr("CSV（特性値と曲線） (*.csv)"));
    // A cancelled dialog gives an empty path, which must not reach exportTo, where it would be
    // reported as a file that could not be written.
    if (!path.isEmpty()) exportTo(path);
}

// The conditions are tested in turn and stop at the first that fails: without an analysis, or with
// a marked box, no picture is rendered and no file is touched. A negative markedBox means that no
// box is marked. The refusal is reported like a failed write.
bool AnalysisWindow::writeHandout(const QString& path) {
    // a box the core cannot read would put texts beside a chart of other values
    const bool written =
        analysis_ && parameters_->markedBox() < 0 &&
        handout::writePage(analysisHandout(parameters_->texts(), light_->conditions(),
                                           light_->atReference(), figures_->rows(),
                                           chartImage(chart_, 2)),
                           path);
    status_->tellWritten(path, written);
    return written;
}

void AnalysisWindow::handoutWithDialog() {
    const QString path = kit::SaveDialogs::handoutPath(this, QStringLiteral("helvarin-handout.pdf"));
    if (!path.isEmpty()) writeHandout(path);
}

// A preset is a cell: the light and temperature stay, translated with the cell's own material.
void AnalysisWindow::choosePreset(const conditions::CellPreset& preset) {
    rememberCell();
    // Starts from the present conditions and changes the material alone. They are set before the
    // preset's texts, so the analysis of the new cell is made with its own material.
    RunConditions at = light_->conditions();
    at.material = preset.material;
    light_->showConditions(at);
    setTexts(conditions::preset_texts(preset));
    // The message promises Ctrl+Z, which rememberCell provides only with a notebook; without one
    // the status line from the analysis stays.
    if (notebook_ != nullptr) showStatus(tr("プリセットのセルを入れました（Ctrl+Z で元に戻す）"), false);
}

void AnalysisWindow::copyFigures() {
    QGuiApplication::clipboard()->setText(figuresAsTsv(figures_->rows()));
    showStatus(tr("特性値をクリップボードにコピーしました"), false);
}

void AnalysisWindow::openModule() {
    // Has to come first, since it creates module_ on the first use. The activation at the end is
    // needed because showing the window does not give it the keyboard.
    showModule();
    module_->setFollowing(true);
    module_->activateWindow();
}

// A run chosen in the notebook shows its module without taking the keyboard from the notebook;
// the menu and the button activate the window themselves.
void AnalysisWindow::showModule() {
    // Made at the first request and kept, so the layout in it is still there when the window is
    // shown again.
    if (!module_) {
        module_ = std::make_unique<modulewindow::ModuleWindow>();
        module_->setAttribute(Qt::WA_ShowWithoutActivating);
        // A window opened before the notebook arrives starts with recording off; setNotebook turns
        // it on later.
        module_->setRecordingEnabled(store_ != nullptr);
        // a module is recorded as a run of its cell, seen where the module sees it, with the
        // layout and shade inside it
        connect(
            module_.get(), &modulewindow::ModuleWindow::recordRequested, this,
            [this](const ParameterTexts& texts, const module::LayoutConditions& at,
                   const std::string& layout) {
                if (store_ == nullptr) return;
                // The module sends the cell as typed, so it is translated to the module's
                // conditions before compute_run, like a cell recorded at other light or
                // temperature. A failed translation ends here and adds no run.
                const TranslatedCell cell = translated_cell(texts, {at.at, at.material, at.values});
                if (cell.problem) {
                    showStatus(QString::fromStdString(*cell.problem), true);
                    return;
                }
                NotebookRun run = compute_run(cell);
                run.module = nlohmann::json::parse(layout);
                run.name_parts =
                    phrase_name(std::string(text::translate_noop("run name", "モジュール")));
                // Works on the name parts set just above and compares with the notebook as it
                // stands, so it belongs after them and before the run is added.
                name_unused(store_->notebook(), run);
                // Copied out before the run is moved into the store, after which its name can no
                // longer be relied on.
                const QString name = QString::fromStdString(run.name);
                store_->add(std::move(run));
                module_->showRecorded(name);
            });
        // Gives a new window the present cell at once; later changes reach it through
        // analyseTexts.
        module_->setAnalysisCell(parameters_->texts(), layoutConditions(light_->conditions()));
    }
    module_->show();
    module_->raise();
}

// A chosen run is drawn bolder; a run of a sweep shows its sweep, and a run with a module inside
// brings that module back.
void AnalysisWindow::chooseRun(std::size_t index) {
    const NotebookRun& run = store_->runs()[index];
    // Group and module are copied out of the run, so the calls below do not depend on the
    // reference into the store's list remaining valid.
    const int group = run.group;
    const nlohmann::json chosen = run.module;
    overlays_->setHighlighted(index);
    // Group numbers above 0 belong to sweeps; a run outside a sweep leaves the sweep panel as it
    // is.
    if (group > 0) sweeps_->showGroup(group);
    if (!chosen.is_null()) showRunModule(chosen);
}

void AnalysisWindow::showRunModule(const nlohmann::json& chosen) {
    showModule();
    // With exceptions switched off, a layout that cannot be parsed comes back as a discarded value
    // rather than as a throw, and module_choice receives it like any other.
    const nlohmann::json current = nlohmann::json::parse(module_->layoutJson(), nullptr, false);
    // Three outcomes: Keep leaves the window's layout, Ask replaces it only if the user agrees,
    // and the remaining case replaces it without a question. The store's runs are passed in
    // because a layout already recorded in one of them would not be lost.
    const ModuleChoice choice = module_choice(chosen, current, store_->runs());
    if (choice == ModuleChoice::Keep) return;
    if (choice == ModuleChoice::Ask && !mayReplaceModule()) return;
    if (!module_->setLayoutJson(chosen.dump())) {
        showStatus(tr("このランのモジュールの配置は読めません"), true);
    }
}

bool AnalysisWindow::mayReplaceModule() {
    QMessageBox box(QMessageBox::Question, kit::moduleLayoutTitle(),
                    tr("モジュールウィンドウの今の配置と影は、どのランにも記録されていません。"
                       "選んだランの配置に置き換えますか？"),
                    QMessageBox::Yes | QMessageBox::Cancel, this);
    box.button(QMessageBox::Yes)->setText(kit::replaceButtonText());
    box.button(QMessageBox::Cancel)->setText(kit::cancelButtonText());
    // Enter and Escape both keep the present layout; replacing it takes a deliberate choice of the
    // other button.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Yes;
}

void AnalysisWindow::setNotebook(NotebookStore* store) {
    // The first notebook stays for the life of the window. A second call would otherwise add its
    // docks, menus and connections twice.
    if (store_ != nullptr) return;
    store_ = store;
    if (module_) module_->setRecordingEnabled(true);
    // The panels come before the menus, which take their actions from notebook_, notebookPanel_
    // and sweeps_. Shortcuts are gone through again afterwards because these actions did not exist
    // in the constructor.
    createNotebookPanels(store);
    createNotebookMenus();
    kit::keepShortcutsInWindow(this);
    connect(store_, &NotebookStore::changed, this, &AnalysisWindow::notebookFileChanged);
    connect(store_, &NotebookStore::fileChanged, this, &AnalysisWindow::notebookFileChanged);
    // Called once by hand, as the store may already have a file or unsaved runs before either
    // signal was connected.
    notebookFileChanged();
}

void AnalysisWindow::createNotebookPanels(NotebookStore* store) {
    // Both functions read the panels when called, so a recording or a sweep uses the cell and
    // conditions of that moment.
    auto texts = [this] { return parameters_->texts(); };
    auto conditions = [this] { return light_->conditions(); };
    notebook_ = new NotebookCommands(store, texts, this);
    notebook_->setConditionsSource(conditions);
    connect(notebook_, &NotebookCommands::statusChanged, this, &AnalysisWindow::showStatus);

    notebookPanel_ = new NotebookPanel(store, this);
    // tabs beside the figures: the chart keeps most of the window, even on a laptop's screen
    QDockWidget* figuresDock = findChild<QDockWidget*>(QStringLiteral("figuresDock"));
    notebookDock_ = addDock(QString::fromUtf8(notebook::notebook_title()), QStringLiteral("notebookDock"),
                            notebookPanel_, Qt::LeftDockWidgetArea);
    tabifyDockWidget(figuresDock, notebookDock_);
    connect(notebookPanel_, &NotebookPanel::recordRequested, notebook_, &NotebookCommands::record);
    // a chosen run is shown bolder; its values replace the parameters only when asked
    connect(notebookPanel_, &NotebookPanel::valuesRequested, this, &AnalysisWindow::useRun);
    connect(notebookPanel_, &NotebookPanel::runChosen, this, &AnalysisWindow::chooseRun);

    sweeps_ = new SweepPanel(store, texts, this);
    sweeps_->setConditionsSource(conditions);
    auto* sweepScroll = new ScrollingPanel(sweeps_, this);
    // The sweep panel stays squeezed for good: its dock may be lower than its content and scroll,
    // and the handler below enlarges it when there is room.
    sweepScroll->setSqueezed(true);
    sweepDock_ = addDock(kit::coreText(notebook::sweep_title()), QStringLiteral("sweepDock"), sweepScroll,
                         Qt::LeftDockWidgetArea);
    // the sweep's chart takes the column's height while its tab is in front; the docks above
    // scroll meanwhile
    connect(
        sweepDock_, &QDockWidget::visibilityChanged, this,
        [this](bool shown) {
            // Runs through a queued connection, thus from the event loop after the tab change,
            // when the dock heights read below are no longer in the middle of it.
            auto* above = findChild<QDockWidget*>(QStringLiteral("parametersDock"));
            // the inputs ask for their whole height again once the sweep's tab is left
            for (const char* name : {"parametersDock", "lightDock"}) {
                auto* dock = findChild<QDockWidget*>(QString::fromLatin1(name));
                static_cast<ScrollingPanel*>(dock->widget())->setSqueezed(shown);
            }
            // The docks above have already been squeezed or released by now. That has to come
            // first, as their full minimum height would hold back the resize below. A floating
            // dock shares no column, so there is no height to pass on.
            if (!shown || above->isFloating() || sweepDock_->isFloating()) return;
            // The two docks share a fixed sum. With 400 above and 300 here, a sweep needing 500
            // gets 500 and leaves 200; one needing 900 is capped at 700, and the docks above keep
            // the minimum they insist on. A dock that is already tall enough is not made smaller.
            const int both = above->height() + sweepDock_->height();
            const int wanted = std::min(wholeHeight(sweepDock_, sweeps_), both);
            if (sweepDock_->height() < wanted)
                resizeDocks({above, sweepDock_}, {both - wanted, wanted}, Qt::Vertical);
        },
        Qt::QueuedConnection);
    tabifyDockWidget(figuresDock, sweepDock_);
    // Brings the figures back to the front after the notebook and sweep docks were tabbed onto
    // them.
    figuresDock->raise();
    // a sweep from the menu shows its chart, or why it could not be made, in front
    connect(sweeps_->addSweepAction(), &QAction::triggered, this, [this] {
        sweepDock_->show();
        sweepDock_->raise();
    });

    // the shown runs over the chart, which keeps them in the units of every view
    overlays_ = new RunOverlays(store, this);
    connect(overlays_, &RunOverlays::overlaysChanged, chart_,
            [this](const std::vector<ChartOverlay>& runs) {
                chart_->setOverlays(OverlayLayer::Runs, runs);
            });
    // Placed after the connection, so the runs already in the notebook reach the chart through it.
    overlays_->rebuild();
    connect(overlays_, &RunOverlays::computing, notebook_, &NotebookCommands::updating);

    // a fit to a measurement is kept as a run, with the measured curve and the fit inside it;
    // fits of one file are told apart by their number
    connect(measurement_, &MeasurementPanel::fitRecorded, store, [store](NotebookRun run) {
        // The run arrives by value, so it can be renamed here and then moved into the store. The
        // name is settled first, against the runs already there.
        name_unused(store->notebook(), run);
        store->add(std::move(run));
    });
    connect(store, &NotebookStore::changed, measurement_,
            [this, store] { measurement_->followNotebook(store->runs()); });
}

void AnalysisWindow::createNotebookMenus() {
    const NotebookCommands::FileActions& file = notebook_->fileActions();
    // The anchor stays the same action throughout, so each insertion lands between the earlier
    // ones and it. The result is new, open, recent files, save, save as, a separator and then the
    // entries the menu had before.
    QAction* first = fileMenu_->actions().first();
    fileMenu_->insertActions(first, {file.newNotebook, file.open});
    fileMenu_->insertMenu(first, notebook_->recentMenu());
    fileMenu_->insertActions(first, {file.save, file.saveAs});
    fileMenu_->insertSeparator(first);

    const NotebookCommands::RunActions& runs = notebook_->runActions();
    const NotebookPanel::Actions& table = notebookPanel_->actions();
    QMenu* menu = menuBar()->addMenu(tr("ノート(&N)"));
    menu->addActions({runs.record, sweeps_->addSweepAction(), runs.undo});
    menu->addSeparator();
    menu->addActions({table.useValues, table.moveUp, table.moveDown, table.remove, table.removeGroup});
    menu->addSeparator();
    menu->addActions({runs.exportTable, runs.copyTable, runs.exportCurves});
}

void AnalysisWindow::notebookFileChanged() {
    const QString file = store_->filePath();
    setWindowFilePath(file);
    // Qt replaces [*] with its mark for unsaved changes when setWindowModified says so, and hides
    // it otherwise. The placeholder must therefore survive in translations of this title.
    setWindowTitle(file.isEmpty() ? kit::coreText(study::analysis_title())
                                  : tr("解析 - %1[*] - Helvarin").arg(QFileInfo(file).fileName()));
    setWindowModified(store_->hasUnsavedRuns());
    QString line;
    if (store_->besideAnotherCopy()) {
        line = tr("別のコピーが実行中: このコピーは %1 に自動保存")
                   .arg(QFileInfo(store_->autosavePath()).fileName());
    }
    if (!store_->autosaveProblem().isEmpty()) {
        // The line may hold the notice about another copy, the autosave problem, or both. The
        // separator is added only when the notice is already there, so a problem alone does not
        // begin with a full stop.
        line += (line.isEmpty() ? QString() : tr("。")) + store_->autosaveProblem();
    }
    autosave_->setText(line);
    autosave_->setToolTip(
        store_->besideAnotherCopy()
            ? tr("%1 は別のコピーが使っているので、このコピーの実行は %2 に書きます。"
                             "次に起動したとき、残った実行をノートに加えるか尋ねます。")
                  .arg(store_->usualAutosavePath(), store_->autosavePath())
            : store_->autosavePath());
    // The problem style depends on the autosave problem alone; the notice about another copy is
    // shown in the normal style. An empty style sheet takes the marking away once the problem is
    // gone.
    autosave_->setStyleSheet(store_->autosaveProblem().isEmpty() ? QString() : kit::problemStyle());
    autosave_->setVisible(!line.isEmpty());
}

QString AnalysisWindow::statusLine() const { return status_->text(); }

QString AnalysisWindow::autosaveLine() const { return autosave_->text(); }

// The panels' statusChanged signals and this class's own messages meet here and share one line, so
// the latest message replaces the one before. The flag tells a problem from a plain notice.
void AnalysisWindow::showStatus(const QString& text, bool problem) { status_->tell(text, problem); }

}  // namespace helvarin::analysis
