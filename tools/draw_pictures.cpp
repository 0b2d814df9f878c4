// Draws the program's pictures: the circuit diagram beside the input boxes, the application
// icon and the about box's icon. Run once by hand; the PNGs are kept under app/resources.
//   draw_pictures <output directory>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPolygon>
#include <cstdio>
#include <initializer_list>

namespace {

const QColor kBlack(0, 0, 0);
const QColor kGridDot(63, 63, 63);
const QColor kWire(215, 215, 215);
const QColor kResistor(223, 223, 223);
const QColor kDiode(191, 191, 191);
const QColor kJunction(159, 159, 159);
const QColor kLettering(255, 255, 255);

// A glyph of the pixel font, one string per row, '#' for a lit pixel.
using Glyph = std::initializer_list<const char*>;

// clang-format off
const Glyph kCapitalI = {
    "###",
    ".#.",
    ".#.",
    ".#.",
    ".#.",
    ".#.",
    ".#.",
    ".#.",
    ".#.",
    ".#.",
    "###",
};
const Glyph kCapitalJ = {
    "...###",
    "....#.",
    "....#.",
    "....#.",
    "....#.",
    "....#.",
    "....#.",
    "#...#.",
    "#...#.",
    "#...#.",
    ".###..",
};
const Glyph kCapitalR = {
    "#####..",
    "#....#.",
    "#.....#",
    "#.....#",
    "#....#.",
    "#####..",
    "#..#...",
    "#...#..",
    "#....#.",
    "#.....#",
    "#.....#",
};
const Glyph kCapitalS = {
    ".####.",
    "#....#",
    "#.....",
    "#.....",
    ".#....",
    "..##..",
    "....#.",
    ".....#",
    ".....#",
    "#....#",
    ".####.",
};
const Glyph kCapitalV = {
    "#.....#",
    "#.....#",
    "#.....#",
    ".#...#.",
    ".#...#.",
    ".#...#.",
    "..#.#..",
    "..#.#..",
    "..#.#..",
    "...#...",
    "...#...",
};
const Glyph kSmallH = {
    "#....",
    "#....",
    "####.",
    "#...#",
    "#...#",
    "#...#",
    "#...#",
};
const Glyph kSmallP = {
    "####.",
    "#...#",
    "#...#",
    "#...#",
    "####.",
    "#....",
    "#....",
};
const Glyph kSmallS = {
    ".###",
    "#...",
    ".##.",
    "...#",
    "###.",
};
const Glyph kPrime = {
    "#",
    "#",
    "#",
};
// clang-format on

void drawGlyph(QImage& image, const Glyph& glyph, int left, int top, const QColor& color) {
    int y = top;
    for (const char* row : glyph) {
        for (int x = 0; row[x] != '\0'; ++x) {
            if (row[x] == '#') image.setPixelColor(left + x, y, color);
        }
        ++y;
    }
}

void line(QPainter& painter, int x1, int y1, int x2, int y2) {
    painter.drawLine(QPoint(x1, y1), QPoint(x2, y2));
}

void polyline(QPainter& painter, std::initializer_list<QPoint> points) {
    painter.drawPolyline(QPolygon(QList<QPoint>(points)));
}

void junction(QImage& image, int x, int y) {
    for (int dy = -1; dy <= 2; ++dy) {
        for (int dx = -1; dx <= 2; ++dx) {
            const bool corner = (dx == -1 || dx == 2) && (dy == -1 || dy == 2);
            if (!corner) image.setPixelColor(x + dx, y + dy, kJunction);
        }
    }
}

// A vertical arrow from `bottom` up to `top` whose shaft leaves a gap for its label.
void upArrow(QPainter& painter, int x, int bottom, int top, int gapTop, int gapBottom) {
    line(painter, x, bottom, x, gapBottom);
    line(painter, x, gapTop, x, top);
    polyline(painter, {{x - 3, top + 3}, {x, top}, {x + 3, top + 3}});
}

// The ideal cell's equivalent circuit in the look of a circuit editor's screen: source, diode,
// voltage arrow and shunt between two rails, the series resistor and the two terminals.
QImage drawCircuit() {
    QImage image(271, 167, QImage::Format_RGB32);
    image.fill(kBlack);
    for (int y = 11; y <= 155; y += 12) {
        for (int x = 9; x <= 261; x += 12) image.setPixelColor(x, y, kGridDot);
    }

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(kWire);
    line(painter, 33, 35, 177, 35);  // upper rail up to the series resistor
    line(painter, 199, 35, 242, 35);
    line(painter, 33, 131, 242, 131);  // lower rail
    painter.drawEllipse(QPoint(245, 35), 3, 3);
    painter.drawEllipse(QPoint(245, 131), 3, 3);

    // current source
    line(painter, 33, 35, 33, 71);
    line(painter, 33, 95, 33, 131);
    painter.drawEllipse(QPoint(33, 83), 12, 12);
    // diode, conducting downward
    line(painter, 81, 35, 81, 73);
    line(painter, 81, 83, 81, 131);
    // shunt resistor
    line(painter, 141, 35, 141, 71);
    line(painter, 141, 95, 141, 131);

    painter.setPen(kDiode);
    polyline(painter, {{75, 73}, {87, 73}, {81, 82}, {75, 73}});
    line(painter, 75, 83, 87, 83);
    painter.setPen(kResistor);
    polyline(
        painter,
        {{141, 71}, {146, 73}, {136, 77}, {146, 81}, {136, 85}, {146, 89}, {136, 93}, {141, 95}});
    polyline(
        painter,
        {{177, 35}, {179, 30}, {183, 40}, {187, 30}, {191, 40}, {195, 30}, {197, 40}, {199, 35}});

    painter.setPen(kLettering);
    polyline(painter, {{28, 88}, {33, 78}, {38, 88}});  // the source drives current upward
    line(painter, 72, 46, 72, 61);                      // I' flows down through the diode
    polyline(painter, {{69, 58}, {72, 61}, {75, 58}});
    upArrow(painter, 111, 130, 36, 70, 88);  // V' across the diode
    line(painter, 233, 27, 245, 27);         // I flows in at the upper terminal
    polyline(painter, {{235, 25}, {233, 27}, {235, 29}});
    upArrow(painter, 242, 126, 40, 76, 90);  // V between the terminals
    painter.end();

    for (QPoint p : {QPoint(81, 35), QPoint(81, 131), QPoint(141, 35), QPoint(141, 131)}) {
        junction(image, p.x(), p.y());
    }

    drawGlyph(image, kCapitalJ, 1, 94, kLettering);  // Jph S
    drawGlyph(image, kSmallP, 8, 100, kLettering);
    drawGlyph(image, kSmallH, 14, 98, kLettering);
    drawGlyph(image, kCapitalS, 20, 94, kLettering);
    drawGlyph(image, kCapitalI, 56, 46, kLettering);  // I'
    drawGlyph(image, kPrime, 60, 46, kLettering);
    drawGlyph(image, kCapitalV, 107, 74, kLettering);  // V'
    drawGlyph(image, kPrime, 115, 74, kLettering);
    drawGlyph(image, kCapitalR, 156, 76, kLettering);  // Rsh
    drawGlyph(image, kSmallS, 164, 87, kLettering);
    drawGlyph(image, kSmallH, 169, 85, kLettering);
    drawGlyph(image, kCapitalR, 186, 4, kLettering);  // Rs
    drawGlyph(image, kSmallS, 193, 14, kLettering);
    drawGlyph(image, kCapitalI, 240, 8, kLettering);   // I
    drawGlyph(image, kCapitalV, 239, 78, kLettering);  // V
    return image;
}

// The standard 16-colour palette.
const QColor kPaletteBlack(0, 0, 0);
const QColor kOlive(128, 128, 0);
const QColor kNavy(0, 0, 128);
const QColor kGray(128, 128, 128);
const QColor kSilver(192, 192, 192);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kCyan(0, 255, 255);
const QColor kWhite(255, 255, 255);

void fill(QImage& image, int left, int top, int right, int bottom, const QColor& color) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) image.setPixelColor(x, y, color);
    }
}

