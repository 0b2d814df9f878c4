/*
 * Measures the main window's captions, labels and menus against the space they have, and checks
 * the English wording. Each test gets a newly opened window from the fixture. The geometry tests
 * apply in both languages and compare rectangles in the client area's or the screen's coordinates,
 * while the tests of English texts skip themselves in a Japanese run. Problems found in a loop are
 * in places gathered into one list, so that a single failure names them all.
 */
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QtTest>
#include <memory>

#include "../analysis/layout_checks.h"
#include "HELP.h"
#include "Unit4.h"
#include "app_test.h"
#include "main_window_fixture.h"
#include "text/language.h"

// The main window in the language of this run (HELVARIN_LANGUAGE) on the screen it is given
// (HELVARIN_SCREEN): every caption whole and in its place, the menus' access keys unique, and in
// English no Japanese left but the language menu's 日本語.

namespace {

bool english() { return helvarin::text::language() == helvarin::text::Language::English; }

// Whether the label's text, drawn as the label draws it, leaves ink outside the label: to its
// right, or also below it when `below`.
bool inkOutside(const QLabel* label, bool below) {
    // The image is three times the label in each direction, so text that overflows still has
    // somewhere to land. A 48 × 12 label gets a 144 × 36 image, where ink at x = 48 or beyond lies
    // outside the label.
    const QSize room = label->size();
    QImage image(room * 3, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(label->font());
    // The alignment applies to the enlarged rectangle. The image's top-left corner therefore
    // stands for the label's own corner when the text is aligned left and top, and the comparison
    // below relies on that.
    painter.drawText(image.rect(), static_cast<int>(label->alignment()), label->text());
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool outside = x >= room.width() || (below && y >= room.height());
            // The image started fully transparent, so a faint antialiased edge pixel already
            // counts as ink.
            if (outside && qAlpha(image.pixel(x, y)) > 0) return true;
        }
    }
    return false;
}

// Controls may sit in a group box, where pos() is relative to that box. Mapping to the client area
// gives rectangles that can be compared with each other; client must be w itself or one of its
// ancestors.
QRect inClient(const QWidget* w, const QWidget* client) {
    return QRect(w->mapTo(client, QPoint(0, 0)), w->size());
}

}  // namespace

class MainWindowLayoutTest : public QObject, private helvarin::test::MainWindowFixture {
    Q_OBJECT

private slots:
    void init() { QVERIFY(openMainWindow()); }
    void cleanup() { closeMainWindow(); }

