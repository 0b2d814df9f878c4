#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "fit/fit.h"
#include "fit/fit_session.h"

// The conditions of a fit as a window's user sets them, weighed against what the files state as
// the command line weighs its options.
namespace helvarin::fit {

// S and T of the parameters, whether the files' own values are kept, the cells in series, and
// the area of one cell when the user has just given it.
struct TypedCell {
    double area = 0, temperature = 0;
    bool file_values = true;
    int cells = 1;
    std::optional<double> cell_area;
};
// The cell's conditions: S from the first file while its values are kept, else the typed one,
// unless a cell's area was given; T as typed (a file's own is a row's). Whether S is the one the
// first file states. What the files state of S and the cells that cannot be right goes into
// `warnings`, or throws EMeasurementError.
struct CellConditions {
    CurveConditions conditions;
    bool area_from_file = false;
};
CellConditions typed_cell(const std::vector<SessionFile>& files, const TypedCell& typed,
                          std::vector<std::string>& warnings);

// The light and temperature typed in each row, blank where none is: what the row shows is what
// its file states, and a blank is 1000 W/m² or `temperature`. Weighed as typed_cell weighs S.
using TypedRow = std::array<std::optional<double>, 2>;
std::vector<RowConditions> typed_rows(const std::vector<SessionFile>& files,
                                      const std::vector<ConditionRow>& rows,
                                      const std::vector<TypedRow>& typed, double temperature,
                                      std::vector<std::string>& warnings);

}  // namespace helvarin::fit
