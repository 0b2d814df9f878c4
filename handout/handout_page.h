#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class QPainter;

namespace helvarin::handout {

struct Table {
    QStringList headers;
    QList<QStringList> rows;
};

// One A4 page a teacher prints or puts on a course page: a title, lines that say what is shown
// (the cell, the conditions), pictures side by side at the page's width, tables, and notes on
// them.
struct Page {
    QString title;
    QStringList lines;
    QList<QImage> pictures;
    QList<Table> tables;
    QStringList notes;
    QStringList fontFamilies;  // the texts' font, the first family that has the glyph
};

// The page's size in its own units, tenths of a millimetre.
inline constexpr int kPageWidth = 2100, kPageHeight = 2970;

// Lays the page out on a painter whose coordinates are the page's own units.
void paintPage(QPainter& painter, const Page& page);

// The page at `dpi` dots per inch, on white.
QImage pageImage(const Page& page, int dpi);

// One A4 page as PDF, or as PNG at 150 dpi; false when the file could not be written.
bool writePdf(const Page& page, const QString& path);
bool writePng(const Page& page, const QString& path);
// By the file's suffix, .pdf or .png.
bool writePage(const Page& page, const QString& path);

}  // namespace helvarin::handout
