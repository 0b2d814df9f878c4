/*
 * Draws one module's cells coloured by power, with group borders, diode labels and a colour scale,
 * and turns mouse strokes into cell numbers. showPicture replaces the data and asks for a repaint;
 * painting, tool tips and the mouse all find cells through cellArea, so what is drawn and what is
 * hit agree. A stroke runs from strokeStarted through cellPainted to strokeFinished. The widget
 * does not change the light itself: a painted cell looks different once its owner passes in a new
 * picture.
 */
#include "cell_map.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "module/cell_grid.h"
#include "module/cell_note.h"
#include "module/picture_words.h"
#include "window_texts.h"

namespace helvarin::modulewindow {
namespace {

constexpr int kMargin = 8;
constexpr int kBarHeight = 12;
// Room kept free to the right of the cells for the diode labels.
constexpr int kDiodeWidth = 64;

QString watts(double x) { return QString::number(x, 'g', 3); }

// Black text on a pale cell, white on a deep one.
QColor textOn(const QColor& fill) { return fill.lightnessF() < 0.55 ? Qt::white : Qt::black; }

}  // namespace

QColor powerColour(double dissipated, const module::PowerScale& scale) {
    const module::Rgb c = module::power_colour(dissipated, scale);
    return {c.red, c.green, c.blue};
}

CellMap::CellMap(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::CrossCursor);
    // a stroke takes the keyboard from a number box, so that Ctrl+Z undoes the stroke
    setFocusPolicy(Qt::ClickFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// The cached area needs no reset here, because cellArea compares the number of cells itself.
void CellMap::showPicture(Picture picture) {
    picture_ = std::move(picture);
    update();
}

QString CellMap::paintingHint() { return kit::coreText(module::painting_hint()); }

int CellMap::rows() const {
    return module::cell_grid(static_cast<int>(picture_.light.size())).rows;
}

int CellMap::columns() const {
    return module::cell_grid(static_cast<int>(picture_.light.size())).columns;
}

// Groups are runs of consecutive cells. With sizes 20, 20, 20, cell 25 is not below 20 but is
// below 40, so it belongs to group 1. A cell beyond the last run falls back to group 0.
int CellMap::groupOf(int cell) const {
    int end = 0;
    for (std::size_t g = 0; g < picture_.groups.size(); ++g) {
        end += picture_.groups[g];
        if (cell < end) return static_cast<int>(g);
    }
    return 0;
}

int CellMap::hintHeight() const {
    // The height of 10000 leaves the wrapped text unrestricted, so its full height is measured;
    // the width is held to at least 1 for a very narrow widget.
    const QRect room(0, 0, std::max(1, width() - 2 * kMargin), 10000);
    return fontMetrics().boundingRect(room, Qt::TextWordWrap, paintingHint()).height();
}

// Below the cells: the scale's title, its bar, its ends, then the hint. Kept until the size, the
// cells, the font or the language change: every cell's place is asked for many times a paint.
QRect CellMap::cellArea() const {
    const int cells = static_cast<int>(picture_.light.size());
    if (area_.size == size() && area_.cells == cells) return area_.rect;
    // Must match paintEvent: three text lines and the bar form the scale, and 14 is its gap of 8
    // above the scale plus 6 above the hint.
    const int below = 3 * fontMetrics().height() + kBarHeight + 14 + hintHeight();
    const QRect room = rect().adjusted(kMargin, kMargin, -kMargin - kDiodeWidth, -kMargin - below);
    // Cells are squares of whole pixels. A room of 520 x 310 for 10 columns and 6 rows gives
    // min(52, 51) = 51. The minimum of 4 keeps the side from reaching 0, by which cellAt divides.
    const int side = std::max(4, std::min(room.width() / columns(), room.height() / rows()));
    QRect area(0, 0, side * columns(), side * rows());
    area.moveCenter(room.center());
    area_ = {size(), cells, area};
    return area;
}

QRect CellMap::cellRect(int cell) const {
    const QRect area = cellArea();
    // Divides without remainder, as cellArea made the width a multiple of the columns.
    const int side = area.width() / columns();
    const module::GridSpot spot = module::grid_spot({rows(), columns()}, cell);
    return {area.left() + spot.column * side, area.top() + spot.row * side, side, side};
}

int CellMap::cellAt(QPoint point) const {
    const QRect area = cellArea();
    // Must come before the division: integer division rounds toward zero, so a point just left of
    // the area would otherwise count as column 0.
    if (!area.contains(point)) return -1;
    const int side = area.width() / columns();
    return module::cell_at_spot({rows(), columns()}, static_cast<int>(picture_.light.size()),
                                {(point.y() - area.top()) / side, (point.x() - area.left()) / side});
}

QString CellMap::cellToolTip(int cell) const {
    // The lists may be shorter than the number of cells, or empty; a missing value reads as 0.
    const auto at = [cell](const std::vector<double>& values) {
        return cell < static_cast<int>(values.size()) ? values[cell] : 0.0;
    };
    // The note takes string and module counted from 0, and delivered instead of dissipated power,
    // hence the - 1 and the changed sign.
    return QString::fromStdString(module::cell_note(
        {picture_.string - 1, picture_.module - 1, cell}, at(picture_.light),
        {at(picture_.voltage), at(picture_.current), -at(picture_.dissipated)},
        [](double x, int digits) { return QString::number(x, 'g', digits).toStdString(); }));
}

bool CellMap::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int cell = cellAt(help->pos());
        if (cell < 0) {
            QToolTip::hideText();
            event->ignore();
        } else {
            // The cell's rectangle makes Qt hide the tip once the mouse leaves that cell.
            QToolTip::showText(help->globalPos(), cellToolTip(cell), this, cellRect(cell));
        }
        return true;
    }
    return QWidget::event(event);
}

