#pragma once

#include <QObject>

class QWidget;

namespace helvarin::analysis {

class NotebookStore;

// Keeps the runs of a notebook whose autosave file cannot be written: says so as soon as a
// write fails, and, while runs are in no file, asks before the closing of `mainWindow` ends
// the program, offering to save them elsewhere. Ending is as quick as ever while the autosave
// works. An autosave the start could not read is told over `mainWindow` once it shows, with
// where a damaged one was kept.
class NotebookGuard : public QObject {
    Q_OBJECT

public:
    NotebookGuard(NotebookStore* store, QWidget* mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tell(const QString& problem);
    void tellStartProblem();
    bool mayEnd();

    NotebookStore* store_;
    QWidget* mainWindow_;
};

}  // namespace helvarin::analysis
