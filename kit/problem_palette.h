#pragma once

#include <QPalette>
#include <QString>

class QLineEdit;

namespace helvarin::kit {

// `palette` with the background and text of a field that holds a problem.
QPalette problemPalette(QPalette palette);
// The style sheet of a status line or note while it tells a problem.
QString problemStyle();
// Marks `edit` as holding `problem`, which its tool tip tells; an empty problem clears the mark.
void markProblem(QLineEdit* edit, const QString& problem);

}  // namespace helvarin::kit
