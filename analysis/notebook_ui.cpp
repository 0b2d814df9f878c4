/*
 * Adds the notebook to the analysis window: actions, two docks, the menus and the overlaid curves.
 * Recording, opening, undoing and saving go to the store. Its changed signal comes back to
 * notebookChanged, which refreshes the undo action and the title. Opening and saving pass through
 * open and saveTo, which report the result and update the recent files, whichever menu or dialog
 * started them.
 */
#include "notebook_ui.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>

#include "analysis_window.h"
#include "notebook/notebook_runs.h"
#include "notebook_panel.h"
#include "notebook_rows.h"
#include "notebook_store.h"
#include "parameter_panel.h"
#include "run_overlays.h"
#include "sweep_panel.h"

namespace helvarin::analysis {
namespace {

// The store trims the same list with its own constant of this name, so both need the same value.
constexpr int kRecentFiles = 8;
const QString kNotebookFilter =
    QStringLiteral("Helvarin ノート (*.helvarin);;すべてのファイル (*)");

const QString kOrganisation = QStringLiteral("Helvarin");
const QString kRecentKey = QStringLiteral("recentNotebooks");

}  // namespace

// The actions come first because createDocks connects them and createMenus lists them. The window
// must already have its figures dock, its chart and a filled first menu, as these are used without
// a check.
NotebookUi::NotebookUi(AnalysisWindow* window, NotebookStore* store)
    : QObject(window), window_(window), store_(store) {
    createActions();
    createDocks();
    createMenus();
    connect(store_, &NotebookStore::changed, this, &NotebookUi::notebookChanged);
    // The store restores its runs in its constructor, before this connection exists, so the first
    // state is fetched by hand.
    notebookChanged();
    if (!store_->autosaveProblem().isEmpty()) say(store_->autosaveProblem());
}

void NotebookUi::createActions() {
    // `slot` may be a member function or a lambda. A shortcut works only once its action sits on a
    // widget, which createMenus sees to.
    auto action = [this](const QString& text, QKeySequence key, auto slot) {
        auto* a = new QAction(text, window_);
        a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    openAction = action(QStringLiteral("ノートを開く(&O)..."), QKeySequence::Open,
                        &NotebookUi::openWithDialog);
    saveAction = action(QStringLiteral("ノートを保存(&S)"), QKeySequence::Save, &NotebookUi::save);
    saveAsAction =
        action(QStringLiteral("ノートに名前を付けて保存(&A)..."),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &NotebookUi::saveAsWithDialog);
    recordAction = action(QStringLiteral("記録(&R)"), QKeySequence(Qt::CTRL | Qt::Key_Return),
                          &NotebookUi::record);
    // Created without a slot, like the remove and move actions below: their receivers, the sweep
    // and notebook panels, do not exist until createDocks connects them.
    sweepAction = new QAction(QStringLiteral("スイープを追加(&W)"), window_);
    undoAction = action(QStringLiteral("削除を元に戻す(&U)"), QKeySequence::Undo,
                        [this] { store_->undoRemoval(); });
    removeAction = new QAction(QStringLiteral("実行を削除(&D)"), window_);
    removeAction->setShortcut(QKeySequence::Delete);
    removeGroupAction = new QAction(QStringLiteral("組を削除(&G)"), window_);
    moveUpAction = new QAction(QStringLiteral("上へ(&P)"), window_);
    moveUpAction->setShortcut(Qt::ALT | Qt::Key_Up);
    moveDownAction = new QAction(QStringLiteral("下へ(&N)"), window_);
    moveDownAction->setShortcut(Qt::ALT | Qt::Key_Down);
    exportTableAction = action(QStringLiteral("表を CSV に書き出す(&T)..."), QKeySequence(),
                               [this] { exportWithDialog(false); });
    copyTableAction =
        action(QStringLiteral("表をコピー(&C)"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
               &NotebookUi::copyTable);
    exportCurvesAction = action(QStringLiteral("表示中の曲線を CSV に書き出す(&V)..."),
                                QKeySequence(), [this] { exportWithDialog(true); });
}

void NotebookUi::createDocks() {
    panel_ = new NotebookPanel(store_, window_);
    notebookDock_ = new QDockWidget(QStringLiteral("ノート"), window_);
    // QMainWindow::saveState and restoreState recognise docks by object name, so changing it would
    // lose a stored layout. The features leave out closing, so the dock has no close button.
    notebookDock_->setObjectName(QStringLiteral("notebookDock"));
    notebookDock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    notebookDock_->setWidget(panel_);
    // tabs beside the figures: the chart keeps most of the window, even on a laptop's screen
    QDockWidget* figures = window_->findChild<QDockWidget*>(QStringLiteral("figuresDock"));
    window_->tabifyDockWidget(figures, notebookDock_);

    // The sweep panel gets a function instead of the texts, so it can ask for the parameters as
    // they are when it needs them.
    sweeps_ = new SweepPanel(
        store_, [this] { return window_->parameters()->texts(); }, window_);
    sweepDock_ = new QDockWidget(QStringLiteral("スイープ"), window_);
    sweepDock_->setObjectName(QStringLiteral("sweepDock"));
    sweepDock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto* scroll = new QScrollArea(sweepDock_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(sweeps_);
    sweepDock_->setWidget(scroll);
    window_->tabifyDockWidget(figures, sweepDock_);
    // Each tabifyDockWidget call lays the new dock over the figures, so they are brought to the
    // front again at the end.
    figures->raise();

    overlays_ = new RunOverlays(window_->chart(), store_, this);
    // the runs follow the chart's view and sign
    for (int kind = 0; kind < 3; ++kind) {
        connect(window_->viewAction(static_cast<ChartKind>(kind)), &QAction::triggered, overlays_,
                &RunOverlays::rebuild);
    }
    // toggled also fires when the sign is switched from code, unlike triggered, which is used for
    // the views and follows only the user's action.
    connect(window_->generatorSignAction, &QAction::toggled, overlays_, &RunOverlays::rebuild);

    connect(panel_, &NotebookPanel::recordRequested, this, &NotebookUi::record);
    connect(panel_, &NotebookPanel::runChosen, window_, &AnalysisWindow::setTexts);
    // Choosing a run loads its texts through the connection above and, if it belongs to a sweep,
    // shows that group in the sweep panel. Group 0 marks a run outside any sweep and leaves the
    // panel as it is.
    connect(panel_, &NotebookPanel::runChosen, this, [this] {
        const auto index = panel_->selectedRun();
        if (index && store_->runs()[*index].group > 0)
            sweeps_->showGroup(store_->runs()[*index].group);
    });
    connect(sweepAction, &QAction::triggered, sweeps_, &SweepPanel::addSweep);
    connect(removeAction, &QAction::triggered, panel_, &NotebookPanel::removeSelected);
    connect(removeGroupAction, &QAction::triggered, panel_, &NotebookPanel::removeSelectedGroup);
    connect(moveUpAction, &QAction::triggered, panel_, &NotebookPanel::moveSelectedUp);
    connect(moveDownAction, &QAction::triggered, panel_, &NotebookPanel::moveSelectedDown);
}

void NotebookUi::createMenus() {
    // Takes the menu bar's first menu as the file menu. Everything is inserted before the entry
    // that was first, so the order of the calls is the order on screen: open, save, save as,
    // recent files, separator, then the old entries.
    QMenu* file = window_->menuBar()->actions().first()->menu();
    QAction* first = file->actions().first();
    recentMenu_ = new QMenu(QStringLiteral("最近使ったノート(&R)"), file);
    // Filled each time it opens, because the list also grows outside this class, for example when
    // left runs are kept aside.
    connect(recentMenu_, &QMenu::aboutToShow, this, &NotebookUi::fillRecentMenu);
    file->insertActions(first, {openAction, saveAction, saveAsAction});
    file->insertMenu(first, recentMenu_);
    file->insertSeparator(first);

    // QMenuBar::addMenu does not take ownership of a given menu, so the window is made its parent.
    QMenu* notebook = new QMenu(QStringLiteral("ノート(&N)"), window_);
    notebook->addActions({recordAction, sweepAction, undoAction});
    notebook->addSeparator();
    notebook->addActions({moveUpAction, moveDownAction, removeAction, removeGroupAction});
    notebook->addSeparator();
    notebook->addActions({exportTableAction, copyTableAction, exportCurvesAction});
    window_->menuBar()->addMenu(notebook);
}

// Needs no refresh here: adding the run makes the store emit changed.
void NotebookUi::record() { store_->add(compute_run(window_->parameters()->texts())); }

void NotebookUi::notebookChanged() {
    undoAction->setEnabled(store_->canUndoRemoval());
    const QString file = store_->filePath();
    window_->setWindowFilePath(file);
    window_->setWindowTitle(
        file.isEmpty() ? QStringLiteral("解析 - Helvarin")
                       : QStringLiteral("解析 - %1 - Helvarin").arg(QFileInfo(file).fileName()));
    // Runs after each change, so a failing autosave is reported again every time until a write
    // succeeds.
    if (!store_->autosaveProblem().isEmpty()) say(store_->autosaveProblem());
}

bool NotebookUi::open(const QString& path) {
    const QString problem = store_->open(path);
    if (!problem.isEmpty()) {
        // The added sentence holds because the store reads the whole file before it replaces
        // anything.
        refuse(QStringLiteral("ノートを開けません"),
               problem + QStringLiteral("\n\n開いているノートはそのままです。"));
        return false;
    }
    rememberFile(path);
    say(QStringLiteral("%1 を開きました（%2 件）").arg(path).arg(store_->runs().size()));
    return true;
}

bool NotebookUi::saveTo(const QString& path) {
    const QString problem = store_->saveAs(path);
    if (!problem.isEmpty()) {
        refuse(QStringLiteral("ノートを保存できません"), problem);
        return false;
    }
    rememberFile(path);
    // saveAs emits fileChanged but not changed, and only changed is connected here, so the title
    // would keep the old file name without this call.
    notebookChanged();
    say(QStringLiteral("%1 に保存しました").arg(path));
    return true;
}

bool NotebookUi::save() {
    if (store_->filePath().isEmpty()) {
        saveAsWithDialog();
        // The path was empty before the dialog and is set only by a successful save, so it tells
        // success from a cancelled dialog or a failed write.
        return !store_->filePath().isEmpty();
    }
    return saveTo(store_->filePath());
}

void NotebookUi::openWithDialog() {
    const QString path = QFileDialog::getOpenFileName(window_, QStringLiteral("ノートを開く"),
                                                      QString(), kNotebookFilter);
    if (!path.isEmpty()) open(path);
}

void NotebookUi::saveAsWithDialog() {
    QString path = QFileDialog::getSaveFileName(
        window_, QStringLiteral("ノートに名前を付けて保存"),
        store_->filePath().isEmpty() ? QStringLiteral("ノート.helvarin") : store_->filePath(),
        kNotebookFilter);
    if (path.isEmpty()) return;
    // Only a name without any suffix is completed: "run1" becomes "run1.helvarin", while "run.v2"
    // already has the suffix "v2" and stays.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".helvarin");
    saveTo(path);
}

// A failure is only shown in the status bar, with no box to confirm, unlike in saveTo; callers
// learn of it from the result.
bool NotebookUi::exportTable(const QString& path) {
    const QString problem = writeWholeFile(path, notebookAsCsv(store_->notebook()));
    say(problem.isEmpty() ? QStringLiteral("%1 に書き出しました").arg(path) : problem);
    return problem.isEmpty();
}

bool NotebookUi::exportCurves(const QString& path) {
    const QString problem = writeWholeFile(path, shownCurvesAsCsv(store_->notebook()));
    say(problem.isEmpty() ? QStringLiteral("%1 に書き出しました").arg(path) : problem);
    return problem.isEmpty();
}

void NotebookUi::exportWithDialog(bool curves) {
    const QString path = QFileDialog::getSaveFileName(
        window_,
        curves ? QStringLiteral("表示中の曲線を書き出す") : QStringLiteral("ノートの表を書き出す"),
        curves ? QStringLiteral("曲線.csv") : QStringLiteral("ノート.csv"),
        QStringLiteral("CSV (*.csv)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    if (curves) {
        exportCurves(path);
    } else {
        exportTable(path);
    }
}

void NotebookUi::copyTable() {
    QGuiApplication::clipboard()->setText(notebookAsTsv(store_->notebook()));
    say(QStringLiteral("ノートの表をクリップボードにコピーしました"));
}

// Read from the settings on each call instead of being cached, so entries written by
// rememberNotebook show up as well.
QStringList NotebookUi::recentFiles() const {
    return QSettings(kOrganisation, QStringLiteral("helvarin")).value(kRecentKey).toStringList();
}

void NotebookUi::rememberFile(const QString& path) {
    QStringList files = recentFiles();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kRecentFiles) files.removeLast();
    QSettings(kOrganisation, QStringLiteral("helvarin")).setValue(kRecentKey, files);
}

void NotebookUi::fillRecentMenu() {
    // Also deletes the entries of the last opening, which the menu owns, together with their
    // connections.
    recentMenu_->clear();
    const QStringList files = recentFiles();
    for (int k = 0; k < files.size(); ++k) {
        const QString path = files[k];
        // The ampersand makes the number the entry's access key; with at most eight files it stays
        // a single digit, 1 to 8.
        QAction* a = recentMenu_->addAction(
            QStringLiteral("&%1 %2").arg(k + 1).arg(QFileInfo(path).fileName()));
        a->setToolTip(path);
        // The path is captured by value because the loop's variable is gone by the time the entry
        // is clicked.
        connect(a, &QAction::triggered, this, [this, path] { open(path); });
    }
    if (files.isEmpty()) recentMenu_->addAction(QStringLiteral("（なし）"))->setEnabled(false);
}

// The text disappears after 8000 ms, or sooner when another message replaces it.
void NotebookUi::say(const QString& text) { window_->statusBar()->showMessage(text, 8000); }

void NotebookUi::refuse(const QString& title, const QString& text) {
    // Said first because exec() blocks until the box is closed.
    say(text);
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, window_);
    box.exec();
}

}  // namespace helvarin::analysis
