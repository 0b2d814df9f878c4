/*
 * Stands between the main window's closing and runs that no file holds. An event filter catches
 * the close event and lets it through unless such runs exist and the user chooses to stay or does
 * not manage to save. Autosave failures arrive by the store's signal, while one that happened
 * before this object existed is read from the store at construction.
 */
#include "notebook_guard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "notebook_saving.h"
#include "notebook_store.h"
#include "problem_box.h"

namespace helvarin::analysis {

NotebookGuard::NotebookGuard(NotebookStore* store, QWidget* mainWindow)
    : QObject(mainWindow), store_(store), mainWindow_(mainWindow) {
    connect(store_, &NotebookStore::autosaveFailed, this, &NotebookGuard::tell);
    mainWindow_->installEventFilter(this);
    // A problem from before the connection sends no signal here, so it is looked up. The zero
    // timer delays the message until the event loop runs, after the start has finished.
    if (!store_->autosaveProblem().isEmpty()) {
        QTimer::singleShot(0, this, &NotebookGuard::tellStartProblem);
    }
}

bool NotebookGuard::eventFilter(QObject* watched, QEvent* event) {
    // The order matters: mayEnd() opens a dialog, so it comes last and is reached only for a close
    // of the main window with runs in no file.
    if (watched == mainWindow_ && event->type() == QEvent::Close && store_->runsInNoFile() &&
        !mayEnd()) {
        // Ignoring the event tells Qt that the close was refused, and returning true keeps the
        // event from the window's own handler.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void NotebookGuard::tell(const QString& problem) {
    // No window of the program may be active, for instance while another program has the focus;
    // the main window then serves as parent.
    QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : mainWindow_;
    warn(parent, tr("ノートを自動保存できません"), problem,
         tr("記録した実行は、ファイルに保存するまでこのプログラムの中にしかありません。"
            "解析ウィンドウの「ノートに名前を付けて保存」で、書き込める場所に保存してください。"));
}

void NotebookGuard::tellStartProblem() {
    warn(mainWindow_, tr("前回のノートを読めません"), store_->autosaveProblem());
}

// True lets the program end.
bool NotebookGuard::mayEnd() {
    QMessageBox box(QMessageBox::Warning, tr("どのファイルにもない実行"),
                    tr("ノートを自動保存できなかったため、%n 件の実行はどのファイルにもありません。"
                       "終了する前に保存しますか？",
                       nullptr, store_->unsavedRunCount()),
                    QMessageBox::NoButton, mainWindow_);
    box.setInformativeText(store_->autosaveProblem());
    makeWordsSelectable(&box);
    QPushButton* save = box.addButton(tr("保存(&S)..."), QMessageBox::AcceptRole);
    QPushButton* end = box.addButton(tr("保存せずに終了(&E)"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(tr("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == end) return true;
    // Cancel and Esc both land here and keep the program open.
    if (box.clickedButton() != save) return false;
    const QString path = askWhereToSave(*store_, mainWindow_);
    // Choosing to save is not enough: a cancelled file dialog or a failed write also keeps the
    // program running, so the runs are still there to save elsewhere.
    return !path.isEmpty() && saveNotebookTo(store_, path, mainWindow_).isEmpty();
}

}  // namespace helvarin::analysis
