#include "notebook_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <utility>

#include "notebook/notebook_file.h"
#include "notebook/notebook_runs.h"

namespace helvarin::analysis {

QString writeWholeFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        return QStringLiteral("フォルダ %1 を作れません。").arg(info.absolutePath());
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return QStringLiteral("%1 に書き込めません（%2）。").arg(path, file.errorString());
    }
    return {};
}

NotebookStore::NotebookStore(QString autosavePath, QObject* parent)
    : QObject(parent), autosavePath_(std::move(autosavePath)) {
    if (autosavePath_.isEmpty()) return;
    QFile file(autosavePath_);
    if (!file.exists()) return;
    if (!file.open(QIODevice::ReadOnly)) {
        autosaveProblem_ =
            QStringLiteral("%1 を読めません（%2）。").arg(autosavePath_, file.errorString());
        return;
    }
    const QByteArray bytes = file.readAll();
    NotebookReading reading = read_notebook(std::string_view(bytes.constData(), bytes.size()));
    if (reading.notebook) {
        notebook_ = std::move(*reading.notebook);
    } else {
        // kept aside, so that the next change does not write over what may still be rescued
        const QString aside = autosavePath_ + QStringLiteral(".damaged");
        QFile::remove(aside);
        file.close();
        const bool kept = QFile::rename(autosavePath_, aside);
        autosaveProblem_ =
            QStringLiteral("前回のノート %1 を読めません: %2%3")
                .arg(autosavePath_, QString::fromStdString(reading.error),
                     kept ? QStringLiteral("（%1 として残しました）").arg(aside) : QString());
    }
}

QString NotebookStore::defaultAutosavePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/notebook.helvarin");
}

void NotebookStore::changedNow() {
    if (!autosavePath_.isEmpty()) {
        autosaveProblem_ =
            writeWholeFile(autosavePath_, QByteArray::fromStdString(write_notebook(notebook_)));
    }
    emit changed();
}

void NotebookStore::add(NotebookRun run) {
    notebook_.add(std::move(run));
    changedNow();
}

int NotebookStore::addSweep(const ParameterTexts& base, const Sweep& sweep) {
    const int group = add_sweep(notebook_, base, sweep);
    changedNow();
    return group;
}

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
    if (!notebook_.undo_removal()) return false;
    changedNow();
    return true;
}

QString NotebookStore::open(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("%1 を開けません（%2）。").arg(path, file.errorString());
    }
    const QByteArray bytes = file.readAll();
    NotebookReading reading = read_notebook(std::string_view(bytes.constData(), bytes.size()));
    if (!reading.notebook) {
        return QStringLiteral("%1 は読めません: %2")
            .arg(path, QString::fromStdString(reading.error));
    }
    notebook_ = std::move(*reading.notebook);
    filePath_ = path;
    changedNow();
    return {};
}

QString NotebookStore::saveAs(const QString& path) {
    const QString problem =
        writeWholeFile(path, QByteArray::fromStdString(write_notebook(notebook_)));
    if (problem.isEmpty()) filePath_ = path;
    return problem;
}

}  // namespace helvarin::analysis
