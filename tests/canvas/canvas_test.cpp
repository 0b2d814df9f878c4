/*
 * Draws on small canvases and compares the result, pixel by pixel, with pictures written as text.
 * Each row of drawingRules_data holds a drawing function, the expected picture and the area the
 * change handler should report; drawingRules replays it on a fresh canvas of 7 by 6 pixels. The
 * remaining tests cover text, whose expected cell is computed from font metrics, and resizing.
 */
#include "helvarin/canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <QtTest>
#include <functional>

#include "qt_test_main.h"

using helvarin::Canvas;
using Drawing = std::function<void(Canvas&)>;
// Needed for a std::function to be a column of the test table.
Q_DECLARE_METATYPE(Drawing)

namespace {

// One character a pixel: '.' white, '#' black, 'b' blue, 'r' red, '?' anything else.
QStringList picture(const QImage& image) {
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            // pixel() gives alpha, red, green, blue from the high byte down. A blended edge
            // matches none of the four colours and shows as '?', so antialiasing makes a picture
            // comparison fail.
            switch (image.pixel(x, y)) {
                case 0xffffffff:
                    row += '.';
                    break;
                case 0xff000000:
                    row += '#';
                    break;
                case 0xff0000ff:
                    row += 'b';
                    break;
                case 0xffff0000:
                    row += 'r';
                    break;
                default:
                    row += '?';
            }
        }
        rows << row;
    }
    return rows;
}

}  // namespace

class CanvasTest : public QObject {
    Q_OBJECT

private slots:
    void drawingRules_data() {
        QTest::addColumn<Drawing>("drawing");
        QTest::addColumn<QStringList>("expected");
        // the union of the rectangles the canvas reported as changed
        QTest::addColumn<QRect>("changed");

        // The arguments are edge coordinates while QRect takes a width and height: 1 to 5 covers
        // pixels 1..4, a side of 4, which leaves a 2 by 2 blue interior.
        QTest::newRow("Rectangle fills and outlines x1..x2-1, y1..y2-1") << Drawing([](Canvas& c) {
            c.Brush.Color = helvarin::clBlue;
            c.Rectangle(1, 1, 5, 5);
        }) << QStringList{".......", ".####..", ".#bb#..", ".#bb#..", ".####..", "......."}
                                                                         << QRect(1, 1, 4, 4);
        // The outline runs along x = 1 and 5 and y = 0 and 5, and the wide pen adds a pixel on
        // both sides. Columns 0..2 and 4..6 turn black, as do rows 0..1 and 4..5, leaving blue
        // just at x = 3, y = 2..3. The part at y = -1 and 6 is cut from the reported area too.
        QTest::newRow("Rectangle outline with a 3-pixel pen straddles the edge")
            << Drawing([](Canvas& c) {
                   c.Brush.Color = helvarin::clBlue;
                   c.Pen.Width = 3;
                   c.Rectangle(1, 0, 6, 6);
               })
            << QStringList{"#######", "#######", "###b###", "###b###", "#######", "#######"}
            << QRect(0, 0, 7, 6);
        // From 1 to 5 the pixels are 1..4, but from 5 to 1 they are 5..2: the missing pixel is at
        // the end of travel, not at a fixed side. The vertical line fills y = 0..3, so row 3 reads
        // as one run from 2 to 6.
        QTest::newRow("LineTo stops one pixel short, either way") << Drawing([](Canvas& c) {
            c.MoveTo(1, 1);
            c.LineTo(5, 1);
            c.MoveTo(5, 3);
            c.LineTo(1, 3);
            c.MoveTo(6, 0);
            c.LineTo(6, 4);
        }) << QStringList{"......#", ".####.#", "......#", "..#####", ".......", "......."}
                                                                  << QRect(1, 0, 6, 4);
        // The first line stops at x = 3; the pixel (4, 1) comes from the second line, which covers
        // y = 1..3.
        QTest::newRow("LineTo continues from its end point, which the next line draws")
            << Drawing([](Canvas& c) {
                   c.MoveTo(1, 1);
                   c.LineTo(4, 1);
                   c.LineTo(4, 4);
               })
            << QStringList{".......", ".####..", "....#..", "....#..", ".......", "......."}
            << QRect(1, 1, 4, 3);
        QTest::newRow("diagonal line without its end point") << Drawing([](Canvas& c) {
            c.MoveTo(0, 0);
            c.LineTo(4, 4);
        }) << QStringList{"#......", ".#.....", "..#....", "...#...", ".......", "......."}
                                                             << QRect(0, 0, 4, 4);
        // A thin pen would cover x = 2..4 on row 3. The wide one adds a pixel all round, ends
        // included, giving x = 1..5 and y = 2..4.
        QTest::newRow("3-pixel pen is centred on the line") << Drawing([](Canvas& c) {
            c.Pen.Color = helvarin::clBlue;
            c.Pen.Width = 3;
            c.MoveTo(2, 3);
            c.LineTo(5, 3);
        }) << QStringList{".......", ".......", ".bbbbb.", ".bbbbb.", ".bbbbb.", "......."}
                                                            << QRect(1, 2, 5, 3);
        // The second rectangle sets nothing, yet has the red outline and blue fill of the first,
        // even after a line was drawn in between.
        QTest::newRow("pen and brush persist until set again") << Drawing([](Canvas& c) {
            c.Pen.Color = helvarin::clRed;
            c.Brush.Color = helvarin::clBlue;
            c.Rectangle(0, 0, 3, 3);
            c.MoveTo(4, 5);
            c.LineTo(7, 5);
            c.Rectangle(4, 0, 7, 3);
        }) << QStringList{"rrr.rrr", "rbr.rbr", "rrr.rrr", ".......", ".......", "....rrr"}
                                                               << QRect(0, 0, 7, 6);
        // The rectangle covers -2..2, so its right and bottom edges are visible and the other two
        // are not. The line at y = 6 lies below the last row, but its wide pen still reaches row
        // 5. The four Pixels calls each miss the surface by one pixel and must change nothing.
        QTest::newRow("everything is clipped to the surface") << Drawing([](Canvas& c) {
            c.Brush.Color = helvarin::clBlue;
            c.Rectangle(-2, -2, 3, 3);
            c.Pen.Width = 3;
            c.MoveTo(-3, 6);
            c.LineTo(10, 6);
            c.Pixels(-1, 0, helvarin::clRed);
            c.Pixels(7, 0, helvarin::clRed);
            c.Pixels(0, -1, helvarin::clRed);
            c.Pixels(6, 6, helvarin::clRed);
        }) << QStringList{"bb#....", "bb#....", "###....", ".......", ".......", "#######"}
                                                              << QRect(0, 0, 7, 6);
        // The line drawn after the red pixel is still black. The reported area is the union of (3,
        // 2) and x = 0..2 on row 4, hence 4 wide and 3 high.
        QTest::newRow("Pixels sets one pixel and leaves the pen alone") << Drawing([](Canvas& c) {
            c.Pixels(3, 2, helvarin::clRed);
            c.MoveTo(0, 4);
            c.LineTo(3, 4);
        }) << QStringList{".......", ".......", "...r...", ".......", "###....", "......."}
                                                                        << QRect(0, 2, 4, 3);
        // Each call is empty in its own way: a pixel just past the corner, a line of zero length,
        // a line wholly above the surface and a rectangle of zero width.
        QTest::newRow("nothing drawn, nothing reported") << Drawing([](Canvas& c) {
            c.Pixels(7, 6, helvarin::clRed);
            c.MoveTo(2, 2);
            c.LineTo(2, 2);
            c.MoveTo(-5, -5);
            c.LineTo(-1, -5);
            c.Rectangle(3, 3, 3, 5);
        }) << QStringList{".......", ".......", ".......", ".......", ".......", "......."}
                                                         << QRect();
    }

