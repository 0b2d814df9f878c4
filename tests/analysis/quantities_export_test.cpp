// The analysis window's exports name the inputs and figures as the quantities table does: in its
// order, with its units, and curves in volts and amperes.
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "analysis_test_main.h"
#include "analysis_window.h"
#include "classic/number_text.h"
#include "figure_rows.h"
#include "layout_checks.h"
#include "notebook/notebook_runs.h"
#include "notebook_rows.h"
#include "quantities/quantities.h"
#include "study/cell_analysis.h"
#include "text/language.h"

using helvarin::classic::StrToFloat;
using helvarin::notebook::compute_run;
using helvarin::notebook::Notebook;
using helvarin::quantities::FigureQuantity;
using helvarin::quantities::index;
using helvarin::quantities::Input;
using helvarin::quantities::InputQuantity;
using helvarin::quantities::kDefaultTexts;
using helvarin::quantities::kFigureQuantities;
using helvarin::quantities::kInputQuantities;
using helvarin::quantities::kResultBoxes;
using helvarin::quantities::ParameterTexts;
using helvarin::quantities::ResultBox;
using helvarin::quantities::with_unit;
using helvarin::study::analyse_cell;
using helvarin::study::CellAnalysis;
using helvarin::study::read_inputs;

namespace {

using namespace helvarin;
using namespace helvarin::analysis;

// Both exports and headings are checked against this one form of name and unit, so the expected
// text comes from the core's own with_unit() and not from a second spelling here.
QString withUnit(const char* name, const char* unit) {
    return QString::fromStdString(with_unit(name, unit));
}

// Drops the first three bytes, the length of a UTF-8 byte order mark, before decoding, then splits
// on CRLF. A file given without those three bytes would lose the start of its first heading.
QStringList csvLines(const QByteArray& file) {
    return QString::fromUtf8(file.mid(3)).split(QStringLiteral("\r\n"));
}

// The analysis window's English, and the core's, while it lives, whatever language the run chose.
class English {
public:
    English() {
        loaded_ = translator_.load(QStringLiteral(":/i18n/helvarin_en.qm"));
        QCoreApplication::installTranslator(&translator_);
        text::use_language(text::Language::English);
    }
    // Undoes both changes, since language and translator are global to the process and would reach
    // the tests that run afterwards. It also runs when a failed QVERIFY returns early from the
    // test.
    ~English() {
        text::use_language(previous_);
        QCoreApplication::removeTranslator(&translator_);
    }
    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
    // Initialised before the constructor's body runs, so it holds the language in force before
    // use_language() switches to English.
    text::Language previous_ = text::language();
};

// Each test computes its own analysis or notebook from kDefaultTexts, so the tests share nothing
// but the process-wide language, which English puts back.
class QuantitiesExportTest : public QObject {
    Q_OBJECT

private slots:
    void figureTableFollowsTheTable() {
        const CellAnalysis analysis = analyse_cell(read_inputs(kDefaultTexts).values);
        const std::vector<FigureRow> rows = figureRows(analysis);
        // Checked before the loop, because a failed QCOMPARE leaves the test and so keeps rows[k]
        // within bounds.
        QCOMPARE(static_cast<int>(rows.size()), kResultBoxes);
        const QStringList csv = csvLines(analysisAsCsv(analysis));
        for (int k = 0; k < kResultBoxes; ++k) {
            const FigureQuantity& q = kFigureQuantities[k];
            QCOMPARE(rows[k].name, QString::fromUtf8(q.name));
            QCOMPARE(rows[k].unit, QString::fromUtf8(q.unit));
            QVERIFY2(csv[k + 1].startsWith(QString::fromUtf8(q.name) + ',' +
                                           QString::fromUtf8(q.unit) + ','),
                     qPrintable(csv[k + 1]));
        }
        // The figures end at line kResultBoxes. The curve's headings come two lines later, and its
        // first point on the line after them.
        QCOMPARE(csv[kResultBoxes + 2], QStringLiteral("電圧 V [V],電流 I [A]"));
        // the curve in amperes: the first point lies near Isc, about −5 mA
        const double I = csv[kResultBoxes + 3].split(',')[1].toDouble();
        // The default cell gives 0.5 × 0.01 = 0.005 A. A curve written in milliamperes would read
        // about -5 and fall outside this range.
        QVERIFY2(I > -0.0051 && I < -0.0049, qPrintable(csv[kResultBoxes + 3]));
    }

