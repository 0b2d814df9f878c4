/*
 * Turns the conditions typed in a window into those a fit uses: one set for the cell, one for each
 * row. Both functions choose which value counts as given and which as a fallback, then leave the
 * weighing to cell_condition and row_conditions, which share the caller's `warnings` list.
 */
#include "fit/typed_conditions.h"

#include "quantities/quantities.h"

namespace helvarin::fit {

CellConditions typed_cell(const std::vector<SessionFile>& files, const TypedCell& typed,
                          std::vector<std::string>& warnings) {
    CellConditions cell;
    CurveConditions& c = cell.conditions;
    c.temperature = typed.temperature;
    // Without files there is nothing to keep, so the typed S counts as given even while
    // `file_values` is true.
    const bool fromFile = !files.empty() && typed.file_values;
    const std::optional<double> stated = files.empty() ? std::nullopt : files.front().file.area;
    const std::optional<double> given = fromFile ? std::nullopt : std::optional(typed.area);
    c.area = cell_condition(files, measurement::Stated::Area, stated,
                            {fromFile, given, typed.area, typed.area}, warnings)
                 .value;
    // Replaces S only after the weighing above, so the file's own statement is still checked.
    if (typed.cell_area) c.area = *typed.cell_area;
    c.cells = typed.cells;
    // Called for its check alone: the result is dropped and `c.cells` stays as typed.
    cell_condition(files, measurement::Stated::Cells, std::nullopt,
                   {false, c.cells, std::nullopt, static_cast<double>(c.cells)}, warnings);
    cell.area_from_file = !typed.cell_area && fromFile && stated.has_value();
    return cell;
}

std::vector<RowConditions> typed_rows(const std::vector<SessionFile>& files,
                                      const std::vector<ConditionRow>& rows,
                                      const std::vector<TypedRow>& typed, double temperature,
                                      std::vector<std::string>& warnings) {
    std::vector<RowConditions> at;
    // `typed` is indexed in step with `rows`, so it needs at least as many entries.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        at.push_back(row_conditions(files, rows[r], {false, typed[r][0], std::nullopt, kReferenceLight},
                                    {false, typed[r][1], temperature, temperature}, warnings));
    }
    return at;
}

}  // namespace helvarin::fit
