#include "notebook_recovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include "notebook/notebook_file.h"
#include "notebook/notebook_words.h"
#include "notebook_store.h"

using helvarin::notebook::NotebookReading;
using helvarin::notebook::NotebookRun;
using helvarin::notebook::read_notebook;

namespace helvarin::analysis {
namespace {

// Adds the file's runs or keeps the file aside, as the user chooses.
void offerFile(NotebookStore* store, QWidget* parent, const QString& path,
               std::vector<NotebookRun> runs) {
    // the store's texts: the offer is about the runs it autosaves
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(notebook::left_runs_title()),
                    NotebookStore::tr("同時に開いていた別のコピーが %1 に %2 件の実行を残しています。")
                        .arg(QFileInfo(path).fileName())
                        .arg(runs.size()),
                    QMessageBox::NoButton, parent);
    box.setInformativeText(NotebookStore::tr(
        "今のノートに加えるか、別のノートとして残して「最近使ったノート」から開けるようにします。"));
    QPushButton* add =
        box.addButton(QString::fromUtf8(notebook::add_left_runs_caption()), QMessageBox::AcceptRole);
    QPushButton* keep =
        box.addButton(NotebookStore::tr("別のノートとして残す(&K)"), QMessageBox::RejectRole);
    box.setDefaultButton(add);
    box.setEscapeButton(keep);
    box.exec();
    if (box.clickedButton() == add) {
        store->addRuns(std::move(runs));
        QFile::remove(path);
        return;
    }
    const QString kept = newKeptAsidePath(store->autosavePath());
    // a file that cannot be moved stays where it is and is offered again at the next start
    if (QDir().mkpath(QFileInfo(kept).absolutePath()) && QFile::rename(path, kept))
        rememberNotebook(kept);
}

}  // namespace

void offerLeftRuns(NotebookStore* store, QWidget* parent) {
    if (store->autosavePath().isEmpty() || store->besideAnotherCopy()) return;
    const QFileInfo usual(store->usualAutosavePath());
    // The wildcard below also lets through names such as "notebook-old.helvarin"; this pattern
    // accepts only digits after the hyphen, as in "notebook-2.helvarin". The name parts are
    // escaped so that a dot in them matches only a dot.
    const QRegularExpression numbered(
        QStringLiteral("^%1-\\d+\\.%2$")
            .arg(QRegularExpression::escape(usual.completeBaseName()),
                 QRegularExpression::escape(usual.suffix())));
    const QFileInfoList files = usual.dir().entryInfoList(
        {usual.completeBaseName() + QStringLiteral("-*.") + usual.suffix()}, QDir::Files,
        QDir::Name);
    for (const QFileInfo& file : files) {
        if (!numbered.match(file.fileName()).hasMatch()) continue;
        // Held until the end of this pass, question included, so a copy started meanwhile cannot
        // take the file as its autosave.
        QLockFile lock(file.filePath() + QStringLiteral(".lock"));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0)) continue;  // a running copy works on it
        QFile in(file.filePath());
        if (!in.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = in.readAll();
        in.close();
        NotebookReading reading = read_notebook(std::string_view(bytes.constData(), bytes.size()));
        // an unreadable file is left for the user to rescue
        if (!reading.notebook) continue;
        // No runs means nothing to ask about, so the file is simply removed.
        if (reading.notebook->empty()) {
            QFile::remove(file.filePath());
            continue;
        }
        offerFile(store, parent, file.filePath(), reading.notebook->runs());
    }
}

}  // namespace helvarin::analysis
