/*
 * Places legend entries, each a swatch followed by a name, in rows or one column, and paints them.
 * One layout pass gives a rectangle per entry; the height calculation and the painting both read
 * it, so the space asked for matches what is drawn. Text measurements are cached per name and the
 * last layout per width, and the const methods fill these caches. A change of entries, column mode
 * or font must therefore drop whatever it makes stale before the next layout.
 */
#include "chart_legend.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace helvarin::analysis {
namespace {

constexpr qreal kSwatch = 26;   // the line or dot drawn before a name
constexpr qreal kGap = 6;       // between the swatch and the name
constexpr qreal kSpacing = 14;  // between entries in a row
constexpr qreal kPad = 4;
// How many widths keep their wrapped heights at once; asking for a fifth drops them all first.
constexpr qsizetype kKeptRooms = 4;

// A name laid out in lines no wider than `width`: at its words, and inside a word (a file's
// name, a long formula) only where the word alone is wider.
void layOutName(QTextLayout& text, qreal width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text.setTextOption(option);
    text.beginLayout();
    qreal y = 0;
    for (QTextLine line = text.createLine(); line.isValid(); line = text.createLine()) {
        // A line has its height only once its width is set, so this comes before the height is
        // added to y.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    text.endLayout();
}

}  // namespace

ChartLegend::ChartLegend(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ChartLegend::setEntries(const QList<LegendEntry>& entries) {
    entries_ = entries;
    // Painting pairs places with entries by index, so a layout of the old list must not survive.
    // Name widths may stay, as they depend only on name and font; with 10 entries they are cleared
    // once more than 120 are held.
    laidOut_.reset();
    // names long gone are not kept
    if (nameWidths_.size() > 2 * entries_.size() + 100) {
        nameWidths_.clear();
        wrappedHeights_.clear();
    }
    updateGeometry();
    update();
}

void ChartLegend::setOneColumn(bool oneColumn) {
    if (oneColumn == oneColumn_) return;
    oneColumn_ = oneColumn;
    // Only the placement depends on the column mode, so the measured widths and heights stay
    // valid.
    laidOut_.reset();
    updateGeometry();
    update();
}

void ChartLegend::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        // Every cached size was measured in the old font, so all go before the base class handles
        // the change.
        nameWidths_.clear();
        wrappedHeights_.clear();
        laidOut_.reset();
    }
    QWidget::changeEvent(event);
}

qreal ChartLegend::nameWidth(const QString& name) const {
    auto known = nameWidths_.constFind(name);
    if (known == nameWidths_.constEnd())
        known = nameWidths_.insert(name, QFontMetricsF(font()).horizontalAdvance(name));
    return *known;
}

qreal ChartLegend::wrappedHeight(const QString& name, qreal room) const {
    // the widths a resize of the window passed through are not kept
    if (!wrappedHeights_.contains(room) && wrappedHeights_.size() >= kKeptRooms)
        wrappedHeights_.clear();
    // Taken after the possible clear above, which would leave an earlier reference dangling.
    auto& heights = wrappedHeights_[room];
    auto known = heights.constFind(name);
    if (known == heights.constEnd()) {
        QTextLayout text(name, font());
        layOutName(text, room - kSwatch - kGap);
        known = heights.insert(name, std::ceil(text.boundingRect().height()));
    }
    return *known;
}

QList<QRectF> ChartLegend::layout(qreal width) const {
    if (laidOut_ && laidOut_->first == width) return laidOut_->second;
    const QFontMetricsF metrics(font());
    const qreal line = metrics.height();
    // The floor keeps room for the swatch and some text in a very narrow widget; entries then run
    // past its edge instead of wrapping to nothing.
    const qreal room = std::max(width - 2 * kPad, kSwatch + kGap + 4 * line);
    QList<QRectF> places;
    qreal x = kPad, y = kPad, rowHeight = 0;
    for (const LegendEntry& entry : entries_) {
        const qreal single = kSwatch + kGap + std::ceil(nameWidth(entry.name));
        QSizeF size(single, line);
        if (single > room) size = QSizeF(room, std::max(line, wrappedHeight(entry.name, room)));
        // The first entry of a row never moves down, so no empty row arises. With width 300, room
        // is 292: after a 120-wide entry x is 138, and a 160-wide one would end at 298, past 296,
        // so it starts a new row.
        if (x > kPad && (oneColumn_ || x + size.width() > kPad + room)) {
            x = kPad;
            y += rowHeight + 2;
            rowHeight = 0;
        }
        places << QRectF(QPointF(x, y), size);
        x += size.width() + kSpacing;
        rowHeight = std::max(rowHeight, size.height());
    }
    laidOut_.emplace(width, places);
    return places;
}

int ChartLegend::heightForWidth(int width) const {
    // Remembers the width last asked about, so that sizeHint answers with the height for that same
    // width.
    hintWidth_ = width;
    const QList<QRectF> places = layout(width);
    qreal bottom = 0;
    for (const QRectF& r : places) bottom = std::max(bottom, r.bottom());
    return places.isEmpty() ? 0 : static_cast<int>(std::ceil(bottom + kPad));
}

QSize ChartLegend::sizeHint() const { return {hintWidth_, heightForWidth(hintWidth_)}; }

void ChartLegend::paintAll(QPainter& painter, QPointF origin, qreal width,
                           const QRectF& exposed) const {
    const QList<QRectF> places = layout(width);
    const QFontMetricsF metrics(font());
    painter.save();
    painter.setFont(font());
    painter.setRenderHint(QPainter::Antialiasing);
    for (qsizetype k = 0; k < places.size(); ++k) {
        const LegendEntry& entry = entries_[k];
        const QRectF place = places[k].translated(origin);
        // A null rectangle means no clipping: every entry is painted.
        if (!exposed.isNull() && !exposed.intersects(place)) continue;
        // Centred on the first line, so the swatch stays beside the start of a name that wraps.
        const qreal middle = place.top() + metrics.height() / 2;
        const QRectF swatch(place.left(), middle - 6, kSwatch, 12);
        switch (entry.swatch) {
        case LegendEntry::Swatch::Line:
            painter.setPen(entry.pen);
            painter.drawLine(QPointF(swatch.left(), middle), QPointF(swatch.right(), middle));
            break;
        case LegendEntry::Swatch::Dot:
            painter.setPen(entry.pen);
            painter.setBrush(entry.brush);
            painter.drawEllipse(swatch.center(), 4.5, 4.5);
            break;
        case LegendEntry::Swatch::Area:
            painter.setPen(entry.pen);
            painter.setBrush(entry.brush);
            painter.drawRect(swatch.adjusted(2, 0, -2, 0));
            break;
        }
        painter.setPen(palette().color(QPalette::WindowText));
        QTextLayout text(entry.name, font());
        // One unit wider than the measured room, so that a rounding difference does not wrap a
        // name that just fits.
        layOutName(text, place.width() - kSwatch - kGap + 1);
        text.draw(&painter, QPointF(place.left() + kSwatch + kGap, place.top()));
    }
    painter.restore();
}

void ChartLegend::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintAll(painter, QPointF(0, 0), width(), event->rect());
}

}  // namespace helvarin::analysis
