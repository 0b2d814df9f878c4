#include "shade_history.h"

#include <QUndoCommand>

namespace helvarin::modulewindow {
namespace {

class ShadeChange : public QUndoCommand {
public:
    ShadeChange(const QString& what, std::vector<double> before, std::vector<double> after,
                const ShadeHistory::Apply& apply)
        : QUndoCommand(what), before_(std::move(before)), after_(std::move(after)), apply_(apply) {}

    void undo() override { apply_(before_); }
    // the change is made before it is recorded: the first redo, which push() calls, has nothing
    // to do
    void redo() override {
        if (done_) apply_(after_);
        done_ = true;
    }

private:
    std::vector<double> before_, after_;
    ShadeHistory::Apply apply_;
    bool done_ = false;
};

}  // namespace

ShadeHistory::ShadeHistory(Apply apply, QObject* parent)
    : QObject(parent), apply_(std::move(apply)) {}

void ShadeHistory::record(const QString& what, std::vector<double> before,
                          std::vector<double> after) {
    if (before == after) return;
    stack_.push(new ShadeChange(what, std::move(before), std::move(after), apply_));
}

}  // namespace helvarin::modulewindow