void CellMap::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) {
        // No picture has -1 cells, so the next cellArea measures again with the new font or the
        // hint in the new language.
        area_.cells = -1;
    }
    QWidget::changeEvent(event);
}

void CellMap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (picture_.light.empty()) return;
    // Borders come after the cells, whose fills and hatching would otherwise cover them.
    paintCells(painter);
    paintBorders(painter);
    paintDiodes(painter);
    const QRect area = cellArea();
    const int scaleTop = area.bottom() + 8;
    const int scaleHeight = 3 * fontMetrics().height() + kBarHeight;
    paintScale(painter, QRect(kMargin, scaleTop, width() - 2 * kMargin, scaleHeight));
    painter.setPen(palette().windowText().color());
    painter.drawText(QRect(kMargin, scaleTop + scaleHeight + 6, width() - 2 * kMargin, hintHeight()),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, paintingHint());
}

// Each cell in its power's colour, hatched where shaded, with its number in a corner and its
// light in the middle when it is shaded.
void CellMap::paintCells(QPainter& painter) const {
    const int cells = static_cast<int>(picture_.light.size());
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.75);
    painter.setFont(small);
    const QFontMetrics metrics(small);
    for (int c = 0; c < cells; ++c) {
        const QRect r = cellRect(c);
        const double taken = c < static_cast<int>(picture_.dissipated.size())
                                 ? picture_.dissipated[c]
                                 : 0.0;
        const QColor fill = powerColour(taken, picture_.scale);
        painter.fillRect(r, fill);
        const double light = picture_.light[c];
        // The hatching darkens with the shade: its alpha is 100 at light 0.5 and 160 at light 0.
        if (light < 1) {
            painter.fillRect(r, QBrush(QColor(0, 0, 0, static_cast<int>(40 + 120 * (1 - light))),
                                       Qt::BDiagPattern));
        }
        painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        if (c == picture_.hottest) {
            // A black frame with a white one inside it stands out on pale and deep colours alike.
            painter.setPen(QPen(Qt::black, 3));
            painter.drawRect(r.adjusted(2, 2, -3, -3));
            painter.setPen(QPen(Qt::white, 1));
            painter.drawRect(r.adjusted(4, 4, -5, -5));
        }
        painter.setPen(textOn(fill));
        const QString number = QString::number(c + 1);
        // Measured against three digits rather than the cell's own number, so cells of one size
        // are either all numbered or all left blank.
        if (r.width() >= metrics.horizontalAdvance(QStringLiteral("000")) + 8) {
            painter.drawText(r.adjusted(6, 5, -2, -1), Qt::AlignLeft | Qt::AlignTop, number);
        }
        if (light < 1 && r.width() >= metrics.horizontalAdvance(QStringLiteral("100%")) + 4 &&
            r.height() >= 2 * metrics.height() + 2) {
            const QString share = QStringLiteral("%1%").arg(std::lround(100 * light));
            const QRect label = metrics.boundingRect(share).adjusted(-2, 0, 2, 0);
            QRect box(QPoint(0, 0), label.size());
            box.moveCenter(r.center() + QPoint(0, metrics.height() / 3));
            // Filling the box with the cell's colour first keeps the hatching from running through
            // the digits.
            painter.fillRect(box, fill);
            painter.drawText(box, Qt::AlignCenter, share);
        }
    }
}

