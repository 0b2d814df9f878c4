#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "conditions/conditions.h"
#include "exact/exact_solution.h"
#include "fit/fit.h"
#include "fit/joint_fit.h"
#include "measurement/measurement.h"
#include "measurement/measurement_file.h"
#include "measurement/stated_values.h"

// What every front end does between measurement files and a fit: the files and the light and
// temperature of each of their curves, the curves chosen, the fit (one condition or across
// conditions, as fit_across_conditions decides), its warnings, and the fitted curve of each
// condition over the voltages its points span.
namespace helvarin::fit {

// A measured curve's points as the fit takes them.
Curve curve_of(const std::vector<measurement::MeasuredPoint>& points);

// A file read for a fit, under the name the user gave it.
struct SessionFile {
    std::string name;
    measurement::MeasurementFile file;
};

// Reads a file. A density column is converted with `given` when there is one, else with the
// area the file's header declares, else with `fallback_area` when there is one. Throws
// EMeasurementError.
measurement::MeasurementFile read_session_file(const std::filesystem::path& path,
                                               std::optional<double> given,
                                               std::optional<double> fallback_area);

// Curves of a file whose light and temperature are set together: all the curves of a file that
// states them alike, or each curve alone.
enum class Rows { AlikeCurves, EachCurve };

// A file's curves whose light and temperature are set together, with what the file states of
// them.
struct ConditionRow {
    std::size_t file;
    std::vector<std::size_t> curves;
    std::optional<double> light, temperature;
};
std::vector<ConditionRow> condition_rows(const std::vector<SessionFile>& files, Rows rows);
// The rows of file `f` alone, as condition_rows gives them.
std::vector<ConditionRow> file_rows(const std::vector<SessionFile>& files, std::size_t f,
                                    Rows rows);

// The user's value of one condition for a row: `given` for this row, over what the file states
// (when `stated` is weighed), then `standing` for rows that state nothing, then `fallback`.
struct ConditionChoice {
    bool stated = true;
    std::optional<double> given, standing;
    double fallback = 0;
};

// The light and temperature a row's curves were measured under, and where each came from.
struct RowConditions {
    conditions::Conditions at;
    measurement::Source light_from, temperature_from;
};

// Weighs a row's statements against the user's values as measurement::choose_condition does:
// what cannot be right goes into `warnings`, or throws EMeasurementError.
RowConditions row_conditions(const std::vector<SessionFile>& files, const ConditionRow& row,
                             const ConditionChoice& light, const ConditionChoice& temperature,
                             std::vector<std::string>& warnings);

// The cell's area or its cells in series: `stated` (what the front end takes the files to
// state) weighed against the user's values and against what any file states of it that cannot
// be right, as row_conditions weighs a row's light.
measurement::Chosen cell_condition(const std::vector<SessionFile>& files, measurement::Stated what,
                                   std::optional<double> stated, const ConditionChoice& choice,
                                   std::vector<std::string>& warnings);

// The area or the cells in series as the last file that states them does.
std::optional<double> last_statement(const std::vector<SessionFile>& files,
                                     measurement::Stated what);

// The chosen sweeps of every row's curves, in order, each with its row and its conditions.
struct ChosenCurves {
    std::vector<Curve> curves;
    std::vector<std::size_t> rows;
    std::vector<conditions::Conditions> at;
};
ChosenCurves chosen_curves(const std::vector<SessionFile>& files,
                           const std::vector<ConditionRow>& rows,
                           const std::vector<RowConditions>& under, measurement::SweepChoice sweep);

// Whether the chosen curves are the two sweeps of one tracer's file, whose gap is worth a word.
bool two_sweeps_of_one_file(const std::vector<SessionFile>& files, const ChosenCurves& chosen);

// The fitted cell under one condition, to be drawn over the voltages its curves span.
struct ConditionFit {
    conditions::Conditions at;
    exact::DiodeCell cell;
    double from, to;
};

// A fit of the chosen curves: the result with `warnings` before its own and, for two sweeps of
// one file, the hysteresis warning after them; the conditions it is of (the reference's
// temperature when translated, else the one condition's); the points it used, thinned as it
// thinned them, with each one's condition.
struct SessionFit {
    Result result;
    CurveConditions conditions;
    std::vector<Curve> curves;
    std::vector<conditions::Conditions> at;
    // of a fit_rows: the curves as chosen, before thinning, and the fitted cell of each condition
    ChosenCurves chosen;
    std::vector<ConditionFit> by_condition;
};
// Throws Refusal as fit_across_conditions does.
SessionFit fit_session(const ChosenCurves& chosen, const Reference& reference,
                       const std::vector<std::string>& warnings, bool two_sweeps);

// One a condition, in the order the conditions first come.
std::vector<ConditionFit> fits_by_condition(const SessionFit& fit);

// The whole fit of the files' rows under their conditions, whichever front end chose them: the
// chosen sweeps of the rows' curves fitted by fit_session, with the hysteresis warning when they
// are the two sweeps of one file, and the fitted cell of each condition. Throws Refusal.
SessionFit fit_rows(const std::vector<SessionFile>& files, const std::vector<ConditionRow>& rows,
                    const std::vector<RowConditions>& under, measurement::SweepChoice sweep,
                    const Reference& reference, const std::vector<std::string>& warnings);

}  // namespace helvarin::fit
