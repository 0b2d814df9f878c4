/*
 * Turns menu actions and shortcuts into work on the notebook store, and reports each outcome
 * through statusChanged. Opening a file and starting a new notebook pass through mayReplace(),
 * which lets the old runs go only once they are saved or kept aside. Helpers that write files
 * answer with a problem text, and an empty text means success. Undo merges two histories,
 * parameter changes remembered here and deletions held by the store, by comparing deletion counts.
 * The store's changed signal brings control back to notebookChanged(), which keeps the undo action
 * in step.
 */
#include "notebook_commands.h"

#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "notebook/notebook_runs.h"
#include "notebook/notebook_words.h"
#include "notebook_rows.h"
#include "notebook_saving.h"
#include "notebook_store.h"
#include "open_progress.h"
#include "problem_box.h"
#include "window_texts.h"

using helvarin::conditions::RunConditions;
using helvarin::conditions::translated_cell;
using helvarin::conditions::TranslatedCell;
using helvarin::notebook::compute_run;
using helvarin::notebook::conditions_name;
using helvarin::notebook::Notebook;
using helvarin::notebook::NotebookRun;
using helvarin::quantities::ParameterTexts;

namespace helvarin::analysis {

// `dialogParent` is also the QObject parent, so it owns this object. The actions must exist before
// the last call, because notebookChanged() dereferences runs_.undo.
NotebookCommands::NotebookCommands(NotebookStore* store, std::function<ParameterTexts()> texts,
                                   QWidget* dialogParent)
    : QObject(dialogParent), store_(store), texts_(std::move(texts)), dialogParent_(dialogParent) {
    createActions();
    recentMenu_ = new QMenu(tr("最近使ったノート(&R)"), dialogParent_);
    connect(recentMenu_, &QMenu::aboutToShow, this, &NotebookCommands::fillRecentMenu);
    connect(store_, &NotebookStore::changed, this, &NotebookCommands::notebookChanged);
    notebookChanged();
}

void NotebookCommands::createActions() {
    // `slot` is `auto` so that both member functions and lambdas fit. Each action belongs to this
    // object and lives as long as it does.
    auto action = [this](const QString& text, QKeySequence key, auto slot) {
        auto* a = new QAction(text, this);
        a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    file_.newNotebook = action(QString::fromUtf8(notebook::new_notebook_caption()), QKeySequence::New, [this] { newNotebook(); });
    file_.open =
        action(QString::fromUtf8(notebook::open_notebook_caption()), QKeySequence::Open, &NotebookCommands::openWithDialog);
    file_.save = action(QString::fromUtf8(notebook::save_notebook_caption()), QKeySequence::Save, &NotebookCommands::save);
    file_.saveAs =
        action(tr("ノートに名前を付けて保存(&A)..."),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &NotebookCommands::saveAsWithDialog);
    runs_.record =
        action(tr("記録(&R)"), QKeySequence(Qt::CTRL | Qt::Key_Return), &NotebookCommands::record);
    runs_.undo = action(kit::undoCommandText(), QKeySequence::Undo, &NotebookCommands::undo);
    // The lambda drops the `checked` flag that triggered carries. Connected directly,
    // exportWithDialog would take that flag as `curves`.
    runs_.exportTable = action(tr("表を CSV に書き出す(&T)..."), QKeySequence(),
                               [this] { exportWithDialog(false); });
    runs_.copyTable = action(tr("表をコピー(&C)"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T),
                             &NotebookCommands::copyTable);
    runs_.exportCurves = action(tr("表示中の曲線を CSV に書き出す(&V)..."), QKeySequence(),
                                [this] { exportWithDialog(true); });
}

void NotebookCommands::setConditionsSource(std::function<RunConditions()> conditions) {
    conditions_ = std::move(conditions);
}

// The conditions are asked for at the moment of recording, and default ones stand in when no
// source was set. A cell that cannot be translated is reported as a problem and adds no run.
void NotebookCommands::record() {
    const RunConditions at = conditions_ ? conditions_() : RunConditions{};
    const TranslatedCell cell = translated_cell(texts_(), at);
    if (cell.problem) {
        emit statusChanged(QString::fromStdString(*cell.problem), true);
        return;
    }
    NotebookRun run = compute_run(cell);
    // a run away from the typed cell is named by where it is seen
    if (cell.texts != texts_()) run.name_parts = conditions_name(cell.conditions);
    store_->add(std::move(run));
}

void NotebookCommands::rememberUndo(std::function<void()> undo) {
    // The deletion count is stored as a time mark, which undo() compares with the current count to
    // tell which came last.
    undos_.push_back({std::move(undo), store_->notebook().removal_count()});
    notebookChanged();
}

void NotebookCommands::undo() {
    // The remembered change goes first unless a deletion came after it. If it was remembered at 2
    // deletions and the count is now 3, 2 >= 3 fails and the deletion is taken back; once the
    // count is 2 again, 2 >= 2 holds and the change is next.
    if (!undos_.empty() && undos_.back().removals >= store_->notebook().removal_count()) {
        // Moved out and popped before it is called, since pop_back destroys the entry, and a
        // callback that calls rememberUndo() would otherwise have its own entry popped.
        const std::function<void()> undo = std::move(undos_.back().undo);
        undos_.pop_back();
        undo();
        // Taking back a parameter change need not alter the store, so the undo action is refreshed
        // here by hand.
        notebookChanged();
        emit statusChanged(tr("パラメータを元に戻しました"), false);
        return;
    }
    store_->undoRemoval();
}

// Runs on every change of the store and whenever the remembered changes grow or shrink. A standing
// autosave problem is sent out again each time.
void NotebookCommands::notebookChanged() {
    runs_.undo->setEnabled(store_->canUndoRemoval() || !undos_.empty());
    if (!store_->autosaveProblem().isEmpty()) emit statusChanged(store_->autosaveProblem(), true);
}

// True means that the caller may drop the current runs. Each way to true leaves them somewhere:
// nothing was unsaved, save() succeeded, or keepAside() gave a path.
bool NotebookCommands::mayReplace() {
    if (!store_->hasUnsavedRuns()) return true;
    const std::size_t unsaved = store_->unsavedRunCount();
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(notebook::unsaved_title()),
                    QString::fromStdString(notebook::unsaved_question(unsaved)),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, dialogParent_);
    box.setInformativeText(tr("保存しない場合も、今のノートは「最近使ったノート」から開けます。"));
    makeWordsSelectable(&box);
    box.button(QMessageBox::Save)->setText(QString::fromUtf8(notebook::save_caption()));
    box.button(QMessageBox::Discard)->setText(QString::fromUtf8(notebook::discard_caption()));
    box.button(QMessageBox::Cancel)->setText(kit::cancelButtonText());
    box.setDefaultButton(QMessageBox::Save);
    // Esc and the window's close button count as Cancel, so they end in the default case and the
    // notebook stays.
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Save:
            // A cancelled file dialog or a failed write makes save() false, which stops the
            // replacement as well.
            return save();
        case QMessageBox::Discard: {
            QString problem;
            const QString kept = store_->keepAside(&problem);
            // An empty path means that nothing was kept. Going on would lose the runs, so the user
            // is told why and the notebook stays open.
            if (kept.isEmpty()) {
                refuse(tr("ノートを残せません"),
                       problem + QString::fromUtf8(notebook::open_notebook_stays()));
                return false;
            }
            // Without this entry the kept notebook would not appear in the recent files, as the
            // question promised.
            rememberNotebook(kept);
            return true;
        }
        default:
            return false;
    }
}

