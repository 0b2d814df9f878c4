#include "analysis_window.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "analysis_font.h"
#include "chart_export.h"
#include "figure_rows.h"
#include "figures_table.h"
#include "measurement_panel.h"
#include "notebook_store.h"
#include "notebook_ui.h"
#include "parameter_panel.h"
#include "residual_chart.h"

namespace helvarin::analysis {
namespace {

// Wide enough for the four columns of the figures table.
constexpr int kDockWidth = 440;
// Raised whenever the docks change, so that an older layout is not restored over them.
constexpr int kLayoutVersion = 2;

QSettings layoutSettings() { return QSettings(QStringLiteral("Helvarin"), QStringLiteral("helvarin")); }

}  // namespace

AnalysisWindow::AnalysisWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("解析 - Helvarin"));
    setFont(analysisFont(12));
    createActions();
    createMenus();
    createToolBar();
    createPanels();
    createMeasurementPanel();
    connect(parameters_, &ParameterPanel::textsChanged, this, &AnalysisWindow::analyseTexts);
    setTexts(kDefaultTexts);
}

QRect AnalysisWindow::openingGeometry(const QRect& available) {
    QRect frame(QPoint(0, 0), available.size() * 0.9);
    frame.moveCenter(available.center());
    return frame;
}

// The docks all exist by the first show, the notebook's included: only then can a saved layout
// find each of them.
void AnalysisWindow::showEvent(QShowEvent* event) {
    if (!layoutRestored_) restoreLayout();
    QMainWindow::showEvent(event);
}

void AnalysisWindow::closeEvent(QCloseEvent* event) {
    saveLayout();
    QMainWindow::closeEvent(event);
}

void AnalysisWindow::restoreLayout() {
    layoutRestored_ = true;
    QSettings settings = layoutSettings();
    settings.beginGroup(settingsGroup());
    if (!restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray())) {
        const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
        setGeometry(openingGeometry(shown->availableGeometry()));
    }
    if (!restoreState(settings.value(QStringLiteral("state")).toByteArray(), kLayoutVersion)) {
        // the parameters take the height they need, the tabs under them the rest
        auto* parameters = findChild<QDockWidget*>(QStringLiteral("parametersDock"));
        resizeDocks({parameters}, {kDockWidth}, Qt::Horizontal);
        resizeDocks({parameters}, {parameters->minimumSizeHint().height()}, Qt::Vertical);
    }
}

void AnalysisWindow::saveLayout() const {
    QSettings settings = layoutSettings();
    settings.beginGroup(settingsGroup());
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(QStringLiteral("state"), saveState(kLayoutVersion));
}

void AnalysisWindow::createActions() {
    viewGroup_ = new QActionGroup(this);
    const QString viewNames[3] = {QStringLiteral("I–V 特性(&I)"), QStringLiteral("P–V 特性(&P)"),
                                  QStringLiteral("片対数 |I|–V(&L)")};
    const QString shortNames[3] = {QStringLiteral("I–V"), QStringLiteral("P–V"),
                                   QStringLiteral("片対数")};
    for (int kind = 0; kind < 3; ++kind) {
        QAction* action = viewGroup_->addAction(viewNames[kind]);
        action->setIconText(shortNames[kind]);
        action->setCheckable(true);
        action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + kind)));
        viewActions_[kind] = action;
    }
    viewActions_[0]->setChecked(true);
    connect(viewGroup_, &QActionGroup::triggered, this, &AnalysisWindow::optionsChanged);

    // the tool bar shows the short texts, the menu the long ones with their access keys
    auto toggle = [this](const QString& text, const QString& shortText, QKeySequence key) {
        auto* action = new QAction(text, this);
        action->setIconText(shortText);
        action->setCheckable(true);
        action->setShortcut(key);
        connect(action, &QAction::toggled, this, &AnalysisWindow::optionsChanged);
        return action;
    };
    gridPointsAction = toggle(QStringLiteral("メイン画面の格子の点(&G)"),
                              QStringLiteral("格子の点"), Qt::CTRL | Qt::Key_G);
    generatorSignAction = toggle(QStringLiteral("発電電流を正に(&S)"), QStringLiteral("発電を正"),
                                 Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    tangentsAction = toggle(QStringLiteral("Isc と Voc の接線(&T)"), QStringLiteral("接線"),
                            Qt::CTRL | Qt::Key_T);
    mainRangeAction = toggle(QStringLiteral("メイン画面の範囲(&R)"),
                             QStringLiteral("メイン画面の範囲"), Qt::CTRL | Qt::Key_R);

    resetZoomAction = new QAction(QStringLiteral("ズームを戻す(&Z)"), this);
    resetZoomAction->setIconText(QStringLiteral("ズームを戻す"));
    resetZoomAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_0), QKeySequence(Qt::Key_Escape)});
    connect(resetZoomAction, &QAction::triggered, this, [this] { chart_->resetZoom(); });

    exportAction = new QAction(QStringLiteral("エクスポート(&E)..."), this);
    // Ctrl+S saves the notebook
    exportAction->setShortcut(Qt::CTRL | Qt::Key_E);
    connect(exportAction, &QAction::triggered, this, &AnalysisWindow::exportWithDialog);
    copyAction = new QAction(QStringLiteral("特性値をコピー(&C)"), this);
    copyAction->setShortcut(QKeySequence::Copy);
    connect(copyAction, &QAction::triggered, this, &AnalysisWindow::copyFigures);
    takeMainAction = new QAction(QStringLiteral("メイン画面の値を取り込む(&M)"), this);
    takeMainAction->setShortcut(Qt::CTRL | Qt::Key_M);
    takeMainAction->setEnabled(false);
    connect(takeMainAction, &QAction::triggered, this, &AnalysisWindow::takeMainTexts);
    closeAction = new QAction(QStringLiteral("閉じる(&W)"), this);
    closeAction->setShortcut(QKeySequence::Close);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
}

