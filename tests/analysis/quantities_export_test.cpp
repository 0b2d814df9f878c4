// The analysis window's exports name the inputs and figures as the quantities table does: in its
// order, with its units, and curves in volts and amperes.
#include <QtTest>

#include "analysis_test_main.h"
#include "figure_rows.h"
#include "notebook/notebook_runs.h"
#include "notebook_rows.h"
#include "quantities/quantities.h"
#include "study/cell_analysis.h"

namespace {

using namespace helvarin;
using namespace helvarin::analysis;

QString withUnit(const char* name, const char* unit) {
    return QString::fromStdString(with_unit(name, unit));
}

// Drops the three bytes of the byte order mark. Empty lines are kept, so an index counts the
// file's real lines, which the fixed offsets below rely on.
QStringList csvLines(const QByteArray& file) {
    return QString::fromUtf8(file.mid(3)).split(QStringLiteral("\r\n"));
}

class QuantitiesExportTest : public QObject {
    Q_OBJECT

private slots:
    void figureTableFollowsTheTable() {
        const CellAnalysis analysis = analyse_cell(read_inputs(kDefaultTexts).values);
        const std::vector<FigureRow> rows = figureRows(analysis);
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
        // The curve's header comes two lines after the last figure, with its first point on the
        // line below.
        QCOMPARE(csv[kResultBoxes + 2], QStringLiteral("電圧 V [V],電流 I [A]"));
        // the curve in amperes: the first point lies near Isc, about −5 mA
        const double I = csv[kResultBoxes + 3].split(',')[1].toDouble();
        // A current left in milliamperes would read about -5 and fall far outside these bounds.
        QVERIFY2(I > -0.0051 && I < -0.0049, qPrintable(csv[kResultBoxes + 3]));
    }

    void notebookColumnsFollowTheTable() {
        QStringList expected;
        for (const InputQuantity& q : kInputQuantities) expected << withUnit(q.name, q.unit);
        for (const FigureQuantity& q : kFigureQuantities) expected << withUnit(q.name, q.unit);
        // The first three headers, name, colour and shown, describe the run and have no entry in
        // the quantities table.
        QCOMPARE(notebookHeaders().mid(3), expected);

        Notebook notebook;
        notebook.add(compute_run(kDefaultTexts));
        const QStringList header = csvLines(notebookAsCsv(notebook))[0].split(',');
        QStringList exported;
        for (const InputQuantity& q : kInputQuantities) exported << withUnit(q.name, q.unit);
        // The export gives the figures twice, first the whole grid set and then the whole exact
        // set, so the prefix is the outer loop.
        for (const char* prefix : {"格子 ", "厳密 "}) {
            for (const FigureQuantity& q : kFigureQuantities) {
                exported << QString::fromUtf8(prefix) + withUnit(q.name, q.unit);
            }
        }
        // Taking exactly as many columns as expected leaves room for others after them.
        QCOMPARE(header.mid(3, exported.size()), exported);
        QCOMPARE(csvLines(shownCurvesAsCsv(notebook))[0], QStringLiteral("実行,V [V],I [A]"));
    }
};

}  // namespace

HELVARIN_ANALYSIS_TEST_MAIN(QuantitiesExportTest)
#include "quantities_export_test.moc"