bool NotebookCommands::newNotebook() {
    if (!mayReplace()) return false;
    store_->clear();
    emit statusChanged(tr("新しいノートを始めました"), false);
    return true;
}

// The file is read first: one that cannot be opened is refused before any question about the
// current runs, and leaves nothing kept aside.
bool NotebookCommands::open(const QString& path) {
    Notebook notebook;
    QByteArray bytes;
    // Held by pointer so that it can be taken down before a message box opens and be built anew
    // afterwards.
    auto progress = std::make_unique<OpenProgress>(dialogParent_);
    // Reads into locals, so a failure leaves the store's notebook as it was.
    const QString problem = store_->read(path, &notebook, &bytes, progress->reading());
    if (!problem.isEmpty()) {
        progress.reset();
        refuse(QString::fromUtf8(notebook::cannot_open_title()), problem + QString::fromUtf8(notebook::open_notebook_stays()));
        return false;
    }
    if (store_->hasUnsavedRuns()) {
        progress.reset();
        if (!mayReplace()) return false;
        // The file is already read when the question has been answered, so the new progress starts
        // at the updating stage.
        progress = std::make_unique<OpenProgress>(dialogParent_, OpenProgress::Stage::Updating);
    } else {
        progress->startUpdating();
    }
    // Lets updating() reach this progress while replace() runs. It is cleared before the progress
    // is destroyed, so that a later call finds null and not a dangling pointer.
    opening_ = progress.get();
    store_->replace(std::move(notebook), path, std::move(bytes));
    opening_ = nullptr;
    progress.reset();
    rememberNotebook(path);
    emit statusChanged(tr("%1 を開きました（%2 件）").arg(path).arg(store_->runs().size()), false);
    return true;
}

