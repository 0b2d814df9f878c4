#pragma once

class QWidget;

namespace helvarin::analysis {

class NotebookStore;

// Runs that other copies of the program left in their own autosave files and that no running
// copy holds now: each file is offered, to be added to the store's notebook or kept aside and
// listed with the recent files. Nothing is added without asking and nothing is dropped. Only
// the copy that owns the usual autosave file asks.
void offerLeftRuns(NotebookStore* store, QWidget* parent);

}  // namespace helvarin::analysis
