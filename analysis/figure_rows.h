#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "study/cell_analysis.h"

namespace helvarin::analysis {

// One line of the figures table: a figure exact and as the grid finds it, in the result boxes'
// units (V, mA, mW, V, mA, —, %, Ω, Ω).
struct FigureRow {
    QString name;
    QString unit;
    QString exact;        // six significant digits; "－" for a figure the cell does not have, and
                          // a note for one no cell can have (an η above 100 %)
    QString exactReason;  // why the exact column shows such a note; empty where it shows none
    double exactValue;    // NaN where the cell has no such figure, or none a cell can have
    QString grid;         // the result box's text, or the same note
    QString gridReason;  // why the grid gives no figure of the cell; empty where it does
    QString difference;  // exact minus grid, where both are numbers
};

std::vector<FigureRow> figureRows(const study::CellAnalysis& analysis);

// The table's column headers, shared by the window, the clipboard and the CSV file.
QStringList figureHeaders();

// The figures as tab-separated lines with a header, for the clipboard.
QString figuresAsTsv(const std::vector<FigureRow>& rows);

// The figures, then the exact curve (V in volts, I in mA, the main window's sign), as CSV
// with a byte-order mark, so that spreadsheet programs read the Japanese headers as UTF-8.
QByteArray analysisAsCsv(const study::CellAnalysis& analysis);

}  // namespace helvarin::analysis
