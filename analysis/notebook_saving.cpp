/*
 * Asks for a file name and saves the notebook there, leaving the writing and the refusals to the
 * store and adding the dialogs and the recent-files entry.
 */
#include "notebook_saving.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "notebook/notebook_words.h"
#include "notebook_store.h"
#include "problem_box.h"

namespace helvarin::analysis {

// A function, not a constant: the translations are installed after static initialisation.
QString notebookFileFilter() {
    return QCoreApplication::translate("NotebookSaving",
                                       "Helvarin ノート (*.helvarin);;すべてのファイル (*)");
}

QString askWhereToSave(const NotebookStore& store, QWidget* parent) {
    QString path = QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("NotebookSaving", "ノートに名前を付けて保存"),
        store.filePath().isEmpty()
            ? QString::fromUtf8(notebook::new_notebook_file_name())
            : store.filePath(),
        notebookFileFilter());
    // An empty path means cancelled and must stay empty. What follows the last dot counts as a
    // suffix, so "lamp" becomes "lamp.helvarin" but "lamp.2" is left alone.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".helvarin");
    return path;
}

QString saveNotebookTo(NotebookStore* store, const QString& path, QWidget* parent) {
    const QString problem = store->saveAs(path);
    if (problem.isEmpty()) {
        // Only a successful save gets here, so a refused path does not enter the recent list.
        rememberNotebook(path);
        return {};
    }
    warn(parent, QCoreApplication::translate("NotebookSaving", "ノートを保存できません"), problem);
    return problem;
}

}  // namespace helvarin::analysis
