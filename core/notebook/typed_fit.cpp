/*
 * Turns the texts a user typed into a fit. The cell's boxes are read and weighed first, because
 * the rows are weighed against the cell's temperature and the reference is built from its
 * conditions; the fit comes last. One list of warnings goes through all three steps. A text that
 * cannot be read ends the work with an UnreadableText naming its box.
 */
#include "notebook/typed_fit.h"

#include "classic/number_text.h"
#include "measurement/value_ranges.h"

using helvarin::classic::read_parameter;
using helvarin::common::Exception;
using helvarin::fit::CellConditions;
using helvarin::fit::ConditionRow;
using helvarin::fit::Reference;
using helvarin::fit::RowConditions;
using helvarin::fit::SessionFile;
using helvarin::fit::TypedCell;
using helvarin::fit::TypedRow;

namespace helvarin::notebook {
namespace {

// Passes the reader's message on with the box and row it belongs to, so that a caller can point at
// the text. For the cell's own boxes the row stays 0 and says nothing.
double read_box(const std::string& text, UnreadableText::Box box, std::size_t row = 0) {
    try {
        return read_parameter(text);
    } catch (const Exception& e) {
        throw UnreadableText(box, row, e.Message);
    }
}

}  // namespace

TypedSession fit_typed(const std::vector<SessionFile>& files, const std::vector<ConditionRow>& rows,
                       const TypedFit& typed) {
    using Box = UnreadableText::Box;
    std::vector<std::string> warnings;
    TypedCell cell;
    cell.area = read_box(typed.area, Box::Area);
    // the file's own temperature, where kept, is a row's
    cell.temperature = read_box(typed.temperature, Box::Temperature);
    cell.file_values = typed.file_values;
    cell.cells = typed.cells;
    cell.cell_area = typed.cell_area;
    const CellConditions c = fit::typed_cell(files, cell, warnings);
    std::vector<TypedRow> rowValues(typed.rows.size());
    for (std::size_t r = 0; r < typed.rows.size(); ++r) {
        for (std::size_t k = 0; k < 2; ++k) {
            // A blank box is skipped rather than read, which leaves its entry as the vector made
            // it: no value typed. Column 0 is the light, column 1 the temperature.
            if (typed.rows[r][k].empty()) continue;
            rowValues[r][k] =
                read_box(typed.rows[r][k], k == 0 ? Box::Light : Box::RowTemperature, r);
        }
    }
    // Uses the temperature typed_cell settled on, not the typed one, so this call cannot move
    // ahead of it.
    const std::vector<RowConditions> under =
        fit::typed_rows(files, rows, rowValues, c.conditions.temperature, warnings);
    // curves of one condition are the cell as measured there; else the cell at 1000 W/m² and
    // the parameters' T, translated with the chosen material's numbers
    const Reference reference{c.conditions.area, c.conditions.cells, c.conditions.temperature,
                              typed.material, typed.material_name};
    return {fit::fit_rows(files, rows, under, typed.sweep, reference, warnings), c.area_from_file};
}

double read_cell_area(const std::string& text) {
    const double area = read_box(text, UnreadableText::Box::Area);
    // A number out of range is thrown as the same exception as an unreadable text, so a caller
    // handles both in one place.
    if (const auto problem = measurement::area_problem(area)) {
        throw UnreadableText(UnreadableText::Box::Area, 0, *problem);
    }
    return area;
}

}  // namespace helvarin::notebook
