#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "exact/exact_solution.h"
#include "measurement/measurement.h"

namespace helvarin::measurement {

// The true parameters of an ivcurves test curve, as its table gives them (amperes, ohms, and the
// ideality factor per cell with the CODATA constants).
struct IvcurvesParameters {
    double photocurrent, saturation_current, resistance_series, resistance_shunt, n;
};

// One curve of an ivcurves test set, converted to the program's sign convention: Isc and Imp
// are negative, Pmp is the (positive) power delivered.
struct IvcurvesCurve {
    int index = 0;
    std::vector<MeasuredPoint> points;
    int cells_in_series = 1;            // 1 when the file's cannot be right
    std::optional<double> temperature;  // K
    std::optional<double> irradiance;   // W/m²
    // The file's cells in series, temperature or irradiance that cannot be right: not used.
    std::vector<Unusable> unusable;
    std::optional<double> Voc, Isc, Vmp, Imp, Pmp;
    std::optional<IvcurvesParameters> parameters;
};

// Reads every curve of an ivcurves JSON file. `parameters_csv` is the table of true parameters
// kept beside it: its rows match the curves by Index, and a table of one row describes every
// curve (one module measured many times). Throws EMeasurementError ("ivcurves-invalid") for a
// text that is not such a file, or a curve with fewer than `minimum_points` points.
std::vector<IvcurvesCurve> read_ivcurves(std::string_view json,
                                         std::optional<std::string_view> parameters_csv = {});
// The same from a file, with the table of the same name ending in .csv when there is one.
std::vector<IvcurvesCurve> read_ivcurves_file(const std::filesystem::path& path);

// The cell of true parameters for the exact solution: a = n·Ns·k·T/q with the CODATA constants
// the test sets were computed with.
exact::DiodeCell ivcurves_cell(const IvcurvesParameters& parameters, int cells_in_series,
                               double temperature);

}  // namespace helvarin::measurement
