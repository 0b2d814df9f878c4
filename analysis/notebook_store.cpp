/*
 * Holds the current notebook in memory and mirrors it to an autosave file. Construction first
 * locks an autosave file and then restores from it; afterwards each editing method alters the
 * notebook and ends in changedNow, which writes the autosave and signals the change. Opening and
 * saving go through read, replace and saveAs, with belongTo recording the file and its bytes so
 * that unsaved runs can be found by comparison. The settings remember that file for each autosave
 * path. Failures are returned as sentences to show, and an empty string means success.
 */
#include "notebook_store.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <utility>

#include "notebook/notebook_file.h"
#include "notebook/notebook_runs.h"
#include "open_progress.h"
#include "program_settings.h"
#include "whole_file.h"

using helvarin::conditions::RunConditions;
using helvarin::notebook::add_sweep;
using helvarin::notebook::Notebook;
using helvarin::notebook::notebook_size_refusal;
using helvarin::notebook::NotebookProgress;
using helvarin::notebook::NotebookReading;
using helvarin::notebook::NotebookRun;
using helvarin::notebook::read_notebook;
using helvarin::notebook::runs_not_in;
using helvarin::notebook::Sweep;
using helvarin::notebook::write_notebook;
using helvarin::quantities::ParameterTexts;

namespace helvarin::analysis {
namespace {

constexpr int kRecentFiles = 8;
// Far more copies than anyone starts; past it the last file is shared as before.
constexpr int kMostCopies = 99;

// Reads the whole of a regular file into `bytes`; on failure the sentence to show.
QString readRegularFile(const QString& path, QByteArray* bytes) {
    // Tested before opening, because opening a pipe can block. A missing file passes this test and
    // is reported by the failed open below, with the system's reason.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        return NotebookStore::tr("%1 はファイルではありません（フォルダ、パイプまたは装置です）。")
            .arg(path);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return NotebookStore::tr("%1 を開けません（%2）。").arg(path, file.errorString());
    }
    *bytes = file.readAll();
    return {};
}

// Reads a notebook, showing its progress over the active window when that takes longer than
// half a second; the window is repainted meanwhile. The reading can be cancelled where that
// leaves the notebook as it was.
NotebookReading readWithProgress(const QByteArray& bytes, bool cancellable,
                                 const NotebookProgress& progress) {
    // This is a view and not a copy, so the bytes must stay alive and unchanged until the reading
    // returns.
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (progress) return read_notebook(text, {}, progress);
    // Widgets need a QApplication; under a plain QCoreApplication the notebook is read without a
    // dialog.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return read_notebook(text);
    }
    OpenProgress dialog(QApplication::activeWindow(), OpenProgress::Stage::ReadingAlone,
                        cancellable);
    return read_notebook(text, {}, dialog.reading());
}

// The notebook a regular file holds, or why it is refused; `problem` says why a file could not be
// read at all, and `bytes` gets what the file holds. A file past the notebook's size limit is
// refused as a damaged one is, before any of it is read. Told to `progress` when given, else
// shown in a dialog of its own.
NotebookReading readNotebookFile(const QString& path, bool cancellable, QString* problem,
                                 QByteArray& bytes, const NotebookProgress& progress = {}) {
    // A missing file has size 0 here and goes on to readRegularFile, which reports it. A refusal
    // for size leaves the problem untouched and puts its reason in the reading, so restore moves
    // such a file aside like a damaged one.
    if (const auto refusal =
            notebook_size_refusal(static_cast<std::uintmax_t>(QFileInfo(path).size()))) {
        return {std::nullopt, *refusal};
    }
    *problem = readRegularFile(path, &bytes);
    // The reading returned here has neither a notebook nor a reason, so callers must look at the
    // problem first.
    if (!problem->isEmpty()) return {};
    return readWithProgress(bytes, cancellable, progress);
}

QString autosaveRefusal(const QString& path) {
    return NotebookStore::tr(
               "%1 はノートの自動保存に使うファイルで、変更のたびに書き換わります。"
               "ノートは別の名前のファイルで開いたり保存したりしてください。")
        .arg(path);
}

// The first of "notebook.helvarin.damaged", "….damaged-2", … that does not exist, so that a
// damaged file kept aside never replaces one kept before.
QString freeDamagedPath(const QString& path) {
    QString aside = path + QStringLiteral(".damaged");
    for (int k = 2; QFileInfo::exists(aside); ++k) {
        aside = path + QStringLiteral(".damaged-%1").arg(k);
    }
    return aside;
}

}  // namespace

