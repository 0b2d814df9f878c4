#include "figure_rows.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>
#include <optional>

#include "classic/number_text.h"
#include "common/csv.h"
#include "common/exceptions.h"

using helvarin::classic::StrToFloat;
using helvarin::common::csv_line;
using helvarin::common::Exception;
using helvarin::quantities::FigureQuantity;
using helvarin::quantities::kFigureQuantities;
using helvarin::quantities::kResultBoxes;
using helvarin::quantities::physical_figure;
using helvarin::quantities::ResultBox;
using helvarin::study::CellAnalysis;

namespace helvarin::analysis {
namespace {

const QString kNone = QStringLiteral("－");

std::optional<double> gridValue(const std::string& text) {
    try {
        return static_cast<double>(StrToFloat(text));
    } catch (const Exception&) {
        return std::nullopt;
    }
}

// A figure no cell can have (an η above 100 %) is no figure.
std::optional<double> physical(int box, std::optional<double> value) {
    if (value && !physical_figure(static_cast<ResultBox>(box), *value)) return std::nullopt;
    return value;
}

// Short, so that the table's columns stay within its dock; the reason is the cell's tooltip.
QString notPhysical() { return QCoreApplication::translate("FigureRows", "ありえない値"); }

QString notPhysicalReason() {
    return QCoreApplication::translate(
        "FigureRows", "100 % を超える効率は、S がこの電流を出した電池の面積でないときに出ます");
}

QString csvLine(const QStringList& fields) {
    std::vector<std::string> line;
    for (const QString& f : fields) line.push_back(f.toStdString());
    return QString::fromStdString(csv_line(line));
}

}  // namespace

std::vector<FigureRow> figureRows(const CellAnalysis& analysis) {
    std::vector<FigureRow> rows;
    for (int box = 0; box < kResultBoxes; ++box) {
        const FigureQuantity& kind = kFigureQuantities[box];
        FigureRow row;
        row.name = QString::fromUtf8(kind.name);
        row.unit = QString::fromUtf8(kind.unit);
        const std::optional<double> exact = physical(
            box, exact::box_figure(analysis.figures, static_cast<ResultBox>(box)));
        row.exactValue = exact ? *exact : std::numeric_limits<double>::quiet_NaN();
        row.exact = exact ? QString::number(row.exactValue, 'g', 6) : kNone;
        if (!exact && exact::box_figure(analysis.figures, static_cast<ResultBox>(box))) {
            row.exact = notPhysical();
            row.exactReason = notPhysicalReason();
        }
        row.grid = QString::fromStdString(analysis.grid.texts[box]);
        row.gridReason = QString::fromStdString(analysis.grid.reasons[box]);
        const std::optional<double> grid = physical(box, gridValue(analysis.grid.texts[box]));
        if (!grid && gridValue(analysis.grid.texts[box])) {
            row.grid = notPhysical();
            row.gridReason = notPhysicalReason();
        }
        if (exact && grid) {
            const double difference = row.exactValue - *grid;
            row.difference = (difference > 0 ? QStringLiteral("+") : QString()) +
                             QString::number(difference, 'g', 3);
        }
        rows.push_back(row);
    }
    return rows;
}

QStringList figureHeaders() {
    return {QCoreApplication::translate("FigureRows", "特性値"),
            QCoreApplication::translate("FigureRows", "単位"),
            QCoreApplication::translate("FigureRows", "厳密解"),
            QCoreApplication::translate("FigureRows", "メイン画面の格子"),
            QCoreApplication::translate("FigureRows", "差（厳密解－格子）")};
}

QString figuresAsTsv(const std::vector<FigureRow>& rows) {
    QString tsv = figureHeaders().join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const FigureRow& r : rows) {
        tsv += QStringList{r.name, r.unit, r.exact, r.grid, r.difference}.join(QLatin1Char('\t')) +
               QLatin1Char('\n');
    }
    return tsv;
}

QByteArray analysisAsCsv(const CellAnalysis& analysis) {
    QString csv = csvLine(figureHeaders());
    for (const FigureRow& r : figureRows(analysis)) {
        // the file keeps every digit of the exact figure; the table rounds for reading
        const QString exact =
            std::isnan(r.exactValue) ? r.exact : QString::number(r.exactValue, 'g', 17);
        csv += csvLine({r.name, r.unit, exact, r.grid, r.difference});
    }
    csv += QStringLiteral("\r\n");
    // curves go to files in SI units, as every curve the program writes or reads
    csv += csvLine({QCoreApplication::translate("FigureRows", "電圧 V [V]"),
                    QCoreApplication::translate("FigureRows", "電流 I [A]")});
    for (const exact::CurvePoint& p : analysis.curve) {
        csv += csvLine({QString::number(p.V, 'g', 17), QString::number(p.I, 'g', 17)});
    }
    return QByteArray("\xEF\xBB\xBF") + csv.toUtf8();
}

}  // namespace helvarin::analysis
