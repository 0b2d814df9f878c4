#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "exact/exact_solution.h"
#include "notebook/notebook.h"

namespace helvarin::analysis {

// The runs table's headers: colour, shown, name, the seven inputs and the nine figures with
// their units.
QStringList notebookHeaders();
// A run's cells under those headers: its colour, "表示" in the chosen language or "", its name,
// its texts and the grid's texts.
QStringList notebookRow(const notebook::NotebookRun& run);
// A figure cell's tooltip: the exact figure in the box's unit and the grid's reason for "－".
QString figureTooltip(const notebook::NotebookRun& run, int figure);

// Every run with the exact figures too, as CSV (UTF-8 with a byte-order mark) or as
// tab-separated text for the clipboard.
QByteArray notebookAsCsv(const notebook::Notebook& notebook);
QString notebookAsTsv(const notebook::Notebook& notebook);

// The shown runs' curves as CSV: run, V [V], I [A].
QByteArray shownCurvesAsCsv(const notebook::Notebook& notebook);

}  // namespace helvarin::analysis
