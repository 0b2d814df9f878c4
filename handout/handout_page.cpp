/*
 * Lays out a one-page A4 handout and writes it as PDF or PNG. paintPage() works in tenths of a
 * millimetre, and each caller first scales its painter from those units to its own device, so both
 * formats share one layout. The page runs downwards as title, lines, pictures, tables and notes,
 * each drawing helper returning the height it used. Tables and notes are measured before the
 * pictures are drawn, because the pictures get only the height that remains.
 */
#include "handout_page.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>

namespace helvarin::handout {
namespace {

// In tenths of a millimetre: 15 mm margins, 9-point body text.
constexpr qreal kMargin = 150;
constexpr qreal kGap = 40;
constexpr int kTitleSize = 56, kBodySize = 32, kTableSize = 30, kNoteSize = 28;
constexpr qreal kCellPadding = 16;

QFont pageFont(const Page& page, int size, bool bold = false) {
    QFont font;
    font.setFamilies(page.fontFamilies);
    font.setStyleHint(QFont::SansSerif);
    // Pixel size, not point size: under the scaled painter a pixel is one page unit, so 56 is 5.6
    // mm on any device.
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

// Measuring and drawing share these flags; if they differed, lines could break in other places
// than measured.
constexpr int kWrapped = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The height the text takes wrapped at `width`, measured as it will be drawn.
qreal wrappedHeight(QPainter& painter, const QFont& font, qreal width, const QString& text) {
    // The font stays set on the painter, and drawWrapped() relies on that when it draws.
    painter.setFont(font);
    return painter.boundingRect(QRectF(0, 0, width, kPageHeight), kWrapped, text).height();
}

// The text wrapped at the rectangle's width; the height it took.
qreal drawWrapped(QPainter& painter, const QFont& font, const QRectF& rect, const QString& text) {
    // Only the rectangle's corner and width matter; its height gives way to the measured one.
    const qreal height = wrappedHeight(painter, font, rect.width(), text);
    painter.drawText(QRectF(rect.topLeft(), QSizeF(rect.width(), height)), kWrapped, text);
    return height;
}

// A row holds one unwrapped line, with 8 units of padding above it and 8 below.
qreal rowHeight(const QFont& font) { return QFontMetricsF(font).height() + kCellPadding; }

// The extra row is the heading. This must stay equal to what drawTable() returns, since
// paintPage() reserves space by it.
qreal tableHeight(const Table& table, const QFont& font) {
    return rowHeight(font) * static_cast<qreal>(table.rows.size() + 1);
}

// Each column as wide as its widest text, all of them stretched to the width when they are
// narrower together.
QList<qreal> columnWidths(const Table& table, const QFont& font, const QFont& bold, qreal width) {
    // Headings are measured in bold because they are drawn in bold.
    const QFontMetricsF plain(font), heading(bold);
    QList<qreal> widths;
    for (int c = 0; c < table.headers.size(); ++c) {
        qreal w = heading.horizontalAdvance(table.headers[c]);
        for (const QStringList& row : table.rows) {
            // A row may have fewer texts than there are headers.
            if (c < row.size()) w = std::max(w, plain.horizontalAdvance(row[c]));
        }
        widths << w + 2 * kCellPadding;
    }
    qreal total = 0;
    for (qreal w : widths) total += w;
    if (total < width) {
        // The spare width is shared equally: columns of 300 and 500 in a width of 1000 become 400
        // and 600. `total` must not change inside the loop, or the shares would differ.
        for (qreal& w : widths) w += (width - total) / static_cast<qreal>(widths.size());
    }
    return widths;
}

qreal drawTable(QPainter& painter, const Page& page, const Table& table, QPointF at, qreal width) {
    const QFont font = pageFont(page, kTableSize), bold = pageFont(page, kTableSize, true);
    const QList<qreal> widths = columnWidths(table, font, bold, width);
    const qreal height = rowHeight(font);
    auto drawRow = [&](const QStringList& texts, qreal y, bool heading) {
        qreal x = at.x();
        painter.setFont(heading ? bold : font);
        // Goes by the columns, not the texts, so a short row still gets its empty boxes and texts
        // beyond the last header are not drawn.
        for (int c = 0; c < widths.size(); ++c) {
            const QRectF cell(x, y, widths[c], height);
            if (heading) painter.fillRect(cell, QColor(0xe8, 0xe8, 0xe8));
            painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
            painter.drawRect(cell);
            // Back to black after the grey border, for this cell's text and for whatever is drawn
            // after the table.
            painter.setPen(Qt::black);
            // names to the left, numbers to the right so that their digits line up
            const Qt::Alignment side = c == 0 || heading ? Qt::AlignLeft : Qt::AlignRight;
            if (c < texts.size())
                painter.drawText(cell.adjusted(kCellPadding, 0, -kCellPadding, 0),
                                 static_cast<int>(side | Qt::AlignVCenter), texts[c]);
            x += widths[c];
        }
    };
    drawRow(table.headers, at.y(), true);
    qreal y = at.y() + height;
    for (const QStringList& row : table.rows) {
        drawRow(row, y, false);
        y += height;
    }
    return y - at.y();
}

// The pictures side by side, each as large as its share of the width and the height allow; the
// height the row took.
qreal drawPictures(QPainter& painter, const QList<QImage>& pictures, const QRectF& room) {
    // An empty list would divide by zero below, and a room without height would give a zero or
    // negative scale.
    if (pictures.isEmpty() || room.height() <= 0) return 0;
    const qreal count = static_cast<qreal>(pictures.size());
    // Two pictures in a width of 1800 get (1800 - 40) / 2 = 880 each.
    const qreal slot = (room.width() - kGap * (count - 1)) / count;
    qreal x = room.left(), tallest = 0;
    for (const QImage& picture : pictures) {
        const QSizeF size = picture.deviceIndependentSize();
        // The smaller factor keeps the proportions and fits both ways: a 440 by 400 picture in a
        // slot of 880 and a height of 600 grows by 1.5, not 2, to 660 by 600. Small pictures are
        // enlarged too.
        const qreal scale = std::min(slot / size.width(), room.height() / size.height());
        const QRectF target(x, room.top(), size.width() * scale, size.height() * scale);
        painter.drawImage(target, picture);
        tallest = std::max(tallest, target.height());
        // Steps by the slot, not by the picture's own width, so the left edges are evenly spaced.
        x += slot + kGap;
    }
    return tallest;
}

}  // namespace

// Expects a painter already scaled to page units, with its origin at the page's top left corner.
void paintPage(QPainter& painter, const Page& page) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::black);
    const QRectF area(kMargin, kMargin, kPageWidth - 2 * kMargin, kPageHeight - 2 * kMargin);
    qreal y = area.top();
    y += drawWrapped(painter, pageFont(page, kTitleSize, true),
                     QRectF(area.left(), y, area.width(), area.bottom() - y), page.title) +
         kGap;
    const QFont body = pageFont(page, kBodySize);
    for (const QString& line : page.lines) {
        y += drawWrapped(painter, body, QRectF(area.left(), y, area.width(), area.bottom() - y),
                         line) +
             kGap / 4;
    }
    y += kGap;
    // the tables and notes keep their height; the pictures take what is left
    const QFont tableFont = pageFont(page, kTableSize);
    // Starts with the gap that follows the pictures. Two tables of 200 and a note of 30 reserve 40
    // + 240 + 240 + 30 = 550.
    qreal tables = kGap;
    for (const Table& table : page.tables) tables += tableHeight(table, tableFont) + kGap;
    const QFont noteFont = pageFont(page, kNoteSize);
    for (const QString& note : page.notes)
        tables += wrappedHeight(painter, noteFont, area.width(), note);
    // Without pictures the height is 0, but the gap is still added, as the reserve above assumes.
    y += drawPictures(painter, page.pictures,
                      QRectF(area.left(), y, area.width(), area.bottom() - y - tables)) +
         kGap;
    for (const Table& table : page.tables) {
        y += drawTable(painter, page, table, QPointF(area.left(), y), area.width()) + kGap;
    }
    for (const QString& note : page.notes) {
        y += drawWrapped(painter, noteFont, QRectF(area.left(), y, area.width(), area.bottom() - y),
                         note);
    }
}

