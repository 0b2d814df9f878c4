#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "Unit4.h"
#include "analysis_window.h"
#include "app_test.h"
#include "parameter_panel.h"

// The main window's two ways into the analysis window: the File menu, and the button of the
// message that lists the figures the grid could not determine.
class OpenAnalysisTest : public QObject {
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
        window->fileActions().takeMain->trigger();
        QCOMPARE(window->parameters()->edit(3)->text(), QString("300"));
        // the main window's own boxes are left as they were
        QCOMPARE(form.Edit8->text(), QString("0"));
    }

    void undeterminedMessageOffersTheAnalysisWindow_data() {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("OK") << false;
        QTest::newRow("解析ウィンドウで見る") << true;
    }
    void undeterminedMessageOffersTheAnalysisWindow() {
        QFETCH(bool, chosen);
        TForm1 form;
        form.show();
        // a silicon cell, whose short-circuit current lies below the grid
        const char* silicon[] = {"1", "0.035", "0.5", "1000", "1e-12", "1.2", "300"};
        QLineEdit* edits[] = {form.Edit1, form.Edit2, form.Edit3, form.Edit4,
                              form.Edit5, form.Edit6, form.Edit7};
        for (int i = 0; i < 7; ++i) edits[i]->setText(silicon[i]);
        MessageBoxRecorder recorder;
        const bool previous = setHookedButtonAnswer(chosen);
        form.Button1->click();
        setHookedButtonAnswer(previous);
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes[0].icon, QMessageBox::Information);
        QCOMPARE(form.analysisWindow() != nullptr, chosen);
        if (!chosen) return;
        QVERIFY(form.analysisWindow()->isVisible());
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(form.analysisWindow()->parameters()->edit(i)->text(), QString(silicon[i]));
        }
    }
};

int main(int argc, char** argv) { return runAppTest<OpenAnalysisTest>(argc, argv); }
#include "open_analysis_test.moc"
