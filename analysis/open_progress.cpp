/*
 * Drives one bar of 1000 steps through the reading and then the updating of a notebook. The
 * callback from reading() fills the first 400 steps, or the whole bar for ReadingAlone;
 * startUpdating() belongs before updated(), which fills the rest.
 */
#include "open_progress.h"

#include "window_texts.h"
using helvarin::notebook::NotebookProgress;

namespace helvarin::analysis {
namespace {

constexpr int kSteps = 1000;
// The part of the bar the reading takes; the updating takes about as long again.
constexpr int kReadingSteps = 400;

}  // namespace

OpenProgress::OpenProgress(QWidget* parent, Stage stage, bool cancellable)
    : dialog_(tr("ノートを読んでいます..."), cancellable ? kit::cancelButtonText() : QString(), 0,
              kSteps, parent),
      readingSteps_(stage == Stage::ReadingAlone ? kSteps : kReadingSteps) {
    dialog_.setWindowTitle(tr("ノートを開く"));
    dialog_.setWindowModality(Qt::ApplicationModal);
    dialog_.setMinimumDuration(500);
    // Reaching the maximum would otherwise reset and hide the dialog while this object still uses
    // it.
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
    dialog_.setValue(0);
    if (stage == Stage::Updating) startUpdating();
}

// The callback holds `this`, so it must not outlive this object. Half the file read gives step 200
// of 400.
NotebookProgress OpenProgress::reading() {
    return [this](std::size_t read, std::size_t total) {
        dialog_.setValue(static_cast<int>(readingSteps_ * static_cast<double>(read) /
                                          static_cast<double>(total)));
        // The dialog is modal, so setValue() processes events and a click on Cancel shows up here.
        return !dialog_.wasCanceled();
    };
}

void OpenProgress::startUpdating() {
    dialog_.setCancelButton(nullptr);
    dialog_.setLabelText(tr("表とグラフを更新しています..."));
    dialog_.setValue(kReadingSteps);
}

void OpenProgress::updated(qsizetype done, qsizetype total) {
    // Avoids a division by zero. With 1 of 2 done the bar stands at 400 + 600 × 0.5 = 700.
    if (total <= 0) return;
    dialog_.setValue(kReadingSteps +
                     static_cast<int>((kSteps - kReadingSteps) * static_cast<double>(done) /
                                      static_cast<double>(total)));
}

}  // namespace helvarin::analysis
