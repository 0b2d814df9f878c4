/*
 * Checks how the language is chosen, how the translations follow it, and how the menu stores a
 * choice. The tests share the process's environment, the saved settings and the language in use,
 * so the first two are cleared before each test and the translation test puts the third back to
 * Japanese itself. The menu test relies on that: it starts from Japanese, picks English and then
 * returns, comparing the stored choice with the language still running.
 */
#include <QDialogButtonBox>
#include <QMainWindow>
#include <QPushButton>
#include <QTranslator>
#include <QMenuBar>
#include <QtTest>

#include "analysis_test_main.h"
#include "language_choice.h"
#include "language_menu.h"
#include "modal_answer.h"
#include "program_settings.h"
#include "text/language.h"

using helvarin::text::Language;
// Lets the enum be a column of test data, which QTest stores and fetches by its meta-type.
Q_DECLARE_METATYPE(Language)

// The language comes from HELVARIN_LANGUAGE, else from the menu's last choice, else Japanese;
// a choice in the menu is kept for the next start and said so.
class LanguageChoiceTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row, so the "en" one row saves cannot decide the next.
    void init() {
        qunsetenv("HELVARIN_LANGUAGE");
        programSettings().remove(QStringLiteral("language"));
    }

    void chosenLanguage_data() {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<Language>("chosen");
        // A null string leaves the source unset, as the isNull checks in the test show.
        QTest::newRow("nothing") << QString() << QString() << Language::Japanese;
        QTest::newRow("remembered") << QString() << "en" << Language::English;
        QTest::newRow("environment first") << "ja" << "en" << Language::Japanese;
        QTest::newRow("environment alone") << "en" << QString() << Language::English;
        QTest::newRow("unknown names") << "fr" << "de" << Language::Japanese;
    }
    void chosenLanguage() {
        QFETCH(QString, environment);
        QFETCH(QString, remembered);
        QFETCH(Language, chosen);
        if (!environment.isNull()) qputenv("HELVARIN_LANGUAGE", environment.toUtf8());
        if (!remembered.isNull()) programSettings().setValue(QStringLiteral("language"), remembered);
        // The leading :: is needed because this slot has the same name and would hide the global
        // function.
        QCOMPARE(::chosenLanguage(), chosen);
    }

    // Qt's own buttons and dialogs speak the chosen language, and so do the program's texts.
    void translationsFollowTheLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Japanese") << Language::Japanese << "キャンセル" << "言語 / Language";
        QTest::newRow("English") << Language::English << "Cancel" << "Language";
    }
    void translationsFollowTheLanguage() {
        QFETCH(Language, language);
        QFETCH(QString, cancel);
        QFETCH(QString, menu);
        installTranslations(*QCoreApplication::instance(), language);
        // Made only after the translations are installed, since a standard button takes its text
        // when it is created.
        const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        // The & that marks a button's shortcut letter is not part of the word compared.
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), cancel);
        QCOMPARE(QCoreApplication::translate("LanguageMenu", "言語 / Language"), menu);
        QCOMPARE(helvarin::text::language(), language);
        // A QTranslator takes itself out of the application when destroyed, so the next row starts
        // with none of this row's. findChildren returns a list of its own, which deleting the
        // children does not disturb.
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
            delete translator;
        helvarin::text::use_language(Language::Japanese);
    }

    void menuRemembersTheChoiceForTheNextStart() {
        QMainWindow window;
        QMenu* view = window.menuBar()->addMenu(QStringLiteral("View"));
        QMenu* menu = addLanguageMenu(view);
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions[0]->text(), QString("日本語"));
        QCOMPARE(actions[1]->text(), QString("English"));
        QVERIFY(actions[0]->isChecked());

        // Has to exist before the trigger, because a modal message holds up the code that opened
        // it until it is closed.
        ModalCloser closer;
        actions[1]->trigger();
        QTRY_COMPARE(closer.closed, 1);
        QCOMPARE(closer.text, QString("The program will be in English from its next start."));
        QCOMPARE(::chosenLanguage(), Language::English);
        // the running program keeps its language
        QCOMPARE(helvarin::text::language(), Language::Japanese);
        QVERIFY(actions[1]->isChecked());

        // A second closer counts from zero. Going back to the language that is already running
        // must bring no message, and the wait gives one time to appear before the count is read.
        ModalCloser back;
        actions[0]->trigger();
        QTest::qWait(100);
        QCOMPARE(back.closed, 0);
        QCOMPARE(::chosenLanguage(), Language::Japanese);
    }
};

HELVARIN_ANALYSIS_TEST_MAIN(LanguageChoiceTest)

#include "language_choice_test.moc"
