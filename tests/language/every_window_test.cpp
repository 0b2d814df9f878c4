#include <QApplication>
#include <QtTest>

#include "Unit4.h"
#include "analysis_test_main.h"
#include "analysis_window.h"
#include "app_test.h"
#include "layout_checks.h"
#include "main_window_fixture.h"
#include "text/language.h"

// Every window of the program, opened the way a user opens it, in the language the run chose
// (HELVARIN_LANGUAGE) and on the screen HELVARIN_SCREEN gives: in English no text a user reads is
// left in Japanese, and in either language none is cut.
class EveryWindowTest : public QObject, private helvarin::test::MainWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(openMainWindow());
        form_->Button1->click();
        form_->AnalysisWindow1->trigger();
        QVERIFY(form_->analysisWindow() != nullptr);
        form_->analysisWindow()->fileActions().openModule->trigger();
        QApplication::processEvents();
    }

    void textsAreInTheChosenLanguage_data() {
        QTest::addColumn<QWidget*>("window");
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                QTest::newRow(window->metaObject()->className()) << window;
        }
    }
    void textsAreInTheChosenLanguage() {
        QFETCH(QWidget*, window);
        if (helvarin::text::language() != helvarin::text::Language::English)
            QSKIP("the source texts are Japanese");
        const QStringList left = japaneseTexts(window);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    }

    void textsAreWhole_data() { textsAreInTheChosenLanguage_data(); }
    void textsAreWhole() {
        QFETCH(QWidget*, window);
        // the main window's captions size themselves to their texts; its own test checks that
        // none then covers a box
        if (qobject_cast<TForm1*>(window) != nullptr) QSKIP("captions that size themselves");
        const QStringList cut = cutTexts(window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void cleanupTestCase() { closeMainWindow(); }
};

int main(int argc, char** argv) {
    const QTemporaryDir folder;
    if (!useOffscreenScreen(folder)) return 2;
    return runAppTest<EveryWindowTest>(argc, argv);
}

#include "every_window_test.moc"
