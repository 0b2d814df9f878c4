/*
 * Holds the array layout with its shade, solves it and shows the result as a cell picture, a
 * chart, a line of figures and exported files. Edits to the cell, the shape or the light change
 * layout_ and then go through solve, which refreshes the figures and the curve and ends in
 * showOperatingPoint. Moving the operating point or showing another module needs only that last
 * step. The layout is restored from the settings in the constructor and written back in the
 * destructor.
 */
#include "module_window.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

#include "module/layout_json.h"
#include "module/layout_writer.h"
#include "language_menu.h"
#include "module_chart.h"
#include "module_export.h"
#include "module_handout.h"
#include "conditions/cell_presets.h"
#include "program_settings.h"

namespace helvarin::modulewindow {
namespace {

// Enough points for the knees of three bypass groups to show as knees.
constexpr int kCurvePoints = 301;

QString number(double x, int digits = 4) { return QString::number(x, 'g', digits); }

}  // namespace

ModuleWindow::ModuleWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(tr("モジュール - Helvarin"));
    createActions();
    createMenus();
    createPanels();
    // findChildren reaches the actions that already exist under the window, so this runs after the
    // actions, menus and panels are built.
    for (QAction* action : findChildren<QAction*>()) action->setShortcutContext(Qt::WindowShortcut);
    const LayoutPanel::Shape shape = panel_->shape();
    // The layout starts with a default cell in the panel's shape; takeCell below fills in the real
    // one before anything is solved.
    layout_ = module::uniform_layout({{}, shape.breakdown}, shape.cells,
                                     bypassGroups(shape.cells, shape.groups), shape.bypassDrop,
                                     shape.modules, shape.strings);
    connect(panel_, &LayoutPanel::shapeChanged, this, &ModuleWindow::shapeChanged);
    connect(panel_, &LayoutPanel::shownModuleChanged, this, &ModuleWindow::showOperatingPoint);
    connect(map_, &CellMap::cellPainted, this, &ModuleWindow::paintCell);
    connect(chart_, &ModuleChart::operatingVoltageDragged, this, &ModuleWindow::setOperatingVoltage);
    // takeCell rather than setCell, so that opening solves once: setLayoutJson solves by itself
    // when it succeeds, and solve runs here when nothing was kept or the kept text is refused.
    takeCell(kDefaultTexts);
    const QString kept = programSettings().value(settingsKey()).toString();
    if (kept.isEmpty() || !setLayoutJson(kept.toStdString())) solve();
}

// The shade is the user's work: it outlives the program, not only the window.
ModuleWindow::~ModuleWindow() {
    programSettings().setValue(settingsKey(), QString::fromStdString(layoutJson()));
}

QRect ModuleWindow::openingGeometry(const QRect& available) {
    // An available area of 1000 x 800 gives a window of 900 x 720.
    QRect frame(QPoint(0, 0), available.size() * 0.9);
    frame.moveCenter(available.center());
    return frame;
}

void ModuleWindow::showEvent(QShowEvent* event) {
    // A hidden window gets this event again when it is shown; placed_ limits the placement to the
    // first time, so a position the user chose is kept.
    if (!placed_) {
        placed_ = true;
        const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
        setGeometry(openingGeometry(shown->availableGeometry()));
    }
    QMainWindow::showEvent(event);
}

