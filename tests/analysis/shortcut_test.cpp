/*
 * Checks that no two actions share a key, then sends keys to a focused input box and counts how
 * often the matching action fires. Before each test a new main window is built over a notebook
 * store, and the analysis window is opened from it and must become active; tests that need the
 * module window open it from there. Actions are found by walking a window's child objects, so a
 * newly added command falls under the uniqueness checks without being listed. Access keys, the
 * letters marked in menu texts, are checked separately by a recursive walk of the menus.
 */
#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "Unit4.h"
#include "analysis_window.h"
#include "app_test.h"
#include "modal_answer.h"
#include "module_window.h"
#include "notebook_commands.h"
#include "notebook_store.h"
#include "parameter_panel.h"

using helvarin::analysis::AnalysisWindow;

namespace {

// Each access key once in the menu bar and once in each menu.
QStringList repeatedAccessKeys(const QList<QAction*>& actions, const QString& where) {
    QStringList found;
    QMap<QChar, QString> owner;
    // Captures the character after the ampersand. It is lowered before the lookup, so "&File" and
    // "&format" both give f and are reported as a pair.
    const QRegularExpression key(QStringLiteral("&([^&])"));
    for (const QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible()) continue;
        const QRegularExpressionMatch m = key.match(action->text());
        if (m.hasMatch()) {
            const QChar k = m.captured(1).at(0).toLower();
            if (owner.contains(k))
                found << where + QStringLiteral(": ") + owner[k] + QStringLiteral(" / ") +
                             action->text();
            // The later action replaces the earlier owner, so a third one with the same key is
            // reported against the second, not the first.
            owner.insert(k, action->text());
        }
        // Each submenu gets an owner map of its own, since its keys need to differ only among
        // themselves. A hidden entry was skipped above together with its submenu.
        if (action->menu() != nullptr)
            found << repeatedAccessKeys(action->menu()->actions(), action->text());
    }
    return found;
}

}  // namespace

