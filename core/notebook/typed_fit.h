#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/exceptions.h"
#include "conditions/conditions.h"
#include "fit/fit_session.h"
#include "fit/typed_conditions.h"
#include "measurement/measurement.h"

// A fit as a window's user sets it up: the parameters' S and T and each row's light and
// temperature as typed, read as the parameters are, then weighed and fitted as the command line
// weighs and fits its options.
namespace helvarin::notebook {

// What the user has typed and chosen: S and T as the parameters hold them, each row's light and
// temperature (blank for none), whether the files' own values are kept, the cells in series, the
// area of one cell when just given, the sweep, and the material that translates the cell.
struct TypedFit {
    std::string area, temperature;
    std::vector<std::array<std::string, 2>> rows;
    bool file_values = true;
    int cells = 1;
    std::optional<double> cell_area;
    measurement::SweepChoice sweep = measurement::SweepChoice::Both;
    std::string material_name = conditions::kMaterials[0].name;
    conditions::MaterialValues material = conditions::kMaterials[0].values;
};

// A typed text that reads as no number, or as no area: which one (a row's for Light and
// RowTemperature), and why, in the words of read_parameter or of the area's range.
class UnreadableText : public common::Exception {
public:
    enum class Box { Area, Temperature, Light, RowTemperature };
    UnreadableText(Box box, std::size_t row, std::string message)
        : Exception(std::move(message)), box(box), row(row) {}
    const char* ClassName() const override { return "UnreadableText"; }
    Box box;
    std::size_t row;
};

// The fit and whether its S is the one the first file states.
struct TypedSession {
    fit::SessionFit fit;
    bool area_from_file = false;
};

// Reads S and T, weighs the cell's conditions (typed_cell), reads and weighs each row's
// (typed_rows), and fits them all (fit_rows). The first step that fails throws: UnreadableText,
// EMeasurementError or Refusal.
TypedSession fit_typed(const std::vector<fit::SessionFile>& files,
                       const std::vector<fit::ConditionRow>& rows, const TypedFit& typed);

// The area of one cell as the user types it when asked: read as the parameters are, and within
// the range an area may have. Throws UnreadableText (Area) with the reason.
double read_cell_area(const std::string& text);

}  // namespace helvarin::notebook