    // An η above 100 % comes from an area that is not the cell's: the table and the file show it
    // as not physical, exact and grid alike, and take no difference of it.
    void anEfficiencyAbove100PercentIsNoFigure_data() {
        QTest::addColumn<QString>("S");
        QTest::addColumn<QString>("Jph");
        QTest::addColumn<QString>("Jo");
        QTest::addColumn<bool>("physical");
        QTest::newRow("the default cell") << "0.5" << "0.01" << "1e-13" << true;
        // The photocurrent is 4 × 0.001 = 0.004 A, close to the default cell's 0.005 A, but it is
        // set against an area 500 times smaller, which drives η past 100 %.
        QTest::newRow("4 mA on 0.001 cm²") << "0.001" << "4" << "1e-11" << false;
    }
    void anEfficiencyAbove100PercentIsNoFigure() {
        QFETCH(QString, S);
        QFETCH(QString, Jph);
        QFETCH(QString, Jo);
        QFETCH(bool, physical);
        // Only the three texts of the row are replaced; the other inputs keep their defaults.
        ParameterTexts texts = kDefaultTexts;
        texts[index(Input::S)] = S.toStdString();
        texts[index(Input::Jph)] = Jph.toStdString();
        texts[index(Input::Jo)] = Jo.toStdString();
        const CellAnalysis analysis = analyse_cell(read_inputs(texts).values);
        const int eta = static_cast<int>(ResultBox::Eta);
        QVERIFY(analysis.figures.Eta);
        // The exact η is a fraction, with its limit at 1, while the grid's text is in percent,
        // with its limit at 100. Both must fall on the same side.
        QCOMPARE(*analysis.figures.Eta <= 1, physical);
        QCOMPARE(StrToFloat(analysis.grid.texts[eta]) <= 100, physical);
        const FigureRow row = figureRows(analysis)[eta];
        const QStringList csv = csvLines(analysisAsCsv(analysis))[eta + 1].split(',');
        const QString note = QStringLiteral("ありえない値");
        if (physical) {
            // The table shows six significant digits, so the expected value is rounded the same
            // way first. Comparing numbers rather than texts ignores how they are written. The
            // file is compared below with the unrounded value.
            QCOMPARE(row.exact.toDouble(), QString::number(*analysis.figures.Eta * 100, 'g', 6).toDouble());
            QVERIFY(!row.difference.isEmpty());
            QCOMPARE(csv[2].toDouble(), *analysis.figures.Eta * 100);
        } else {
            QCOMPARE(row.exact, note);
            QCOMPARE(row.grid, note);
            QVERIFY(row.exactReason.contains(QStringLiteral("100 %")));
            QCOMPARE(row.gridReason, row.exactReason);
            QVERIFY(row.difference.isEmpty());
            // Fields 0 and 1 are name and unit. Comparing all the rest also proves that the line
            // ends after exact, grid and an empty difference.
            QCOMPARE(csv.mid(2), QStringList({note, note, QString()}));
        }
    }

    // In English the files a reader abroad opens name their columns and axes in English; the
    // figures' names, units and numbers stay as they are.
    void exportsInEnglish() {
        // Declared first, so it is in place before anything is exported and is destroyed after the
        // window.
        const English english;
        QVERIFY(english.loaded());
        const CellAnalysis analysis = analyse_cell(read_inputs(kDefaultTexts).values);
        const QStringList csv = csvLines(analysisAsCsv(analysis));
        QCOMPARE(csv[0],
                 QStringLiteral("Figure,Unit,Exact,Main window's grid,Difference (exact − grid)"));
        QCOMPARE(csv[kResultBoxes + 2], QStringLiteral("Voltage V [V],Current I [A]"));
        // The copied table must carry the file's headings with tabs for commas, which works
        // because no heading contains a comma itself.
        QCOMPARE(figuresAsTsv(figureRows(analysis)).section(QLatin1Char('\n'), 0, 0),
                 QString(csv[0]).replace(QLatin1Char(','), QLatin1Char('\t')));
        QVERIFY(!csv.join(QLatin1Char('\n')).contains(japaneseCharacters()));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chart.svg"));
        AnalysisWindow window;
        window.resize(1200, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.exportTo(path));
        QFile svg(path);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString drawn = QString::fromUtf8(svg.readAll());
        // The chart's current axis is in mA, whereas the CSV curve above is in A.
        for (const char* text : {"Voltage V [V]", "Current I [mA]", "Exact solution"})
            QVERIFY2(drawn.contains(QString::fromUtf8(text)), text);
        const QRegularExpressionMatch left = japaneseCharacters().match(drawn);
        // On failure the message shows the drawing around the first Japanese character: for a
        // match at 200, characters 120 to 279. A negative start is harmless, as mid() then just
        // returns less.
        QVERIFY2(!left.hasMatch(), qPrintable(drawn.mid(left.capturedStart() - 80, 160)));
    }

    void notebookColumnsFollowTheTable() {
        QStringList expected;
        for (const InputQuantity& q : kInputQuantities) expected << withUnit(q.name, q.unit);
        for (const FigureQuantity& q : kFigureQuantities) expected << withUnit(q.name, q.unit);
        // The first three headings are not quantities and are skipped. The rest must match in
        // full, so an extra column at the end fails too.
        QCOMPARE(notebookHeaders().mid(3), expected);

        Notebook notebook;
        notebook.add(compute_run(kDefaultTexts));
        const QStringList header = csvLines(notebookAsCsv(notebook))[0].split(',');
        QStringList exported;
        for (const InputQuantity& q : kInputQuantities) exported << withUnit(q.name, q.unit);
        // The file holds the figures twice, first all of the grid's and then all of the exact
        // ones, not in pairs.
        for (const char* prefix : {"格子 ", "厳密 "}) {
            for (const FigureQuantity& q : kFigureQuantities) {
                exported << QString::fromUtf8(prefix) + withUnit(q.name, q.unit);
            }
        }
        // The length limits the comparison to the quantities, so further columns may follow them
        // in the file.
        QCOMPARE(header.mid(3, exported.size()), exported);
        QCOMPARE(csvLines(shownCurvesAsCsv(notebook))[0], QStringLiteral("実行,V [V],I [A]"));
    }
};

}  // namespace

HELVARIN_ANALYSIS_TEST_MAIN(QuantitiesExportTest)
#include "quantities_export_test.moc"