void AnalysisWindow::createMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    file->addAction(exportAction);
    file->addAction(copyAction);
    file->addSeparator();
    file->addAction(takeMainAction);
    file->addSeparator();
    file->addAction(closeAction);
    QMenu* view = menuBar()->addMenu(QStringLiteral("表示(&V)"));
    view->addActions(viewGroup_->actions());
    view->addSeparator();
    view->addActions({gridPointsAction, generatorSignAction, tangentsAction, mainRangeAction});
    view->addSeparator();
    view->addAction(resetZoomAction);
}

void AnalysisWindow::createToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("表示"));
    bar->setObjectName(QStringLiteral("viewToolBar"));
    bar->setMovable(false);
    bar->addActions(viewGroup_->actions());
    bar->addSeparator();
    bar->addActions({gridPointsAction, generatorSignAction, tangentsAction, mainRangeAction});
    bar->addSeparator();
    bar->addAction(resetZoomAction);
}

void AnalysisWindow::createPanels() {
    auto* charts = new QSplitter(Qt::Vertical, this);
    chart_ = new AnalysisChart(charts);
    residuals_ = new ResidualChart(charts);
    charts->addWidget(chart_);
    charts->addWidget(residuals_);
    charts->setStretchFactor(0, 3);
    charts->setStretchFactor(1, 1);
    charts->setSizes({600, 180});
    setCentralWidget(charts);

    auto* inputs = new QWidget(this);
    auto* inputsLayout = new QVBoxLayout(inputs);
    parameters_ = new ParameterPanel(inputs);
    takeMainButton_ = new QPushButton(QStringLiteral("メイン画面の値を取り込む"), inputs);
    takeMainButton_->setVisible(false);
    connect(takeMainButton_, &QPushButton::clicked, this, &AnalysisWindow::takeMainTexts);
    inputsLayout->addWidget(parameters_);
    inputsLayout->addWidget(takeMainButton_, 0, Qt::AlignLeft);
    auto* parametersDock = new QDockWidget(QStringLiteral("パラメータ"), this);
    parametersDock->setObjectName(QStringLiteral("parametersDock"));
    parametersDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    parametersDock->setWidget(inputs);
    addDockWidget(Qt::LeftDockWidgetArea, parametersDock);

    figures_ = new FiguresTable(this);
    auto* figuresDock = new QDockWidget(QStringLiteral("特性値"), this);
    figuresDock->setObjectName(QStringLiteral("figuresDock"));
    figuresDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    figuresDock->setWidget(figures_);
    addDockWidget(Qt::LeftDockWidgetArea, figuresDock);

    status_ = new QLabel(this);
    // a long message is cut at the window's edge rather than widening the window
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar()->addWidget(status_, 1);
}

