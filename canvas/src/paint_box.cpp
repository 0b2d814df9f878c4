#include "helvarin/paint_box.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScopedValueRollback>

namespace helvarin {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    // The surface covers every pixel of the box.
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.Font = {font(), clWindowText()};
    canvas_.Brush.Color = clBtnFace();
    canvas_.set_change_handler([this](const QRect& area) {
        if (!in_first_paint_) update(area);
    });
    fit_surface();
}

Canvas& PaintBox::canvas() {
    // A hidden box learns its size before it gets a resize event.
    fit_surface();
    return canvas_;
}

void PaintBox::paintEvent(QPaintEvent* event) {
    fit_surface();
    if (!painted_) {
        painted_ = true;
        canvas_.Font.Face = font();
        canvas_.Brush.Color = clBtnFace();
        if (OnPaint) {
            // This paint shows what the hook draws; only what lies outside it needs another.
            const QScopedValueRollback first_paint(in_first_paint_, true);
            OnPaint();
        }
        update(QRegion(rect()) - event->region());
    }
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.drawImage(dirty, canvas_.image(), dirty);
}

void PaintBox::resizeEvent(QResizeEvent* event) {
    fit_surface();
    QWidget::resizeEvent(event);
}

void PaintBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) canvas_.Font.Face = font();
    QWidget::changeEvent(event);
}

void PaintBox::fit_surface() {
    if (canvas_.image().size() != size()) canvas_.resize(size(), clBtnFace());
}

}  // namespace helvarin
