#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace helvarin::analysis {

// Lets the words of a message box be selected and copied: the paths and causes it names are
// often wanted elsewhere, to find a file or to look a cause up.
void makeWordsSelectable(QMessageBox* box);

// A warning over `parent` with an OK button and words that can be copied; returns once it is
// closed.
void warn(QWidget* parent, const QString& title, const QString& text,
          const QString& informative = {});

}  // namespace helvarin::analysis