// Creates the missing folders first, then leaves the writing to the kit function of the same name
// and turns its error into a sentence.
QString writeWholeFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        return NotebookStore::tr("フォルダ %1 を作れません。").arg(info.absolutePath());
    }
    QString error;
    if (!kit::writeWholeFile(path, bytes, &error)) {
        return NotebookStore::tr("%1 に書き込めません（%2）。").arg(path, error);
    }
    return {};
}

// Number 3 of "notebook.helvarin" gives "notebook-3.helvarin" in the same folder. isAutosaveFile
// and offerLeftRuns recognise files by this pattern, so the three have to change together.
QString numberedAutosavePath(const QString& usual, int number) {
    const QFileInfo info(usual);
    return info.dir().filePath(
        QStringLiteral("%1-%2.%3").arg(info.completeBaseName()).arg(number).arg(info.suffix()));
}

// Only names the folder; whoever writes or moves a file into it creates it first.
QString keptAsideFolder(const QString& autosavePath) {
    return QFileInfo(autosavePath).dir().filePath(QStringLiteral("kept"));
}

QString newKeptAsidePath(const QString& autosavePath) {
    const QDir folder(keptAsideFolder(autosavePath));
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = folder.filePath(NotebookStore::tr("ノート-%1.helvarin").arg(stamp));
    // The stamp is exact to the second, so a second file within that second gets "-2", the next
    // "-3".
    for (int k = 2; QFile::exists(path); ++k) {
        path = folder.filePath(NotebookStore::tr("ノート-%1-%2.helvarin").arg(stamp).arg(k));
    }
    return path;
}

QStringList recentNotebooks() {
    return programSettings().value(QStringLiteral("recentNotebooks")).toStringList();
}

void rememberNotebook(const QString& path) {
    QStringList files = recentNotebooks();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removing the path before putting it in front moves a known file to the top instead of
    // listing it twice. The absolute form makes a relative and a full path to one file count as
    // the same entry.
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kRecentFiles) files.removeLast();
    programSettings().setValue(QStringLiteral("recentNotebooks"), files);
}

// Members are initialised in the order the class declares them, so usualAutosavePath_ is copied
// before autosavePath_ takes the string by move. Swapping the two declarations would leave the
// usual path empty.
NotebookStore::NotebookStore(QString autosavePath, QObject* parent)
    : QObject(parent), usualAutosavePath_(autosavePath), autosavePath_(std::move(autosavePath)) {
    if (autosavePath_.isEmpty()) return;
    // Locking comes first because it decides which file autosavePath_ names, and restore reads
    // that one.
    lockAutosave();
    restore();
}

// Defined here because the header only declares QLockFile, and deleting it needs the full type.
// Destroying the lock releases the autosave file for other copies.
NotebookStore::~NotebookStore() = default;

QString NotebookStore::defaultAutosavePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/notebook.helvarin");
}

// The first file of notebook, notebook-2, notebook-3, … that no running copy holds. A lock is
// never taken as stale by its age, only when its program has ended.
void NotebookStore::lockAutosave() {
    // The lock file lies in the same folder, which may not exist yet at a first start.
    QDir().mkpath(QFileInfo(usualAutosavePath_).absolutePath());
    // With "notebook" and "notebook-2" held, the third round takes "notebook-3". If all the
    // numbers are held, the loop ends with autosavePath_ at the last one and no lock.
    for (int number = 1; number <= kMostCopies; ++number) {
        const QString path =
            number == 1 ? usualAutosavePath_ : numberedAutosavePath(usualAutosavePath_, number);
        auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
        lock->setStaleLockTime(0);
        // A timeout of 0 answers at once instead of waiting for the holder.
        if (lock->tryLock(0)) {
            autosavePath_ = path;
            lock_ = std::move(lock);
            return;
        }
        // a folder that takes no lock takes no autosave either; the first write says why
        if (lock->error() != QLockFile::LockFailedError) return;
        autosavePath_ = path;
    }
}

