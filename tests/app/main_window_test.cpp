/*
 * Pins the main window and the about box to fixed positions, sizes, fonts, colours and Japanese
 * texts, and checks how the window behaves: menus, tab order, keys, scrolling and painting. Each
 * test or data row builds its own TForm1, which stays hidden until the test shows it. Tests that
 * depend on painting, focus or scroll bars first wait for the window to be exposed or active,
 * because show() returns before that has happened. Controls are looked up by object name, which
 * doubles as the name of the data row. The last tests cover how a title is derived from a program
 * path.
 */
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "HELP.h"
#include "Unit4.h"
#include "app_test.h"

namespace {

// The text a control shows: a label's or button's caption, a group box's title, a box's text.
QString shownText(const QWidget* w) {
    // The first matching cast decides. A label that holds a picture gives an empty text, and a
    // widget of none of these kinds falls through to the empty string; the rows for Image1 and
    // PaintBox1 expect exactly that.
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(w)) return group->title();
    return {};
}

// Taken from the application's palette, so rows that use it follow the colour scheme of the run,
// while rows with black, navy or red expect that fixed colour.
QColor windowText() { return QApplication::palette().color(QPalette::WindowText); }

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The window is built but not shown, so a test can look at its state before the first paint.
    void init() { form_ = std::make_unique<TForm1>(); }
    // Destroys the window after each test, and so while the QApplication still exists, which
    // widgets require.
    void cleanup() { form_.reset(); }

    void controls_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QColor>("color");

        const QString pg = "IPAPGothic", g = "IPAGothic", pm = "IPAPMincho";
        const QColor text = windowText(), black(0, 0, 0), navy(0, 0, 128), red(255, 0, 0);
        // Stores one row under the control's object name. The shown text arrives as UTF-8 bytes
        // and has to be converted, because it holds Japanese characters and units.
        auto row = [](const char* name, int x, int y, int w, int h, const char* shown,
                      const QString& family, int size, const QColor& color) {
            QTest::newRow(name) << x << y << w << h << QString::fromUtf8(shown) << family << size
                                << color;
        };
        // positions in the client area's coordinates, whatever the control's parent
        row("PaintBox1", 320, 64, 313, 313, "", pg, 12, text);
        row("Label28", 24, 8, 268, 32, "Helvarin", pg, 32, text);
        row("Image1", 32, 368, 273, 161, "", pg, 12, text);
        row("Label32", 32, 296, 125, 12, "数値を入力したら「Go!]を", pg, 12, text);
        row("Label33", 32, 312, 38, 12, "クリック", pg, 12, text);
        row("Label34", 88, 536, 156, 12, "理想の太陽電池の等価回路図", pg, 12, text);
        row("Label35", 320, 16, 162, 27, "～数値結果～", pg, 27, navy);
        row("Label36", 504, 32, 163, 12, "注）100mW/ｃ㎡の光を照射したとき", pm, 12, red);
        row("Label37", 24, 344, 48, 12, "～参考～", pg, 12, text);
        row("GroupBox1", 32, 64, 249, 217, "数値入力", g, 16, black);
        // Texts are compared character by character, including the trailing spaces and the
        // full-width letters and unit signs used in some of the rows below.
        row("Label1", 48, 88, 19, 15, "S  ", pg, 15, text);
        row("Label2", 40, 112, 28, 15, "Jph ", pg, 15, text);
        row("Label3", 40, 136, 21, 15, "Rs ", pg, 15, text);
        row("Label4", 40, 160, 29, 15, "Rsh ", pg, 15, text);
        row("Label5", 40, 184, 21, 15, "Jo ", pg, 15, text);
        row("Label6", 48, 208, 19, 15, "ｎ  ", pg, 15, text);
        row("Label7", 48, 232, 19, 15, "T  ", pg, 15, text);
        row("Label8", 200, 88, 48, 16, "[ｃ㎡]", g, 16, black);
        row("Label9", 200, 112, 56, 16, "[A/c㎡]", g, 16, black);
        row("Label10", 200, 136, 32, 16, "[Ω]", g, 16, black);
        row("Label11", 200, 160, 32, 16, "[Ω]", g, 16, black);
        row("Label12", 200, 184, 56, 16, "[A/c㎡]", g, 16, black);
        row("Label13", 200, 232, 24, 16, "[K]", g, 16, black);
        row("Edit1", 80, 88, 105, 20, "0.5", pg, 12, text);
        row("Edit2", 80, 112, 105, 20, "0.01", pg, 12, text);
        row("Edit3", 80, 136, 105, 20, "10", pg, 12, text);
        row("Edit4", 80, 160, 105, 20, "5000", pg, 12, text);
        row("Edit5", 80, 184, 105, 20, "1e-13", pg, 12, text);
        row("Edit6", 80, 208, 105, 20, "1", pg, 12, text);
        row("Edit7", 80, 232, 105, 20, "300", pg, 12, text);
        row("GroupBox2", 320, 392, 393, 169, "数値結果", pg, 15, black);
        row("Label14", 328, 416, 30, 15, "Voc ", pg, 15, text);
        row("Label15", 328, 440, 29, 15, "Isc  ", pg, 15, text);
        row("Label16", 328, 488, 30, 13, "Pmax", pg, 13, text);
        row("Label17", 328, 512, 30, 13, "Vmax", pg, 13, text);
        row("Label18", 328, 536, 29, 13, "Imax ", pg, 13, text);
        row("Label19", 528, 424, 16, 15, "FF", pg, 15, text);
        row("Label20", 528, 456, 20, 15, "η ", pg, 15, text);
        row("Label21", 520, 488, 30, 15, "Roc ", pg, 15, text);
        row("Label22", 520, 520, 29, 15, "Rsc ", pg, 15, text);
        row("Edit8", 368, 416, 105, 23, "0", pg, 15, black);
        row("Edit9", 368, 440, 105, 23, "0", pg, 15, black);
        row("Edit10", 368, 480, 105, 23, "0", pg, 15, black);
        row("Edit11", 368, 504, 105, 23, "0", pg, 15, black);
        row("Edit12", 368, 528, 105, 23, "0", pg, 15, black);
        row("Edit13", 560, 424, 105, 23, "0", pg, 15, black);
        row("Edit14", 560, 456, 105, 23, "0", pg, 15, black);
        row("Edit15", 560, 488, 105, 23, "0", pg, 15, black);
        row("Edit16", 560, 520, 105, 23, "0", pg, 15, black);
        row("Label23", 480, 424, 19, 15, "[V]", pg, 15, black);
        row("Label24", 480, 448, 30, 15, "[mA]", pg, 15, black);
        row("Label25", 480, 488, 32, 15, "[mW]", pg, 15, black);
        row("Label26", 480, 512, 19, 15, "[V]", pg, 15, black);
        row("Label27", 480, 536, 30, 15, "[mA]", pg, 15, black);
        row("Label29", 672, 464, 18, 15, "[%]", pg, 15, black);
        row("Label30", 672, 496, 25, 15, "[Ω]", pg, 15, black);
        row("Label31", 672, 528, 25, 15, "[Ω]", pg, 15, black);
        row("Button1", 176, 296, 113, 33, "Go!", pg, 24, text);
        row("Button2", 568, 568, 113, 25, "閉じる", pg, 12, text);
    }

    void controls() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(QColor, color);

        QWidget* client = form_->clientArea();
        // The row's name is the object name to look for. The search is recursive, so it also finds
        // controls inside the group boxes.
        auto* w = client->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(w != nullptr);
        // mapTo() adds up the offsets of the parents in between, which gives client area
        // coordinates for nested controls as well.
        QCOMPARE(w->mapTo(client, QPoint(0, 0)), QPoint(x, y));
        QCOMPARE(w->height(), height);
        QCOMPARE(shownText(w), text);
        if (auto* label = qobject_cast<QLabel*>(w); label && !text.isEmpty()) {
            // a label sizes itself to its text, which may run wider in the substitute font
            QVERIFY(w->width() >= width);
            // The listed width is a minimum. For Label1, listed at 19, a text that measures 24 in
            // the font in use must make the label 24 wide, while one that measures 15 leaves it at
            // 19. Image1 shows no text and takes the fixed-width branch.
            QCOMPARE(w->width(), std::max(width, w->fontMetrics().horizontalAdvance(text)));
        } else {
            QCOMPARE(w->width(), width);
        }
        // This is the family asked for, not the one the system found, so the check holds on a
        // machine that substitutes another font. value(0) gives an empty string if no family is
        // set.
        QCOMPARE(w->font().families().value(0), family);
        // pixelSize() is -1 for a font whose size was set in points, so this also pins that sizes
        // are given in pixels.
        QCOMPARE(w->font().pixelSize(), pixelSize);
        // The colour is read through the widget's own foreground role, because labels, edits and
        // buttons take their text colour from different palette entries.
        QCOMPARE(w->palette().color(w->foregroundRole()), color);
    }

    void noLabelCoversABox() {
        QWidget* client = form_->clientArea();
        const auto rect = [client](const QWidget* w) {
            return QRect(w->mapTo(client, QPoint(0, 0)), w->size());
        };
        // Whatever a label must not cover: text boxes, buttons, the chart and the circuit picture.
        // Group boxes are not in the list, as labels lie within their area.
        QList<QWidget*> boxes;
        for (QLineEdit* edit : client->findChildren<QLineEdit*>()) boxes.append(edit);
        for (QPushButton* button : client->findChildren<QPushButton*>()) boxes.append(button);
        boxes.append(form_->PaintBox1);
        boxes.append(form_->Image1);
        for (const QLabel* label : client->findChildren<QLabel*>()) {
            // Image1 is a label itself and also in the list of boxes, so it would be found to
            // cover itself.
            if (label == form_->Image1) continue;
            QVERIFY(QRect(QPoint(0, 0), client->size()).contains(rect(label)));
            for (const QWidget* box : boxes) {
                QVERIFY2(!rect(label).intersects(rect(box)),
                         qPrintable(label->objectName() + " covers " + box->objectName()));
            }
        }
    }

    void window() {
        QCOMPARE(form_->windowTitle(), QString("Helvarin"));
        // Read before show(), after which the window system may have a say in the position.
        QCOMPARE(form_->pos(), QPoint(150, 124));
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // the client area starts below the menu bar and holds the whole layout unscrolled
        QCOMPARE(form_->clientArea()->mapTo(form_.get(), QPoint(0, 0)),
                 QPoint(0, form_->MainMenu1->height()));
        QVERIFY(form_->scrollArea()->viewport()->width() >= 717);
        QVERIFY(form_->scrollArea()->viewport()->height() >= 601);
        QVERIFY(!form_->scrollArea()->horizontalScrollBar()->isVisible());
        QVERIFY(!form_->scrollArea()->verticalScrollBar()->isVisible());
        QVERIFY(!form_->windowIcon().isNull());
        // An icon does not scale its pictures up on request, so a full 32 × 32 result shows that
        // it holds a picture at least that large.
        QCOMPARE(form_->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    }

    void menu() {
        // Compares whole lists of action pointers, so an additional, absent or reordered entry
        // fails, not just a wrong caption.
        QCOMPARE(form_->MainMenu1->actions(),
                 (QList<QAction*>{form_->N1->menuAction(), form_->View1->menuAction()}));
        QCOMPARE(form_->N1->title(), QString("ファイル(&F)"));
        QCOMPARE(form_->View1->title(), QString("表示(&V)"));
        QCOMPARE(form_->N1->actions(),
                 (QList<QAction*>{form_->ClearChart1, form_->AnalysisWindow1, form_->N2,
                                  form_->Exit1}));
        QCOMPARE(form_->ClearChart1->text(), QString("グラフ消去(&C)"));
        QVERIFY(form_->ClearChart1->shortcut().isEmpty());
        QCOMPARE(form_->AnalysisWindow1->text(), QString("解析ウィンドウ(&A)..."));
        QVERIFY(form_->AnalysisWindow1->shortcut().isEmpty());
        // The question mark is the full-width character, and this entry has no access key.
        QCOMPARE(form_->N2->text(), QString("終了？"));
        QCOMPARE(form_->Exit1->text(), QString("終了(&X)"));
        QVERIFY(form_->N2->shortcut().isEmpty());
        QVERIFY(form_->Exit1->shortcut().isEmpty());
    }

    void focusStartsInEdit1AndTabFollowsTheLayout() {
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        form_->activateWindow();
        // QApplication::focusWidget() is null while no window of the program is active, so
        // exposure alone is not enough for the checks below.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QCOMPARE(QApplication::focusWidget(), form_->Edit1);

        // Starting from Edit1, the list goes through the remaining inputs, the results and both
        // buttons. Its last entry is Edit1 again, which proves that the cycle closes and that
        // nothing else, such as the scroll area, takes the focus on the way.
        const QWidget* expected[] = {form_->Edit2,   form_->Edit3,  form_->Edit4,  form_->Edit5,
                                     form_->Edit6,   form_->Edit7,  form_->Edit8,  form_->Edit9,
                                     form_->Edit10,  form_->Edit11, form_->Edit12, form_->Edit13,
                                     form_->Edit14,  form_->Edit15, form_->Edit16, form_->Button1,
                                     form_->Button2, form_->Edit1};
        for (const QWidget* next : expected) {
            // The key goes to whatever has the focus now, so every step starts where the previous
            // one ended and the first wrong stop ends the test.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    // n = 0 makes a run fail at once, so a run that should not happen would show a box.
    void onlyGoRunsTheCalculation() {
        MessageBoxRecorder recorder;
        form_->Edit6->setText("0");
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // Nine key presses: Return, Enter and Escape in two input boxes and one result box. None
        // may start a run, and the visibility check after the loop shows that Escape did not close
        // the window.
        for (QLineEdit* box : {form_->Edit1, form_->Edit6, form_->Edit8}) {
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                QTest::keyClick(box, key);
            }
        }
        QCOMPARE(recorder.boxes.size(), 0);
        QVERIFY(form_->isVisible());

        // The counterpart to the loop above: Space on the focused button does start a run. It also
        // proves that the recorder would have caught a run started by one of the earlier keys.
        form_->Button1->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes[0].text, QString("0 による浮動小数点数除算."));
        QCOMPARE(recorder.boxes[0].icon, QMessageBox::Critical);
    }

    void resultBoxesAcceptTyping() {
        form_->show();
        form_->Edit13->setFocus();
        QTest::keyClicks(form_->Edit13, "12");
        // The digits are added behind the initial 0, since giving the box the focus in this way
        // does not select its text.
        QCOMPARE(form_->Edit13->text(), QString("012"));
        QVERIFY(!form_->Edit13->isReadOnly());
    }

    void smallWindowScrollsAndLargeWindowKeepsPlaces() {
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // Taken at the initial size, to show later that enlarging the window does not move the
        // controls.
        const QPoint button2 = form_->Button2->mapTo(form_->clientArea(), QPoint(0, 0));

        form_->resize(400, 300);
        // The layout follows a resize through later events, so the check is repeated until the bar
        // appears or the time runs out. At 400 × 300 the window is smaller than the 717 × 601
        // client area in both directions, so both bars are needed.
        QTRY_VERIFY(form_->scrollArea()->horizontalScrollBar()->isVisible());
        QVERIFY(form_->scrollArea()->verticalScrollBar()->isVisible());
        QScrollBar* vertical = form_->scrollArea()->verticalScrollBar();
        vertical->setValue(vertical->maximum());
        // Scrolling moves the client area up inside the viewport, which makes its y negative.
        QVERIFY(form_->clientArea()->y() < 0);  // the lower controls come into view

        form_->resize(1000, 800);
        QTRY_VERIFY(!form_->scrollArea()->verticalScrollBar()->isVisible());
        // Once everything fits, the earlier scrolling has to be undone, with the client area back
        // in the corner and at its fixed size, not stretched to fill the larger window.
        QCOMPARE(form_->clientArea()->pos(), QPoint(0, 0));
        QCOMPARE(form_->Button2->mapTo(form_->clientArea(), QPoint(0, 0)), button2);
        QCOMPARE(form_->clientArea()->size(), QSize(717, 601));
    }

    // The 271 × 167 picture is drawn unscaled at the top-left: its bottom rows are cut off and a
    // strip at the right shows the window's background.
    void circuitPictureIsDrawnUnscaled() {
        const QImage picture = form_->Image1->pixmap().toImage();
        QCOMPARE(picture.size(), QSize(271, 167));
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // The label measures 273 × 161 and the picture 271 × 167: the lowest 6 rows are cut off,
        // and columns 271 and 272 at the right are left uncovered.
        const QImage shown = form_->Image1->grab().toImage();
        QCOMPARE(shown.size(), QSize(273, 161));
        // Samples every fourth row, from 0 to 160, across the full width of the picture; a scaled
        // or shifted picture would not match pixel for pixel.
        for (int y = 0; y < 161; y += 4) {
            for (int x = 0; x < 271; ++x) QCOMPARE(shown.pixel(x, y), picture.pixel(x, y));
            const QColor face = form_->palette().color(QPalette::Window);
            QCOMPARE(QColor(shown.pixel(271, y)), face);
            QCOMPARE(QColor(shown.pixel(272, y)), face);
        }
    }

    void paintingTheChartBoxRecordsItsSize() {
        // Building the window does not set the size; it stays 0 until the chart box is painted for
        // the first time.
        QCOMPARE(form_->state().ChartW, 0.0);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // The paint event may come after the exposure, hence the repeated check. 313 is the side
        // of PaintBox1, and the height must be recorded by the time the width is.
        QTRY_COMPARE(form_->state().ChartW, 313.0);
        QCOMPARE(form_->state().ChartH, 313.0);
    }

    void aboutBox_data() {
        // The geometry is relative to the about box, whatever the control's parent, and its width
        // is a minimum, as labels may grow with the font.
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("Panel1") << QRect(8, 8, 281, 161) << "";
        QTest::newRow("ProgramIcon") << QRect(16, 16, 65, 57) << "";
        QTest::newRow("ProductName") << QRect(96, 24, 152, 12) << "Helvarin (Helvarin team)";
        QTest::newRow("Version") << QRect(96, 48, 57, 12) << "Version 1.1";
        QTest::newRow("Copyright") << QRect(16, 88, 166, 12) << "Copyright (C) the Helvarin team";
        QTest::newRow("Comments") << QRect(16, 112, 54, 12) << "Comments";
        QTest::newRow("OKButton") << QRect(111, 180, 75, 25) << "OK";
    }

    void aboutBox() {
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        TAboutBox box;
        QCOMPARE(box.windowTitle(), QString("バージョン情報"));
        QCOMPARE(box.size(), QSize(298, 209));
        auto* w = box.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(w != nullptr);
        QCOMPARE(w->mapTo(&box, QPoint(0, 0)), geometry.topLeft());
        QCOMPARE(w->height(), geometry.height());
        QVERIFY(w->width() >= geometry.width());  // labels size themselves to their text
        // No control may reach past the right edge of Panel1, at 8 + 281 = 289. ProductName starts
        // at 96 and is listed at 152, so it ends at 248 and has 41 pixels to grow in a wider font.
        QVERIFY(w->mapTo(&box, QPoint(w->width(), 0)).x() <= 8 + 281);
        QCOMPARE(shownText(w), text);
        QCOMPARE(w->font().pixelSize(), 12);
        QVERIFY(box.OKButton->isDefault());
        // The picture itself stays 32 × 32, and scaled contents stretch it to fill the larger
        // label, listed at 65 × 57.
        QCOMPARE(box.ProgramIcon->pixmap().size(), QSize(32, 32));
        QVERIFY(box.ProgramIcon->hasScaledContents());
    }

    // The rows spell out the rule: drop the directory, cut at the first dot, then make the first
    // letter upper case and the rest lower case. "/opt/Cell.Demo.exe" becomes "Cell.Demo.exe" and
    // then "Cell".
    void applicationTitle_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/helvarin"
                               << "Helvarin";
        QTest::newRow("upper case") << "/opt/HELVARIN.EXE"
                                    << "Helvarin";
        QTest::newRow("first dot") << "/opt/Cell.Demo.exe"
                                   << "Cell";
        QTest::newRow("mixed case") << "HeLVaRin"
                                    << "Helvarin";
        // The change of case has to work on Unicode letters: Ä stays a capital here, and the next
        // row turns ä into Ä.
        QTest::newRow("non-ASCII") << "/x/ÄRGER.bin"
                                   << "Ärger";
        QTest::newRow("non-ASCII lower case") << "/x/ärger"
                                              << "Ärger";
        // The first dot is at position 0, so nothing is left in front of it and the title is
        // empty.
        QTest::newRow("leading dot") << "/x/.helvarin"
                                     << "";
    }

    void applicationTitle() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        // The leading :: picks the free function; without it the name would mean this test slot,
        // which takes no argument.
        QCOMPARE(::applicationTitle(path), title);
    }

private:
    // Holds a window from init() to cleanup() and is null between tests.
    std::unique_ptr<TForm1> form_;
};

int main(int argc, char** argv) { return runAppTest<MainWindowTest>(argc, argv); }

#include "main_window_test.moc"
