#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <functional>
#include <vector>

#include "notebook/notebook.h"

class QAction;
class QMenu;
class QWidget;

namespace helvarin::analysis {

class OpenProgress;

class NotebookStore;

// The notebook's commands: new, open, save, the recent files, recording the current cell,
// undoing a deletion and the exports. A notebook whose runs no file holds is never replaced
// without asking; when the user does not save it, it is kept aside and listed with the recent
// files. Messages go out through statusChanged; dialogs open over `dialogParent`.
class NotebookCommands : public QObject {
    Q_OBJECT

public:
    struct FileActions {
        QAction *newNotebook, *open, *save, *saveAs;
    };
    struct RunActions {
        QAction *record, *undo, *exportTable, *copyTable, *exportCurves;
    };

    NotebookCommands(NotebookStore* store, std::function<quantities::ParameterTexts()> texts,
                     QWidget* dialogParent);

    const FileActions& fileActions() const { return file_; }
    const RunActions& runActions() const { return runs_; }
    // The recent files, filled each time it opens.
    QMenu* recentMenu() const { return recentMenu_; }

    // Where the current cell is seen: light, temperature and material; without a source, as
    // it is typed.
    void setConditionsSource(std::function<conditions::RunConditions()> conditions);
    // The current cell as a run, as the main window's "Go!" would give it, translated to its
    // conditions, which the run keeps.
    void record();
    // Opens a notebook file, after asking about unsaved runs; a file that cannot be read is
    // refused in a message box and the open notebook stays as it was. False when refused or
    // cancelled.
    bool open(const QString& path);
    // Starts an empty notebook, after asking about unsaved runs; false when cancelled.
    bool newNotebook();
    // Saves to the given file, or to the notebook's own file; false (after saying why) on failure.
    bool saveTo(const QString& path);
    bool save();
    bool exportTable(const QString& path);
    bool exportCurves(const QString& path);
    void copyTable();
    // Puts a change of the parameters under Ctrl+Z: `undo` takes it back, before any deletion
    // made earlier and after any made since.
    void rememberUndo(std::function<void()> undo);
    // Takes back the latest of the remembered changes and the deletions.
    void undo();
    // How much of the work on a notebook just opened is done, for its progress.
    void updating(qsizetype done, qsizetype total);

signals:
    void statusChanged(const QString& text, bool problem);

private:
    void createActions();
    // Asks "保存" / "保存しない" / "キャンセル" when runs would be lost; true when the notebook may
    // be replaced, after saving it or keeping it aside.
    bool mayReplace();
    void openWithDialog();
    void saveAsWithDialog();
    void exportWithDialog(bool curves);
    void fillRecentMenu();
    void notebookChanged();
    void refuse(const QString& title, const QString& text);

    NotebookStore* store_;
    OpenProgress* opening_ = nullptr;  // while an opened notebook replaces the old one
    std::function<quantities::ParameterTexts()> texts_;
    std::function<conditions::RunConditions()> conditions_;
    QWidget* dialogParent_;
    FileActions file_{};
    RunActions runs_{};
    QMenu* recentMenu_ = nullptr;
    struct Undo {
        std::function<void()> undo;
        std::size_t removals;  // the deletions there were when it was remembered
    };
    std::vector<Undo> undos_;
};

}  // namespace helvarin::analysis
