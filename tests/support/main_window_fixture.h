#pragma once

#include <QtTest>
#include <memory>

#include "Unit4.h"

namespace helvarin::test {

// The main window as most of its tests begin with it, for a Qt Test object to inherit: made
// and shown by openMainWindow, which says whether it was exposed; closeMainWindow drops it.
class MainWindowFixture {
protected:
    [[nodiscard]] bool openMainWindow() {
        form_ = std::make_unique<TForm1>();
        form_->show();
        return QTest::qWaitForWindowExposed(form_.get());
    }
    void closeMainWindow() { form_.reset(); }

    std::unique_ptr<TForm1> form_;
};

}  // namespace helvarin::test
