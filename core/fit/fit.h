#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/exceptions.h"
#include "conditions/conditions.h"
#include "exact/exact_solution.h"
#include "measurement/value_ranges.h"

namespace helvarin::fit {

// One measured curve in the program's convention: V in volts, I in amperes, negative while the
// cell delivers power.
using Curve = std::vector<exact::CurvePoint>;

// What the measurement cannot tell: the cell's area (cm²), its temperature (K), how many cells
// the curve's voltage spans in series and what they are made of (a name of
// conditions::kMaterials, or conditions::kCustomMaterial), which the warnings name.
struct CurveConditions {
    double area = 1;
    double temperature = 300;
    int cells = 1;
    std::string material = conditions::kMaterials[0].name;
};

// The most cells in series a measured curve may span (measurement/value_ranges.h).
inline constexpr int kMostSeriesCells = measurement::kMostSeriesCells;

// The most points a fit uses: a denser measurement is thinned evenly to as many (thinned_curves.h)
// and the fit says so. Five thousand points fit in well under a second and keep every curve of
// the ivcurves sets (fifty curves of a hundred points).
inline constexpr std::size_t kMostFitPoints = 5000;

// The range allowed for the ideality factor of one cell.
inline constexpr double kMinIdeality = 0.5;
inline constexpr double kMaxIdeality = 3;

// A fitted value with its standard error (NaN when the covariance could not be formed).
struct Estimate {
    double value = 0;
    double error = 0;
};

// The five parameters in the window's inputs: Jph and Jo in A/cm², n per cell, Rs and Rsh in Ω.
struct Inputs {
    Estimate Jph, Jo, n, Rs, Rsh;
};

struct Result {
    exact::DiodeCell cell;  // IL, I0, Rs, Rsh and a of the whole curve
    Estimate IL, I0, Rs, Rsh, a;
    Inputs inputs;
    // The residual of every point the fit used (all of them unless thinned), curve by curve in
    // the order given: (I_model − I)/|Isc| with the |Isc| of the point's own curve, unweighted,
    // whatever weights the fit used.
    std::vector<std::vector<double>> residuals;
    // Their root mean square: how far the fitted curve is from the points.
    double rms = 0;
    int iterations = 0;
    // Short Japanese sentences about what the fit cannot vouch for.
    std::vector<std::string> warnings;
    // The values describe the cell at the reference light and temperature, which each curve saw
    // translated to its own conditions (a fit across conditions); else the cell as measured.
    bool translated = false;
    // The cell each curve saw, curve by curve, in a fit across conditions; else empty.
    std::vector<exact::DiodeCell> curve_cells;
};

// The data cannot be fitted at all; Message says why.
class Refusal : public common::Exception {
public:
    explicit Refusal(std::string message) : common::Exception(std::move(message)) {}
    const char* ClassName() const override { return "Refusal"; }
};

// Throws Refusal, in the words of measurement::area_problem, conditions::temperature_problem
// and measurement::cells_problem, when the area, the temperature or the cells lie outside their
// ranges.
void check_conditions(const CurveConditions& conditions);

// Fits one set of parameters to every curve at once (repeated measurements of one cell), of at
// most `most_points` points in all: denser curves are thinned evenly, the residuals are those of
// the points used and a warning says how many of how many. Throws Refusal when the data hold no
// illuminated diode curve to fit, or for conditions check_conditions refuses.
Result fit_curves(const std::vector<Curve>& curves, const CurveConditions& conditions,
                  std::size_t most_points = kMostFitPoints);

// For a joint fit of the two sweeps of one measurement: "ヒステリシス" and the size of the gap
// when the residuals of one sweep lie systematically above those of the other.
std::optional<std::string> hysteresis_warning(const Result& result);

}  // namespace helvarin::fit