// Runs inside the constructor, before anyone can connect to the signals, so a problem is only kept
// in autosaveProblem_ for the windows to ask for.
void NotebookStore::restore() {
    if (!QFileInfo::exists(autosavePath_)) return;
    QByteArray bytes;
    NotebookReading reading = readNotebookFile(autosavePath_, false, &autosaveProblem_, bytes);
    if (!autosaveProblem_.isEmpty()) return;
    if (reading.notebook) {
        notebook_ = std::move(*reading.notebook);
        // The runs count as unsaved until the comparison below shows otherwise, and stay so when
        // no file is remembered or it can no longer be read.
        unsaved_ = true;
        // the file the last session had open, unchanged when the autosave holds what it does
        const QString file = programSettings().value(belongingKey()).toString();
        QByteArray held;
        if (!file.isEmpty() && readRegularFile(file, &held).isEmpty()) {
            filePath_ = file;
            // Compares byte for byte, so even a difference in layout alone counts as unsaved.
            unsaved_ = held != bytes;
            fileBytes_ = std::move(held);
        }
    } else {
        // kept aside, so that the next change does not write over what may still be rescued
        const QString aside = freeDamagedPath(autosavePath_);
        // The rename can fail; the sentence then gives the reading error without naming a kept
        // file.
        const bool kept = QFile::rename(autosavePath_, aside);
        autosaveProblem_ = tr("前回のノート %1 を読めません: %2%3")
                               .arg(autosavePath_, QString::fromStdString(reading.error),
                                    kept ? tr("（%1 として残しました）").arg(aside) : QString());
    }
}

// Call this after notebook_ holds the change. When given, the bytes must be the text of that same
// notebook, as they go to the autosave unchecked; an empty array has the notebook written out
// instead.
void NotebookStore::changedNow(QByteArray written) {
    unsaved_ = true;
    if (!autosavePath_.isEmpty()) {
        autosaveProblem_ = writeWholeFile(
            autosavePath_,
            written.isEmpty() ? QByteArray::fromStdString(write_notebook(notebook_)) : written);
        written.clear();
        // autosaveWritten_ still holds the previous outcome here, so it must be read before the
        // next line updates it. For the writes good, bad, bad, good, bad, the signal comes at the
        // second and the fifth only.
        const bool failedNow = autosaveWritten_ && !autosaveProblem_.isEmpty();
        autosaveWritten_ = autosaveProblem_.isEmpty();
        if (failedNow) emit autosaveFailed(autosaveProblem_);
    }
    // Sent even when the autosave failed, since the change in memory stands.
    emit changed();
}

void NotebookStore::add(NotebookRun run) {
    notebook_.add(std::move(run));
    changedNow();
}

void NotebookStore::addRuns(std::vector<NotebookRun> runs) {
    notebook_.append(std::move(runs));
    changedNow();
}

int NotebookStore::addSweep(const ParameterTexts& base, const Sweep& sweep,
                            const RunConditions& at) {
    const int group = add_sweep(notebook_, base, sweep, at);
    changedNow();
    return group;
}

// The index is a position in runs(), so a move or removal can make an index kept from before it
// mean another run. Here and in the editing methods down to removeGroup, changedNow follows
// unconditionally: a call that alters nothing still rewrites the autosave and marks the runs
// unsaved.
void NotebookStore::rename(std::size_t index, const QString& name) {
    notebook_.rename(index, name.toStdString());
    changedNow();
}

void NotebookStore::recolour(std::size_t index, const QString& colour) {
    notebook_.recolour(index, colour.toStdString());
    changedNow();
}

void NotebookStore::setShown(std::size_t index, bool shown) {
    notebook_.set_shown(index, shown);
    changedNow();
}

void NotebookStore::moveUp(std::size_t index) {
    notebook_.move_up(index);
    changedNow();
}

void NotebookStore::moveDown(std::size_t index) {
    notebook_.move_down(index);
    changedNow();
}

void NotebookStore::setGroupShown(int group, bool shown) {
    notebook_.set_group_shown(group, shown);
    changedNow();
}

void NotebookStore::remove(std::size_t index) {
    notebook_.remove(index);
    changedNow();
}

void NotebookStore::removeGroup(int group) {
    notebook_.remove_group(group);
    changedNow();
}

bool NotebookStore::undoRemoval() {
    // With nothing to bring back, the autosave is not rewritten and no signal is sent.
    if (!notebook_.undo_removal()) return false;
    changedNow();
    return true;
}

bool NotebookStore::isAutosaveFile(const QString& path) const {
    // A store without an autosave still guards the default path, which another copy of the program
    // may be using.
    const QFileInfo usual(usualAutosavePath_.isEmpty() ? defaultAutosavePath()
                                                       : usualAutosavePath_);
    const QFileInfo file(path);
    // For "notebook.helvarin" this accepts "notebook-12.helvarin" but not "notebook-old.helvarin".
    // Escaping keeps dots and other special characters in the usual name literal.
    const QRegularExpression names(QStringLiteral("^%1(-\\d+)?\\.%2$")
                                       .arg(QRegularExpression::escape(usual.completeBaseName()),
                                            QRegularExpression::escape(usual.suffix())));
    // The canonical path resolves links, so a folder reached by another route is still recognised.
    // It is empty for a folder that does not exist, and without the test for that two missing
    // folders would compare as equal.
    const QString folder = usual.absoluteDir().canonicalPath();
    return names.match(file.fileName()).hasMatch() && !folder.isEmpty() &&
           file.absoluteDir().canonicalPath() == folder;
}

