/*
 * Runs the program's two forms in its real message loop and checks the start, the ways of closing
 * and the shutdown. Three of the tests go through runProgram, which creates the forms, calls a
 * lambda from inside the loop, destroys the forms and returns the loop's exit code. The lambda
 * acts as the user and copies what it sees into locals of the test, which are checked once the
 * loop has ended. The form pointers are valid only inside the lambda. The dialog texts and the
 * order of destruction are checked without running the loop.
 */
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDockWidget>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>

#include "HELP.h"
#include "Unit4.h"
#include "analysis_window.h"
#include "app_test.h"
#include "notebook_store.h"
#include "program_settings.h"

namespace {

TApplication& application() { return *static_cast<TApplication*>(QCoreApplication::instance()); }

// Builds the two forms as the start routine does, runs the loop with `during` called from
// inside it, and returns the loop's exit code. A loop still running after ten seconds ends
// with code 99, so a close path that fails cannot hang the test.
int runProgram(const std::function<void(TForm1*, TAboutBox*)>& during) {
    // TForm1 has to come before TAboutBox: the tests expect the form created first to be
    // MainForm() and the last to be destroyed.
    auto* form = application().CreateForm<TForm1>();
    auto* about = application().CreateForm<TAboutBox>();
    // A zero timer fires only once Run() is handling events, so the callback finds a live loop
    // that closing the form can end. The lambda holds its own copy of the function and both
    // pointers.
    QTimer::singleShot(0, form, [=] { during(form, about); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // The timer is a local, so it goes when this function returns and cannot end a later test's
    // loop.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    const int code = application().Run();
    // Destroying the forms here lets the next run, or the next data row, start with none left
    // over.
    application().DestroyForms();
    return code;
}

// Qt's list of top-level widgets also holds hidden ones, such as the about box, so it is filtered
// before tests compare it.
QWidgetList visibleWindows() {
    QWidgetList visible;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) visible.append(w);
    }
    return visible;
}

}  // namespace

// Lets a function travel through QTest's data columns, which store their values as QVariant.
Q_DECLARE_METATYPE(std::function<void(TForm1*)>)

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    // Qt's own dialogs and buttons speak Japanese, as the program's texts do.
    void standardDialogsAreJapanese() {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString("キャンセル"));
        QColorDialog colours;
        // A native dialog would have no Qt button box for findChild to return.
        colours.setOption(QColorDialog::DontUseNativeDialog);
        auto* buttons = colours.findChild<QDialogButtonBox*>();
        QVERIFY(buttons != nullptr);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString("キャンセル"));
    }

    void theMainWindowComesFirstAndTheAboutBoxStaysHidden() {
        // A failed check inside the lambda returns from the lambda alone. Exit1 is then not
        // triggered, and the watchdog ends the run with 99. The flag shows that the lambda ran at
        // all.
        bool checked = false;
        const int code = runProgram([&](TForm1* form, TAboutBox* about) {
            checked = true;
            QCOMPARE(application().MainForm(), form);
            QCOMPARE(visibleWindows(), QWidgetList{form});
            QVERIFY(about->isHidden());
            QVERIFY(QTest::qWaitForWindowExposed(form));
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form));
            QCOMPARE(QApplication::focusWidget(), form->Edit1);
            form->Exit1->trigger();
        });
        QVERIFY(checked);
        QCOMPARE(code, 0);
    }

    void everyClosePathEndsTheProgram_data() {
        using Close = std::function<void(TForm1*)>;
        QTest::addColumn<Close>("close");
        QTest::newRow("閉じる") << Close(
            [](TForm1* f) { QTest::mouseClick(f->Button2, Qt::LeftButton); });
        QTest::newRow("終了？") << Close([](TForm1* f) { f->N2->trigger(); });
        QTest::newRow("終了(&X)") << Close([](TForm1* f) { f->Exit1->trigger(); });
        // Closing the QWindow takes the path of the window system's close button, without a call
        // to QWidget::close().
        QTest::newRow("close box") << Close([](TForm1* f) { f->windowHandle()->close(); });
    }

    void everyClosePathEndsTheProgram() {
        using Close = std::function<void(TForm1*)>;
        QFETCH(Close, close);
        MessageBoxRecorder recorder;
        // Starts as true so that the test fails if the lambda does not run.
        bool visibleAfter = true;
        const int code = runProgram([&](TForm1* form, TAboutBox*) {
            close(form);
            visibleAfter = form->isVisible();
        });
        QCOMPARE(code, 0);
        QVERIFY(!visibleAfter);
        QCOMPARE(recorder.boxes.size(), 0);  // no question, no message
    }

    // The analysis window opens again as it was when the program ended from the main window.
    void everyClosePathKeepsTheAnalysisWindowAsItWas() {
        QFETCH(std::function<void(TForm1*)>, close);
        // Each data row starts without the state that the row before it saved.
        programSettings().remove(QStringLiteral("analysisWindow"));
        helvarin::analysis::NotebookStore store{QString()};
        QSize size;
        const int code = runProgram([&](TForm1* form, TAboutBox*) {
            form->setNotebook(&store);
            form->AnalysisWindow1->trigger();
            helvarin::analysis::AnalysisWindow* window = form->analysisWindow();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // Three things are changed before closing: the size, the checked kind and the dock in
            // front. The size is read after all three, so it is the one the window has when the
            // program ends.
            window->resize(window->size() - QSize(40, 30));
            window->viewActions().kinds[1]->trigger();
            window->findChild<QDockWidget*>(QStringLiteral("notebookDock"))->raise();
            size = window->size();
            close(form);
        });
        QCOMPARE(code, 0);
        // The first window went with its forms in runProgram, so this new one can match it only
        // through what was kept outside it.
        helvarin::analysis::AnalysisWindow again;
        again.setNotebook(&store);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(again.size(), size);
        QVERIFY(again.viewActions().kinds[1]->isChecked());
        auto* notebook = again.findChild<QDockWidget*>(QStringLiteral("notebookDock"));
        auto* figures = again.findChild<QDockWidget*>(QStringLiteral("figuresDock"));
        // A dock hidden behind another has an empty visible region, so this pair shows which one
        // is in front. The layout may settle late, hence the retry.
        QTRY_VERIFY(!notebook->visibleRegion().isEmpty());
        QVERIFY(figures->visibleRegion().isEmpty());
    }
    // QTest finds a test's rows by the _data suffix, so the rows of the other close test are
    // handed on here.
    void everyClosePathKeepsTheAnalysisWindowAsItWas_data() { everyClosePathEndsTheProgram_data(); }

    void shutdownDestroysTheAboutBoxFirst() {
        QStringList destroyed;
        application().CreateForm<TForm1>()->setObjectName("Form1");
        application().CreateForm<TAboutBox>()->setObjectName("AboutBox");
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const QString name = w->objectName();
            if (name == "Form1" || name == "AboutBox") {
                // The name is captured by value because the loop's variable is gone by the time
                // the signal comes, and the widget is already half destroyed then.
                connect(w, &QObject::destroyed, [&destroyed, name] { destroyed.append(name); });
            }
        }
        application().DestroyForms();
        QCOMPARE(destroyed, (QStringList{"AboutBox", "Form1"}));
        QCOMPARE(application().MainForm(), nullptr);
    }
};

int main(int argc, char** argv) { return runAppTest<StartUpTest>(argc, argv); }

#include "start_up_test.moc"