    // The window keeps its classic place and size, which leave every control on the screen.
    void everyControlIsOnTheScreen() {
        QCOMPARE(form_->pos(), QPoint(150, 124));
        QCOMPARE(form_->clientArea()->size(), QSize(717, 601));
        // The available geometry leaves out areas such as task bars and is in desktop coordinates,
        // which is why each control is mapped to global positions before the test. findChildren()
        // searches recursively, so controls inside group boxes are covered too.
        const QRect screen = form_->screen()->availableGeometry();
        for (const QWidget* w : form_->clientArea()->findChildren<QWidget*>()) {
            QVERIFY2(screen.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())),
                     qPrintable(describe(w)));
        }
    }

    // Labels size themselves to their captions; buttons and group boxes keep their widths. The
    // classic captions keep their listed heights, which clip a pixel of a bracket's or a p's foot.
    void everyCaptionIsWhole() {
        QWidget* client = form_->clientArea();
        QStringList cut;
        for (const QLabel* label : client->findChildren<QLabel*>()) {
            // Ink below the label counts in English but not in Japanese, where the listed heights
            // are allowed to clip.
            if (inkOutside(label, english())) cut << describe(label);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        for (const QPushButton* button : client->findChildren<QPushButton*>()) {
            // The caption needs its own advance width plus the style's margin on both sides; a
            // longer translation that outgrows the fixed button fails here.
            const int needed = button->fontMetrics().horizontalAdvance(button->text()) +
                               2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin);
            QVERIFY2(needed <= button->width(), qPrintable(button->text()));
        }
        for (const QGroupBox* group : client->findChildren<QGroupBox*>()) {
            // The option is filled by hand because the group box's own initStyleOption() is
            // protected. initFrom() sets neither the title nor the subcontrols, and the style
            // needs the title to work out the label's rectangle.
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxLabel, group);
            QVERIFY2(title.width() >= group->fontMetrics().horizontalAdvance(group->title()),
                     qPrintable(group->title()));
            // The style may compute a title rectangle wide enough for the text and yet wider than
            // the box, so the width check above does not replace this one.
            QVERIFY2(group->rect().contains(title), qPrintable(group->title()));
        }
    }

    // No label runs into another control or out of its group box or the window.
    void noLabelOverlapsAnything() {
        QWidget* client = form_->clientArea();
        const QList<QLabel*> labels = client->findChildren<QLabel*>();
        // Group boxes are left out because labels lie inside them by design and would always
        // intersect them. Other labels stay in, so two labels that run into each other are caught.
        QList<QWidget*> others;
        for (QWidget* w : client->findChildren<QWidget*>()) {
            if (qobject_cast<QGroupBox*>(w) == nullptr) others << w;
        }
        for (const QLabel* label : labels) {
            const QRect place = inClient(label, client);
            // A label in a group box has to stay within that box. For a label placed directly on
            // the client area, the check after this one sets the limit.
            QVERIFY2(inClient(label->parentWidget(), client).contains(place) ||
                         label->parentWidget() == client,
                     qPrintable(describe(label)));
            QVERIFY2(client->rect().contains(place), qPrintable(describe(label)));
            for (const QWidget* other : others) {
                // A label intersects itself, and a child widget lies on top of it, so neither
                // counts as an overlap.
                if (other == label || other->parentWidget() == label) continue;
                // Rectangles that merely touch do not intersect: a label at x = 48 with a width of
                // 19 covers 48 to 66, and a control may start at 67.
                QVERIFY2(!place.intersects(inClient(other, client)),
                         qPrintable(describe(label) + " overlaps " + describe(other)));
            }
        }
    }

    void accessKeysAreUnique() {
        // Each list of actions is checked by itself, first the menu bar and then every menu below
        // it. The same key may therefore appear once on the bar and once inside a menu.
        QStringList repeated = repeatedAccessKeys(form_->MainMenu1->actions());
        for (const QMenu* menu : form_->MainMenu1->findChildren<QMenu*>())
            repeated << repeatedAccessKeys(menu->actions());
        QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(", ")));
    }

    // Window titles, captions and menus, and the about box that is built beside the window.
    void englishLeavesNoJapanese() {
        if (!english()) QSKIP("a Japanese run");
        const TAboutBox about;
        const QStringList japanese = japaneseTexts(form_.get()) + japaneseTexts(&about);
        QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join('\n')));
    }

    // Each row pairs a control's object name with its exact English text. Trailing spaces count,
    // as in "n  " and "Voc ", and the last rows include captions that are the same in both
    // languages.
    void englishCaptions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("hint") << "Label32"
                              << "Enter the values, then";
        QTest::newRow("hint, second line") << "Label33"
                                           << "click \"Go!\".";
        QTest::newRow("picture") << "Label34"
                                 << "Equivalent circuit of an ideal solar cell";
        QTest::newRow("chart heading") << "Label35"
                                       << "– Results –";
        QTest::newRow("note") << "Label36"
                              << "Note: under 100 mW/cm² of light";
        QTest::newRow("reference") << "Label37"
                                   << "– Reference –";
        QTest::newRow("inputs") << "GroupBox1"
                                << "Input values";
        QTest::newRow("ideality factor") << "Label6"
                                         << "n  ";
        QTest::newRow("area unit") << "Label8"
                                   << "[cm²]";
        QTest::newRow("density unit") << "Label9"
                                      << "[A/cm²]";
        QTest::newRow("results") << "GroupBox2"
                                 << "Results";
        QTest::newRow("symbols stay") << "Label14"
                                      << "Voc ";
        QTest::newRow("Go! stays") << "Button1"
                                   << "Go!";
        QTest::newRow("close") << "Button2"
                               << "Close";
    }

    void englishCaptions() {
        if (!english()) QSKIP("a Japanese run");
        QFETCH(QString, name);
        QFETCH(QString, text);
        const QWidget* w = form_->clientArea()->findChild<QWidget*>(name);
        // Without this check a misspelled or renamed object would pass, since all three casts
        // below yield null for a null pointer and nothing would be compared.
        QVERIFY(w != nullptr);
        if (auto* label = qobject_cast<const QLabel*>(w)) QCOMPARE(label->text(), text);
        if (auto* button = qobject_cast<const QPushButton*>(w)) QCOMPARE(button->text(), text);
        if (auto* group = qobject_cast<const QGroupBox*>(w)) QCOMPARE(group->title(), text);
    }

    void englishMenu() {
        if (!english()) QSKIP("a Japanese run");
        QCOMPARE(form_->N1->title(), QString("&File"));
        QCOMPARE(form_->View1->title(), QString("&View"));
        QCOMPARE(form_->ClearChart1->text(), QString("&Clear Chart"));
        QCOMPARE(form_->AnalysisWindow1->text(), QString("&Analysis Window..."));
        QCOMPARE(form_->N2->text(), QString("Exit?"));
        QCOMPARE(form_->Exit1->text(), QString("E&xit"));
        // The letters after "&" work as access keys in the open menu; an additional shortcut on an
        // action would fail here.
        for (const QAction* action : form_->N1->actions()) QVERIFY(action->shortcut().isEmpty());
    }

    // The figures read the same in either language.
    void goShowsTheClassicFigures() {
        MessageBoxRecorder recorder;
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        // A fault or an undetermined figure would bring up a message box, so an empty list shows
        // that the run ended normally.
        QCOMPARE(recorder.boxes.size(), 0);
        const QLineEdit* boxes[] = {form_->Edit8,  form_->Edit9,  form_->Edit10,
                                    form_->Edit11, form_->Edit12, form_->Edit13,
                                    form_->Edit14, form_->Edit15, form_->Edit16};
        const char* figures[] = {"0.653", "-4.99", "2.462",  "0.53", "-4.645",
                                 "0.756", "4.924", "12.929", "5000"};
        for (int i = 0; i < 9; ++i) QCOMPARE(boxes[i]->text(), QString(figures[i]));
    }

    void englishMessages() {
        if (!english()) QSKIP("a Japanese run");
        MessageBoxRecorder recorder;
        // The two runs bring up the two kinds of message. With n at 0 the first ends in a division
        // by zero. Then n goes back to 1, since otherwise the second run would fail in the same
        // way, and S becomes 1, for which the run completes with figures it cannot determine.
        form_->Edit6->setText("0");
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        form_->Edit6->setText("1");
        form_->Edit1->setText("1");
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(recorder.boxes.size(), 2);
        QCOMPARE(recorder.boxes[0].text, QString("Floating point division by zero."));
        QCOMPARE(recorder.boxes[1].text.section('\n', 0, 0),
                 QString("The grid could not determine these figures (their result boxes show "
                         "\"－\")."));
        // section() counts from 0, so this is the text from the third line on, where the list of
        // figures starts.
        QVERIFY(recorder.boxes[1].text.section('\n', 2).startsWith("Voc: "));
    }
};

int main(int argc, char** argv) { return runAppTest<MainWindowLayoutTest>(argc, argv); }

#include "main_window_layout_test.moc"
