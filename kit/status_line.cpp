#include "status_line.h"

#include "problem_palette.h"

namespace helvarin::kit {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void StatusLine::tell(const QString& text, bool problem) {
    setText(text);
    setStyleSheet(problem ? problemStyle() : QString());
}

}  // namespace helvarin::kit
