/*
 * Shows warnings whose words can be selected by mouse or keyboard; warn() keeps its box on the
 * stack and blocks in exec() until it is closed.
 */
#include "problem_box.h"

#include <QMessageBox>

namespace helvarin::analysis {

void makeWordsSelectable(QMessageBox* box) {
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void warn(QWidget* parent, const QString& title, const QString& text, const QString& informative) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setInformativeText(informative);
    makeWordsSelectable(&box);
    box.exec();
}

}  // namespace helvarin::analysis
