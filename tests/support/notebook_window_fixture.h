#pragma once

#include <QString>
#include <memory>

#include "analysis_window.h"
#include "notebook_store.h"

namespace helvarin::test {

// An analysis window with a notebook of its own, for a Qt Test object to inherit: openWindow
// makes and shows both, the notebook saving itself to `autosave` (nowhere when it is empty);
// closeWindow drops the window, then its notebook.
class NotebookWindowFixture {
protected:
    void openWindow(const QString& autosave = QString()) {
        store_ = std::make_unique<analysis::NotebookStore>(autosave);
        window_ = std::make_unique<analysis::AnalysisWindow>();
        window_->setNotebook(store_.get());
        window_->show();
    }
    void closeWindow() {
        window_.reset();
        store_.reset();
    }

    std::unique_ptr<analysis::NotebookStore> store_;
    std::unique_ptr<analysis::AnalysisWindow> window_;
};

}  // namespace helvarin::test