QImage pageImage(const Page& page, int dpi) {
    const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    // A4 is 210 by 297 mm, so 150 dpi gives 1240 by 1754 pixels.
    QImage image(qRound(mm.width() / 25.4 * dpi), qRound(mm.height() / 25.4 * dpi),
                 QImage::Format_RGB32);
    // Qt wants dots per metre: 150 dpi becomes 5906. This records the physical size in the image.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Each direction has its own factor because the pixel counts were rounded separately.
    painter.scale(image.width() / qreal(kPageWidth), image.height() / qreal(kPageHeight));
    paintPage(painter, page);
    return image;
}

bool writePdf(const Page& page, const QString& path) {
    // QSaveFile replaces the target only on commit(), so an early return leaves an existing file
    // as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    {
        // The block makes the painter and then the writer end before commit(); the PDF is not
        // complete until painting has finished.
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // The layout has its own margins. With none here, the writer's width and height below
        // cover the whole sheet.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // Set before the scale is worked out, since the writer's width and height in dots depend
        // on it.
        writer.setResolution(300);
        writer.setTitle(page.title);
        writer.setCreator(QStringLiteral("Helvarin"));
        QPainter painter;
        if (!painter.begin(&writer)) return false;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(writer.width() / qreal(kPageWidth), writer.height() / qreal(kPageHeight));
        paintPage(painter, page);
    }
    return file.commit();
}

bool writePng(const Page& page, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // A failed save skips the commit, so a partly written picture never replaces the old file.
    return pageImage(page, 150).save(&file, "PNG") && file.commit();
}

bool writePage(const Page& page, const QString& path) {
    // Takes what follows the last dot, in lower case: "plan.v2.PDF" gives "pdf". Any suffix but
    // the two below returns false before a file is opened.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf")) return writePdf(page, path);
    if (suffix == QLatin1String("png")) return writePng(page, path);
    return false;
}

}  // namespace helvarin::handout
