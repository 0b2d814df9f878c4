/*
 * Shows a window's messages, switching between normal and problem colours.
 */
#include "status_line.h"

#include "problem_palette.h"
#include "window_texts.h"

namespace helvarin::kit {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    // The ignored width hint lets the layout make the label narrower than its text.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void StatusLine::tell(const QString& text, bool problem) {
    setText(text);
    // An empty style sheet removes the colour of an earlier problem.
    setStyleSheet(problem ? problemStyle() : QString());
}

void StatusLine::tellWritten(const QString& path, bool written) {
    tell(written ? exportedMessage(path) : tr("%1 に書き出せませんでした").arg(path), !written);
}

}  // namespace helvarin::kit
