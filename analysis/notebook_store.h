#pragma once

#include <QObject>
#include <QString>
#include <cstddef>

#include "notebook/notebook.h"
#include "notebook/sweep.h"

namespace helvarin::analysis {

// The one notebook of the program, shared by the main window and the analysis window. Every
// change is written at once, atomically, to the autosave file, so that no way of ending the
// program loses a run; the store is restored from that file when it is made.
class NotebookStore : public QObject {
    Q_OBJECT

public:
    // An empty path keeps nothing between starts.
    explicit NotebookStore(QString autosavePath, QObject* parent = nullptr);

    // notebook.helvarin in the user's data folder.
    static QString defaultAutosavePath();

    const Notebook& notebook() const { return notebook_; }
    const std::vector<NotebookRun>& runs() const { return notebook_.runs(); }

    void add(NotebookRun run);
    // The runs of a sweep over `base`, computed on every core, as one new group.
    int addSweep(const ParameterTexts& base, const Sweep& sweep);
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

    // Replaces the notebook with a file's; on failure the sentence to show, and nothing changes.
    QString open(const QString& path);
    // Writes the whole file or leaves what was there; on failure the sentence to show.
    QString saveAs(const QString& path);
    // The file the notebook was last opened from or saved to; empty for none.
    QString filePath() const { return filePath_; }

    QString autosavePath() const { return autosavePath_; }
    // Why the autosave file could not be read at start or written at the last change; empty
    // when all is well.
    QString autosaveProblem() const { return autosaveProblem_; }

signals:
    void changed();

private:
    void changedNow();

    Notebook notebook_;
    QString autosavePath_;
    QString filePath_;
    QString autosaveProblem_;
};

// Writes `bytes` to `path` through a temporary file that replaces it only when complete; the
// reason on failure, empty on success.
QString writeWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace helvarin::analysis