// Does nothing outside the replacing step of open(), so it may be called for other changes too.
void NotebookCommands::updating(qsizetype done, qsizetype total) {
    if (opening_ != nullptr) opening_->updated(done, total);
}

// The same text serves as message and result: an empty problem gives the saved message and true,
// any other is shown as a problem and gives false.
bool NotebookCommands::saveTo(const QString& path) {
    const QString problem = saveNotebookTo(store_, path, dialogParent_);
    emit statusChanged(problem.isEmpty() ? kit::savedMessage(path) : problem, !problem.isEmpty());
    return problem.isEmpty();
}

bool NotebookCommands::save() {
    if (store_->filePath().isEmpty()) {
        saveAsWithDialog();
        // The dialog path returns nothing, so success is read from the store. After a cancel the
        // path is still empty and the answer is false, which mayReplace() relies on.
        return !store_->filePath().isEmpty() && !store_->hasUnsavedRuns();
    }
    return saveTo(store_->filePath());
}

void NotebookCommands::openWithDialog() {
    const QString path = QFileDialog::getOpenFileName(dialogParent_, tr("ノートを開く"), QString(),
                                                      notebookFileFilter());
    // An empty path is a cancelled dialog. The result of open() can be ignored because it reports
    // its own failures.
    if (!path.isEmpty()) open(path);
}

void NotebookCommands::saveAsWithDialog() {
    const QString path = askWhereToSave(*store_, dialogParent_);
    if (!path.isEmpty()) saveTo(path);
}

bool NotebookCommands::exportTable(const QString& path) {
    const QString problem = writeWholeFile(path, notebookAsCsv(store_->notebook()));
    emit statusChanged(problem.isEmpty() ? kit::exportedMessage(path) : problem,
                       !problem.isEmpty());
    return problem.isEmpty();
}

// Differs from exportTable() only in the content, the curves now shown instead of the table of
// runs.
bool NotebookCommands::exportCurves(const QString& path) {
    const QString problem = writeWholeFile(path, shownCurvesAsCsv(store_->notebook()));
    emit statusChanged(problem.isEmpty() ? kit::exportedMessage(path) : problem,
                       !problem.isEmpty());
    return problem.isEmpty();
}

// `curves` picks the title, the suggested name and the writer together, so the three must stay
// matched.
void NotebookCommands::exportWithDialog(bool curves) {
    const QString path = QFileDialog::getSaveFileName(
        dialogParent_, curves ? tr("表示中の曲線を書き出す") : tr("ノートの表を書き出す"),
        curves ? tr("曲線.csv") : tr("ノート.csv"), QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty()) return;
    if (curves) {
        exportCurves(path);
    } else {
        exportTable(path);
    }
}

void NotebookCommands::copyTable() {
    // Tabs instead of commas, so that a spreadsheet spreads the pasted values over its cells.
    QGuiApplication::clipboard()->setText(notebookAsTsv(store_->notebook()));
    emit statusChanged(tr("ノートの表をクリップボードにコピーしました"), false);
}

// A notebook kept aside is listed by when it was kept, not by its file's name.
void NotebookCommands::fillRecentMenu() {
    // The menu is rebuilt on each opening; without clearing, the entries would pile up.
    recentMenu_->clear();
    const QStringList files = recentNotebooks();
    // Made absolute because it is compared below with QFileInfo::absolutePath(), the folder of
    // each file. A store without an autosave path falls back to the default one.
    const QString kept = QDir(keptAsideFolder(store_->autosavePath().isEmpty()
                                                  ? NotebookStore::defaultAutosavePath()
                                                  : store_->autosavePath()))
                             .absolutePath();
    for (int k = 0; k < files.size(); ++k) {
        const QString path = files[k];
        const QFileInfo info(path);
        const QString name =
            info.absolutePath() == kept
                ? tr("保存しなかったノート（%1）")
                      .arg(info.lastModified().toString(QStringLiteral("M/d H:mm")))
                : info.fileName();
        // The ampersand makes the number a key: for k = 0 and a file named probe the text is "&1
        // probe", and pressing 1 opens it.
        QAction* a = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(k + 1).arg(name));
        a->setToolTip(path);
        // The path is captured by value, as the list it came from ends with this function.
        connect(a, &QAction::triggered, this, [this, path] { open(path); });
    }
    // A disabled entry shows that the list is empty and cannot be chosen.
    if (files.isEmpty()) recentMenu_->addAction(tr("（なし）"))->setEnabled(false);
}

void NotebookCommands::refuse(const QString& title, const QString& text) {
    emit statusChanged(text, true);
    warn(dialogParent_, title, text);
}

}  // namespace helvarin::analysis
