/*
 * Drives the runs notebook through the main form, the analysis window and its store, and checks
 * that a change made in one place shows in the table, the chart, the sweep panel and the autosave
 * file. Each test makes its own store on a path in a fresh temporary directory, then the window or
 * form that uses it, so the store outlives its users. Ending a block that holds a store stands for
 * the end of the program, and a new store on the same path for its next start. Two stores alive on
 * one path act as two running copies. Questions and refusals are modal and are answered by a
 * ModalCloser made beforehand.
 */
#include <sys/stat.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QProcess>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <memory>

#include "Unit4.h"
#include "analysis_window.h"
#include "app_test.h"
#include "chart_legend.h"
#include "conditions/cell_presets.h"
#include "light_panel.h"
#include "modal_answer.h"
#include "named_widget.h"
#include "notebook/notebook_file.h"
#include "notebook/notebook_runs.h"
#include "notebook/run_figures.h"
#include "notebook_commands.h"
#include "notebook_guard.h"
#include "notebook_panel.h"
#include "notebook_recovery.h"
#include "notebook_store.h"
#include "parameter_panel.h"
#include "run_overlays.h"
#include "sweep_panel.h"

// Lets a Sweep be a column of a test data table, as sweepFromTheMenuComesToTheFront_data uses it.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(helvarin::Sweep)

namespace {

using helvarin::analysis::NotebookPanel;
using helvarin::analysis::NotebookStore;
using helvarin::test::named;

// Position of the fill factor in a run's results, counted from 0, and also its offset from the
// first figure column of the table; both uses rely on the same order of figures.
constexpr int kFillFactor = 5;

// A missing file reads as empty bytes. The read-only row of autosaveThatCannotBeWrittenSaysWhy
// relies on this: no autosave exists before or after the attempt, and both reads give the same
// empty content.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is closed when the function returns, so a store made right afterwards reads all the
// bytes. A failed open is recorded as a test failure but leaves only this helper, not the test
// that called it.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A small file system of its own at `folder` while it lives, when the test may mount one.
class SmallDisk {
public:
    // Mounting needs rights the test may not have. A failed mkpath or a nonzero exit of mount
    // leaves mounted_ false, and the tests then skip themselves. The size of 64k is 16 blocks of
    // 4096 bytes, small enough to be filled quickly.
    SmallDisk(const QString& folder, bool readOnly) : folder_(folder) {
        const QString options = readOnly ? "size=64k,ro" : "size=64k";
        mounted_ = QDir().mkpath(folder) &&
                   QProcess::execute("mount", {"-t", "tmpfs", "-o", options, "tmpfs", folder}) == 0;
    }
    // Unmounts only what the constructor mounted. The tests declare the disk before the store that
    // writes on it, so the store is destroyed before the file system goes away.
    ~SmallDisk() {
        if (mounted_) QProcess::execute("umount", {folder_});
    }
    // A copy would unmount the same folder a second time, so copying is ruled out.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return mounted_; }
    // Writes a file until the disk is full, then gives `room` bytes of it back.
    void fill(qint64 room = 0) const {
        QFile filler(folder_ + "/filler");
        // Unbuffered, so that each block goes to the file system at once and a full disk shows up
        // as a failing write here. On the read-only disk the open fails and fill() does nothing,
        // which the read-only row depends on.
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        const QByteArray block(4096, 'x');
        // write() returns -1 once no more fits, which ends the loop; a partly written block still
        // counts as progress and is followed by another try.
        while (filler.write(block) > 0) {
        }
        // With room = 4096 the filler shrinks by one block and exactly that much becomes free;
        // with room = 0 the disk stays full.
        filler.resize(filler.size() - room);
    }

private:
    QString folder_;
    bool mounted_ = false;
};

// Comparing bit patterns lets a NaN equal itself and tells 0.0 from -0.0, neither of which == on
// doubles does. A missing value is given one fixed pattern, so two missing values agree while a
// missing one and an ordinary number do not.
std::uint64_t bits(const std::optional<double>& value) {
    return value ? std::bit_cast<std::uint64_t>(*value) : 0x7ff8dead00000000u;
}

// Every field of two runs, the exact figures by their bit patterns.
void compareRuns(const helvarin::NotebookRun& a, const helvarin::NotebookRun& b) {
    QVERIFY(a.inputs == b.inputs);
    QVERIFY(a.results == b.results);
    QVERIFY(a.reasons == b.reasons);
    QCOMPARE(a.error, b.error);
    QCOMPARE(a.name, b.name);
    QCOMPARE(a.colour, b.colour);
    QCOMPARE(a.shown, b.shown);
    QCOMPARE(a.group, b.group);
    QCOMPARE(a.time, b.time);
    const auto& x = a.exact;
    const auto& y = b.exact;
    // Pointers to members let one loop compare the nine figures in both runs. A figure added to
    // the structure is compared only once it is also listed here.
    for (auto member : {&helvarin::exact::Figures::Voc, &helvarin::exact::Figures::Isc,
                        &helvarin::exact::Figures::Pmax, &helvarin::exact::Figures::Vmax,
                        &helvarin::exact::Figures::Imax, &helvarin::exact::Figures::FF,
                        &helvarin::exact::Figures::Eta, &helvarin::exact::Figures::Roc,
                        &helvarin::exact::Figures::Rsc}) {
        QCOMPARE(bits(x.*member), bits(y.*member));
    }
}

}  // namespace