// Group borders: wherever a neighbour belongs to another group, and round the module.
void CellMap::paintBorders(QPainter& painter) const {
    painter.setPen(QPen(Qt::black, 3));
    for (int c = 0; c < static_cast<int>(picture_.light.size()); ++c) {
        const QRect r = cellRect(c);
        const int g = groupOf(c);
        // Neighbours are found by position, one cell's width from the centre, so the order in
        // which the grid numbers its cells does not matter. Outside the cells the answer is -1,
        // which differs from every group and gives the outer border.
        auto neighbour = [&](QPoint p) {
            const int n = cellAt(p);
            return n < 0 ? -1 : groupOf(n);
        };
        const int side = r.width();
        // QRect's right and bottom are the last pixels inside, so the added 1 puts the line on the
        // next cell's first pixels, where that cell draws its own left or top border.
        if (neighbour(r.center() + QPoint(side, 0)) != g) painter.drawLine(r.topRight() + QPoint(1, 0), r.bottomRight() + QPoint(1, 1));
        if (neighbour(r.center() - QPoint(side, 0)) != g) painter.drawLine(r.topLeft(), r.bottomLeft() + QPoint(0, 1));
        if (neighbour(r.center() + QPoint(0, side)) != g) painter.drawLine(r.bottomLeft() + QPoint(0, 1), r.bottomRight() + QPoint(1, 1));
        if (neighbour(r.center() - QPoint(0, side)) != g) painter.drawLine(r.topLeft(), r.topRight() + QPoint(1, 0));
    }
}

void CellMap::paintDiodes(QPainter& painter) const {
    // Without diodes the groups serve the borders alone, so there is nothing to label.
    if (!picture_.bypassed) return;
    painter.setFont(font());
    int first = 0;
    for (std::size_t g = 0; g < picture_.groups.size(); ++g) {
        // The label is centred on the height between the group's first and last cells.
        const QRect span = cellRect(first).united(cellRect(first + picture_.groups[g] - 1));
        const QRect label(cellArea().right() + 6, span.top(), kDiodeWidth - 6, span.height());
        const bool on = g < picture_.conducting.size() && picture_.conducting[g];
        painter.setPen(on ? QColor(0xc0, 0x00, 0x00) : QColor(0x70, 0x70, 0x70));
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
                         on ? kit::coreText(module::conducting_diode(std::to_string(g + 1)))
                            : QStringLiteral("D%1").arg(g + 1));
        first += picture_.groups[g];
    }
}

// The scale's title, its bar from the delivering end through 0 W in the middle to the
// dissipating end, and both ends' values under it.
void CellMap::paintScale(QPainter& painter, QRect area) const {
    painter.setFont(font());
    const int line = fontMetrics().height();
    painter.setPen(palette().windowText().color());
    painter.drawText(QRect(area.left(), area.top(), area.width(), line), Qt::AlignHCenter,
                     kit::coreText(module::power_scale_title()));
    const QRect bar(area.left(), area.top() + line, area.width(), kBarHeight);
    const module::PowerScale& scale = picture_.scale;
    for (int x = 0; x < bar.width(); ++x) {
        const double t = 2 * (x + 0.5) / bar.width() - 1;
        // Each half has its own range, so 0 W stays in the middle. With 4 W delivering and 60 W
        // dissipating, t = -0.5 stands for -2 W and t = 0.5 for 30 W.
        const double taken = t < 0 ? t * scale.delivering : t * scale.dissipating;
        painter.setPen(powerColour(taken, scale));
        painter.drawLine(bar.left() + x, bar.top(), bar.left() + x, bar.bottom());
    }
    painter.setPen(palette().windowText().color());
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    painter.drawLine(bar.center().x(), bar.top(), bar.center().x(), bar.bottom() + 3);
    const QRect ends(area.left(), bar.bottom() + 3, area.width(), 2 * line);
    painter.drawText(ends, Qt::AlignLeft | Qt::AlignTop,
                     kit::coreText(module::delivering_end(watts(scale.delivering).toStdString())));
    painter.drawText(ends, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("0"));
    painter.drawText(
        ends, Qt::AlignRight | Qt::AlignTop,
        kit::coreText(module::dissipating_end(watts(scale.dissipating).toStdString())));
}

void CellMap::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
    // A second button pressed during a stroke neither restarts it nor changes what it does.
    if (painting_) return;
    painting_ = true;
    clearing_ = event->button() == Qt::RightButton;
    // Forgets the last stroke's cell, so a new stroke can begin on that same cell.
    lastPainted_ = -1;
    emit strokeStarted();
    // The press itself paints the cell under it, after strokeStarted has been sent.
    mouseMoveEvent(event);
}

void CellMap::mouseMoveEvent(QMouseEvent* event) {
    if (!painting_) return;
    const int cell = cellAt(event->position().toPoint());
    // Moving within a cell sends nothing more, while returning to it from another cell sends it
    // again.
    if (cell < 0 || cell == lastPainted_) return;
    lastPainted_ = cell;
    emit cellPainted(cell, clearing_);
}

void CellMap::mouseReleaseEvent(QMouseEvent* event) {
    // The stroke ends with the button that began it; releasing another one leaves it running.
    if (!painting_ || event->button() != (clearing_ ? Qt::RightButton : Qt::LeftButton)) return;
    painting_ = false;
    emit strokeFinished();
}

}  // namespace helvarin::modulewindow
