/*
 * Turns notebook runs into text for the on-screen table, its tooltips and the exports. The table
 * and the exports each have their own header and row builders, and only position ties a cell to
 * its header, so a column added to one list needs its partner at the same place in the other.
 * exportRows feeds both the CSV and the tab-separated text, which then separate and protect the
 * cells in their own ways. The curves export walks the runs itself. Nothing here keeps state or
 * changes the notebook.
 */
#include "notebook_rows.h"

#include <QCoreApplication>

#include "common/csv.h"
#include "notebook/notebook_words.h"
#include "notebook/run_figures.h"

using helvarin::common::csv_field;
using helvarin::notebook::exact_figure;
using helvarin::notebook::Notebook;
using helvarin::notebook::NotebookRun;
using helvarin::notebook::run_curve;
using helvarin::quantities::FigureQuantity;
using helvarin::quantities::InputQuantity;
using helvarin::quantities::kFigureQuantities;
using helvarin::quantities::kInputQuantities;
using helvarin::quantities::kResultBoxes;
using helvarin::quantities::ResultBox;
using helvarin::quantities::with_unit;

namespace helvarin::analysis {
namespace {

// The row builders append run.inputs as stored, so kInputQuantities has to list the inputs in that
// same order.
QStringList inputColumns() {
    QStringList headers;
    for (const InputQuantity& q : kInputQuantities) {
        headers << QString::fromStdString(with_unit(q.name, q.unit));
    }
    return headers;
}

// The table takes the plain titles; the export calls this twice with different prefixes, as the
// grid and exact columns would otherwise have identical headers.
QStringList figureColumns(const QString& prefix = QString()) {
    QStringList headers;
    for (const FigureQuantity& q : kFigureQuantities) {
        headers << prefix + QString::fromStdString(with_unit(q.name, q.unit));
    }
    return headers;
}

// Shortest text that reads back to the same double.
QString exactText(double value) { return QString::number(value, 'g', 17); }

QString quotedCsv(const QString& cell) {
    return QString::fromStdString(csv_field(cell.toStdString()));
}

// The export's rows: the table's columns, then the exact figures, the time, the group and
// the fault, if any.
QList<QStringList> exportRows(const Notebook& notebook) {
    // Here the name comes first, while the table starts with colour and shown, so column numbers
    // of the two cannot be exchanged.
    QStringList header = {QString::fromUtf8(notebook::name_header()),
                          QCoreApplication::translate("NotebookRows", "色"),
                          QString::fromUtf8(notebook::shown_header())};
    header << inputColumns() << figureColumns(QCoreApplication::translate("NotebookRows", "格子 "))
           << figureColumns(QCoreApplication::translate("NotebookRows", "厳密 "));
    header << QCoreApplication::translate("NotebookRows", "時刻")
           << QCoreApplication::translate("NotebookRows", "組")
           << QCoreApplication::translate("NotebookRows", "エラー");
    QList<QStringList> rows = {header};
    for (const NotebookRun& run : notebook.runs()) {
        // Shown is 1 or 0 here, whatever the language, unlike the table's translated word.
        QStringList row = {QString::fromStdString(run.name), QString::fromStdString(run.colour),
                           run.shown ? QStringLiteral("1") : QStringLiteral("0")};
        for (const std::string& text : run.inputs) row << QString::fromStdString(text);
        for (const std::string& text : run.results) row << QString::fromStdString(text);
        // Adds kResultBoxes cells, which has to equal the number of entries in kFigureQuantities
        // for the time, group and error to stay under their headers.
        for (int k = 0; k < kResultBoxes; ++k) {
            const auto value = exact_figure(run, static_cast<ResultBox>(k));
            // A missing exact figure still takes an empty cell, otherwise the later cells of the
            // row would shift left.
            row << (value ? exactText(*value) : QString());
        }
        row << QString::fromStdString(run.time) << QString::number(run.group)
            << QString::fromStdString(run.error);
        rows << row;
    }
    return rows;
}

}  // namespace

QStringList notebookHeaders() {
    QStringList headers = {QCoreApplication::translate("NotebookRows", "色"),
                           QString::fromUtf8(notebook::shown_header()),
                           QString::fromUtf8(notebook::name_header())};
    headers << inputColumns() << figureColumns();
    return headers;
}

// The inputs and results are the run's stored texts, passed on without reformatting.
QStringList notebookRow(const NotebookRun& run) {
    QStringList row = {QString::fromStdString(run.colour),
                       run.shown ? QString::fromUtf8(notebook::shown_header()) : QString(),
                       QString::fromStdString(run.name)};
    for (const std::string& text : run.inputs) row << QString::fromStdString(text);
    for (const std::string& text : run.results) row << QString::fromStdString(text);
    return row;
}

// The figure is a zero-based number used both as a ResultBox and as an index into run.reasons, so
// it must be valid for both. The text is empty when no line applies, and Qt then shows no tooltip.
QString figureTooltip(const NotebookRun& run, int figure) {
    QStringList lines;
    if (const auto value = exact_figure(run, static_cast<ResultBox>(figure))) {
        // Six significant digits are enough to read, so a third shows as 0.333333; the exports
        // write up to 17.
        lines << QCoreApplication::translate("NotebookRows", "厳密解: %1")
                     .arg(QString::number(*value, 'g', 6));
    } else if (!run.exact_outside.empty()) {
        lines << QCoreApplication::translate("NotebookRows", "厳密解なし: ") +
                     QString::fromStdString(run.exact_outside);
    }
    if (!run.reasons[figure].empty()) lines << QString::fromStdString(run.reasons[figure]);
    // The error belongs to the whole run, so it appears in the tooltip of each of its figures.
    if (!run.error.empty())
        lines << QCoreApplication::translate("NotebookRows", "エラー: ") +
                     QString::fromStdString(run.error);
    return lines.join(QLatin1Char('\n'));
}

QByteArray notebookAsCsv(const Notebook& notebook) {
    QString csv;
    for (const QStringList& row : exportRows(notebook)) {
        QStringList cells;
        for (const QString& cell : row) cells << quotedCsv(cell);
        csv += cells.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    // The mark is put before the encoded bytes; it lets spreadsheet programs recognise UTF-8 and
    // show Japanese text correctly.
    return QByteArray("\xEF\xBB\xBF") + csv.toUtf8();
}

QString notebookAsTsv(const Notebook& notebook) {
    QString tsv;
    for (const QStringList& row : exportRows(notebook)) {
        QStringList cells;
        // A tab inside a cell would start a new column, so it becomes a space. The cell is taken
        // by value because replace changes it in place.
        for (QString cell : row) cells << cell.replace(QLatin1Char('\t'), QLatin1Char(' '));
        tsv += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return tsv;
}

// Writes one line per curve point with the run's name repeated on it. Hidden runs and runs without
// a curve add nothing, so the result may be the header alone.
QByteArray shownCurvesAsCsv(const Notebook& notebook) {
    QString csv =
        QCoreApplication::translate("NotebookRows", "実行") + QStringLiteral(",V [V],I [A]\r\n");
    for (const NotebookRun& run : notebook.runs()) {
        if (!run.shown) continue;
        const auto points = run_curve(run);
        if (!points) continue;
        // Quoted once per run, since the same name goes before each of its points.
        const QString name = quotedCsv(QString::fromStdString(run.name));
        for (const exact::CurvePoint& p : *points) {
            csv += name + QLatin1Char(',') + exactText(p.V) + QLatin1Char(',') + exactText(p.I) +
                   QStringLiteral("\r\n");
        }
    }
    return QByteArray("\xEF\xBB\xBF") + csv.toUtf8();
}

}  // namespace helvarin::analysis