// The runs notebook shared by the main window and the analysis window.
class NotebookWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Runs before each test function and each data row, so no autosave, kept file or second
        // copy carries over from one to the next; the old directory is deleted when the pointer is
        // replaced.
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        autosave_ = dir_->filePath("notebook.helvarin");
    }

    void goAddsRunsNamedByWhatChanged() {
        // Declared before the form that is given its address, so it is destroyed after the form.
        // The other tests keep the same order with their windows.
        NotebookStore store(autosave_);
        TForm1 form;
        form.setNotebook(&store);
        form.show();
        MessageBoxRecorder boxes;
        for (const char* rs : {"0", "10", "50"}) {
            form.Edit3->setText(rs);
            form.Button1->click();
            // the run holds what the window's boxes show
            const helvarin::NotebookRun& run = store.runs().back();
            // The boxes are listed in the order of run.results, index by index; a wrong order here
            // would compare one figure with the text of another.
            QLineEdit* results[] = {form.Edit8,  form.Edit9,  form.Edit10, form.Edit11, form.Edit12,
                                    form.Edit13, form.Edit14, form.Edit15, form.Edit16};
            for (int k = 0; k < 9; ++k)
                QCOMPARE(QString::fromStdString(run.results[k]), results[k]->text());
        }
        QCOMPARE(store.runs().size(), std::size_t{3});
        // The name tells what changed since the run before. The first run is compared with the
        // form's starting value of 10, which gives "10 → 0"; the third is compared with the
        // second, which gives "10 → 50" and not "0 → 50".
        QCOMPARE(store.runs()[0].name, std::string("Rs 10 → 0"));
        QCOMPARE(store.runs()[1].name, std::string("Rs 0 → 10"));
        QCOMPARE(store.runs()[2].name, std::string("Rs 10 → 50"));

        // The analysis window is opened only after the runs exist, so what follows also checks
        // that it takes over a filled notebook and not just later additions.
        form.AnalysisWindow1->trigger();
        auto* window = form.analysisWindow();
        QVERIFY(window && window->notebook());
        const QAbstractItemModel* table =
            named<QTableView>(window->notebookPanel(), "runsTable")->model();
        QCOMPARE(table->rowCount(), 3);
        const int ffColumn = NotebookPanel::kFirstFigureColumn + kFillFactor;
        // Starts above any fill factor so that the first row passes. After that each row has to be
        // strictly smaller than the one before, since a larger series resistance lowers the fill
        // factor: Rs 0, then 10, then 50.
        double previous = 2;
        for (int row = 0; row < 3; ++row) {
            const QString text = table->index(row, ffColumn).data().toString();
            QVERIFY2(text.toDouble() < previous, qPrintable(text));
            previous = text.toDouble();
        }
        QCOMPARE(table->index(2, NotebookPanel::NameColumn).data().toString(),
                 QString("Rs 10 → 50"));

        // three curves in the runs' three colours, each named in the legend, and a marked
        // maximum power point each
        const auto& curves = window->chart()->runCurves();
        QCOMPARE(curves.size(), 3);
        QSet<QRgb> colours;
        for (int k = 0; k < 3; ++k) {
            const QColor colour(QString::fromStdString(store.runs()[k].colour));
            QCOMPARE(curves[k].pen.color(), colour);
            QCOMPARE(curves[k].name, QString::fromStdString(store.runs()[k].name));
            QStringList listed;
            // The legend is searched for every run, and the name must occur exactly once: a
            // missing entry and a doubled one both fail.
            for (const auto& entry : window->chart()->legend()->entries()) listed << entry.name;
            QCOMPARE(listed.count(curves[k].name), 1);
            // A set of colours drops duplicates, so the size of 3 checked after the loop means
            // that no two runs share a colour.
            colours.insert(colour.rgb());
            QVERIFY(curves[k].maxPower);
        }
        QCOMPARE(colours.size(), 3);
        QVERIFY(window->chart()->legendArea()->isVisible());

        // the three views each draw the runs in their units: P = −V·I in mW, |I| in mA
        for (auto kind : {helvarin::analysis::ChartKind::PowerVoltage,
                          helvarin::analysis::ChartKind::SemiLog}) {
            // The chart is read again after each switch of view, since the points and the marked
            // maximum differ between the kinds.
            window->viewActions().kinds[static_cast<int>(kind)]->trigger();
            const auto& shown = window->chart()->runCurves();
            QCOMPARE(shown.size(), 3);
            const auto& run = store.runs().front();
            if (kind == helvarin::analysis::ChartKind::SemiLog) {
                // The logarithmic view carries no maximum power mark, and its points must be above
                // zero because a logarithmic axis has no place for zero or less.
                QVERIFY(!shown.front().maxPower);
                for (const QPointF& p : shown.front().points) QVERIFY(p.y() > 0);
            } else {
                // The exact maximum power is stored in W and drawn in mW, hence the factor of 1e3.
                // It is the exact figure that is marked, not the grid's rounded text.
                QCOMPARE(shown.front().maxPower->y(), *run.exact.Pmax * 1e3);
            }
        }

        // the autosave holds all three
        const QByteArray saved = readAll(autosave_);
        const auto reading =
            helvarin::read_notebook(std::string_view(saved.constData(), saved.size()));
        // The reading holds a notebook only when the bytes could be understood, so this is tested
        // before the pointer is followed.
        QVERIFY(reading.notebook);
        QCOMPARE(reading.notebook->runs().size(), std::size_t{3});
    }

    void tableEditsTheNotebook() {
        NotebookStore store(autosave_);
        helvarin::analysis::AnalysisWindow window;
        window.setNotebook(&store);
        NotebookPanel* panel = window.notebookPanel();
        // One run is recorded by the panel's button and the next by the menu action, so that both
        // ways are seen to reach the same store.
        named<QPushButton>(panel, "recordRun")->click();
        window.parameters()->edit(3)->setText("1000");
        window.notebook()->runActions().record->trigger();
        QCOMPARE(store.runs().size(), std::size_t{2});
        QCOMPARE(store.runs()[1].name, std::string("Rsh 5000 → 1000"));

        QAbstractItemModel* table = named<QTableView>(panel, "runsTable")->model();
        table->setData(table->index(1, NotebookPanel::NameColumn), "暗い");
        QCOMPARE(store.runs()[1].name, std::string("暗い"));
        // The tick box is edited through the check state role. Hiding run 0 leaves it in the store
        // and takes only its curve from the chart, so one of the two curves remains.
        table->setData(table->index(0, NotebookPanel::ShownColumn), Qt::Unchecked,
                       Qt::CheckStateRole);
        QVERIFY(!store.runs()[0].shown);
        QCOMPARE(window.chart()->runCurves().size(), 1);

        // choosing a run shows it; its values come in by their command
        panel->selectRun(0);
        QCOMPARE(window.parameters()->edit(3)->text(), QString("1000"));
        panel->actions().useValues->trigger();
        QCOMPARE(window.parameters()->edit(3)->text(), QString("5000"));

        panel->selectRun(1);
        // The run moves from row 1 to row 0 and the selection goes with it, which is why the
        // removal below deletes the renamed run and not the one that took its old row.
        panel->actions().moveUp->trigger();
        QCOMPARE(store.runs()[0].name, std::string("暗い"));
        QCOMPARE(*panel->selectedRun(), std::size_t{0});

        panel->actions().remove->trigger();
        QCOMPARE(store.runs().size(), std::size_t{1});
        // The undo is now given as a key press, and shortcuts work only in a window that is shown
        // and exposed.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(store.runs().size(), std::size_t{2});
        QCOMPARE(store.runs()[0].name, std::string("暗い"));
        // the values taken from the run before the deletion go back last
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.parameters()->edit(3)->text(), QString("1000"));
        // Two undos, for the deletion and for the loaded values, empty the list: recording,
        // renaming, hiding and moving a run have left no step of their own in it.
        QVERIFY(!window.notebook()->runActions().undo->isEnabled());
    }

    // A long input is shown to six digits, whole, and read in full in its tooltip; a column
    // whose every text is longer than the table lets a column grow still shows its shortest
    // text whole.
    void aColumnOfLongTextsShowsItsShortestWhole() {
        // The braces make this an object with an empty path; with round brackets the line would
        // declare a function.
        NotebookStore store(QString{});
        // The two texts differ in length but both round to 0.0123457 at six significant digits, so
        // the cells look alike and only the tooltips tell them apart. The runs are filled in by
        // hand and not computed, as only their texts matter here.
        for (const char* jph : {"0.0123456789012345678", "0.01234567890123"}) {
            helvarin::NotebookRun run;
            run.inputs = helvarin::kDefaultTexts;
            run.inputs[1] = jph;
            store.add(run);
        }
        NotebookPanel panel(&store);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTableView* table = named<QTableView>(&panel, "runsTable");
        const int column = NotebookPanel::FirstInputColumn + 1;
        for (int row = 0; row < 2; ++row) {
            const QModelIndex cell = table->model()->index(row, column);
            QCOMPARE(cell.data().toString(), QString("0.0123457"));
            // sizeHintForIndex gives the width the cell's own text needs, so a column at least
            // that wide shows it without cutting.
            QVERIFY(table->columnWidth(column) >= table->sizeHintForIndex(cell).width());
            QCOMPARE(cell.data(Qt::ToolTipRole).toString(),
                     QString::fromStdString(store.runs()[row].inputs[1]));
        }
        // names are never shortened: the shortest of long ones is whole
        store.rename(0, QString(60, QChar(u'長')));
        // Fifty characters against sixty: row 1 is the shorter one and has to set the width of the
        // name column.
        store.rename(1, QString(50, QChar(u'長')));
        const QModelIndex shorter = table->model()->index(1, NotebookPanel::NameColumn);
        // Makes sure the shorter name really goes beyond the limit to which a column may grow, by
        // more than twice. Otherwise the equality below could hold just because the text fits in
        // the ordinary way.
        QVERIFY(table->sizeHintForIndex(shorter).width() > 2 * panel.maximumColumnWidth());
        QCOMPARE(table->columnWidth(NotebookPanel::NameColumn),
                 table->sizeHintForIndex(shorter).width());
    }

    void sweepAddsOneGroupAndItsChart() {
        NotebookStore store(autosave_);
        helvarin::analysis::AnalysisWindow window;
        window.setNotebook(&store);
        auto* sweeps = window.sweeps();
        // Input 2 is varied from 0 to 50 over 11 runs, in even steps of 50 / 10 = 5. That gives
        // the 25 expected in run 5 and the x values 5 * k checked further down.
        sweeps->setSweep(helvarin::Sweep{2, 0, 50, 11, false});
        QVERIFY(sweeps->addSweep());
        QCOMPARE(store.runs().size(), std::size_t{11});
        const int group = store.runs().front().group;
        // The runs of a sweep share one group number above zero, and the panel's group commands
        // act on all of them through it.
        QVERIFY(group > 0);
        for (const auto& run : store.runs()) QCOMPARE(run.group, group);
        QCOMPARE(store.runs()[5].inputs[2], std::string("25"));

        // FF against Rs: the exact figures as a line through 11 points, falling, and the
        // grid's as points
        QCOMPARE(sweeps->shownGroup(), group);
        const QList<QPointF> exact = sweeps->exactSeries()->points();
        QCOMPARE(exact.size(), 11);
        for (int k = 0; k < 11; ++k) {
            QCOMPARE(exact[k].x(), 5.0 * k);
            // The line is drawn from the exact figures in the store and not from the grid's
            // rounded texts, so it has a value for each of the 11 runs even where the grid has
            // none.
            QCOMPARE(exact[k].y(), *store.runs()[k].exact.FF);
            if (k > 0) QVERIFY(exact[k].y() < exact[k - 1].y());
        }
        // the grid's points only where its FF is a number, not "－"
        qsizetype determined = 0;
        // Adds 1 for each run whose fill factor is not the full-width dash. The check that follows
        // makes sure at least one run counts, so that the comparison of sizes is not between two
        // zeros.
        for (const auto& run : store.runs()) determined += run.results[kFillFactor] != "\uFF0D";
        QVERIFY(determined > 0);
        QCOMPARE(sweeps->gridSeries()->points().size(), determined);
        // Point 0 is compared with run 0, which holds only as long as the grid determines the fill
        // factor of that first run; a skipped run would shift the points against the runs.
        QCOMPARE(sweeps->gridSeries()->points()[0].y(),
                 QString::fromStdString(store.runs()[0].results[kFillFactor]).toDouble());

        // hidden and deleted together, and back with one undo
        window.notebookPanel()->selectRun(3);
        // Run 3 is just one member of the group; the command hides all eleven, and no curve is
        // left on the chart.
        window.notebookPanel()->setSelectedGroupShown(false);
        QCOMPARE(window.chart()->runCurves().size(), 0);
        window.notebookPanel()->actions().removeGroup->trigger();
        QVERIFY(store.runs().empty());
        // The removal of a group is a single step, so one undo brings all eleven runs back and not
        // only the last of them.
        QVERIFY(store.undoRemoval());
        QCOMPARE(store.runs().size(), std::size_t{11});
    }

    void badSweepIsRefused() {
        NotebookStore store(autosave_);
        helvarin::analysis::AnalysisWindow window;
        window.setNotebook(&store);
        // A sweep of input 3 that starts at 0 with the last field true cannot be made. addSweep
        // returns false and the notebook stays empty, without even the points that could have been
        // computed.
        window.sweeps()->setSweep(helvarin::Sweep{3, 0, 5000, 5, true});
        QVERIFY(!window.sweeps()->addSweep());
        QVERIFY(store.runs().empty());
    }

    // The sweep dock shares its place with the figures; a sweep from the menu brings it to the
    // front, so that its chart, or why there is none, is seen.
    void sweepFromTheMenuComesToTheFront_data() {
        QTest::addColumn<helvarin::Sweep>("sweep");
        QTest::addColumn<std::size_t>("runs");
        // Both rows expect the dock in front afterwards; they differ only in the number of runs
        // added, 11 or none.
        QTest::newRow("made") << helvarin::Sweep{2, 0, 50, 11, false} << std::size_t{11};
        QTest::newRow("refused") << helvarin::Sweep{3, 0, 5000, 5, true} << std::size_t{0};
    }
    void sweepFromTheMenuComesToTheFront() {
        QFETCH(helvarin::Sweep, sweep);
        QFETCH(std::size_t, runs);
        NotebookStore store(autosave_);
        helvarin::analysis::AnalysisWindow window;
        window.setNotebook(&store);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* sweepDock = window.findChild<QDockWidget*>(QStringLiteral("sweepDock"));
        // A dock behind another tab has an empty visible region although it is not closed.
        // Checking this first proves that it is the menu action that brings it forward.
        QVERIFY(sweepDock->visibleRegion().isEmpty());
        window.sweeps()->setSweep(sweep);
        window.sweeps()->addSweepAction()->trigger();
        // Lets the pending show and layout events run, so that the visible region read below is
        // the new one.
        QApplication::processEvents();
        QCOMPARE(store.runs().size(), runs);
        QVERIFY(!sweepDock->visibleRegion().isEmpty());
    }

    void saveThenOpenGivesEveryNumberBack() {
        NotebookStore store(autosave_);
        helvarin::analysis::AnalysisWindow window;
        window.setNotebook(&store);
        // The values span five powers of ten at very small sizes, so the file has to keep them
        // exactly and cannot get by with a few decimals.
        window.sweeps()->setSweep(helvarin::Sweep{4, 1e-14, 1e-9, 6, true});
        QVERIFY(window.sweeps()->addSweep());
        window.parameters()->edit(6)->setText("0.1");  // a cell the grid cannot scan whole
        window.notebook()->record();
        const QString path = dir_->filePath("runs.helvarin");
        QVERIFY(window.notebook()->saveTo(path));
        // Saving makes the path the store's current file and puts its absolute form among the
        // recent notebooks.
        QCOMPARE(store.filePath(), path);
        QVERIFY(helvarin::analysis::recentNotebooks().contains(QFileInfo(path).absoluteFilePath()));

        // Given an autosave path of its own, so that opening the file here does not write over the
        // autosave of the first store.
        NotebookStore other(dir_->filePath("other.helvarin"));
        // open() returns the text of the problem, so an empty string means success. saveAs() is
        // used in the same way in aLargeNotebookOpensWhole.
        QCOMPARE(other.open(path), QString());
        // The sizes are compared first because the loop indexes both lists with one counter.
        QCOMPARE(other.runs().size(), store.runs().size());
        for (std::size_t k = 0; k < store.runs().size(); ++k)
            compareRuns(other.runs()[k], store.runs()[k]);
    }

    // A file past the size limit is refused by its size alone, before any of it is read: here a
    // sparse file, which takes no room on the disk.
    void unreadableFileIsRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("sparseSize");
        QTest::addColumn<QString>("says");
        // These rows need neither a sparse file nor a special message: size 0 skips the resize,
        // and an empty text is contained in any message.
        const auto file = [](const char* name, const QByteArray& bytes) {
            QTest::newRow(name) << bytes << qint64{0} << QString();
        };
        // Whole and valid JSON with the right format and version, in which the inputs are a number
        // instead of a list; only reading the run itself can find this out.
        file("damaged",
             "{\"format\": \"helvarin-notebook\", \"version\": 1, \"runs\": [{\"inputs\": 3}]}");
        file("truncated", "{\"format\": \"helvarin-notebook\", \"version\": 1, \"runs\": [");
        file("foreign", "{\"name\": \"package\", \"version\": \"1.0\"}");
        file("newer", "{\"format\": \"helvarin-notebook\", \"version\": 99, \"runs\": []}");
        // The length of 10 is given because the last two bytes are zero, and a plain C string
        // would end before them.
        file("binary", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
        // The content is a single byte; the test stretches the file to 60,000,001 bytes, which is
        // past the 50 MB the message speaks of.
        QTest::newRow("too_large") << QByteArray("{") << qint64{60'000'001}
                                   << QString("開けるのは 50 MB、実行 20000 件まで");
    }
    void unreadableFileIsRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, sparseSize);
        QFETCH(QString, says);
        NotebookStore store(autosave_);
        helvarin::analysis::AnalysisWindow window;
        window.setNotebook(&store);
        window.notebook()->record();
        const QString good = dir_->filePath("good.helvarin");
        // Saving first means that no run is unsaved, so opening the bad file raises no question
        // and the one box counted below is the refusal. It also gives the store a file path that
        // must survive the failure.
        QVERIFY(window.notebook()->saveTo(good));
        const QByteArray before = readAll(autosave_);
        const QString bad = dir_->filePath("bad.helvarin");
        writeAll(bad, bytes);
        if (sparseSize > 0) QVERIFY(QFile::resize(bad, sparseSize));

        ModalCloser closer;
        QVERIFY(!window.notebook()->open(bad));
        QCOMPARE(closer.closed, 1);
        QVERIFY2(closer.text.contains(bad), qPrintable(closer.text));
        QVERIFY2(closer.text.contains(says), qPrintable(closer.text));
        QVERIFY(closer.text.contains("そのまま"));
        QCOMPARE(store.runs().size(), std::size_t{1});
        QCOMPARE(store.filePath(), good);
        // The refused file must leave no trace anywhere: the same run, the same current file and,
        // byte for byte, the same autosave.
        QCOMPARE(readAll(autosave_), before);
    }

    void autosaveComesBackAtTheNextStart() {
        // the program's own place for it, in this test's own data folder
        const QString path = NotebookStore::defaultAutosavePath();
        QVERIFY(path.endsWith("/notebook.helvarin"));
        // This path lies outside the test's temporary directory, so a file left by an earlier run
        // would be read as old runs; it is removed both before and at the end.
        QFile::remove(path);
        {
            // The block stands for one session of the program: the autosave is written as soon as
            // the run is added, before the store is destroyed, as the check for the file shows.
            NotebookStore store(path);
            TForm1 form;
            form.setNotebook(&store);
            MessageBoxRecorder boxes;
            form.Edit3->setText("20");
            form.Button1->click();
            QVERIFY(QFile::exists(path));
        }
        NotebookStore restored(path);
        QCOMPARE(restored.runs().size(), std::size_t{1});
        // The name comes back from the file as it was given in the first session, and an empty
        // problem text tells that the file was read without trouble.
        QCOMPARE(restored.runs()[0].name, std::string("Rs 10 → 20"));
        QVERIFY(restored.autosaveProblem().isEmpty());
        QFile::remove(path);
    }

    // An autosave past the size limit is refused at the start by its size, unread, and kept
    // aside as a damaged one is.
    void tooLargeAutosaveIsKeptAside() {
        writeAll(autosave_, "{");
        // Extends the one-byte file without writing the rest, so the test takes next to no disk
        // space.
        QVERIFY(QFile::resize(autosave_, 60'000'001));
        NotebookStore store(autosave_);
        QVERIFY(store.runs().empty());
        QVERIFY2(store.autosaveProblem().contains("開けるのは 50 MB、実行 20000 件まで"),
                 qPrintable(store.autosaveProblem()));
        // The copy set aside has the full size, so the file was kept whole and not shortened to
        // the limit.
        QCOMPARE(QFileInfo(autosave_ + ".damaged").size(), 60'000'001);
    }

    // Each damaged autosave is kept aside under a name of its own: a second one, left by
    // another version of the program, never replaces the first rescue copy.
    void damagedAutosaveIsKeptAsideAndStartsEmpty() {
        // Two different texts, so that the comparison at the end shows which damaged file ended up
        // under which name.
        const QList<QByteArray> damaged = {"{\"format\": \"helvarin-notebook\", \"ver",
                                           "{\"format\": \"helvarin-notebook\", \"version\": 1, "};
        // The first free name is used: the second damaged file finds ".damaged" taken and becomes
        // ".damaged-2".
        const QStringList asides = {autosave_ + ".damaged", autosave_ + ".damaged-2"};
        for (int k = 0; k < 2; ++k) {
            // In the second round this replaces the good autosave that the first round's store
            // wrote. That store was destroyed at the end of the round, so the new one takes the
            // same path and does not write beside it.
            writeAll(autosave_, damaged[k]);
            NotebookStore store(autosave_);
            QVERIFY(store.runs().empty());
            QVERIFY(store.autosaveProblem().contains(autosave_));
            QVERIFY2(store.autosaveProblem().contains(asides[k]),
                     qPrintable(store.autosaveProblem()));
            // the damaged file is kept aside, not written over by the next change
            store.add(helvarin::NotebookRun{});
            // The problem text is cleared once a change has been written successfully.
            QVERIFY(store.autosaveProblem().isEmpty());
        }
        for (int k = 0; k < 2; ++k) QCOMPARE(readAll(asides[k]), damaged[k]);
    }

    // A pipe where the autosave should be is refused at once instead of being waited on.
    void autosaveThatIsNoFileIsRefusedAtOnce() {
        // Opening a pipe for reading normally waits until something writes to it, so a store that
        // opened it like a file would hang the test here. encodeName turns the path into the bytes
        // the system call expects.
        QCOMPARE(::mkfifo(QFile::encodeName(autosave_).constData(), 0600), 0);
        NotebookStore store(autosave_);
        QVERIFY(store.runs().empty());
        QVERIFY2(store.autosaveProblem().contains(autosave_), qPrintable(store.autosaveProblem()));
        // the next change writes a file in the pipe's place
        store.add(helvarin::NotebookRun{});
        QVERIFY(store.autosaveProblem().isEmpty());
        // isFile() is false for a pipe, so this shows that the pipe was replaced and not written
        // into.
        QVERIFY(QFileInfo(autosave_).isFile());
    }

    // An autosave that cannot be written says why, in the system's words, and the file keeps what
    // it held; also when the disk has room for a part of it, so that a write comes back short.
    void autosaveThatCannotBeWrittenSaysWhy_data() {
        QTest::addColumn<bool>("readOnly");
        // The cause is the system's error number; the test turns it into words with
        // qt_error_string and looks for them in the store's message.
        QTest::addColumn<int>("cause");
        QTest::addColumn<qint64>("room");
        QTest::newRow("full disk") << false << ENOSPC << qint64{0};
        QTest::newRow("a page left") << false << ENOSPC << qint64{4096};
        QTest::newRow("read-only") << true << EROFS << qint64{0};
    }
    void autosaveThatCannotBeWrittenSaysWhy() {
        QFETCH(bool, readOnly);
        QFETCH(int, cause);
        QFETCH(qint64, room);
        const SmallDisk disk(dir_->filePath("disk"), readOnly);
        if (!disk.mounted()) QSKIP("no file system of the test's own can be mounted here");
        const QString path = dir_->filePath("disk/notebook.helvarin");
        NotebookStore store(path);
        // On a writable disk one save succeeds first, so there is content to be kept. For the row
        // with 4096 bytes left, runs are then added until the file is larger than 2 * 4096 = 8192
        // bytes; the next save needs more than the free page and can be written only in part.
        if (!readOnly) store.add(helvarin::NotebookRun{});
        while (room > 0 && readAll(path).size() <= 2 * room) store.add(helvarin::NotebookRun{});
        const QByteArray before = readAll(path);
        // Called after the good content has been read into "before", so the save triggered by the
        // next added run is the first one to meet the full disk.
        disk.fill(room);
        store.add(helvarin::NotebookRun{});
        QVERIFY2(store.autosaveProblem().contains(qt_error_string(cause)),
                 qPrintable(store.autosaveProblem() + " / " + qt_error_string(cause)));
        // what the file held before is still there, whole
        QCOMPARE(readAll(path), before);
    }

    // Runs the autosave cannot keep: the failure is told at once, once, and closing the main
    // window asks before it ends the program with them.
    void runsTheAutosaveCannotKeepAreNotLostAtTheEnd_data() {
        // The rows give the button to press, the number of boxes that appear and whether the
        // window really closes. Choosing to save and then dismissing the file dialog counts as not
        // saved, so the form stays open.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("boxes");  // the question, and the file dialog after 保存
        QTest::addColumn<bool>("ends");
        QTest::newRow("cancel") << "キャンセル" << 1 << false;
        QTest::newRow("save, then no file chosen") << "保存(S)..." << 2 << false;
        QTest::newRow("end without saving") << "保存せずに終了(E)" << 1 << true;
    }
    void runsTheAutosaveCannotKeepAreNotLostAtTheEnd() {
        QFETCH(QString, answer);
        QFETCH(int, boxes);
        QFETCH(bool, ends);
        const SmallDisk disk(dir_->filePath("disk"), false);
        if (!disk.mounted()) QSKIP("no file system of the test's own can be mounted here");
        NotebookStore store(dir_->filePath("disk/notebook.helvarin"));
        TForm1 form;
        form.setNotebook(&store);
        // Works on both the store and the form, and is declared after them so that it is destroyed
        // before either.
        const helvarin::analysis::NotebookGuard guard(&store, &form);
        form.show();
        MessageBoxRecorder results;
        {
            // while the autosave works, closing asks nothing
            ModalCloser closer;
            form.Button1->click();
            QCOMPARE(closer.closed, 0);
            QVERIFY(!store.runsInNoFile());
        }
        // From here on the autosave has no room left, and each new run exists in memory only.
        disk.fill();
        {
            ModalCloser closer;
            // The second run is the first the autosave cannot take, and it raises the one warning.
            form.Edit3->setText("20");
            form.Button1->click();
            QCOMPARE(closer.closed, 1);
            QVERIFY2(closer.text.contains(qt_error_string(ENOSPC)), qPrintable(closer.text));
            // The save for this third run fails as well, but the count stays at 1: the same
            // trouble is not told again with each run.
            form.Edit3->setText("30");
            form.Button1->click();
            QCOMPARE(closer.closed, 1);
        }
        QVERIFY(store.runsInNoFile());
        ModalCloser closer(answer);
        // close() returns false when the form refuses to close, so the result shows directly
        // whether the guard kept the program open.
        QCOMPARE(form.close(), ends);
        QCOMPARE(closer.closed, boxes);
        // The question counts all three runs, including the first one that had still reached the
        // autosave, since no notebook file holds any of them.
        QVERIFY2(closer.text.contains("3 件"), qPrintable(closer.text));
        QCOMPARE(store.runs().size(), std::size_t{3});
    }

    // A file that cannot be a notebook is refused before the question about the unsaved runs,
    // which are left as they are: nothing kept aside, no recent file added.
    void unopenableFileIsRefusedBeforeAnyQuestion_data() {
        QTest::addColumn<QString>("name");
        // Everything these rows name, apart from the missing file, is prepared in each run of the
        // test; only the path handed to open() differs.
        QTest::newRow("damaged") << "damaged.helvarin";
        QTest::newRow("folder") << "folder.helvarin";
        QTest::newRow("pipe") << "pipe.helvarin";
        QTest::newRow("missing") << "missing.helvarin";
        QTest::newRow("the autosave") << "notebook.helvarin";
        QTest::newRow("another copy's autosave") << "notebook-2.helvarin";
    }
    void unopenableFileIsRefusedBeforeAnyQuestion() {
        QFETCH(QString, name);
        const QString path = dir_->filePath(name);
        writeAll(dir_->filePath("damaged.helvarin"), "{\"format\": \"helvarin-notebook\"");
        QVERIFY(QDir(dir_->path()).mkdir("folder.helvarin"));
        QCOMPARE(::mkfifo(QFile::encodeName(dir_->filePath("pipe.helvarin")).constData(), 0600), 0);
        NotebookStore store(autosave_);
        // Asks for the path the first store already holds and so gets notebook-2.helvarin. It has
        // to stay alive during the test, since the last row is about the autosave of a running
        // copy.
        NotebookStore second(dir_->filePath("notebook.helvarin"));
        QCOMPARE(QFileInfo(second.autosavePath()).fileName(), QString("notebook-2.helvarin"));
        helvarin::analysis::AnalysisWindow window;
        window.setNotebook(&store);
        window.notebook()->record();
        const QByteArray autosaved = readAll(autosave_);
        // Taken before the attempt, because the list may already hold files from other tests; what
        // counts is that it does not change.
        const QStringList recent = helvarin::analysis::recentNotebooks();

        ModalCloser closer;
        QVERIFY(!window.notebook()->open(path));
        // Exactly one box: had the question about the unsaved run come as well, the count would be
        // higher.
        QCOMPARE(closer.closed, 1);
        QVERIFY2(closer.text.contains(path) && closer.text.contains("そのまま"),
                 qPrintable(closer.text));
        QCOMPARE(store.runs().size(), std::size_t{1});
        QVERIFY(store.hasUnsavedRuns());
        QCOMPARE(readAll(autosave_), autosaved);
        QCOMPARE(helvarin::analysis::recentNotebooks(), recent);
        // The folder for runs kept aside is made only when something is put there, so its absence
        // shows that nothing was moved.
        QVERIFY(!QDir(helvarin::analysis::keptAsideFolder(autosave_)).exists());
    }

    // Saving into an autosave file would make the next change write over the saved notebook.
    void savingAsTheAutosaveIsRefused() {
        NotebookStore store(autosave_);
        helvarin::analysis::AnalysisWindow window;
        window.setNotebook(&store);
        window.notebook()->record();
        {
            ModalCloser closer;
            QVERIFY(!window.notebook()->saveTo(autosave_));
            QCOMPARE(closer.closed, 1);
            QVERIFY2(closer.text.contains(autosave_), qPrintable(closer.text));
        }
        // The refused path did not become the store's file and the run still counts as unsaved.
        // Starting a new notebook therefore has to ask below, and cancelling keeps the run.
        QVERIFY(store.filePath().isEmpty());
        QVERIFY(store.hasUnsavedRuns());
        ModalCloser closer(QStringLiteral("キャンセル"));
        QVERIFY(!window.notebook()->newNotebook());
        QCOMPARE(closer.closed, 1);
        QCOMPARE(store.runs().size(), std::size_t{1});
    }

    void exportsTheTableAndTheShownCurves() {
        NotebookStore store(autosave_);
        helvarin::analysis::AnalysisWindow window;
        window.setNotebook(&store);
        window.notebook()->record();
        window.parameters()->edit(2)->setText("30");
        window.notebook()->record();

        const QString table = dir_->filePath("table.csv");
        QVERIFY(window.notebook()->exportTable(table));
        const QByteArray csv = readAll(table);
        // The three bytes are the UTF-8 byte order mark, which tells spreadsheet programs the
        // encoding of the Japanese headers. The later mid(3) calls cut it off before the text is
        // split.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        // Empty parts are skipped because the text after the last line end would otherwise count
        // as a line. Three lines remain: the header and the two runs.
        const QStringList lines = QString::fromUtf8(csv.mid(3)).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith("名前,色,表示,S [cm²]"));
        QVERIFY(lines[2].startsWith("Rs 10 → 30,"));

        window.notebook()->runActions().copyTable->trigger();
        const QStringList rows = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 3);
        // The clipboard separates cells by tabs and the file by commas, but both have the same
        // number of columns. A run's row is compared with the header, so a missing cell would
        // show.
        QCOMPARE(rows[1].split('\t').size(), lines[0].split(',').size());

        QAbstractItemModel* runsTable =
            named<QTableView>(window.notebookPanel(), "runsTable")->model();
        // Hides run 0, so that the export of curves can be seen to leave it out while run 1 stays.
        runsTable->setData(runsTable->index(0, NotebookPanel::ShownColumn), Qt::Unchecked,
                       Qt::CheckStateRole);
        const QString curves = dir_->filePath("curves.csv");
        QVERIFY(window.notebook()->exportCurves(curves));
        const QStringList points =
            QString::fromUtf8(readAll(curves).mid(3)).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(points[0], QString("実行,V [V],I [A]"));
        // A curve gives many points. The lower bound keeps the loop below from passing on an
        // almost empty export.
        QVERIFY(points.size() > 100);
        for (const QString& line : points.mid(1)) QVERIFY(line.startsWith("Rs 10 → 30,"));
    }

    // Replacing a notebook whose runs no file holds asks first; each answer keeps every run
    // somewhere the user can reach.
    void replacingAsksAboutUnsavedRuns_data() {
        QTest::addColumn<bool>("startNew");
        QTest::addColumn<QString>("answer");
        // Two ways of replacing the notebook times three answers make six rows.
        for (bool startNew : {false, true}) {
            const char* how = startNew ? "新規" : "開く";
            QTest::addRow("%s, 保存", how) << startNew << "保存(S)";
            QTest::addRow("%s, 保存しない", how) << startNew << "保存しない(N)";
            QTest::addRow("%s, キャンセル", how) << startNew << "キャンセル";
        }
    }
    void replacingAsksAboutUnsavedRuns() {
        QFETCH(bool, startNew);
        QFETCH(QString, answer);
        const QString other = dir_->filePath("other.helvarin");
        // A valid notebook without runs, so that opening it leaves the store as empty as a new
        // notebook does and the same checks serve both ways.
        writeAll(other, "{\"format\": \"helvarin-notebook\", \"version\": 1, \"runs\": []}");
        NotebookStore store(autosave_);
        helvarin::analysis::AnalysisWindow window;
        window.setNotebook(&store);
        const QString mine = dir_->filePath("mine.helvarin");
        window.notebook()->record();
        QVERIFY(window.notebook()->saveTo(mine));
        window.parameters()->edit(2)->setText("30");
        window.notebook()->record();
        QVERIFY(store.hasUnsavedRuns());
        // The autosave with both runs, read before anything is replaced; the copy kept aside is
        // compared with these bytes later.
        const QByteArray autosaved = readAll(autosave_);

        bool replaced = false;
        {
            ModalCloser closer(answer);
            replaced = startNew ? window.notebook()->newNotebook() : window.notebook()->open(other);
            QCOMPARE(closer.closed, 1);
            // the file holds the first run: only the second is in no file
            QVERIFY2(closer.text.contains("ノートの 1 件の実行は"), qPrintable(closer.text));
        }
        // Bytes that cannot be read give 99, a count no check here expects, so a broken file fails
        // the comparison instead of passing for an empty notebook.
        const auto runsIn = [](const QByteArray& bytes) {
            const auto reading =
                helvarin::read_notebook(std::string_view(bytes.constData(), bytes.size()));
            return reading.notebook ? reading.notebook->runs().size() : std::size_t{99};
        };
        // Cancelling changes nothing: two runs in the store, the same file and autosave, and still
        // only the first run in mine.helvarin.
        if (answer == "キャンセル") {
            QVERIFY(!replaced);
            QCOMPARE(store.runs().size(), std::size_t{2});
            QCOMPARE(store.filePath(), mine);
            QCOMPARE(readAll(autosave_), autosaved);
            QCOMPARE(runsIn(readAll(mine)), std::size_t{1});
            return;
        }
        QVERIFY(replaced);
        QVERIFY(store.runs().empty());
        QVERIFY(!store.hasUnsavedRuns());
        // The store already has a file, so saving writes both runs there without a file dialog;
        // the single box counted above confirms it.
        if (answer == "保存(S)") {
            QCOMPARE(runsIn(readAll(mine)), std::size_t{2});
        } else {
            // kept aside whole, and listed among the recent files
            QCOMPARE(runsIn(readAll(mine)), std::size_t{1});
            const QStringList recent = helvarin::analysis::recentNotebooks();
            // indexOf with a regular expression asks for a match of the whole string, hence the
            // ".*" at both ends. If nothing matches it gives -1, for which value() returns an
            // empty string, and the next check reports that.
            const QString kept = recent.value(recent.indexOf(QRegularExpression(".*/kept/.*")));
            QVERIFY2(kept.contains("/kept/"), qPrintable(kept));
            QCOMPARE(readAll(kept), autosaved);
            // The replaced notebook is empty and has nothing unsaved, so this opens without a
            // question and brings both runs back.
            QVERIFY(window.notebook()->open(kept));
            QCOMPARE(store.runs().size(), std::size_t{2});
        }
    }

    // The next start finds the notebook's file open again, and marked changed only when the
    // autosave holds more than the file does.
    void theOpenFileIsOpenAgainAtTheNextStart_data() {
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("named");
        QTest::addColumn<bool>("modified");
        // The columns say what happens after saving, whether the file is still known at the next
        // start and whether the notebook then counts as changed. With the file gone there is no
        // name, and the notebook counts as changed.
        QTest::newRow("unchanged") << "" << true << false;
        QTest::newRow("one more run") << "record" << true << true;
        QTest::newRow("file gone") << "remove" << false << true;
    }
    void theOpenFileIsOpenAgainAtTheNextStart() {
        QFETCH(QString, after);
        QFETCH(bool, named);
        QFETCH(bool, modified);
        const QString path = dir_->filePath("lesson.helvarin");
        {
            // This block is the first session. The store and window end with it, and what the
            // second session knows comes from the autosave and the saved file.
            NotebookStore store(autosave_);
            helvarin::analysis::AnalysisWindow window;
            window.setNotebook(&store);
            for (const char* rs : {"1", "2", "3"}) {
                window.parameters()->edit(2)->setText(rs);
                window.notebook()->record();
            }
            QVERIFY(window.notebook()->saveTo(path));
            QVERIFY(!window.isWindowModified());
            if (after == "record") {
                window.notebook()->record();
                QVERIFY(window.isWindowModified());
            }
            // The file is deleted behind the running program's back, so the loss can be noticed
            // only at the next start.
            if (after == "remove") QVERIFY(QFile::remove(path));
        }
        NotebookStore store(autosave_);
        helvarin::analysis::AnalysisWindow window;
        window.setNotebook(&store);
        QCOMPARE(store.filePath(), named ? path : QString());
        // "[*]" is the place where Qt shows the mark of a changed window; windowTitle() returns it
        // unreplaced, so the text is the same in both states.
        QCOMPARE(window.windowTitle().contains("lesson.helvarin[*]"), named);
        QCOMPARE(window.isWindowModified(), modified);
        // One run recorded after saving counts as 1 unsaved run; without the file all 3 are
        // unsaved; an unchanged notebook has 0.
        QCOMPARE(store.unsavedRunCount(), std::size_t{after == "remove" ? 3u : modified ? 1u : 0u});
        ModalCloser closer("キャンセル");
        // Without unsaved runs the new notebook is made at once and no box appears. Otherwise the
        // closer cancels the question and newNotebook returns false.
        QCOMPARE(window.notebook()->newNotebook(), !modified);
        QCOMPARE(closer.closed, modified ? 1 : 0);
    }

    void aSavedNotebookIsReplacedWithoutAQuestion() {
        NotebookStore store(autosave_);
        helvarin::analysis::AnalysisWindow window;
        window.setNotebook(&store);
        window.notebook()->record();
        const QString path = dir_->filePath("saved.helvarin");
        QVERIFY(window.notebook()->saveTo(path));
        ModalCloser closer;
        QVERIFY(window.notebook()->newNotebook());
        QCOMPARE(closer.closed, 0);
        // The notebook was emptied just before, so opening the file replaces nothing that could be
        // lost and raises no question either.
        QVERIFY(window.notebook()->open(path));
        QCOMPARE(closer.closed, 0);
        QCOMPARE(store.runs().size(), std::size_t{1});
    }

    // A notebook of more runs than the chart computes at once: its opening tells how far the
    // curves have come, every run is drawn as its own curve gives it, and the autosave keeps
    // the file's runs for the next start.
    void aLargeNotebookOpensWhole() {
        const QString path = dir_->filePath("large.helvarin");
        {
            // Only serves to write the file of 600 runs. It ends with the block, before the store
            // under test opens that file.
            NotebookStore maker(QString{});
            maker.addSweep(helvarin::kDefaultTexts, helvarin::Sweep{2, 0, 50, 600, false});
            QCOMPARE(maker.saveAs(path), QString());
        }
        NotebookStore store(autosave_);
        helvarin::analysis::AnalysisWindow window;
        window.setNotebook(&store);
        // Connected before the file is opened, since the signals to be counted are sent while
        // open() is still running.
        QSignalSpy computing(window.overlays(), &helvarin::analysis::RunOverlays::computing);
        QVERIFY(window.notebook()->open(path));
        // At least two reports show that the work was done in steps, and equal arguments in the
        // last one show that it was finished when open() returned.
        QVERIFY(computing.size() >= 2);
        QCOMPARE(computing.last().at(0), computing.last().at(1));
        const auto& curves = window.chart()->runCurves();
        QCOMPARE(curves.size(), 600);
        const auto& last = store.runs().back();
        // The last run is computed again on its own and compared with the drawn curve point by
        // point, so a curve left out or cut short at the end of the steps would be noticed.
        const auto exact = helvarin::run_curve(last);
        QVERIFY(exact);
        QCOMPARE(curves.back().points.size(), static_cast<qsizetype>(exact->size()));
        for (std::size_t k = 0; k < exact->size(); ++k)
            QCOMPARE(curves.back().points[static_cast<qsizetype>(k)].x(), (*exact)[k].V);

        const QByteArray saved = readAll(autosave_);
        // The autosave is read directly from its bytes, without another store, and compared field
        // by field with the runs in memory.
        const auto reading =
            helvarin::read_notebook(std::string_view(saved.constData(), saved.size()));
        QVERIFY(reading.notebook);
        QCOMPARE(reading.notebook->runs().size(), store.runs().size());
        for (std::size_t k = 0; k < store.runs().size(); ++k)
            compareRuns(reading.notebook->runs()[k], store.runs()[k]);
    }

    // Choosing a run shows it and leaves the cell the user typed; its values come in only by
    // their command, and Ctrl+Z takes back that and the deletions in the order they were made.
    // A run deleted under the selection hands the selection to the next run.
    void selectionAndLoadedTextsAgree() {
        NotebookStore store(autosave_);
        helvarin::analysis::AnalysisWindow window;
        window.setNotebook(&store);
        // Runs 0, 1 and 2 have Rs 1, 2 and 3. The 800 typed after them belongs to no run, so its
        // survival shows that selecting a run loads nothing.
        for (const char* rs : {"1", "2", "3"}) {
            window.parameters()->edit(2)->setText(rs);
            window.notebook()->record();
        }
        window.parameters()->edit(3)->setText("800");
        NotebookPanel* panel = window.notebookPanel();
        QSignalSpy chosen(panel, &NotebookPanel::runChosen);
        panel->selectRun(1);
        // One selection gives exactly one signal, which carries the row of the run as its
        // argument.
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.front().at(0).value<std::size_t>(), std::size_t{1});
        QCOMPARE(window.parameters()->edit(2)->text(), QString("3"));
        QCOMPARE(window.parameters()->edit(3)->text(), QString("800"));
        const auto& curves = window.chart()->runCurves();
        // The chosen run is drawn with a thicker line, while the other two keep a common width.
        QVERIFY(curves[1].pen.widthF() > curves[0].pen.widthF());
        QCOMPARE(curves[0].pen.widthF(), curves[2].pen.widthF());

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The shortcut loads the values of the selected run: Rs 2, and 5000 for input 3, which
        // that run was recorded with before 800 was typed.
        QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window.parameters()->edit(2)->text(), QString("2"));
        QCOMPARE(window.parameters()->edit(3)->text(), QString("5000"));
        QAbstractItemModel* rows = named<QTableView>(panel, "runsTable")->model();
        rows->setData(rows->index(1, NotebookPanel::NameColumn), "二");
        // Typed after the values were loaded, so the checks after the deletion can tell whether
        // removing a run touches the boxes.
        window.parameters()->edit(3)->setText("700");

        panel->actions().remove->trigger();
        // Run 1 is gone and the former run 2 has moved up into its row, so the selected index is 1
        // again but means another run.
        QCOMPARE(*panel->selectedRun(), std::size_t{1});
        QCOMPARE(window.parameters()->edit(2)->text(), QString("2"));
        QCOMPARE(window.parameters()->edit(3)->text(), QString("700"));
        QAction* undo = window.notebook()->runActions().undo;
        // Undoes the deletion only. The run returns to row 1 and pushes the selected one back to
        // row 2; the selection stays with the run and not with the row.
        undo->trigger();
        QCOMPARE(store.runs().size(), std::size_t{3});
        QCOMPARE(*panel->selectedRun(), std::size_t{2});
        QCOMPARE(window.parameters()->edit(2)->text(), QString("2"));
        // Undoes the loading of the values: the boxes return to Rs 3 and 800, as they were before
        // the shortcut, and the 700 typed in between goes as well.
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.parameters()->edit(2)->text(), QString("3"));
        QCOMPARE(window.parameters()->edit(3)->text(), QString("800"));
        QVERIFY(!undo->isEnabled());
    }

    // A preset replaces the cell the user typed, and Ctrl+Z brings it back with its material.
    void presetIsUndone() {
        NotebookStore store(autosave_);
        helvarin::analysis::AnalysisWindow window;
        window.setNotebook(&store);
        window.parameters()->edit(3)->setText("800");
        window.light()->setMaterial(2);
        const helvarin::conditions::CellPreset& preset = helvarin::conditions::kCellPresets[1];
        const std::string_view label = helvarin::conditions::preset_label(preset);
        QAction* choose = nullptr;
        // The action is found by the end of its text, since something may stand before the label.
        // The label is a string_view, which need not end in a zero byte, so its size is passed
        // along.
        for (QAction* a : window.findChildren<QAction*>()) {
            if (a->text().endsWith(QString::fromUtf8(label.data(), label.size()))) choose = a;
        }
        QVERIFY(choose != nullptr);
        choose->trigger();
        QCOMPARE(window.parameters()->texts(), helvarin::conditions::preset_texts(preset));
        window.notebook()->runActions().undo->trigger();
        QCOMPARE(window.parameters()->edit(3)->text(), QString("800"));
        // The material was set to 2 before the preset was chosen, so this shows that the undo step
        // covers the light panel too and not only the texts.
        QCOMPARE(window.light()->material()->currentIndex(), 2);
    }

    void aSecondCopyWritesBesideTheFirst() {
        // The order of these two decides the roles: the first takes notebook.helvarin, and the
        // second finds it held and takes the name with "-2".
        NotebookStore first(autosave_);
        NotebookStore second(autosave_);
        QCOMPARE(first.autosavePath(), autosave_);
        QVERIFY(!first.besideAnotherCopy());
        QCOMPARE(second.autosavePath(), dir_->filePath("notebook-2.helvarin"));
        QVERIFY(second.besideAnotherCopy());
        helvarin::analysis::AnalysisWindow window;
        window.setNotebook(&second);
        QVERIFY2(window.autosaveLine().contains("notebook-2.helvarin"),
                 qPrintable(window.autosaveLine()));
        // The two copies write in turn, first, second, first. If they shared a file the later
        // writes would replace the earlier; as it is, the files end with 2 runs and 1 run.
        first.add(helvarin::compute_run(helvarin::kDefaultTexts));
        window.notebook()->record();
        first.add(helvarin::compute_run(helvarin::kDefaultTexts));
        // A third store with its own autosave path, used only to read the files of the other two.
        NotebookStore reread(dir_->filePath("reread.helvarin"));
        QCOMPARE(reread.open(autosave_), QString());
        QCOMPARE(reread.runs().size(), std::size_t{2});
        QCOMPARE(reread.open(second.autosavePath()), QString());
        QCOMPARE(reread.runs().size(), std::size_t{1});
        // a file a running copy holds is not offered
        ModalCloser closer;
        helvarin::analysis::offerLeftRuns(&first, nullptr);
        QCOMPARE(closer.closed, 0);
    }

    void leftRunsAreOffered_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("加える") << "ノートに加える(A)";
        QTest::newRow("残す") << "別のノートとして残す(K)";
    }
    void leftRunsAreOffered() {
        QFETCH(QString, answer);
        {
            NotebookStore first(autosave_);
            NotebookStore second(autosave_);
            // One run in the first copy and a sweep of three in the second: adding them together
            // later has to give 1 + 3 = 4.
            first.add(helvarin::compute_run(helvarin::kDefaultTexts));
            second.addSweep(helvarin::kDefaultTexts, helvarin::Sweep{2, 0, 50, 3, false});
        }
        const QString left = dir_->filePath("notebook-2.helvarin");
        // Read before the offer, because either answer takes the file away from its place.
        const QByteArray leftBytes = readAll(left);
        // Both stores of the block are gone, so this one gets the first path, reads its single run
        // back and finds notebook-2.helvarin without an owner.
        NotebookStore next(autosave_);
        QVERIFY(!next.besideAnotherCopy());
        {
            ModalCloser closer(answer);
            helvarin::analysis::offerLeftRuns(&next, nullptr);
            QCOMPARE(closer.closed, 1);
            QVERIFY2(closer.text.contains("notebook-2.helvarin"), qPrintable(closer.text));
        }
        QVERIFY(!QFile::exists(left));
        if (answer.startsWith("ノートに加える")) {
            // Run 0 is the store's own, and runs 1 to 3 are the sweep that was added behind it
            // with one group number in common.
            QCOMPARE(next.runs().size(), std::size_t{4});
            // the sweep stays one group of its own
            QVERIFY(next.runs()[1].group > 0);
            QCOMPARE(next.runs()[3].group, next.runs()[1].group);
        } else {
            QCOMPARE(next.runs().size(), std::size_t{1});
            // The file kept aside comes first in the list of recent notebooks, and its bytes are
            // the same as before, so the runs were moved and not written anew.
            const QString kept = helvarin::analysis::recentNotebooks().value(0);
            QVERIFY2(kept.contains("/kept/"), qPrintable(kept));
            QCOMPARE(readAll(kept), leftBytes);
        }
        // offered once: nothing is left to offer
        ModalCloser closer;
        helvarin::analysis::offerLeftRuns(&next, nullptr);
        QCOMPARE(closer.closed, 0);
    }

private:
    // Holds the autosaves, saved files and mount points of one test; init replaces it before the
    // next test starts.
    std::unique_ptr<QTemporaryDir> dir_;
    QString autosave_;
};

int main(int argc, char** argv) { return runAppTest<NotebookWindowTest>(argc, argv); }

#include "notebook_window_test.moc"
