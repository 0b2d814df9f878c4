// Where a window first opens on a screen, and what its status line tells, in either language.
#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>

#include "../private_folders.h"

#include "language_choice.h"
#include "problem_palette.h"
#include "status_line.h"
#include "window_frame.h"

using helvarin::kit::StatusLine;

class KitTest : public QObject {
    Q_OBJECT
private slots:
    // Two rows start away from the origin, at y = 27 and at x = 1920, so a frame placed by the
    // size of the screen alone would fall outside the available area there.
    void opensAtNineTenthsOfTheScreenInItsMiddle_data() {
        QTest::addColumn<QRect>("available");
        QTest::newRow("laptop") << QRect(0, 0, 1366, 768);
        QTest::newRow("desktop") << QRect(0, 0, 1920, 1080);
        QTest::newRow("beside a panel") << QRect(0, 27, 1366, 741);
        QTest::newRow("second screen") << QRect(1920, 0, 2560, 1440);
    }
    void opensAtNineTenthsOfTheScreenInItsMiddle() {
        QFETCH(QRect, available);
        const QRect frame = helvarin::kit::openingGeometry(available);
        // to the nearest pixel
        QVERIFY(std::abs(frame.width() - available.width() * 0.9) <= 0.5);
        // For the laptop row 768 × 0.9 = 691.2, so only a height of 691 passes.
        QVERIFY(std::abs(frame.height() - available.height() * 0.9) <= 0.5);
        QVERIFY(available.contains(frame));
        // QRect's right() is left + width − 1, but both rectangles carry the same −1, so the
        // difference is the true right margin. One pixel of slack lets an odd remainder be split:
        // a frame 1229 wide on 1366 leaves 137, as 68 and 69.
        QVERIFY(std::abs((frame.left() - available.left()) - (available.right() - frame.right())) <= 1);
        QVERIFY(std::abs((frame.top() - available.top()) - (available.bottom() - frame.bottom())) <= 1);
    }

    // The English beside the Japanese comes from the kit's own translations.
    void tellsWhetherAFileWasWritten_data() {
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("japanese");
        QTest::addColumn<QString>("english");
        QTest::newRow("written") << true << "/tmp/a.png に書き出しました"
                                 << "Exported to /tmp/a.png";
        QTest::newRow("not written") << false << "/tmp/a.png に書き出せませんでした"
                                     << "Could not export to /tmp/a.png";
    }
    // The style is checked beside the text, so a failed write must look like a problem as well as
    // say so, and a successful one must carry no style.
    void tellsWhetherAFileWasWritten() {
        QFETCH(bool, written);
        QFETCH(QString, japanese);
        QFETCH(QString, english);
        StatusLine line(nullptr);
        line.tellWritten(QStringLiteral("/tmp/a.png"), written);
        const bool inEnglish = chosenLanguage() == helvarin::text::Language::English;
        QCOMPARE(line.text(), inEnglish ? english : japanese);
        QCOMPARE(line.styleSheet(), written ? QString() : helvarin::kit::problemStyle());
    }

    // The problem comes first on the same line, since a new line has no colours that the good
    // message could fail to remove.
    void aMessageAfterAProblemLosesTheProblemsColours() {
        StatusLine line(nullptr);
        line.tell(QStringLiteral("bad"), true);
        QCOMPARE(line.styleSheet(), helvarin::kit::problemStyle());
        line.tell(QStringLiteral("good"), false);
        QCOMPARE(line.text(), QStringLiteral("good"));
        QVERIFY(line.styleSheet().isEmpty());
    }
};

int main(int argc, char** argv) {
    // The platform and the private folders are set before QApplication is made, because it reads
    // them as it starts. A platform already named in the environment is kept, so the test can also
    // run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir folder;
    if (!usePrivateFolders(folder)) return 2;
    QApplication app(argc, argv);
    installLanguage(app);
    KitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "kit_test.moc"
