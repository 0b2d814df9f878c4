#include "start_routine.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <vector>

#include "../private_folders.h"
#include "application.h"

// The real start routine, started with Qt's own command-line options; the checks run inside
// its message loop and then close the main window.
namespace {

int testArgc = 0;
char** testArgv = nullptr;
int testResult = 1;

TApplication& application() { return *static_cast<TApplication*>(QCoreApplication::instance()); }

}  // namespace

class StartRoutineTest : public QObject {
    Q_OBJECT

private slots:
    void qtOptionsDoNotReachTheProgram() {
        QWidget* form = application().MainForm();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QCOMPARE(form->layoutDirection(), Qt::LeftToRight);  // not -reverse
        QCOMPARE(form->pos(), QPoint(150, 124));  // not -geometry, where the platform honours it
        QCOMPARE(form->windowHandle()->title(), QString("Helvarin"));  // not -qwindowtitle
        QCOMPARE(QCoreApplication::arguments(), QStringList{QString::fromLocal8Bit(testArgv[0])});
    }

    void thePlatformStillComesFromTheEnvironment() {
        QCOMPARE(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM"));
    }
};

namespace {

void testInsideTheProgram() {
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        StartRoutineTest test;
        testResult = QTest::qExec(&test, testArgc, testArgv);
        application().MainForm()->close();
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(testInsideTheProgram)

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C");
    // the start routine restores the runs notebook: keep it away from the user's own
    const QTemporaryDir folder;
    if (!usePrivateFolders(folder)) return 2;
    testArgc = argc;
    testArgv = argv;
    char reverse[] = "-reverse";
    char geometry[] = "-geometry";
    char rectangle[] = "500x400+10+10";
    char title[] = "-qwindowtitle";
    char name[] = "Reversed";
    std::vector<char*> options = {argv[0], reverse, geometry, rectangle, title, name, nullptr};
    const int code = StartProgram(static_cast<int>(options.size()) - 1, options.data());
    return code == 0 ? testResult : code;
}

#include "start_routine_test.moc"