// Office towers on a transparent ground.
QImage drawMainIcon() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);

    fill(image, 2, 3, 11, 31, kSilver);  // tall tower with blue windows
    fill(image, 11, 3, 11, 31, kGray);
    for (int y = 5; y <= 29; y += 3) {
        for (int x : {4, 7}) fill(image, x, y, x + 1, y + 1, kBlue);
    }
    for (int y = 9; y <= 31; ++y) {  // chequered middle tower
        for (int x = 12; x <= 18; ++x) {
            image.setPixelColor(x, y, ((x / 2 + y / 2) % 2 == 0) ? kGray : kNavy);
        }
    }
    fill(image, 20, 0, 20, 5, kNavy);  // navy tower with a thin spire
    fill(image, 19, 4, 21, 5, kNavy);
    fill(image, 17, 6, 23, 31, kNavy);
    fill(image, 18, 6, 18, 31, kBlue);
    fill(image, 21, 19, 31, 31, kSilver);  // lower block in front, white windows
    fill(image, 21, 19, 31, 19, kGray);
    for (int y = 21; y <= 29; y += 3) {
        for (int x = 23; x <= 29; x += 3) fill(image, x, y, x + 1, y + 1, kWhite);
    }
    for (QPoint p : {QPoint(13, 28), QPoint(16, 29), QPoint(14, 30), QPoint(19, 29)}) {
        fill(image, p.x(), p.y(), p.x() + 1, p.y(), kYellow);  // lit windows
    }
    return image;
}

// A torch before a domed building with a spire, on cyan inside a thin black frame.
QImage drawProgramIcon() {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(kCyan);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(kGray);
        painter.setBrush(kSilver);
        painter.drawEllipse(QPoint(20, 14), 7, 7);  // dome
        painter.setBrush(Qt::NoBrush);
        painter.setPen(kPaletteBlack);
        painter.drawRect(0, 0, 31, 31);
    }
    fill(image, 20, 2, 20, 7, kGray);  // spire
    fill(image, 11, 14, 29, 30, kSilver);
    fill(image, 11, 14, 29, 14, kGray);
    for (int x = 15; x <= 27; x += 4) fill(image, x, 18, x + 1, 26, kGray);  // columns
    fill(image, 11, 28, 29, 30, kGray);

    fill(image, 8, 17, 10, 30, kPaletteBlack);  // handle
    fill(image, 6, 13, 12, 16, kGray);          // head
    fill(image, 6, 15, 12, 16, kOlive);
    fill(image, 7, 9, 11, 12, kRed);  // flame
    fill(image, 8, 6, 10, 8, kRed);
    fill(image, 9, 3, 9, 5, kRed);
    fill(image, 8, 9, 10, 11, kYellow);
    fill(image, 9, 7, 9, 8, kYellow);
    return image;
}

bool save(const QImage& image, const QDir& dir, const char* name) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures <output directory>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const bool saved = save(drawCircuit(), dir, "circuit.png") &&
                       save(drawMainIcon(), dir, "mainicon.png") &&
                       save(drawProgramIcon(), dir, "programicon.png");
    return saved ? 0 : 1;
}
