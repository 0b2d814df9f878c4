#pragma once

#include <QString>

class QWidget;

namespace helvarin::analysis {

class NotebookStore;

// What the notebook's open and save dialogs list.
QString notebookFileFilter();

// Asks where to save the store's notebook, starting at its own file or at a new notebook's
// name; a name typed without a suffix gets ".helvarin". Empty when cancelled.
QString askWhereToSave(const NotebookStore& store, QWidget* parent);

// Saves the store's notebook to `path` and lists the file with the recent ones; a file the store
// refuses (its autosave among them) or cannot write is refused in a message box over `parent`,
// and the notebook stays where it was. The reason on failure, empty on success.
QString saveNotebookTo(NotebookStore* store, const QString& path, QWidget* parent);

}  // namespace helvarin::analysis
