/*
 * Turns file names and options into a fit: each file is read and its rows get their conditions,
 * then the area and the cells are settled, then fit_rows takes the whole. `rows` and `under` grow
 * together, so equal indices belong together, and the steps share one list of warnings. The area
 * and the cells wait for the last file, since any file may hold the last statement of them.
 */
#include "fit/given_conditions.h"

#include "fit/fit_warnings.h"

namespace helvarin::fit {

ConditionChoice choice_for(const std::vector<ConditionOption>& given, std::size_t file,
                           double fallback) {
    ConditionChoice choice{true, std::nullopt, std::nullopt, fallback};
    for (const ConditionOption& o : given) {
        // With 800 given before file 0 and 500 before file 2, file 1 has only a standing 800,
        // while file 2 has 500 as given and 800 as standing.
        if (o.first_file == file) choice.given = o.value;
        if (o.first_file < file) choice.standing = o.value;
    }
    return choice;
}

GivenSession fit_given(const GivenFit& given) {
    GivenSession s;
    std::vector<std::string> warnings;
    for (std::size_t f = 0; f < given.files.size(); ++f) {
        const std::string& name = given.files[f];
        s.files.push_back({name, read_session_file(name, given.area, std::nullopt)});
        for (ConditionRow& row : file_rows(s.files, f, Rows::EachCurve)) {
            s.under.push_back(row_conditions(
                s.files, row, choice_for(given.lights, f, quantities::kReferenceLight),
                choice_for(given.temperatures, f, 300.0), warnings));
            // Moved last, because row_conditions above still reads the row.
            s.rows.push_back(std::move(row));
        }
    }
    using measurement::Stated;
    s.area = cell_condition(s.files, Stated::Area, last_statement(s.files, Stated::Area),
                            {true, given.area, std::nullopt, 1.0}, warnings);
    const std::optional<double> cells =
        given.cells ? std::optional<double>(*given.cells) : std::nullopt;
    s.cells = cell_condition(s.files, Stated::Cells, last_statement(s.files, Stated::Cells),
                             {true, cells, std::nullopt, 1}, warnings);
    const Reference reference{s.area.value, static_cast<int>(s.cells.value),
                              given.reference_temperature, given.material, given.material_name};
    // too much current on the area is the fit's own warning; cells in series are this one
    if (s.area.from == measurement::Source::Default && reference.cells > 1) {
        warnings.push_back(
            unknown_area_warning({reference.area, 0, reference.cells, reference.material_name}));
    }
    s.fit = fit_rows(s.files, s.rows, s.under, given.sweep, reference, warnings);
    return s;
}

}  // namespace helvarin::fit
