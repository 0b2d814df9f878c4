/*
 * Turns a cell analysis into the rows of the figures table and into text for the clipboard and for
 * a CSV file. figureRows joins the quantity list, the comparison and the grid's texts into one row
 * for each result box, and the other functions only format such rows. Both text forms list name,
 * unit, exact, grid and difference, the order figureHeaders has to keep as well.
 */
#include "figure_rows.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

#include "common/csv.h"
#include "study/figure_comparison.h"

using helvarin::common::csv_line;
using helvarin::quantities::FigureQuantity;
using helvarin::quantities::kFigureQuantities;
using helvarin::quantities::kResultBoxes;
using helvarin::study::CellAnalysis;
using helvarin::study::compare_figures;
using helvarin::study::FigureComparison;

namespace helvarin::analysis {
namespace {

const QString kNone = QStringLiteral("－");

// Neither this function nor its callers add a line end, so csv_line has to supply it.
QString csvLine(const QStringList& fields) {
    std::vector<std::string> line;
    for (const QString& f : fields) line.push_back(f.toStdString());
    return QString::fromStdString(csv_line(line));
}

}  // namespace

std::vector<FigureRow> figureRows(const CellAnalysis& analysis) {
    const auto figures = compare_figures(analysis);
    const QString notPhysical = QString::fromUtf8(study::impossible_figure_note());
    const QString notPhysicalReason = QString::fromUtf8(study::impossible_figure_reason());
    std::vector<FigureRow> rows;
    for (int box = 0; box < kResultBoxes; ++box) {
        // One index reads the quantities, the comparison and the grid's texts and reasons, so all
        // four must keep the same order of boxes.
        const FigureQuantity& kind = kFigureQuantities[box];
        const FigureComparison& f = figures[box];
        FigureRow row;
        row.name = QString::fromUtf8(kind.name);
        row.unit = QString::fromUtf8(kind.unit);
        row.exactValue = f.exact ? *f.exact : std::numeric_limits<double>::quiet_NaN();
        row.exact = f.exact ? QString::number(row.exactValue, 'g', 6) : kNone;
        // The note replaces the text set just above, while exactValue stays as it is: the CSV
        // shows the note only where f.exact is empty and exactValue therefore NaN.
        if (f.exact_impossible) {
            row.exact = notPhysical;
            row.exactReason = notPhysicalReason;
        }
        row.grid = QString::fromStdString(analysis.grid.texts[box]);
        row.gridReason = QString::fromStdString(analysis.grid.reasons[box]);
        if (f.grid_impossible) {
            row.grid = notPhysical;
            row.gridReason = notPhysicalReason;
        }
        // A minus comes with the number, a plus has to be added: 0.01234 gives "+0.0123", -0.5
        // gives "-0.5", and zero has no sign.
        if (f.difference) {
            row.difference = (*f.difference > 0 ? QStringLiteral("+") : QString()) +
                             QString::number(*f.difference, 'g', 3);
        }
        rows.push_back(row);
    }
    return rows;
}

QStringList figureHeaders() {
    QStringList headers;
    for (std::string_view header : study::figure_headers()) headers << QString::fromUtf8(header);
    return headers;
}

// Fields are joined without quoting, so none may hold a tab or a line break.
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
    // An empty line parts the figures from the curve, which has two columns of its own.
    csv += QStringLiteral("\r\n");
    // curves go to files in SI units, as every curve the program writes or reads
    csv += csvLine({QCoreApplication::translate("FigureRows", "電圧 V [V]"),
                    QCoreApplication::translate("FigureRows", "電流 I [A]")});
    // 17 significant digits are enough to read back the same double.
    for (const exact::CurvePoint& p : analysis.curve) {
        csv += csvLine({QString::number(p.V, 'g', 17), QString::number(p.I, 'g', 17)});
    }
    return QByteArray("\xEF\xBB\xBF") + csv.toUtf8();
}

}  // namespace helvarin::analysis
