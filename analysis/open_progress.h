#pragma once

#include <QCoreApplication>
#include <QProgressDialog>
#include <cstddef>

#include "notebook/notebook_file.h"

class QWidget;

namespace helvarin::analysis {

// The progress of opening a notebook file, over the window it opens in: the file's reading,
// which can be cancelled where that leaves the notebook as it was, and then the updating of the
// table, the chart and the autosave, which cannot. Shown only when it takes longer than half a
// second; the windows are repainted meanwhile.
class OpenProgress {
    Q_DECLARE_TR_FUNCTIONS(helvarin::analysis::OpenProgress)

public:
    // ReadingAlone: the reading fills the whole bar, nothing is updated after it here.
    enum class Stage { ReadingAlone, Reading, Updating };

    explicit OpenProgress(QWidget* parent, Stage stage = Stage::Reading, bool cancellable = true);

    // To be told how far the reading has come; false once cancelled.
    notebook::NotebookProgress reading();
    // From here on the notebook is being updated.
    void startUpdating();
    // How much of the updating is done.
    void updated(qsizetype done, qsizetype total);

private:
    QProgressDialog dialog_;
    int readingSteps_;
};

}  // namespace helvarin::analysis
