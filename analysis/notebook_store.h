#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <memory>
#include <vector>

#include "notebook/notebook.h"
#include "notebook/notebook_file.h"
#include "notebook/sweep.h"

class QLockFile;

namespace helvarin::analysis {

// The one notebook of the program, shared by the main window and the analysis window. Every
// change is written at once, atomically, to the autosave file, so that no way of ending the
// program loses a run; the store is restored from that file when it is made.
//
// A lock on the autosave file keeps two copies of the program from writing over each other's
// runs: a copy that finds the file held works on a numbered file beside it ("notebook-2.helvarin").
class NotebookStore : public QObject {
    Q_OBJECT

public:
    // An empty path keeps nothing between starts.
    explicit NotebookStore(QString autosavePath, QObject* parent = nullptr);
    ~NotebookStore() override;

    // notebook.helvarin in the user's data folder.
    static QString defaultAutosavePath();

    const notebook::Notebook& notebook() const { return notebook_; }
    const std::vector<notebook::NotebookRun>& runs() const { return notebook_.runs(); }

    void add(notebook::NotebookRun run);
    // Appends another notebook's runs as they are; their sweeps become new groups.
    void addRuns(std::vector<notebook::NotebookRun> runs);
    // The runs of a sweep over `base`, computed on every core, as one new group.
    int addSweep(const quantities::ParameterTexts& base, const notebook::Sweep& sweep,
                 const conditions::RunConditions& at = {});
    void rename(std::size_t index, const QString& name);
    void recolour(std::size_t index, const QString& colour);
    void setShown(std::size_t index, bool shown);
    void moveUp(std::size_t index);
    void moveDown(std::size_t index);
    void setGroupShown(int group, bool shown);
    void remove(std::size_t index);
    void removeGroup(int group);
    bool undoRemoval();
    bool canUndoRemoval() const { return notebook_.can_undo_removal(); }

    // Reads the notebook file at `path` into `notebook` without changing the store; on failure
    // the sentence to show. Only a regular file is read (a pipe would never end), and never an
    // autosave file, which the program writes over at every change. `bytes`, when given, gets
    // the file's bytes; the reading is told to `progress`, or else shown in a dialog of its own.
    QString read(const QString& path, notebook::Notebook* notebook, QByteArray* bytes = nullptr,
                 const notebook::NotebookProgress& progress = {}) const;
    // Replaces the notebook with one read from the file at `path`. The file's `bytes`, when
    // given, are what the autosave keeps, so that the runs are not written out again; they are
    // let go before the windows follow the new notebook.
    void replace(notebook::Notebook notebook, const QString& path, QByteArray bytes = {});
    // Both: on failure the sentence to show, and nothing changes.
    QString open(const QString& path);
    // Starts an empty notebook that belongs to no file.
    void clear();
    // Writes the whole file or leaves what was there; on failure the sentence to show. An
    // autosave file is refused.
    QString saveAs(const QString& path);
    // The file the notebook was last opened from or saved to; empty for none.
    QString filePath() const { return filePath_; }
    // Changes that no file holds: since the last open or save, or restored from the autosave of
    // an earlier session that differs from its file.
    bool hasUnsavedRuns() const { return unsaved_ && !notebook_.empty(); }
    // How many runs the notebook's file does not hold as they are: all of them without a file.
    std::size_t unsavedRunCount() const;
    // Runs that no file holds, not even the autosave, which cannot be written.
    bool runsInNoFile() const { return hasUnsavedRuns() && !autosaveWritten_; }
    // Writes the notebook to a new file in the kept-aside folder, so that replacing it loses
    // nothing; the file's path, or empty with `problem` set.
    QString keepAside(QString* problem) const;

    QString autosavePath() const { return autosavePath_; }
    // True for the usual autosave file and the numbered ones beside it.
    bool isAutosaveFile(const QString& path) const;
    // True when another copy of the program held the usual autosave file at the start.
    bool besideAnotherCopy() const { return autosavePath_ != usualAutosavePath_; }
    QString usualAutosavePath() const { return usualAutosavePath_; }
    // Why the autosave file could not be read at start or written at the last change; empty
    // when all is well.
    QString autosaveProblem() const { return autosaveProblem_; }

signals:
    void changed();
    // A write of the autosave failed where the one before did not; the sentence to show.
    void autosaveFailed(const QString& problem);
    // The notebook's file or its saved state changed.
    void fileChanged();

private:
    void lockAutosave();
    void restore();
    // The file the notebook belongs to, for the next start; `bytes` its text as written.
    void belongTo(const QString& path, QByteArray bytes);
    QString belongingKey() const;
    // Writes the autosave, `written` or else the notebook written out, and tells of the change.
    void changedNow(QByteArray written = {});

    notebook::Notebook notebook_;
    QString usualAutosavePath_;
    QString autosavePath_;
    std::unique_ptr<QLockFile> lock_;
    QString filePath_;
    QByteArray fileBytes_;  // what the file held when last opened or saved
    bool unsaved_ = false;
    bool autosaveWritten_ = true;
    QString autosaveProblem_;
};

// Writes `bytes` to `path` through a temporary file that replaces it only when complete; the
// reason on failure, empty on success.
QString writeWholeFile(const QString& path, const QByteArray& bytes);

// The autosave file a copy of the program uses when the usual one is held: "notebook-2.helvarin"
// for number 2.
QString numberedAutosavePath(const QString& usual, int number);
// The folder that holds notebooks kept aside instead of being replaced, and a new file's path in
// it, named by the time.
QString keptAsideFolder(const QString& autosavePath);
QString newKeptAsidePath(const QString& autosavePath);

// The notebook files used lately, the latest first, as the File menu lists them.
QStringList recentNotebooks();
void rememberNotebook(const QString& path);

}  // namespace helvarin::analysis
