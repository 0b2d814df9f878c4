/*
 * Draws a module as a grid of cells and turns mouse strokes over it into requests to paint cells.
 * showPicture() replaces the whole state and schedules a repaint; the length of `light` is the
 * number of cells, from which the grid is derived. Drawing and hit testing both go through
 * cellRect(), so a click finds the cell that is seen there. A stroke just emits cellPainted(), and
 * the picture changes when the owner hands in a new one.
 */
#include "cell_map.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace helvarin::modulewindow {
namespace {

constexpr int kScaleHeight = 46;
constexpr int kDiodeWidth = 64;

}  // namespace

QColor heatColour(double dissipated, double top) {
    // Written as negated comparisons so that NaN also gets the pale colour, along with delivering
    // cells and a scale without height.
    if (!(dissipated > 0) || !(top > 0)) return QColor(0xdd, 0xe8, 0xf3);
    const double x = std::min(1.0, dissipated / top);
    // yellow at the middle of the scale, red at its top
    if (x < 0.5) {
        // The lower half fades out the blue and the upper half the green. With a top of 8 W, 2 W
        // gives t = 0.5 and a blue of 0.425, while 6 W gives a green of 0.575.
        const double t = x / 0.5;
        return QColor::fromRgbF(1.0, 1.0, 0.85 - 0.85 * t);
    }
    const double t = (x - 0.5) / 0.5;
    return QColor::fromRgbF(1.0, 1.0 - 0.85 * t, 0.0);
}

CellMap::CellMap(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::CrossCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CellMap::showPicture(Picture picture) {
    picture_ = std::move(picture);
    update();
}

double CellMap::scaleTop() const {
    // Starting at 0 keeps the top from going negative when every cell delivers power.
    double top = 0;
    for (double p : picture_.dissipated) top = std::max(top, p);
    return top;
}

// 60 and 72 cells are 6 rows of 10 or 12, as real modules are; other counts make a near square.
int CellMap::rows() const {
    const int cells = static_cast<int>(picture_.light.size());
    if (cells >= 12 && cells % 6 == 0) return 6;
    // Ten cells give 4 columns and so 3 rows. The max() calls keep an empty picture from dividing
    // by zero and return one row.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(cells))));
    return std::max(1, (cells + columns - 1) / std::max(1, columns));
}

int CellMap::columns() const {
    const int cells = static_cast<int>(picture_.light.size());
    // Rounds up so that the last row may be partly filled: 10 cells in 3 rows need 4 columns.
    return std::max(1, (cells + rows() - 1) / rows());
}

int CellMap::groupOf(int cell) const {
    // Groups are consecutive stretches of the string, so a running end finds the cell's group:
    // with groups of 20, 20 and 20, cell 25 passes the end at 20 and falls below 40, in group 1. A
    // cell beyond the last group counts as group 0.
    int end = 0;
    for (std::size_t g = 0; g < picture_.groups.size(); ++g) {
        end += picture_.groups[g];
        if (cell < end) return static_cast<int>(g);
    }
    return 0;
}

QRect CellMap::cellArea() const {
    const QRect room = rect().adjusted(8, 8, -8 - kDiodeWidth, -8 - kScaleHeight);
    // Cells are square, so the tighter direction sets their side. For 60 cells in a widget of 560
    // by 360, the room is 480 by 298, which allows 48 across and 49 down, so the side is 48.
    const int side = std::max(4, std::min(room.width() / columns(), room.height() / rows()));
    QRect area(0, 0, side * columns(), side * rows());
    area.moveCenter(room.center());
    return area;
}

// The string runs left to right along the first row, back along the second, and so on.
QRect CellMap::cellRect(int cell) const {
    const QRect area = cellArea();
    const int side = area.width() / columns();
    const int row = cell / columns();
    int column = cell % columns();
    // Odd rows are mirrored: with 10 columns, cell 10 lands in column 9, right below cell 9.
    if (row % 2 == 1) column = columns() - 1 - column;
    return {area.left() + column * side, area.top() + row * side, side, side};
}

int CellMap::cellAt(QPoint point) const {
    // Testing the rectangles themselves spares a second, inverse layout rule, and unused places in
    // the last row give −1 like points outside the grid.
    for (int c = 0; c < static_cast<int>(picture_.light.size()); ++c) {
        if (cellRect(c).contains(point)) return c;
    }
    return -1;
}

void CellMap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const int cells = static_cast<int>(picture_.light.size());
    if (cells == 0) return;
    const double top = scaleTop();
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.8);
    painter.setFont(small);
    for (int c = 0; c < cells; ++c) {
        const QRect r = cellRect(c);
        // `dissipated` may be shorter than `light`; a cell without a value is drawn pale.
        const double dissipated = c < static_cast<int>(picture_.dissipated.size())
                                      ? picture_.dissipated[c]
                                      : 0.0;
        painter.fillRect(r, heatColour(dissipated, top));
        const double light = picture_.light[c];
        // The shade is laid over the heat colour, which stays visible: half light gives an alpha
        // of 55, and none gives 110.
        if (light < 1) painter.fillRect(r, QColor(20, 40, 20, static_cast<int>(110 * (1 - light))));
        painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        if (light < 1 && r.width() >= 28) {
            painter.setPen(light < 0.5 ? Qt::white : Qt::black);
            painter.drawText(r, Qt::AlignCenter, QStringLiteral("%1%").arg(std::lround(100 * light)));
        }
    }
    // Without any dissipated power there is no hottest cell to frame, whatever the index says.
    if (picture_.hottest >= 0 && picture_.hottest < cells && top > 0) {
        painter.setPen(QPen(QColor(0xb0, 0x00, 0x00), 3));
        painter.drawRect(cellRect(picture_.hottest).adjusted(2, 2, -2, -2));
    }
    // group borders: wherever a neighbour belongs to another group, and round the module
    painter.setPen(QPen(Qt::black, 3));
    for (int c = 0; c < cells; ++c) {
        const QRect r = cellRect(c);
        const int g = groupOf(c);
        // Neighbours are found by position, since cells that touch across rows may be far apart in
        // the string. Outside the grid the answer is −1, which differs from every group and so
        // draws the outer edge too.
        auto neighbour = [&](QPoint p) {
            const int n = cellAt(p);
            return n < 0 ? -1 : groupOf(n);
        };
        const int side = r.width();
        if (neighbour(r.center() + QPoint(side, 0)) != g) painter.drawLine(r.topRight() + QPoint(1, 0), r.bottomRight() + QPoint(1, 1));
        if (neighbour(r.center() - QPoint(side, 0)) != g) painter.drawLine(r.topLeft(), r.bottomLeft() + QPoint(0, 1));
        if (neighbour(r.center() + QPoint(0, side)) != g) painter.drawLine(r.bottomLeft() + QPoint(0, 1), r.bottomRight() + QPoint(1, 1));
        if (neighbour(r.center() - QPoint(0, side)) != g) painter.drawLine(r.topLeft(), r.topRight() + QPoint(1, 0));
    }
    // the diodes beside their groups
    painter.setFont(font());
    if (picture_.bypassed) {
        int first = 0;
        for (std::size_t g = 0; g < picture_.groups.size(); ++g) {
            // The first and last cells of a group give the rows it covers, and its label is
            // centred over that height.
            const QRect a = cellRect(first), b = cellRect(first + picture_.groups[g] - 1);
            const QRect span = a.united(b);
            const QRect label(cellArea().right() + 6, span.top(), kDiodeWidth - 6, span.height());
            // `conducting` may have fewer entries than there are groups; a missing one counts as
            // not conducting.
            const bool on = g < picture_.conducting.size() && picture_.conducting[g];
            painter.setPen(on ? QColor(0xc0, 0x00, 0x00) : QColor(0x70, 0x70, 0x70));
            painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
                             on ? tr("D%1\n導通").arg(g + 1) : QStringLiteral("D%1").arg(g + 1));
            first += picture_.groups[g];
        }
    }
    paintScale(painter, QRect(cellArea().left(), cellArea().bottom() + 10, cellArea().width(),
                              kScaleHeight - 10));
}