void ModuleWindow::createActions() {
    auto action = [this](const QString& text, QKeySequence key) {
        auto* a = new QAction(text, this);
        a->setShortcut(key);
        return a;
    };
    // the same keys as the analysis window's commands of the same name
    actions_.exportCurves = action(tr("エクスポート(&E)..."), Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    connect(actions_.exportCurves, &QAction::triggered, this, &ModuleWindow::exportWithDialog);
    actions_.record = action(tr("ノートに記録(&R)"), Qt::CTRL | Qt::Key_Return);
    // Stays disabled until setRecordingEnabled turns it on.
    actions_.record->setEnabled(false);
    connect(actions_.record, &QAction::triggered, this,
            [this] { emit recordRequested(texts_, layoutJson()); });
    actions_.close = action(tr("閉じる(&W)"), QKeySequence::Close);
    connect(actions_.close, &QAction::triggered, this, &QWidget::close);
    actions_.clearShade = action(tr("影をすべて消す(&L)"), Qt::CTRL | Qt::SHIFT | Qt::Key_L);
    connect(actions_.clearShade, &QAction::triggered, this, &ModuleWindow::clearShade);
    actions_.toMaximum = action(tr("動作点を最大電力点へ(&P)"), Qt::CTRL | Qt::SHIFT | Qt::Key_K);
    connect(actions_.toMaximum, &QAction::triggered, this, [this] {
        // An empty voltage stands for the global maximum, so after this the point also follows the
        // maximum through later solves, until a voltage is set again.
        operatingVoltage_.reset();
        showOperatingPoint();
    });
}

void ModuleWindow::createMenus() {
    QMenu* file = menuBar()->addMenu(tr("ファイル(&F)"));
    file->addAction(actions_.exportCurves);
    auto* handout = new QAction(tr("配布資料(&H)..."), this);
    handout->setShortcut(Qt::CTRL | Qt::Key_P);
    connect(handout, &QAction::triggered, this, &ModuleWindow::handoutWithDialog);
    file->addActions({handout, actions_.record});
    file->addSeparator();
    file->addAction(actions_.close);
    QMenu* module = menuBar()->addMenu(tr("モジュール(&M)"));
    module->addActions({actions_.clearShade, actions_.toMaximum});
    QMenu* presets = module->addMenu(tr("セルのプリセット(&C)"));
    presets->setToolTipsVisible(true);
    for (std::size_t k = 0; k < conditions::kCellPresets.size(); ++k) {
        const conditions::CellPreset& preset = conditions::kCellPresets[k];
        const std::string_view label = conditions::preset_label(preset);
        QAction* chosen = presets->addAction(
            QStringLiteral("&%1 %2").arg(k + 1).arg(QString::fromUtf8(label.data(), label.size())));
        if (*preset.source != '\0') chosen->setToolTip(QString::fromUtf8(preset.source));
        // The capture refers to the element of kCellPresets itself, which has static storage; the
        // reference therefore outlives the loop and the window.
        connect(chosen, &QAction::triggered, this,
                [this, &preset] { setCell(conditions::preset_texts(preset)); });
    }
    addLanguageMenu(menuBar()->addMenu(tr("表示(&V)")));
}

void ModuleWindow::createPanels() {
    panel_ = new LayoutPanel(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(panel_);
    // The column stays 20 to 40 pixels wider than the panel's hint, so the pictures take up the
    // rest of a widened window.
    scroll->setMinimumWidth(panel_->sizeHint().width() + 20);
    scroll->setMaximumWidth(panel_->sizeHint().width() + 40);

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

    status_ = new QLabel(this);
    // With the width ignored, a long message or path cannot force the window to grow.
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(status_, 1);
}

void ModuleWindow::setCell(const ParameterTexts& texts) {
    if (takeCell(texts)) solve();
}

bool ModuleWindow::takeCell(const ParameterTexts& texts) {
    // A refused text returns before anything is stored, so texts_, inputs_ and the cell in layout_
    // still describe the same last accepted cell.
    const InputReading reading = read_inputs(texts);
    if (reading.problem) {
        showStatus(QStringLiteral("%1: %2").arg(
                       QString::fromUtf8(kInputQuantities[reading.problem->box].name),
                       QString::fromStdString(reading.problem->reason)),
                   true);
        return false;
    }
    texts_ = texts;
    inputs_ = reading.values;
    layout_.cell.cell = cell_of(reading.values);
    return true;
}

void ModuleWindow::shapeChanged() {
    takeShape();
    solve();
}

// A new shape keeps the light of every cell that is still there.
void ModuleWindow::takeShape() {
    const LayoutPanel::Shape shape = panel_->shape();
    // The new layout is built beside the old one, since the old light is still needed for the
    // copy; layout_ is replaced at the end.
    module::Layout next = module::uniform_layout(
        {layout_.cell.cell, shape.breakdown}, shape.cells, bypassGroups(shape.cells, shape.groups),
        shape.bypassDrop, shape.modules, shape.strings);
    for (int s = 0; s < std::min(shape.strings, layout_.strings); ++s) {
        for (int m = 0; m < std::min(shape.modules, layout_.modules); ++m) {
            for (int c = 0; c < std::min(shape.cells, layout_.cells); ++c) {
                // A cell's flat position depends on the shape, so each side uses its own index.
                // Going from 60 to 72 cells a module, cells 0 to 59 of a remaining module keep
                // their light and cells 60 to 71 keep what uniform_layout gave them.
                next.light[next.index(s, m, c)] = layout_.light[layout_.index(s, m, c)];
            }
        }
    }
    layout_ = std::move(next);
}

void ModuleWindow::paintCell(int cell) {
    // The picture knows cells by their number within one module; the panel's choice supplies the
    // string and module that complete the index.
    const auto [string, module] = panel_->shownModule();
    if (cell < 0 || cell >= layout_.cells) return;
    layout_.light[layout_.index(string, module, cell)] = panel_->brushLight();
    solve();
}

void ModuleWindow::clearShade() {
    // 1.0 is full light; the cell picture hatches whatever lies below it.
    std::fill(layout_.light.begin(), layout_.light.end(), 1.0);
    solve();
}

void ModuleWindow::setOperatingVoltage(double V) {
    operatingVoltage_ = V;
    showOperatingPoint();
}

// The order matters: figures() yields the Voc that ends the curve and limits the operating
// voltage, and showOperatingPoint reads both solver_ and figures_.
void ModuleWindow::solve() {
    if (auto problem = module::layout_problem(layout_)) {
        showStatus(QString::fromStdString(problem->message), true);
        return;
    }
    solver_.emplace(layout_);
    figures_ = solver_->figures();
    curve_ = solver_->curve(kCurvePoints, figures_.Voc);
    chart_->showCurve(curve_, figures_);
    // New shade or a new shape can lower Voc: a point kept at 30 V moves to 22 V when Voc becomes
    // 22 V. An empty voltage stays empty.
    if (operatingVoltage_) operatingVoltage_ = std::clamp(*operatingVoltage_, 0.0, figures_.Voc);
    showOperatingPoint();
    // Clears the message of an earlier layout that could not be solved.
    showStatus(QString(), false);
}

void ModuleWindow::showOperatingPoint() {
    // Nothing to show before the first successful solve.
    if (!solver_) return;
    state_ = solver_->state_at_voltage(operatingVoltage_.value_or(figures_.mpp.V));
    chart_->showOperatingPoint(state_.point);

    const auto [string, module] = panel_->shownModule();
    CellMap::Picture picture;
    picture.bypassed = !layout_.bypass.empty();
    // Without diodes the module counts as one group, so the picture still gets a border round all
    // its cells.
    picture.groups = picture.bypassed ? layout_.bypass : std::vector<int>{layout_.cells};
    // The cells of one module lie next to each other in the flat arrays, so cell c of the shown
    // module is at first + c.
    const std::size_t first = layout_.index(string, module, 0);
    for (int c = 0; c < layout_.cells; ++c) {
        picture.light.push_back(layout_.light[first + c]);
        // The solver counts delivered power as positive and the picture counts dissipated power,
        // hence the sign.
        picture.dissipated.push_back(-state_.cells[first + c].P);
    }
    const std::size_t groups = layout_.bypass.size();
    // Diodes are numbered by string, then module, then group. With 3 modules a string and 3
    // groups, string 1, module 2 (both from 0) starts at (1 * 3 + 2) * 3 = 15.
    const std::size_t firstDiode = (static_cast<std::size_t>(string) * layout_.modules + module) * groups;
    for (std::size_t g = 0; g < groups; ++g) {
        picture.conducting.push_back(state_.bypass[firstDiode + g].conducting);
    }
    // a cell that delivers is no hot spot, even the one that delivers least
    const bool dissipating = -state_.cells[state_.hottest].P > 0;
    // hottest is an index into the whole array, so it is marked only when it falls in the shown
    // module: with first = 120 and 60 cells, index 135 marks cell 15 and index 200 marks none.
    if (dissipating && state_.hottest >= first && state_.hottest < first + layout_.cells) {
        picture.hottest = static_cast<int>(state_.hottest - first);
    }
    map_->showPicture(std::move(picture));

    const std::size_t hot = state_.hottest;
    const int perString = layout_.modules * layout_.cells;
    QString maxima;
    for (const module::PowerPoint& m : figures_.maxima) {
        maxima += tr("%1%2 W（%3 V）")
                      .arg(maxima.isEmpty() ? QString() : tr("、"), number(m.P), number(m.V));
    }
    // Takes the flat index apart and counts from 1. With 3 modules of 60 cells, perString is 180
    // and index 250 reads string 250 / 180 + 1 = 2, module 70 / 60 + 1 = 2, cell 250 % 60 + 1 =
    // 11.
    const QString hottest =
        dissipating ? tr("最も熱いセル: ストリング %1 モジュール %2 セル %3、%4 V で %5 W を消費")
                          .arg(static_cast<int>(hot / perString) + 1)
                          .arg(static_cast<int>(hot % perString) / layout_.cells + 1)
                          .arg(static_cast<int>(hot % layout_.cells) + 1)
                          .arg(number(state_.cells[hot].V), number(-state_.cells[hot].P))
                    : tr("電力を消費しているセルはありません");
    figuresText_->setText(
        tr("Voc %1 V、Isc %2 A、最大電力 %3 W（%4 V）。電力の極大 %5 個: %6\n"
           "動作点 %7 V、%8 A、%9 W。%10")
            .arg(number(figures_.Voc), number(-figures_.Isc), number(figures_.mpp.P),
                 number(figures_.mpp.V))
            .arg(figures_.maxima.size())
            .arg(maxima.isEmpty() ? tr("なし") : maxima)
            .arg(number(state_.point.V), number(-state_.point.I), number(state_.point.P))
            .arg(hottest));
}

std::string ModuleWindow::layoutJson() const {
    std::array<double, 7> inputs{};
    std::copy(inputs_.begin(), inputs_.end(), inputs.begin());
    return module::write_layout(inputs, layout_);
}

// Takes the shape, breakdown, diode drop and light from the text; the cell stays the one takeCell
// last accepted. The refusals come before the first change, so false leaves the window as it was.
bool ModuleWindow::setLayoutJson(const std::string& text) {
    const module::LayoutReading reading = module::read_layout(text);
    if (!reading.layout) return false;
    const module::Layout& read = *reading.layout;
    // The panel holds a number of groups, not their sizes, and takeShape derives the sizes with
    // bypassGroups. A layout divided in another way could not be kept by the panel and is refused;
    // one without diodes passes.
    const auto sizes = bypassGroups(read.cells, static_cast<int>(read.bypass.size()));
    if (sizes != read.bypass && !read.bypass.empty()) return false;
    // the panel's new shape is solved once, with the layout's own shade
    {
        const QSignalBlocker quiet(panel_);
        panel_->setShape({read.cells, static_cast<int>(read.bypass.size()), read.modules,
                          read.strings, read.bypass_drop, read.cell.breakdown});
    }
    // Called directly because the panel's signals were blocked during setShape.
    takeShape();
    // Must follow takeShape, which carries the old shade over into the new layout.
    layout_.light = read.light;
    solve();
    return true;
}

void ModuleWindow::setRecordingEnabled(bool enabled) { actions_.record->setEnabled(enabled); }

bool ModuleWindow::exportTo(const QString& path) {
    // The suffix picks the format regardless of case, so curves.PNG is a PNG. An unknown or absent
    // suffix writes nothing and is reported as a failure.
    const QString suffix = QFileInfo(path).suffix().toLower();
    bool written = false;
    if (suffix == QLatin1String("png")) {
        written = saveWidgetPng(chart_, path);
    } else if (suffix == QLatin1String("svg")) {
        written = saveWidgetSvg(chart_, path);
    } else if (suffix == QLatin1String("csv")) {
        written = writeFile(path, curvesAsCsv(curve_, figures_, state_.point));
    }
    showStatus(
        written ? tr("%1 に書き出しました").arg(path) : tr("%1 に書き出せませんでした").arg(path),
        !written);
    return written;
}

bool ModuleWindow::writeHandout(const QString& path) {
    // Before a first solution the test stops here, and no page is built or written.
    const bool written =
        solver_ && handout::writePage(moduleHandout(texts_, layout_, figuresText(),
                                                    widgetImage(map_), widgetImage(chart_)),
                                      path);
    showStatus(
        written ? tr("%1 に書き出しました").arg(path) : tr("%1 に書き出せませんでした").arg(path),
        !written);
    return written;
}

void ModuleWindow::handoutWithDialog() {
    const QString path =
        QFileDialog::getSaveFileName(this, tr("配布資料"), QStringLiteral("module-handout.pdf"),
                                     tr("PDF（A4 1 ページ） (*.pdf);;PNG 画像 (*.png)"));
    // The path is empty when the dialog was cancelled.
    if (!path.isEmpty()) writeHandout(path);
}

void ModuleWindow::exportWithDialog() {
    const QString path = QFileDialog::getSaveFileName(
        this, tr("エクスポート"), QStringLiteral("module.png"),
        tr("PNG 画像 (*.png);;SVG 画像 (*.svg);;CSV（曲線と極大） (*.csv)"));
    if (!path.isEmpty()) exportTo(path);
}

QString ModuleWindow::statusLine() const { return status_->text(); }

QString ModuleWindow::figuresText() const { return figuresText_->text(); }

void ModuleWindow::showStatus(const QString& text, bool problem) {
    status_->setText(text);
    // An empty style sheet takes the red of an earlier problem away again.
    status_->setStyleSheet(problem ? QStringLiteral("color: #c00000;") : QString());
}

}  // namespace helvarin::modulewindow
