#pragma once

#include <QLabel>

namespace helvarin::kit {

// The message at the foot of a window; a long one is cut at the window's edge rather than
// widening the window.
class StatusLine : public QLabel {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent);
    // Shows `text`, in the colours of a problem when it tells one.
    void tell(const QString& text, bool problem);
    // Tells whether the file at `path` was written.
    void tellWritten(const QString& path, bool written);
};

}  // namespace helvarin::kit
