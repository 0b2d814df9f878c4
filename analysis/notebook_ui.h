#pragma once

#include <QObject>
#include <QString>

class QAction;
class QDockWidget;
class QMenu;

namespace helvarin::analysis {

class AnalysisWindow;
class NotebookPanel;
class NotebookStore;
class RunOverlays;
class SweepPanel;

// The notebook's part of the analysis window: the runs table and the sweep as docks, the runs
// drawn over the chart, the notebook's file commands at the top of the File menu and a menu of
// its own.
class NotebookUi : public QObject {
    Q_OBJECT

public:
    NotebookUi(AnalysisWindow* window, NotebookStore* store);

    NotebookStore* store() const { return store_; }
    NotebookPanel* panel() const { return panel_; }
    SweepPanel* sweeps() const { return sweeps_; }
    RunOverlays* overlays() const { return overlays_; }
    QDockWidget* notebookDock() const { return notebookDock_; }
    QDockWidget* sweepDock() const { return sweepDock_; }

    // The current cell as a run, as the main window's "Go!" would give it.
    void record();
    // Opens a notebook file; a file that cannot be read is refused in a message box and the
    // open notebook stays as it was. False when refused.
    bool open(const QString& path);
    // Saves to the given file, or to the notebook's own file; false (after saying why) on failure.
    bool saveTo(const QString& path);
    bool save();
    bool exportTable(const QString& path);
    bool exportCurves(const QString& path);
    void copyTable();
    QStringList recentFiles() const;

    QAction *openAction, *saveAction, *saveAsAction, *recordAction, *sweepAction, *undoAction;
    QAction* removeAction;
    QAction *removeGroupAction, *moveUpAction, *moveDownAction, *exportTableAction;
    QAction *copyTableAction, *exportCurvesAction;

private:
    void createActions();
    void createMenus();
    void createDocks();
    void openWithDialog();
    void saveAsWithDialog();
    void exportWithDialog(bool curves);
    void rememberFile(const QString& path);
    void fillRecentMenu();
    void notebookChanged();
    void say(const QString& text);
    void refuse(const QString& title, const QString& text);

    AnalysisWindow* window_;
    NotebookStore* store_;
    NotebookPanel* panel_ = nullptr;
    SweepPanel* sweeps_ = nullptr;
    RunOverlays* overlays_ = nullptr;
    QDockWidget *notebookDock_ = nullptr, *sweepDock_ = nullptr;
    QMenu* recentMenu_ = nullptr;
};

}  // namespace helvarin::analysis
