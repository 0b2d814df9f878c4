#pragma once

#include <QWidget>
#include <functional>

#include "helvarin/canvas.h"

namespace helvarin {

// A box that keeps its picture on a surface of its own size. Drawing on the canvas shows at
// once; a repaint only copies the surface to the screen, so whatever was drawn stays.
class PaintBox : public QWidget {
public:
    explicit PaintBox(QWidget* parent = nullptr);

    // Called once, before the first paint shows the surface, with the canvas in the box's font
    // and its brush in the box's colour: the place to draw the picture's first state.
    std::function<void()> OnPaint;

    Canvas& canvas();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fit_surface();

    Canvas canvas_;
    bool painted_ = false;
    bool in_first_paint_ = false;
};

}  // namespace helvarin
