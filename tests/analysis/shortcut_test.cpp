#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMap>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "Unit4.h"
#include "analysis_window.h"
#include "app_test.h"
#include "modal_answer.h"
#include "notebook_commands.h"
#include "notebook_store.h"
#include "parameter_panel.h"

using helvarin::analysis::AnalysisWindow;

// The keys of both windows: each does one thing, and the analysis window's commands work while
// a parameter box has the focus, which is most of the time.
class ShortcutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        QVERIFY(dir_.isValid());
        store_ = std::make_unique<helvarin::analysis::NotebookStore>(
            dir_.filePath("notebook.helvarin"));
        form_ = std::make_unique<TForm1>();
        form_->setNotebook(store_.get());
        form_->show();
        form_->AnalysisWindow1->trigger();
        window_ = form_->analysisWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
    }
    void cleanup() {
        form_.reset();
        store_.reset();
    }

    void everyShortcutIsUniqueAcrossBothWindows() {
        // the analysis window is a child of the main window: one walk finds both windows' actions
        QMap<QString, QString> owner;
        int shortcuts = 0;
        for (QAction* action : form_->findChildren<QAction*>()) {
            for (const QKeySequence& key : action->shortcuts()) {
                const QString name = key.toString(QKeySequence::PortableText);
                QVERIFY2(!owner.contains(name),
                         qPrintable(QString("%1 is given to both %2 and %3")
                                        .arg(name, owner.value(name), action->text())));
                owner.insert(name, action->text());
                QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
                ++shortcuts;
            }
        }
        // the commands named in the menus are all there
        for (const char* key : {"Ctrl+Shift+E", "Ctrl+Shift+C", "Ctrl+Shift+S", "Ctrl+Shift+P",
                                "Ctrl+S", "Ctrl+O", "Ctrl+N", "Ctrl+Return"}) {
            QVERIFY2(owner.contains(key), key);
        }
        QVERIFY(!owner.contains("Ctrl+C"));
        QVERIFY(!owner.contains("Ctrl+E"));
    }

    void commandsWorkWhileAParameterBoxHasTheFocus_data() {
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("エクスポート") << QKeySequence("Ctrl+Shift+E");
        QTest::newRow("特性値をコピー") << QKeySequence("Ctrl+Shift+C");
        QTest::newRow("表をコピー") << QKeySequence("Ctrl+Shift+T");
        QTest::newRow("記録") << QKeySequence("Ctrl+Return");
        QTest::newRow("ノートを保存") << QKeySequence("Ctrl+S");
        QTest::newRow("P–V 特性") << QKeySequence("Ctrl+2");
        QTest::newRow("発電電流を正に") << QKeySequence("Ctrl+Shift+P");
    }
    void commandsWorkWhileAParameterBoxHasTheFocus() {
        QFETCH(QKeySequence, key);
        QAction* action = nullptr;
        for (QAction* a : window_->findChildren<QAction*>()) {
            if (a->shortcuts().contains(key)) action = a;
        }
        QVERIFY(action != nullptr);
        QLineEdit* box = window_->parameters()->edit(2);
        box->setFocus();
        QVERIFY(QTest::qWaitFor([box] { return box->hasFocus(); }));
        QSignalSpy triggered(action, &QAction::triggered);
        // the file dialogs some commands open are cancelled
        ModalCloser closer;
        QTest::keySequence(box, key);
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(box->text(), QString("10"));
    }

    void ctrlCInATextBoxCopiesItsText() {
        QLineEdit* box = window_->parameters()->edit(3);
        box->setFocus();
        box->selectAll();
        QSignalSpy copied(window_->fileActions().copyFigures, &QAction::triggered);
        QTest::keySequence(box, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("5000"));
        QCOMPARE(copied.count(), 0);
        QTest::keySequence(box, QKeySequence("Ctrl+Shift+C"));
        QCOMPARE(copied.count(), 1);
        QVERIFY(QGuiApplication::clipboard()->text().contains("Voc"));
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<helvarin::analysis::NotebookStore> store_;
    std::unique_ptr<TForm1> form_;
    AnalysisWindow* window_ = nullptr;
};

int main(int argc, char** argv) { return runAppTest<ShortcutTest>(argc, argv); }

#include "shortcut_test.moc"
