#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "classic/run.h"
#include "conditions/translated_cell.h"
#include "notebook/notebook.h"

namespace helvarin::notebook {

// One input or condition stepped from `from` to `to` in `steps` values, both ends included.
struct Sweep {
    // 0 to 6 are the seven inputs S, Jph, Rs, Rsh, Jo, n, T; after them come the conditions,
    // 7 the light and 8 the cell temperature (sweep_parameter).
    int parameter = 2;
    double from = 0;
    double to = 0;
    int steps = 2;
    bool logarithmic = false;
};

inline constexpr int kMaxSweepSteps = 100000;
inline constexpr int kSweepParameters = quantities::kInputs + quantities::kConditions;

constexpr int sweep_parameter(quantities::Condition condition) {
    return quantities::kInputs + static_cast<int>(condition);
}

// The condition a sweep steps, or nothing for a sweep of an input.
std::optional<quantities::Condition> swept_condition(const Sweep& sweep);

// The index of an input by its name ("Rs") or of a condition by its name in files ("light");
// nothing for any other name.
std::optional<int> parameter_index(std::string_view name);

// The name parameter_index reads: "Rs", "light". Expects a valid index.
const char* sweep_parameter_name(int parameter);

// The sweep a panel offers first, of Rs from 0 to 50 Ω in 11 steps, and the typical ranges it
// offers for the light (100 to 1000 W/m², logarithmically) and the cell temperature (0 °C to
// 75 °C); nothing for the inputs, whose range stays as it was.
inline constexpr Sweep kFirstSweep{2, 0, 50, 11, false};
std::optional<Sweep> typical_sweep(int parameter);

// Why a sweep cannot be made, as a short sentence; nothing when it can. A light or a cell
// temperature is swept between ends that light_problem and temperature_problem accept.
std::optional<std::string> sweep_problem(const Sweep& sweep);

// The sweeps a panel makes at a user's hand stay within a thousand points, which take seconds;
// the command line's reach kMaxSweepSteps. sweep_problem with that limit.
inline constexpr int kMostPanelSweepSteps = 1000;
std::optional<std::string> panel_sweep_problem(const Sweep& sweep);

// The swept values. The ends are exactly `from` and `to`. The values between are spaced equally
// (or equally in their logarithm) and rounded to 15 significant digits, so that a sweep from 0.1
// to 0.9 steps through 0.2, 0.3, … and not 0.30000000000000004. Expects no sweep_problem.
std::vector<double> sweep_values(const Sweep& sweep);

// The cells of a sweep over the cell `base` seen at `at`: an input's value replaces its text in
// `base`, a condition's replaces it in `at`; each cell is then translated.
std::vector<conditions::TranslatedCell> sweep_cells(const quantities::ParameterTexts& base,
                                                    const Sweep& sweep,
                                                    const conditions::RunConditions& at = {});

// The first problem of the sweep's cells (sweep_cells), or nothing when every one translates.
std::optional<std::string> sweep_cells_problem(const quantities::ParameterTexts& base,
                                               const Sweep& sweep,
                                               const conditions::RunConditions& at = {});

// The texts of sweep_cells at the cell's own conditions: for an input, `base` with the swept
// text replaced by each value's exact text.
std::vector<quantities::ParameterTexts> sweep_texts(const quantities::ParameterTexts& base,
                                                    const Sweep& sweep);

// Reads "PARAM=FROM:TO:STEPS" or "PARAM=FROM:TO:STEPS:log", PARAM as parameter_index reads it,
// FROM and TO as the input boxes read numbers. Nothing for a malformed text; sweep_problem
// judges the values.
std::optional<Sweep> parse_sweep(std::string_view text);

}  // namespace helvarin::notebook