void CellMap::paintScale(QPainter& painter, QRect area) const {
    const double top = scaleTop();
    const QRect bar(area.left(), area.top(), area.width(), 12);
    for (int x = 0; x < bar.width(); ++x) {
        // Each column of pixels takes the colour at its middle, from the same function as the
        // cells, so the bar and the map cannot disagree.
        painter.setPen(heatColour(top * (x + 0.5) / bar.width(), top));
        painter.drawLine(bar.left() + x, bar.top(), bar.left() + x, bar.bottom());
    }
    painter.setPen(Qt::black);
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    const QRect text(area.left(), bar.bottom() + 2, area.width(), area.height() - 14);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("0 W"));
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop, tr("セルが消費する電力"));
    painter.drawText(text, Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("%1 W").arg(QString::number(top, 'g', 3)));
}

void CellMap::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    painting_ = true;
    // Forgetting the last cell lets a new press on it ask again, and passing the press on as a
    // move makes a plain click paint.
    lastPainted_ = -1;
    mouseMoveEvent(event);
}

void CellMap::mouseMoveEvent(QMouseEvent* event) {
    if (!painting_) return;
    const int cell = cellAt(event->position().toPoint());
    // Small movements within one cell must not repeat the request, but returning to a cell after
    // another one does send it again.
    if (cell < 0 || cell == lastPainted_) return;
    lastPainted_ = cell;
    emit cellPainted(cell);
}

void CellMap::mouseReleaseEvent(QMouseEvent*) { painting_ = false; }

}  // namespace helvarin::modulewindow
