#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "conditions/conditions.h"
#include "fit/fit_session.h"
#include "measurement/measurement.h"
#include "measurement/stated_values.h"
#include "quantities/quantities.h"

// The conditions of a fit as a command line gives them, file by file, weighed against what the
// files state.
namespace helvarin::fit {

// A light or a temperature given before the file `first_file`: it applies to that file and
// those after it.
struct ConditionOption {
    std::size_t first_file;
    double value;
};

// The value a file is measured under: one given right before it overrides what the file states;
// one given before an earlier file applies where the file states nothing.
ConditionChoice choice_for(const std::vector<ConditionOption>& given, std::size_t file,
                           double fallback);

// The files to fit, by name, with what the user gave of their conditions and of the cell.
struct GivenFit {
    std::vector<std::string> files;
    std::optional<double> area;
    std::optional<int> cells;
    std::vector<ConditionOption> lights, temperatures;
    measurement::SweepChoice sweep = measurement::SweepChoice::Both;
    double reference_temperature = quantities::kReferenceTemperature;
    std::string material_name = conditions::kMaterials[0].name;
    conditions::MaterialValues material = conditions::kMaterials[0].values;
};

// The files read, one row a curve with its conditions, the area and the cells in series as
// chosen, and the fit.
struct GivenSession {
    std::vector<SessionFile> files;
    std::vector<ConditionRow> rows;
    std::vector<RowConditions> under;
    measurement::Chosen area{}, cells{};
    SessionFit fit;
};

// Reads the files in turn, each curve's light and temperature weighed as its file comes; then
// the area and the cells as the last file stating them does, where not given (an unknown area
// of cells in series is worth a warning); then fit_rows. Throws EMeasurementError or Refusal.
GivenSession fit_given(const GivenFit& given);

}  // namespace helvarin::fit
