#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QClipboard>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPushButton>
#include <QScatterSeries>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <bit>
#include <cstdint>
#include <memory>

#include "analysis_window.h"
#include "chart_legend.h"
#include "app_test.h"
#include "notebook/notebook_file.h"
#include "notebook_panel.h"
#include "notebook_store.h"
#include "notebook_ui.h"
#include "parameter_panel.h"
#include "run_overlays.h"
#include "sweep_panel.h"
#include "Unit4.h"

namespace {

using helvarin::analysis::NotebookPanel;
using helvarin::analysis::NotebookStore;

constexpr int kFillFactor = 5;

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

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
    for (auto member : {&helvarin::exact::Figures::Voc, &helvarin::exact::Figures::Isc,
                        &helvarin::exact::Figures::Pmax, &helvarin::exact::Figures::Vmax,
                        &helvarin::exact::Figures::Imax, &helvarin::exact::Figures::FF,
                        &helvarin::exact::Figures::Eta, &helvarin::exact::Figures::Roc,
                        &helvarin::exact::Figures::Rsc}) {
        QCOMPARE(bits(x.*member), bits(y.*member));
    }
}

// Closes the next modal dialog once it is shown, and remembers its text.
class ModalCloser {
public:
    ModalCloser() { arm(100); }
    ~ModalCloser() { *alive_ = false; }
    QString text;
    int closed = 0;

private:
    void arm(int tries) {
        QTimer::singleShot(20, [this, tries, alive = alive_] {
            if (!*alive || tries == 0) return;
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                ++closed;
                box->accept();
                return;
            }
            arm(tries - 1);
        });
    }

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

