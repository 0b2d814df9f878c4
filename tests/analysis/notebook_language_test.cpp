/*
 * Opens the analysis window on an autosave in a temporary directory and checks the wording and
 * layout of its menus, panels, questions, refusals and exports. The window and its store come from
 * the fixture; init opens them anew for each test and cleanup closes them before the directory
 * goes. Tests with "English" in their name are skipped in a Japanese run, while panelsAreWhole
 * runs in both and branches on english(). A question or refusal is modal, so a ModalCloser has to
 * be in place before the call that raises it. What the closer saw is compared afterwards.
 */
#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <fstream>
#include <memory>

#include "analysis_test_main.h"
#include "analysis_window.h"
#include "exact/exact_solution.h"
#include "layout_checks.h"
#include "measured_cell.h"
#include "measurement_panel.h"
#include "modal_answer.h"
#include "named_widget.h"
#include "notebook/notebook.h"
#include "notebook/notebook_runs.h"
#include "notebook/sweep.h"
#include "notebook_commands.h"
#include "notebook_panel.h"
#include "notebook_recovery.h"
#include "notebook_rows.h"
#include "notebook_store.h"
#include "notebook_window_fixture.h"
#include "parameter_panel.h"
#include "text/language.h"

using helvarin::analysis::AnalysisWindow;
using helvarin::analysis::MeasurementPanel;
using helvarin::analysis::NotebookStore;
using helvarin::test::named;

namespace {

// A file that cannot be opened reads as empty bytes, so the header checks that use the result fail
// with an empty text instead of needing a separate error path.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool english() { return helvarin::text::language() == helvarin::text::Language::English; }

// Gives back the offending texts themselves, not a yes or no, so that a failure message can list
// what is still untranslated. One matching character is enough for a text to be listed.
QStringList japaneseIn(const QStringList& texts) {
    QStringList found;
    for (const QString& text : texts) {
        if (text.contains(japaneseCharacters())) found << text;
    }
    return found;
}

}  // namespace

// The measured curves and the runs notebook in the language HELVARIN_LANGUAGE chooses, on the
// screen HELVARIN_SCREEN gives: their panels whole, and in English their menus, panels,
// questions, refusals and exports without Japanese.
class NotebookLanguageTest : public QObject, private helvarin::test::NotebookWindowFixture {
    Q_OBJECT

private slots:
    // the source texts are Japanese: what checks English is skipped in a Japanese run
    void init() {
        // The choice goes by the name of the running test function: a new test that expects
        // English texts needs the word "English" in its name, or it runs and fails in a Japanese
        // run. The skip comes before any directory or window is made.
        if (!english() && QByteArray(QTest::currentTestFunction()).contains("English"))
            QSKIP("the source texts are Japanese");
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        // Kept in a member because leftRunsAreOfferedInEnglish opens further stores on this same
        // path after letting the fixture's own store go.
        autosave_ = dir_->filePath(QStringLiteral("notebook.helvarin"));
        openWindow(autosave_);
        // The tests read visibility and widths, which mean little until the window is really on
        // the screen.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() {
        // The autosave lies inside dir_, and resetting dir_ deletes the directory with its
        // contents, so the window has to be closed first.
        closeWindow();
        dir_.reset();
    }