    void drawingRules() {
        QFETCH(Drawing, drawing);
        QFETCH(QStringList, expected);
        QFETCH(QRect, changed);
        Canvas canvas(QSize(7, 6));
        QRect reported;
        // One drawing may report several areas. Uniting with the initial null rectangle yields the
        // other one unchanged, so `reported` stays null if the handler is never called.
        canvas.set_change_handler([&](const QRect& area) { reported |= area; });

        drawing(canvas);

        QCOMPARE(picture(canvas.image()), expected);
        QCOMPARE(reported, changed);
    }

    // The cell is opaque in the brush colour and holds the text's pixels, unblended.
    void textOutPaintsOnABrushCell() {
        Canvas canvas(QSize(60, 30));
        canvas.Font.Face = helvarin::test::window_font();
        canvas.Brush.Color = helvarin::clBlue;
        QRect reported;
        canvas.set_change_handler([&](const QRect& area) { reported |= area; });

        canvas.TextOut(5, 7, "-10");

        // The expected cell starts at the TextOut position and spans the advance width and the
        // full line height, not just the inked part of the glyphs.
        const QFontMetrics metrics(canvas.Font.Face);
        const QRect cell(5, 7, metrics.horizontalAdvance("-10"), metrics.height());
        // Makes sure the loop below has a real cell to examine.
        QVERIFY(cell.width() > 10 && cell.height() >= 12);
        QCOMPARE(reported, cell);
        int text_pixels = 0;
        const QStringList rows = picture(canvas.image());
        for (int y = 0; y < rows.size(); ++y) {
            for (int x = 0; x < rows[y].size(); ++x) {
                const QChar pixel = rows[y][x];
                if (cell.contains(x, y)) {
                    // A '?' here would mean a glyph edge blended with the brush colour.
                    QVERIFY2(pixel == 'b' || pixel == '#',
                             qPrintable(QString("%1,%2").arg(x).arg(y)));
                    text_pixels += pixel == '#';
                } else {
                    QCOMPARE(pixel, QChar('.'));
                }
            }
        }
        // A plain blue cell would pass the loop, so some black text pixels are required as well.
        QVERIFY(text_pixels > 10);
        QCOMPARE(canvas.Brush.Color, helvarin::clBlue);
    }

    void resizeKeepsThePictureAtTheTopLeft() {
        Canvas canvas(QSize(4, 3));
        canvas.Pixels(0, 0, helvarin::clRed);
        canvas.Pixels(3, 2, helvarin::clBlue);

        // Growing from 4 by 3 to 5 by 4 fills just the new column and row with the given colour;
        // the blue pixel stays at (3, 2).
        canvas.resize(QSize(5, 4), helvarin::clBlack);
        QCOMPARE(picture(canvas.image()), (QStringList{"r...#", "....#", "...b#", "#####"}));
        // Shrinking crops on the right and at the bottom, and no fill colour appears.
        canvas.resize(QSize(2, 1), helvarin::clBlack);
        QCOMPARE(picture(canvas.image()), QStringList{"r."});
    }
};

HELVARIN_QTEST_MAIN(CanvasTest)
#include "canvas_test.moc"