QString NotebookStore::read(const QString& path, Notebook* notebook, QByteArray* bytes,
                            const NotebookProgress& progress) const {
    if (isAutosaveFile(path)) return autosaveRefusal(path);
    QString problem;
    QByteArray held;
    NotebookReading reading = readNotebookFile(path, true, &problem, held, progress);
    // The outputs are filled only after both checks, so a failed read leaves the caller's notebook
    // and bytes as they were.
    if (!problem.isEmpty()) return problem;
    if (!reading.notebook) {
        return tr("%1 は読めません: %2").arg(path, QString::fromStdString(reading.error));
    }
    *notebook = std::move(*reading.notebook);
    if (bytes != nullptr) *bytes = std::move(held);
    return {};
}

void NotebookStore::replace(Notebook notebook, const QString& path, QByteArray bytes) {
    notebook_ = std::move(notebook);
    // Without the file's bytes the notebook is written out once, and that text serves both as the
    // file's content and for the autosave.
    if (bytes.isEmpty()) bytes = QByteArray::fromStdString(write_notebook(notebook_));
    belongTo(path, bytes);
    changedNow(std::move(bytes));
    // changedNow sets the flag, so it can be cleared only afterwards. Listeners to changed() still
    // see the old state; fileChanged() comes once it is settled.
    unsaved_ = false;
    emit fileChanged();
}

void NotebookStore::belongTo(const QString& path, QByteArray bytes) {
    filePath_ = path;
    fileBytes_ = std::move(bytes);
    // The settings key is made from the autosave path, so without one the file is remembered in
    // memory only.
    if (autosavePath_.isEmpty()) return;
    if (path.isEmpty()) {
        programSettings().remove(belongingKey());
    } else {
        // Stored as an absolute path, since the next start may have another working directory.
        programSettings().setValue(belongingKey(), QFileInfo(path).absoluteFilePath());
    }
}

// One key for each autosave file, so that copies of the program beside each other keep theirs.
QString NotebookStore::belongingKey() const {
    // For "notebook-2.helvarin" the key is "notebookFiles/notebook-2". It depends on the path that
    // locking settled on, so it is valid only after lockAutosave.
    return QStringLiteral("notebookFiles/%1").arg(QFileInfo(autosavePath_).completeBaseName());
}

// Compares with the bytes kept at the last open or save, so later changes to the file on disk by
// others do not count.
std::size_t NotebookStore::unsavedRunCount() const {
    if (filePath_.isEmpty()) return notebook_.runs().size();
    return runs_not_in(notebook_,
                       std::string_view(fileBytes_.constData(),
                                        static_cast<std::size_t>(fileBytes_.size())));
}

QString NotebookStore::open(const QString& path) {
    Notebook notebook;
    QByteArray bytes;
    // Reading goes into local variables, so a failure leaves the store's notebook and file
    // untouched.
    const QString problem = read(path, &notebook, &bytes);
    if (problem.isEmpty()) replace(std::move(notebook), path, std::move(bytes));
    return problem;
}

void NotebookStore::clear() {
    notebook_ = Notebook();
    belongTo({}, {});
    // Writes the empty notebook over the autosave, so the next start does not bring the old runs
    // back.
    changedNow();
    unsaved_ = false;
    emit fileChanged();
}

QString NotebookStore::saveAs(const QString& path) {
    // Written out once, so that the file and the bytes kept for comparison are the same text.
    const QByteArray bytes = QByteArray::fromStdString(write_notebook(notebook_));
    const QString problem = isAutosaveFile(path) ? autosaveRefusal(path) : writeWholeFile(path, bytes);
    if (problem.isEmpty()) {
        belongTo(path, bytes);
        // The runs themselves did not change and the autosave is not rewritten, so only
        // fileChanged() is sent.
        unsaved_ = false;
        emit fileChanged();
    }
    return problem;
}

// Works on a copy on disk only: the notebook, its file and its unsaved state stay as they are. The
// problem must point to a string, which is emptied on success.
QString NotebookStore::keepAside(QString* problem) const {
    const QString path =
        newKeptAsidePath(autosavePath_.isEmpty() ? defaultAutosavePath() : autosavePath_);
    *problem = writeWholeFile(path, QByteArray::fromStdString(write_notebook(notebook_)));
    return problem->isEmpty() ? path : QString();
}

}  // namespace helvarin::analysis