    void menusAreInEnglish() {
        QStringList titles;
        QStringList japanese;
        for (QAction* menu : window_->menuBar()->actions()) {
            titles << menu->text();
            // Only these two menus are searched for Japanese; the others just add their titles to
            // the list. The ampersand marks the mnemonic and is part of text(), so it belongs in
            // the comparison.
            if (menu->text() != QStringLiteral("&Measurement") &&
                menu->text() != QStringLiteral("&Notebook"))
                continue;
            for (QAction* action : menu->menu()->actions()) {
                if (action->text().contains(japaneseCharacters())) japanese << action->text();
            }
        }
        // Without these two checks a missing or renamed menu would simply be passed over by the
        // loop, the list of Japanese texts would stay empty and the test would succeed having
        // looked at nothing.
        QVERIFY2(titles.contains(QStringLiteral("&Measurement")), qPrintable(titles.join(", ")));
        QVERIFY2(titles.contains(QStringLiteral("&Notebook")), qPrintable(titles.join(", ")));
        const helvarin::analysis::NotebookCommands::FileActions& file =
            window_->notebook()->fileActions();
        // The four file actions are taken from the notebook commands directly, so they are checked
        // whichever menu holds them.
        for (QAction* action : {file.newNotebook, file.open, file.save, file.saveAs})
            japanese << japaneseIn({action->text()});
        japanese << japaneseIn({window_->notebook()->recentMenu()->title()});
        QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join("; ")));
    }

    // Both panels with a fitted measurement and runs in the table: a plain file, one that states
    // the area and temperature (a box to use them), one of curves under three conditions (a
    // row each) and one swept both ways (a choice of sweep). Whole in either language, and in
    // English without Japanese.
    void panelsAreWhole_data() {
        // An empty file name stands for a measurement that writeMeasurement makes in the temporary
        // directory; the other rows name files under the test data folder.
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << QString();
        QTest::newRow("header") << QStringLiteral("tracer_header.csv");
        QTest::newRow("conditions") << QStringLiteral("three_conditions.json");
        QTest::newRow("two sweeps") << QStringLiteral("two_sweeps.csv");
    }
    void panelsAreWhole() {
        QFETCH(QString, file);
        MeasurementPanel* panel = window_->measurement();
        window_->parameters()->edit(0)->setText(QStringLiteral("1"));
        QVERIFY(panel->openFile(file.isEmpty()
                                    ? writeMeasurement(*dir_)
                                    : QStringLiteral(HELVARIN_TEST_DATA "/measurements/") + file));
        // Each QVERIFY leaves the test at the first failure, so the layout checks below do not run
        // on a panel without a fit.
        QVERIFY(panel->fit());
        // Puts a run in the table, so that the notebook dock is judged with a filled row and not
        // only with its headers.
        window_->notebook()->record();
        if (english()) {
            // The order of the overlay series matters here: index 0 is the measured curve and
            // index 1 the fitted one.
            QCOMPARE(window_->chart()->overlaySeries(0)->name(), QStringLiteral("Measured"));
            QVERIFY(window_->chart()->overlaySeries(1)->name().startsWith(QStringLiteral("Fit")));
            QVERIFY2(!window_->statusLine().contains(japaneseCharacters()),
                     qPrintable(window_->statusLine()));
            const QStringList values = {
                named<QTableWidget>(panel, "fittedValues")->horizontalHeaderItem(0)->text(),
                named<QTableWidget>(panel, "fittedValues")->horizontalHeaderItem(1)->text()};
            QCOMPARE(values, QStringList({"Fitted value", "Standard error"}));
        }
        for (const char* name : {"measurementDock", "notebookDock"}) {
            auto* dock = window_->findChild<QDockWidget*>(QString::fromLatin1(name));
            // Shown and raised both, since a dock may be hidden or lie behind another tab. In that
            // state isVisible() of its scroll bar is false, and the check below would pass without
            // having tested the width.
            dock->show();
            dock->raise();
            // The wait runs the event loop, so that the layout and paint events caused by raising
            // the dock are handled before anything is measured.
            QTest::qWait(50);
            // a panel in a scroll area is as wide as its dock: no scrolling sideways
            if (const auto* scroll = qobject_cast<const QScrollArea*>(dock->widget())) {
                QVERIFY2(!scroll->horizontalScrollBar()->isVisible(),
                         qPrintable(QStringLiteral("%1: %2 wide in %3")
                                        .arg(name)
                                        .arg(scroll->widget()->minimumSizeHint().width())
                                        .arg(scroll->viewport()->width())));
            }
            const QStringList cut = cutTexts(dock);
            QVERIFY2(cut.isEmpty(), qPrintable(QString(name) + ": " + cut.join("; ")));
            // Cut texts are looked for in both languages, Japanese ones only in an English run;
            // otherwise the list is empty and the next check passes.
            const QStringList japanese = english() ? japaneseTexts(dock) : QStringList();
            QVERIFY2(japanese.isEmpty(), qPrintable(QString(name) + ": " + japanese.join("; ")));
        }
    }

    void refusalsAreInEnglish() {
        MeasurementPanel* panel = window_->measurement();
        const QString words = dir_->filePath(QStringLiteral("words.txt"));
        // The stream is a temporary: it is destroyed at the end of this statement, which flushes
        // and closes the file before openFile reads it.
        std::ofstream(words.toStdString()) << "these are\nnot the numbers\nof any curve\n";
        {
            // Must exist before openFile is called, since the refusal is a modal box and the call
            // returns only once the box is closed. The block ends its life, so that the second
            // closer below counts only the box of the fit.
            ModalCloser closer;
            QVERIFY(!panel->openFile(words));
            QCOMPARE(closer.closed, 1);
            QCOMPARE(closer.title, QStringLiteral("Cannot open the measurement"));
            QVERIFY2(closer.text.startsWith(QStringLiteral("words.txt\n\n")) &&
                         !closer.text.contains(japaneseCharacters()),
                     qPrintable(closer.text));
        }
        const QString flat = dir_->filePath(QStringLiteral("flat.txt"));
        std::ofstream out(flat.toStdString());
        // Twenty points from 0 to 0.04 * 19 = 0.76, all with the same current of -0.01. The file
        // is a readable curve and opens, but a flat line gives the fit nothing to work on, so the
        // refusal comes from fit() and not from openFile().
        for (int i = 0; i < 20; ++i) out << 0.04 * i << '\t' << -0.01 << '\n';
        // Closes the file by hand, because this stream is a named variable that would otherwise
        // hold unwritten text while openFile reads.
        out.close();
        QVERIFY(panel->openFile(flat));
        ModalCloser closer;
        QVERIFY(!panel->fit());
        QCOMPARE(closer.title, QStringLiteral("Cannot fit"));
    }

    // The question before unsaved runs are replaced, answered with each of its English buttons.
    void replacingAsksInEnglish_data() {
        QTest::addColumn<QString>("answer");
        // The answer is the text of the button to press, and the test compares it again later to
        // choose the expected outcome.
        QTest::newRow("save") << "Save";
        QTest::newRow("don't save") << "Don't Save";
        QTest::newRow("cancel") << "Cancel";
    }
    void replacingAsksInEnglish() {
        QFETCH(QString, answer);
        const QString mine = dir_->filePath(QStringLiteral("mine.helvarin"));
        // This first run goes into mine.helvarin; the one recorded after the change below does
        // not. The notebook then holds two runs of which one is unsaved, hence the "1" in the
        // expected question.
        window_->notebook()->record();
        QVERIFY(window_->notebook()->saveTo(mine));
        window_->parameters()->edit(2)->setText(QStringLiteral("30"));
        window_->notebook()->record();
        bool replaced = false;
        {
            ModalCloser closer(answer);
            replaced = window_->notebook()->newNotebook();
            QCOMPARE(closer.closed, 1);
            QCOMPARE(closer.title, QStringLiteral("Unsaved Notebook"));
            QCOMPARE(
                closer.text,
                QStringLiteral("Runs of the notebook not saved in a file: 1. Save the notebook?"));
            QVERIFY2(!closer.informative.contains(japaneseCharacters()),
                     qPrintable(closer.informative));
        }
        // Both Save and Don't Save go on to replace the notebook, leaving 0 runs; Cancel makes
        // newNotebook return false and leaves both runs.
        QCOMPARE(replaced, answer != "Cancel");
        QCOMPARE(store_->runs().size(), std::size_t(answer == "Cancel" ? 2 : 0));
        if (answer == "Don't Save") {
            // kept aside under an English name, and listed among the recent notebooks
            const QString kept = helvarin::analysis::recentNotebooks().value(0);
            // Between "notebook-" and the extension only digits and dashes may stand, which rules
            // out a translated word in the file name. An empty list of recent files gives an empty
            // string, which fails here with its message.
            QVERIFY2(QRegularExpression(QStringLiteral("/kept/notebook-[0-9-]+\\.helvarin$"))
                         .match(kept)
                         .hasMatch(),
                     qPrintable(kept));
            QVERIFY(!window_->notebook()->recentMenu()->title().contains(japaneseCharacters()));
        }
    }

    // The runs another copy left are offered in English; the status line says where this copy
    // writes while the other runs.
    void leftRunsAreOfferedInEnglish() {
        // The fixture's window and store are released so that the first store below can take the
        // autosave path itself. The window goes first because it works on the store.
        window_.reset();
        store_.reset();
        {
            // The first store holds notebook.helvarin, so the second has to write to
            // notebook-2.helvarin. When the block ends both are gone and the second file stays
            // behind with its one run.
            NotebookStore first(autosave_);
            NotebookStore second(autosave_);
            AnalysisWindow beside;
            beside.setNotebook(&second);
            QVERIFY2(beside.autosaveLine().startsWith(QStringLiteral("Another copy is running")),
                     qPrintable(beside.autosaveLine()));
            beside.notebook()->record();
        }
        NotebookStore next(autosave_);
        ModalCloser closer(QStringLiteral("Add to Notebook"));
        helvarin::analysis::offerLeftRuns(&next, nullptr);
        QCOMPARE(closer.closed, 1);
        QCOMPARE(closer.title, QStringLiteral("Runs of Another Copy"));
        QVERIFY2(closer.text.contains(QStringLiteral("notebook-2.helvarin")) &&
                     !closer.text.contains(japaneseCharacters()) &&
                     !closer.informative.contains(japaneseCharacters()),
                 qPrintable(closer.text + closer.informative));
        // The fixture's store and the first store had no runs, so the single run here can only be
        // the one taken over from notebook-2.helvarin.
        QCOMPARE(next.runs().size(), std::size_t{1});
    }

    // The exports' own column names are English; the quantities keep their symbols and units.
    void exportsHaveEnglishHeaders() {
        window_->notebook()->record();
        const QString table = dir_->filePath(QStringLiteral("table.csv"));
        QVERIFY(window_->notebook()->exportTable(table));
        // The first three bytes are the UTF-8 byte order mark and are cut off before the text is
        // decoded; the header is what stands before the first CRLF.
        const QString header =
            QString::fromUtf8(readAll(table).mid(3)).split(QStringLiteral("\r\n")).value(0);
        QVERIFY2(header.startsWith(QStringLiteral("Name,Colour,Shown,S [cm²],Jph [A/cm²],")),
                 qPrintable(header));
        QVERIFY2(header.contains(QStringLiteral(",Grid Voc ")) &&
                     header.contains(QStringLiteral(",Exact Voc ")) &&
                     header.endsWith(QStringLiteral(",Time,Group,Error")) &&
                     !header.contains(japaneseCharacters()),
                 qPrintable(header));
        const QString curves = dir_->filePath(QStringLiteral("curves.csv"));
        QVERIFY(window_->notebook()->exportCurves(curves));
        // This header is plain ASCII, so the bytes can be compared without decoding them.
        QVERIFY(readAll(curves).mid(3).startsWith("Run,V [V],I [A]\r\n"));
        QVERIFY(!window_->statusLine().contains(japaneseCharacters()));
        const QStringList headers = helvarin::analysis::notebookHeaders();
        QVERIFY2(japaneseIn(headers).isEmpty(), qPrintable(headers.join(", ")));
    }

    // Pictures of both panels to look at, into the folder HELVARIN_SCREENSHOTS names.
    void screenshots() {
        const QString folder = qEnvironmentVariable("HELVARIN_SCREENSHOTS");
        // With the variable unset an ordinary run writes no pictures and reports the test as
        // skipped.
        if (folder.isEmpty()) QSKIP("HELVARIN_SCREENSHOTS names no folder");
        window_->parameters()->edit(0)->setText(QStringLiteral("1"));
        QVERIFY(window_->measurement()->openFile(writeMeasurement(*dir_)));
        QVERIFY(window_->measurement()->fit());
        window_->notebook()->record();
        // The recorded run is row 0 and this sweep of three fills rows 1 to 3, so selecting row 3
        // below picks the sweep's last run. The next sweep adds seven more rows after it.
        store_->addSweep(helvarin::kDefaultTexts, helvarin::Sweep{2, 0, 50, 3, false});
        store_->addSweep(helvarin::kDefaultTexts, helvarin::Sweep{1, 0.01, 0.04, 7, false});
        window_->notebookPanel()->selectRun(3);
        for (const char* name : {"measurementDock", "notebookDock"}) {
            window_->findChild<QDockWidget*>(QString::fromLatin1(name))->raise();
            QTest::qWait(300);
            // The picture is of the whole window with the dock in front. The folder has to exist
            // already: save() does not create it and returns false, which fails the test.
            QVERIFY(window_->grab().save(folder + QLatin1Char('/') + QString::fromLatin1(name) +
                                         QStringLiteral(".png")));
        }
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString autosave_;
};

// The moc output is included after this line because the Q_OBJECT class is defined in a source
// file and not in a header.
HELVARIN_SCREEN_TEST_MAIN(NotebookLanguageTest)

#include "notebook_language_test.moc"
