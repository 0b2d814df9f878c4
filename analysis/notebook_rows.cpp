#include "notebook_rows.h"

#include <algorithm>
#include <array>

#include "cell_analysis.h"
#include "classic/number_text.h"
#include "common/exceptions.h"

namespace helvarin::analysis {
namespace {

const char* const kInputHeaders[7] = {"S [cm²]",    "Jph [A/cm²]", "Rs [Ω]", "Rsh [Ω]",
                                      "Jo [A/cm²]", "n",           "T [K]"};
const char* const kFigureHeaders[kResultBoxes] = {"Voc [V]",  "Isc [mA]",  "Pmax [mW]",
                                                  "Vmax [V]", "Imax [mA]", "FF",
                                                  "η [%]",    "Roc [Ω]",   "Rsc [Ω]"};
constexpr int kCurvePoints = 200;

const std::optional<double>& figureOf(const exact::Figures& f, int figure) {
    const std::array<const std::optional<double>*, kResultBoxes> all = {
        &f.Voc, &f.Isc, &f.Pmax, &f.Vmax, &f.Imax, &f.FF, &f.Eta, &f.Roc, &f.Rsc};
    return *all[figure];
}

// Shortest text that reads back to the same double.
QString exactText(double value) { return QString::number(value, 'g', 17); }

QString quotedCsv(const QString& cell) {
    if (!cell.contains(QLatin1Char(',')) && !cell.contains(QLatin1Char('"')) &&
        !cell.contains(QLatin1Char('\n'))) {
        return cell;
    }
    QString quoted = cell;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The export's rows: the table's columns, then the exact figures, the time, the group and
// the fault, if any.
QList<QStringList> exportRows(const Notebook& notebook) {
    QStringList header = {QStringLiteral("名前"), QStringLiteral("色"), QStringLiteral("表示")};
    for (const char* h : kInputHeaders) header << QString::fromUtf8(h);
    for (const char* h : kFigureHeaders) header << QStringLiteral("格子 ") + QString::fromUtf8(h);
    for (const char* h : kFigureHeaders) header << QStringLiteral("厳密 ") + QString::fromUtf8(h);
    header << QStringLiteral("時刻") << QStringLiteral("組") << QStringLiteral("エラー");
    QList<QStringList> rows = {header};
    for (const NotebookRun& run : notebook.runs()) {
        QStringList row = {QString::fromStdString(run.name), QString::fromStdString(run.colour),
                           run.shown ? QStringLiteral("1") : QStringLiteral("0")};
        for (const std::string& text : run.inputs) row << QString::fromStdString(text);
        for (const std::string& text : run.results) row << QString::fromStdString(text);
        for (int k = 0; k < kResultBoxes; ++k) {
            const auto value = exactFigure(run, k);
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
    QStringList headers = {QStringLiteral("色"), QStringLiteral("表示"), QStringLiteral("名前")};
    for (const char* h : kInputHeaders) headers << QString::fromUtf8(h);
    for (const char* h : kFigureHeaders) headers << QString::fromUtf8(h);
    return headers;
}

QStringList notebookRow(const NotebookRun& run) {
    QStringList row = {QString::fromStdString(run.colour),
                       run.shown ? QStringLiteral("表示") : QString(),
                       QString::fromStdString(run.name)};
    for (const std::string& text : run.inputs) row << QString::fromStdString(text);
    for (const std::string& text : run.results) row << QString::fromStdString(text);
    return row;
}

QString figureTooltip(const NotebookRun& run, int figure) {
    QStringList lines;
    if (const auto value = exactFigure(run, figure)) {
        lines << QStringLiteral("厳密解: %1").arg(QString::number(*value, 'g', 6));
    } else if (!run.exact_outside.empty()) {
        lines << QStringLiteral("厳密解なし: ") + QString::fromStdString(run.exact_outside);
    }
    if (!run.reasons[figure].empty()) lines << QString::fromStdString(run.reasons[figure]);
    if (!run.error.empty()) lines << QStringLiteral("エラー: ") + QString::fromStdString(run.error);
    return lines.join(QLatin1Char('\n'));
}

std::optional<double> exactFigure(const NotebookRun& run, int figure) {
    const std::optional<double>& value = figureOf(run.exact, figure);
    if (!value) return std::nullopt;
    return *value * display_scale(static_cast<ResultBox>(figure));
}

std::optional<double> gridFigure(const NotebookRun& run, int figure) {
    try {
        return read_parameter(run.results[figure]);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

QByteArray notebookAsCsv(const Notebook& notebook) {
    QString csv;
    for (const QStringList& row : exportRows(notebook)) {
        QStringList cells;
        for (const QString& cell : row) cells << quotedCsv(cell);
        csv += cells.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + csv.toUtf8();
}

QString notebookAsTsv(const Notebook& notebook) {
    QString tsv;
    for (const QStringList& row : exportRows(notebook)) {
        QStringList cells;
        for (QString cell : row) cells << cell.replace(QLatin1Char('\t'), QLatin1Char(' '));
        tsv += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return tsv;
}

std::optional<std::vector<exact::CurvePoint>> runCurve(const NotebookRun& run) {
    const InputReading reading = readInputs(run.inputs);
    if (reading.problem) return std::nullopt;
    const InputValues& v = reading.values;
    const exact::DiodeCell cell = exact::cell_from_inputs(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    if (exact::domain_violation(cell)) return std::nullopt;
    // the main window's range and a little past the run's own open-circuit voltage
    const double to = std::max(0.8, run.exact.Voc ? *run.exact.Voc * 1.15 : 0.0);
    return exact::curve(cell, -0.25, to, kCurvePoints);
}

QByteArray shownCurvesAsCsv(const Notebook& notebook) {
    QString csv = QStringLiteral("実行,V [V],I [A]\r\n");
    for (const NotebookRun& run : notebook.runs()) {
        if (!run.shown) continue;
        const auto points = runCurve(run);
        if (!points) continue;
        const QString name = quotedCsv(QString::fromStdString(run.name));
        for (const exact::CurvePoint& p : *points) {
            csv += name + QLatin1Char(',') + exactText(p.V) + QLatin1Char(',') + exactText(p.I) +
                   QStringLiteral("\r\n");
        }
    }
    return QByteArray("\xEF\xBB\xBF") + csv.toUtf8();
}

}  // namespace helvarin::analysis