// The keys of both windows: each does one thing, and the analysis window's commands work while
// a parameter box has the focus, which is most of the time.
class ShortcutTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. The store and windows are
    // new each time, but the folder belongs to the test object, so the same notebook file path is
    // used throughout.
    void init() {
        QVERIFY(dir_.isValid());
        store_ = std::make_unique<helvarin::analysis::NotebookStore>(
            dir_.filePath("notebook.helvarin"));
        form_ = std::make_unique<TForm1>();
        form_->setNotebook(store_.get());
        form_->show();
        form_->AnalysisWindow1->trigger();
        window_ = form_->analysisWindow();
        // A shortcut with window context fires only while its window is active, so keys sent
        // earlier would not reach the actions.
        QVERIFY(QTest::qWaitForWindowActive(window_));
    }
    // The form goes first because it was given a plain pointer to the store. window_ dies with the
    // form, so it may be used only between init and this point.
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
                // Portable text is the same on every platform and in every language, so the names
                // can be compared with the literals below.
                const QString name = key.toString(QKeySequence::PortableText);
                QVERIFY2(!owner.contains(name),
                         qPrintable(QString("%1 is given to both %2 and %3")
                                        .arg(name, owner.value(name), action->text())));
                owner.insert(name, action->text());
                // Window context lets the key work whichever widget of the window has the focus,
                // which the tests with a focused box rely on.
                QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
                ++shortcuts;
            }
        }
        // the commands named in the menus are all there
        for (const char* key : {"Ctrl+Shift+E", "Ctrl+Shift+C", "Ctrl+Shift+S", "Ctrl+Shift+P",
                                "Ctrl+S", "Ctrl+O", "Ctrl+N", "Ctrl+Return"}) {
            QVERIFY2(owner.contains(key), key);
        }
        // Ctrl+C stays with the text boxes; ctrlCInATextBoxCopiesItsText checks that it copies the
        // selection there.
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
        QTest::newRow("モジュール") << QKeySequence("Ctrl+Shift+M");
        QTest::newRow("配布資料") << QKeySequence("Ctrl+P");
    }
    void commandsWorkWhileAParameterBoxHasTheFocus() {
        QFETCH(QKeySequence, key);
        QAction* action = nullptr;
        for (QAction* a : window_->findChildren<QAction*>()) {
            if (a->shortcuts().contains(key)) action = a;
        }
        QVERIFY(action != nullptr);
        // This box starts at "10". The final comparison shows that the key ran the command without
        // also editing the number.
        QLineEdit* box = window_->parameters()->edit(2);
        box->setFocus();
        QVERIFY(QTest::qWaitFor([box] { return box->hasFocus(); }));
        QSignalSpy triggered(action, &QAction::triggered);
        // the file dialogs some commands open are cancelled
        ModalCloser closer;
        // The key is sent to the box, not to the window or the action, so the action can fire only
        // by way of its shortcut. A count of 1 rules out both a swallowed key and a double
        // trigger.
        QTest::keySequence(box, key);
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(box->text(), QString("10"));
    }

    // The module window is a window of its own: its keys are unique within it, the commands it
    // shares with the analysis window have the same keys there, and each works while a number
    // box has the focus.
    void moduleWindowKeysAreUniqueAndWork_data() {
        QTest::addColumn<QKeySequence>("key");
        // Standard keys take the platform's own binding, so the row follows whatever Open means
        // there.
        QTest::newRow("配置を開く") << QKeySequence(QKeySequence::Open);
        QTest::newRow("配置を保存") << QKeySequence(QKeySequence::Save);
        QTest::newRow("エクスポート") << QKeySequence("Ctrl+Shift+E");
        QTest::newRow("ノートに記録") << QKeySequence("Ctrl+Return");
        QTest::newRow("解析ウィンドウのセルに合わせる") << QKeySequence("Ctrl+Shift+A");
        QTest::newRow("影をすべて消す") << QKeySequence("Ctrl+Shift+L");
        QTest::newRow("動作点を最大電力点へ") << QKeySequence("Ctrl+Shift+K");
        QTest::newRow("配布資料") << QKeySequence("Ctrl+P");
        QTest::newRow("閉じる") << QKeySequence(QKeySequence::Close);
    }
    void moduleWindowKeysAreUniqueAndWork() {
        QFETCH(QKeySequence, key);
        // The module window is opened through the analysis window's command and must be active
        // before its keys are tried.
        window_->fileActions().openModule->trigger();
        helvarin::modulewindow::ModuleWindow* module = window_->moduleWindow();
        QVERIFY(QTest::qWaitForWindowActive(module));
        QMap<QString, QString> owner;
        QAction* action = nullptr;
        for (QAction* a : module->findChildren<QAction*>()) {
            for (const QKeySequence& k : a->shortcuts()) {
                const QString name = k.toString(QKeySequence::PortableText);
                QVERIFY2(!owner.contains(name), qPrintable(name));
                owner.insert(name, a->text());
                QCOMPARE(a->shortcutContext(), Qt::WindowShortcut);
                if (k == key) action = a;
            }
        }
        QVERIFY(action != nullptr);
        QSpinBox* box = module->panel()->cellsBox();
        box->setFocus();
        QVERIFY(QTest::qWaitFor([box] { return box->hasFocus(); }));
        QSignalSpy triggered(action, &QAction::triggered);
        // Counted before the key and compared as a difference, because the notebook file is shared
        // by the rows and need not start empty.
        const std::size_t runs = store_->runs().size();
        ModalCloser closer;
        QTest::keySequence(box, key);
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(box->value(), 60);
        if (key == QKeySequence("Ctrl+Return")) QCOMPARE(store_->runs().size(), runs + 1);
        if (key == QKeySequence(QKeySequence::Close)) QVERIFY(!module->isVisible());
    }

    void ctrlCInATextBoxCopiesItsText() {
        QLineEdit* box = window_->parameters()->edit(3);
        box->setFocus();
        // A line edit copies only its selection, so without this the clipboard would not receive
        // "5000".
        box->selectAll();
        QSignalSpy copied(window_->fileActions().copyFigures, &QAction::triggered);
        QTest::keySequence(box, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("5000"));
        QCOMPARE(copied.count(), 0);
        // With the same box still focused, adding Shift runs the window's command instead, and the
        // figures replace "5000" on the clipboard.
        QTest::keySequence(box, QKeySequence("Ctrl+Shift+C"));
        QCOMPARE(copied.count(), 1);
        QVERIFY(QGuiApplication::clipboard()->text().contains("Voc"));
    }

    // Alt and a letter opens one menu of a menu bar, and one command of an open menu, in either
    // language.
    void accessKeysAreUniqueInEachMenu() {
        window_->fileActions().openModule->trigger();
        // The class name labels repeats in the menu bar itself; inside a menu the label is that
        // menu's text.
        for (QMainWindow* w : {static_cast<QMainWindow*>(window_),
                               static_cast<QMainWindow*>(window_->moduleWindow())}) {
            const QStringList repeated =
                repeatedAccessKeys(w->menuBar()->actions(), w->metaObject()->className());
            QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join("; ")));
        }
    }

private:
    // Declared first and so destroyed last: the folder outlives the store whose file lies in it.
    QTemporaryDir dir_;
    std::unique_ptr<helvarin::analysis::NotebookStore> store_;
    std::unique_ptr<TForm1> form_;
    AnalysisWindow* window_ = nullptr;
};

int main(int argc, char** argv) { return runAppTest<ShortcutTest>(argc, argv); }

#include "shortcut_test.moc"