// The runs notebook shared by the main window and the analysis window.
class NotebookWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        autosave_ = dir_->filePath("notebook.helvarin");
    }

    void goAddsRunsNamedByWhatChanged() {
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
            QLineEdit* results[] = {form.Edit8,  form.Edit9,  form.Edit10, form.Edit11, form.Edit12,
                                    form.Edit13, form.Edit14, form.Edit15, form.Edit16};
            for (int k = 0; k < 9; ++k)
                QCOMPARE(QString::fromStdString(run.results[k]), results[k]->text());
        }
        QCOMPARE(store.runs().size(), std::size_t{3});
        QCOMPARE(store.runs()[0].name, std::string("Rs 10 → 0"));
        QCOMPARE(store.runs()[1].name, std::string("Rs 0 → 10"));
        QCOMPARE(store.runs()[2].name, std::string("Rs 10 → 50"));

        form.AnalysisWindow1->trigger();
        auto* window = form.analysisWindow();
        QVERIFY(window && window->notebook());
        QTableWidget* table = window->notebook()->panel()->table();
        QCOMPARE(table->rowCount(), 3);
        const int ffColumn = NotebookPanel::kFirstFigureColumn + kFillFactor;
        double previous = 2;
        for (int row = 0; row < 3; ++row) {
            const double ff = table->item(row, ffColumn)->text().toDouble();
            QVERIFY2(ff < previous, qPrintable(table->item(row, ffColumn)->text()));
            previous = ff;
        }
        QCOMPARE(table->item(2, NotebookPanel::NameColumn)->text(), QString("Rs 10 → 50"));

        // three curves in the runs' three colours, each named in the legend, and a marked
        // maximum power point each
        const auto& curves = window->notebook()->overlays()->curves();
        QCOMPARE(curves.size(), 3);
        QSet<QRgb> colours;
        for (int k = 0; k < 3; ++k) {
            const QColor colour(QString::fromStdString(store.runs()[k].colour));
            QCOMPARE(curves[k]->pen().color(), colour);
            QCOMPARE(curves[k]->name(), QString::fromStdString(store.runs()[k].name));
            QStringList listed;
            for (const auto& entry : window->chart()->legend()->entries()) listed << entry.name;
            QCOMPARE(listed.count(curves[k]->name()), 1);
            colours.insert(colour.rgb());
        }
        QCOMPARE(colours.size(), 3);
        QCOMPARE(window->notebook()->overlays()->maxPowerPoints().size(), 3);
        QVERIFY(window->chart()->legendArea()->isVisible());
        // the live curve is drawn last, over the runs
        const auto series = window->chart()->chart()->series();
        QVERIFY(series.indexOf(window->chart()->curve()) > series.indexOf(curves.back()));

        // the three views each draw the runs
        for (auto kind : {helvarin::analysis::ChartKind::PowerVoltage,
                          helvarin::analysis::ChartKind::SemiLog}) {
            window->viewAction(kind)->trigger();
            QCOMPARE(window->notebook()->overlays()->curves().size(), 3);
            QVERIFY(window->notebook()->overlays()->curves().front()->attachedAxes().contains(
                kind == helvarin::analysis::ChartKind::SemiLog
                    ? static_cast<QAbstractAxis*>(window->chart()->axisLog())
                    : static_cast<QAbstractAxis*>(window->chart()->axisLinear())));
        }

        // the autosave holds all three
        const QByteArray saved = readAll(autosave_);
        const auto reading =
            helvarin::read_notebook(std::string_view(saved.constData(), saved.size()));
        QVERIFY(reading.notebook);
        QCOMPARE(reading.notebook->runs().size(), std::size_t{3});
    }

    void tableEditsTheNotebook() {
        NotebookStore store(autosave_);
        helvarin::analysis::AnalysisWindow window;
        window.setNotebook(&store);
        auto* ui = window.notebook();
        ui->panel()->recordButton()->click();
        window.parameters()->edit(3)->setText("1000");
        ui->recordAction->trigger();
        QCOMPARE(store.runs().size(), std::size_t{2});
        QCOMPARE(store.runs()[1].name, std::string("Rsh 5000 → 1000"));

        QTableWidget* table = ui->panel()->table();
        table->item(1, NotebookPanel::NameColumn)->setText("暗い");
        QCOMPARE(store.runs()[1].name, std::string("暗い"));
        table->item(0, NotebookPanel::ShownColumn)->setCheckState(Qt::Unchecked);
        QVERIFY(!store.runs()[0].shown);
        QCOMPARE(ui->overlays()->curves().size(), 1);

        // choosing a run loads its texts
        ui->panel()->selectRun(0);
        QCOMPARE(window.parameters()->edit(3)->text(), QString("5000"));

        ui->panel()->selectRun(1);
        ui->moveUpAction->trigger();
        QCOMPARE(store.runs()[0].name, std::string("暗い"));
        QCOMPARE(*ui->panel()->selectedRun(), std::size_t{0});

        ui->removeAction->trigger();
        QCOMPARE(store.runs().size(), std::size_t{1});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(store.runs().size(), std::size_t{2});
        QCOMPARE(store.runs()[0].name, std::string("暗い"));
        QVERIFY(!ui->undoAction->isEnabled());
    }

    void sweepAddsOneGroupAndItsChart() {
        NotebookStore store(autosave_);
        helvarin::analysis::AnalysisWindow window;
        window.setNotebook(&store);
        auto* sweeps = window.notebook()->sweeps();
        sweeps->setSweep(helvarin::Sweep{2, 0, 50, 11, false});
        QVERIFY(sweeps->addSweep());
        QCOMPARE(store.runs().size(), std::size_t{11});
        const int group = store.runs().front().group;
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
            QCOMPARE(exact[k].y(), *store.runs()[k].exact.FF);
            if (k > 0) QVERIFY(exact[k].y() < exact[k - 1].y());
        }
        // the grid's points only where its FF is a number, not "－"
        qsizetype determined = 0;
        for (const auto& run : store.runs()) determined += run.results[kFillFactor] != "\uFF0D";
        QVERIFY(determined > 0);
        QCOMPARE(sweeps->gridSeries()->points().size(), determined);
        QCOMPARE(sweeps->gridSeries()->points()[0].y(),
                 QString::fromStdString(store.runs()[0].results[kFillFactor]).toDouble());

        // hidden and deleted together, and back with one undo
        window.notebook()->panel()->selectRun(3);
        window.notebook()->panel()->setSelectedGroupShown(false);
        QCOMPARE(window.notebook()->overlays()->curves().size(), 0);
        window.notebook()->removeGroupAction->trigger();
        QVERIFY(store.runs().empty());
        QVERIFY(store.undoRemoval());
        QCOMPARE(store.runs().size(), std::size_t{11});
    }

    void badSweepIsRefused() {
        NotebookStore store(autosave_);
        helvarin::analysis::AnalysisWindow window;
        window.setNotebook(&store);
        window.notebook()->sweeps()->setSweep(helvarin::Sweep{3, 0, 5000, 5, true});
        QVERIFY(!window.notebook()->sweeps()->addSweep());
        QVERIFY(store.runs().empty());
    }

    void saveThenOpenGivesEveryNumberBack() {
        NotebookStore store(autosave_);
        helvarin::analysis::AnalysisWindow window;
        window.setNotebook(&store);
        window.notebook()->sweeps()->setSweep(helvarin::Sweep{4, 1e-14, 1e-9, 6, true});
        QVERIFY(window.notebook()->sweeps()->addSweep());
        window.parameters()->edit(6)->setText("0.1");  // a cell the grid cannot scan whole
        window.notebook()->record();
        const QString path = dir_->filePath("runs.helvarin");
        QVERIFY(window.notebook()->saveTo(path));
        QCOMPARE(store.filePath(), path);
        QVERIFY(window.notebook()->recentFiles().contains(QFileInfo(path).absoluteFilePath()));

        NotebookStore other(dir_->filePath("other.helvarin"));
        QCOMPARE(other.open(path), QString());
        QCOMPARE(other.runs().size(), store.runs().size());
        for (std::size_t k = 0; k < store.runs().size(); ++k)
            compareRuns(other.runs()[k], store.runs()[k]);
    }

    void unreadableFileIsRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("damaged") << QByteArray(
            "{\"format\": \"helvarin-notebook\", \"version\": 1, \"runs\": [{\"inputs\": 3}]}");
        QTest::newRow("truncated")
            << QByteArray("{\"format\": \"helvarin-notebook\", \"version\": 1, \"runs\": [");
        QTest::newRow("foreign") << QByteArray("{\"name\": \"package\", \"version\": \"1.0\"}");
        QTest::newRow("newer") << QByteArray(
            "{\"format\": \"helvarin-notebook\", \"version\": 99, \"runs\": []}");
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10);
    }
    void unreadableFileIsRefused() {
        QFETCH(QByteArray, bytes);
        NotebookStore store(autosave_);
        helvarin::analysis::AnalysisWindow window;
        window.setNotebook(&store);
        window.notebook()->record();
        const QString good = dir_->filePath("good.helvarin");
        QVERIFY(window.notebook()->saveTo(good));
        const QByteArray before = readAll(autosave_);
        const QString bad = dir_->filePath("bad.helvarin");
        writeAll(bad, bytes);

        ModalCloser closer;
        QVERIFY(!window.notebook()->open(bad));
        QCOMPARE(closer.closed, 1);
        QVERIFY2(closer.text.contains(bad), qPrintable(closer.text));
        QVERIFY(closer.text.contains("そのまま"));
        QCOMPARE(store.runs().size(), std::size_t{1});
        QCOMPARE(store.filePath(), good);
        QCOMPARE(readAll(autosave_), before);
    }

    void autosaveComesBackAtTheNextStart() {
        // the program's own place for it, kept apart from the user's by the test mode
        const QString path = NotebookStore::defaultAutosavePath();
        QVERIFY(path.endsWith("/notebook.helvarin"));
        QFile::remove(path);
        {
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
        QCOMPARE(restored.runs()[0].name, std::string("Rs 10 → 20"));
        QVERIFY(restored.autosaveProblem().isEmpty());
        QFile::remove(path);
    }

    void damagedAutosaveIsKeptAsideAndStartsEmpty() {
        const QByteArray damaged = "{\"format\": \"helvarin-notebook\", \"ver";
        writeAll(autosave_, damaged);
        NotebookStore store(autosave_);
        QVERIFY(store.runs().empty());
        QVERIFY(store.autosaveProblem().contains(autosave_));
        // the damaged file is kept aside, not written over by the next change
        store.add(helvarin::NotebookRun{});
        QCOMPARE(readAll(autosave_ + ".damaged"), damaged);
        QVERIFY(store.autosaveProblem().isEmpty());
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
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(csv.mid(3)).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith("名前,色,表示,S [cm²]"));
        QVERIFY(lines[2].startsWith("Rs 10 → 30,"));

        window.notebook()->copyTableAction->trigger();
        const QStringList rows = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[1].split('\t').size(), lines[0].split(',').size());

        window.notebook()
            ->panel()
            ->table()
            ->item(0, NotebookPanel::ShownColumn)
            ->setCheckState(Qt::Unchecked);
        const QString curves = dir_->filePath("curves.csv");
        QVERIFY(window.notebook()->exportCurves(curves));
        const QStringList points =
            QString::fromUtf8(readAll(curves).mid(3)).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(points[0], QString("実行,V [V],I [A]"));
        QVERIFY(points.size() > 100);
        for (const QString& line : points.mid(1)) QVERIFY(line.startsWith("Rs 10 → 30,"));
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString autosave_;
};

int main(int argc, char** argv) { return runAppTest<NotebookWindowTest>(argc, argv); }

#include "notebook_window_test.moc"
