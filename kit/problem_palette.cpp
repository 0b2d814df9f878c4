/*
 * Colours fields and notes that hold a problem.
 */
#include "problem_palette.h"

#include <QColor>
#include <QLineEdit>

namespace helvarin::kit {

QPalette problemPalette(QPalette palette) {
    palette.setColor(QPalette::Base, QColor(255, 214, 214));
    palette.setColor(QPalette::Text, QColor(160, 0, 0));
    return palette;
}

QString problemStyle() { return QStringLiteral("color: #c00000;"); }

void markProblem(QLineEdit* edit, const QString& problem) {
    // A default palette drops the field's own colours, so it inherits them again; marking changes
    // just the base and text roles.
    edit->setPalette(problem.isEmpty() ? QPalette() : problemPalette(edit->palette()));
    edit->setToolTip(problem);
}

}  // namespace helvarin::kit
