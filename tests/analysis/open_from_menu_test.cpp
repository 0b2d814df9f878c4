#include <QAction>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "Unit4.h"
#include "analysis_window.h"
#include "app_test.h"
#include "parameter_panel.h"

// The main window's one way into the analysis window.
class OpenFromMenuTest : public QObject {
    Q_OBJECT

private slots:
    void opensOneWindowWithTheMainTexts() {
        TForm1 form;
        form.show();
        QVERIFY(form.analysisWindow() == nullptr);
        form.Edit3->setText("2");
        form.AnalysisWindow1->trigger();
        auto* window = form.analysisWindow();
        QVERIFY(window != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->isWindow());
        QVERIFY(!window->isModal());
        QCOMPARE(window->windowTitle(), QString("解析 - Helvarin"));
        QCOMPARE(window->parameters()->edit(2)->text(), QString("2"));

        // the main window stays usable and a second opening shows the same window again
        form.Edit4->setText("1000");
        window->close();
        form.AnalysisWindow1->trigger();
        QCOMPARE(form.analysisWindow(), window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->parameters()->edit(3)->text(), QString("1000"));

        form.Edit4->setText("300");
        window->takeMainAction->trigger();
        QCOMPARE(window->parameters()->edit(3)->text(), QString("300"));
        // the main window's own boxes are left as they were
        QCOMPARE(form.Edit8->text(), QString("0"));
    }
};

int main(int argc, char** argv) { return runAppTest<OpenFromMenuTest>(argc, argv); }
#include "open_from_menu_test.moc"