void AnalysisWindow::createMeasurementPanel() {
    measurement_ = new MeasurementPanel(parameters_, chart_, residuals_, this);
    measurement_->acceptDropsOn(this);
    connect(measurement_, &MeasurementPanel::statusChanged, this, &AnalysisWindow::showStatus);
    auto* dock = new QDockWidget(QStringLiteral("測定とフィット"), this);
    dock->setObjectName(QStringLiteral("measurementDock"));
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto* scroll = new QScrollArea(dock);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(measurement_);
    dock->setWidget(scroll);
    // a tab beside the figures, so that the chart keeps its room
    tabifyDockWidget(findChild<QDockWidget*>(QStringLiteral("figuresDock")), dock);
    dock->hide();
    connect(measurement_, &MeasurementPanel::measurementOpened, dock, [dock] {
        dock->show();
        dock->raise();
    });

    QMenu* menu = menuBar()->addMenu(QStringLiteral("測定(&M)"));
    menu->addActions({measurement_->openAction, measurement_->fitAction, measurement_->useAction,
                      measurement_->shownAction, measurement_->removeAction});
    menu->addSeparator();
    QAction* showPanel = dock->toggleViewAction();
    showPanel->setText(QStringLiteral("測定とフィットの欄(&P)"));
    menu->addAction(showPanel);
    QToolBar* bar = addToolBar(QStringLiteral("測定"));
    bar->setObjectName(QStringLiteral("measurementToolBar"));
    bar->setMovable(false);
    bar->addActions({measurement_->openAction, measurement_->fitAction});
}

void AnalysisWindow::setMainTextsSource(std::function<ParameterTexts()> source) {
    mainTexts_ = std::move(source);
    takeMainButton_->setVisible(static_cast<bool>(mainTexts_));
    takeMainAction->setEnabled(static_cast<bool>(mainTexts_));
}

void AnalysisWindow::takeMainTexts() {
    if (mainTexts_) setTexts(mainTexts_());
}

void AnalysisWindow::setTexts(const ParameterTexts& texts) { parameters_->setTexts(texts); }

// One change: read the texts, ask the core, replace the chart's points and the figures. A
// problem leaves the last good picture in place.
void AnalysisWindow::analyseTexts() {
    const ParameterTexts texts = parameters_->texts();
    const InputReading reading = read_inputs(texts);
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
    analysis_ = analyse_cell(reading.values);
    chart_->showAnalysis(*analysis_);
    figures_->showRows(figureRows(*analysis_));
    QString status =
        QStringLiteral("メイン画面の格子が受け入れた点: %1").arg(analysis_->grid.accepted);
    if (analysis_->grid.points.size() < static_cast<std::size_t>(analysis_->grid.accepted)) {
        status += QStringLiteral("（最初の %1 点を表示）").arg(analysis_->grid.points.size());
    }
    showStatus(status, false);
}

void AnalysisWindow::optionsChanged() {
    ChartOptions options;
    for (int kind = 0; kind < 3; ++kind) {
        if (viewActions_[kind]->isChecked()) options.kind = static_cast<ChartKind>(kind);
    }
    options.gridPoints = gridPointsAction->isChecked();
    options.generatorSign = generatorSignAction->isChecked();
    options.tangents = tangentsAction->isChecked();
    options.mainRange = mainRangeAction->isChecked();
    chart_->setOptions(options);
}

bool AnalysisWindow::exportTo(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    bool written = false;
    if (suffix == QLatin1String("png")) {
        written = saveChartPng(chart_, path);
    } else if (suffix == QLatin1String("svg")) {
        written = saveChartSvg(chart_, path);
    } else if (suffix == QLatin1String("csv") && analysis_) {
        written = saveFile(path, analysisAsCsv(*analysis_));
    }
    showStatus(written ? QStringLiteral("%1 に書き出しました").arg(path)
                       : QStringLiteral("%1 に書き出せませんでした").arg(path),
               !written);
    return written;
}

void AnalysisWindow::exportWithDialog() {
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("エクスポート"), QStringLiteral("helvarin.png"),
        QStringLiteral("PNG 画像 (*.png);;SVG 画像 (*.svg);;CSV（特性値と曲線） (*.csv)"));
    if (!path.isEmpty()) exportTo(path);
}

void AnalysisWindow::copyFigures() {
    QGuiApplication::clipboard()->setText(figuresAsTsv(figures_->rows()));
    showStatus(QStringLiteral("特性値をクリップボードにコピーしました"), false);
}

void AnalysisWindow::setNotebook(NotebookStore* store) {
    if (notebook_ != nullptr) return;
    notebook_ = new NotebookUi(this, store);
    // a fit to a measurement is kept as a run, with the measured curve and the fit inside it
    connect(measurement_, &MeasurementPanel::fitRecorded, store,
            [store](const NotebookRun& run) { store->add(run); });
    connect(store, &NotebookStore::changed, measurement_,
            [this, store] { measurement_->followNotebook(store->runs()); });
}

QString AnalysisWindow::statusLine() const { return status_->text(); }

void AnalysisWindow::showStatus(const QString& text, bool problem) {
    status_->setText(text);
    status_->setStyleSheet(problem ? QStringLiteral("color: #c00000;") : QString());
}

}  // namespace helvarin::analysis
