#pragma once

#include <QObject>
#include <QUndoStack>
#include <functional>
#include <vector>

namespace helvarin::modulewindow {

// The shade's changes (a brush stroke, clearing every cell) as steps to undo and redo. Each step
// keeps the cells' light before and after it; `apply` puts a light back into the layout.
class ShadeHistory : public QObject {
    Q_OBJECT

public:
    using Apply = std::function<void(const std::vector<double>&)>;

    ShadeHistory(Apply apply, QObject* parent);

    // A change already made; nothing when the light did not change.
    void record(const QString& what, std::vector<double> before, std::vector<double> after);
    // A new shape has other cells: the steps before it no longer fit.
    void clear() { stack_.clear(); }
    QUndoStack& stack() { return stack_; }

private:
    QUndoStack stack_;
    Apply apply_;
};

}  // namespace helvarin::modulewindow
