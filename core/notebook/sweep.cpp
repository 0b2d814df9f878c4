/*
 * Carries a sweep from its text to the cells at its points. parse_sweep judges only the form of
 * the text, and sweep_problem or panel_sweep_problem then judges the numbers. That check has to
 * come before sweep_values, which divides by one less than the number of steps. sweep_cells puts
 * each value into a copy of the cell or of its conditions and translates it, and sweep_texts and
 * sweep_cells_problem draw on its result. One numbering runs through it all: the inputs first,
 * then the conditions from kInputs on.
 */
#include "notebook/sweep.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "classic/number_text.h"
#include "common/extended.h"
#include "common/std_compat.h"
#include "notebook/notebook.h"
#include "text/translate.h"

using helvarin::classic::exact_parameter_text;
using helvarin::common::Extended;
using helvarin::conditions::RunConditions;
using helvarin::conditions::translated_cell;
using helvarin::conditions::TranslatedCell;
using helvarin::quantities::Condition;
using helvarin::quantities::kConditionQuantities;
using helvarin::quantities::kInputQuantities;
using helvarin::quantities::kInputs;
using helvarin::quantities::ParameterTexts;

namespace helvarin::notebook {
namespace {

// The value rounded to 15 significant digits, when that moves it by a negligible part of a step.
double snap(Extended value, Extended step) {
    char text[40];
    // One digit before the point and 14 after it make the 15 significant digits.
    std::snprintf(text, sizeof text, "%.14Le", value);
    const double snapped = std::strtod(text, nullptr);
    // Where the ends lie so close that rounding would shift a point by more than a millionth of a
    // step, the unrounded value stays, so that neighbours are not drawn together. With a step of
    // 0.1 the limit is 1e-7, and 0.30000000000000004 becomes 0.3.
    return std::fabs(snapped - value) <= std::fabs(step) * 1e-6L ? snapped
                                                                 : static_cast<double>(value);
}

std::string steps_problem(int most) {
    return text::arg(text::translate("notebook", "掃引の段数は 2 から %1 までにしてください。"),
                     {std::to_string(most)});
}

}  // namespace

std::optional<Condition> swept_condition(const Sweep& sweep) {
    // An index out of range gives nothing, just as an input does, so an empty result does not
    // prove the index valid.
    if (sweep.parameter < kInputs || sweep.parameter >= kSweepParameters) return std::nullopt;
    return static_cast<Condition>(sweep.parameter - kInputs);
}

std::optional<int> parameter_index(std::string_view name) {
    for (int k = 0; k < kSweepParameters; ++k) {
        // The match is exact, capitals included: "T" is input 6 while "temperature" is condition
        // 8, and "TC" finds nothing.
        if (name == sweep_parameter_name(k)) return k;
    }
    return std::nullopt;
}

const char* sweep_parameter_name(int parameter) {
    return parameter < kInputs ? kInputQuantities[parameter].name
                               : kConditionQuantities[parameter - kInputs].ascii_name;
}

std::optional<Sweep> typical_sweep(int parameter) {
    // Ten logarithmic points have nine gaps, so each light is 10^(1/9), about 1.29, times the one
    // before.
    if (parameter == sweep_parameter(Condition::Light)) return Sweep{parameter, 100, 1000, 10, true};
    if (parameter == sweep_parameter(Condition::Temperature))
        return Sweep{parameter, 273.15, 348.15, 6, false};
    // The temperatures above lie 75 K / 5 = 15 K apart.
    return std::nullopt;
}

std::optional<std::string> sweep_problem(const Sweep& sweep) {
    if (sweep.parameter < 0 || sweep.parameter >= kSweepParameters) {
        return std::string(text::translate("notebook", "掃引する量が正しくありません。"));
    }
    // This comes before the comparisons below because NaN answers false to `<= 0` and would slip
    // through them.
    if (!std::isfinite(sweep.from) || !std::isfinite(sweep.to)) {
        return std::string(
            text::translate("notebook", "掃引の始めと終わりは有限の数にしてください。"));
    }
    // A single step would leave sweep_values no gap to divide by.
    if (sweep.steps < 2 || sweep.steps > kMaxSweepSteps) return steps_problem(kMaxSweepSteps);
    if (sweep.logarithmic && (sweep.from <= 0 || sweep.to <= 0)) {
        return std::string(
            text::translate("notebook", "対数の掃引では始めと終わりを正の数にしてください。"));
    }
    if (const auto condition = swept_condition(sweep)) {
        // Only the two ends are put to the condition's own check. The ends of an input get no
        // range check here; what its cells have to say comes from sweep_cells_problem.
        for (const double end : {sweep.from, sweep.to}) {
            auto problem = *condition == Condition::Light ? conditions::light_problem(end)
                                                          : conditions::temperature_problem(end);
            if (problem) return problem;
        }
    }
    return std::nullopt;
}

std::optional<std::string> panel_sweep_problem(const Sweep& sweep) {
    // Asked first so that the message names the panel's limit: 5000 steps would pass
    // sweep_problem, whose limit is 100000.
    if (sweep.steps > kMostPanelSweepSteps) return steps_problem(kMostPanelSweepSteps);
    return sweep_problem(sweep);
}

std::vector<double> sweep_values(const Sweep& sweep) {
    // The number of gaps, one fewer than the values: 11 values from 0 to 50 have 10 gaps of 5.
    const int last = sweep.steps - 1;
    std::vector<double> values(sweep.steps);
    // The ends are assigned rather than computed, so no rounding can move them; both loops below
    // leave them out.
    values.front() = sweep.from;
    values.back() = sweep.to;
    if (sweep.logarithmic) {
        const Extended start = std::log(static_cast<Extended>(sweep.from));
        const Extended step = (std::log(static_cast<Extended>(sweep.to)) - start) / last;
        for (int k = 1; k < last; ++k) {
            // Reckoned from the start each time, so that rounding errors do not add up from point
            // to point. From 100 to 1000 in 3 steps the middle value is 316.227766016838.
            const Extended value = std::exp(start + step * k);
            // The step is one of the logarithm; times the value it is roughly the distance to the
            // next point, which is the measure snap needs.
            values[k] = snap(value, value * step);
        }
    } else {
        // Widened before the subtraction, so that the difference is not first rounded to a double.
        // A falling sweep gives a negative step, for which snap takes the magnitude.
        const Extended step = (static_cast<Extended>(sweep.to) - sweep.from) / last;
        for (int k = 1; k < last; ++k) values[k] = snap(sweep.from + step * k, step);
    }
    return values;
}

std::vector<TranslatedCell> sweep_cells(const ParameterTexts& base, const Sweep& sweep,
                                        const RunConditions& at) {
    std::vector<TranslatedCell> cells;
    const auto condition = swept_condition(sweep);
    for (const double value : sweep_values(sweep)) {
        // Fresh copies for each value, so that a point differs from `base` and `at` in the swept
        // quantity alone.
        ParameterTexts texts = base;
        RunConditions seen_at = at;
        // An empty optional equals neither condition, so a sweep of an input falls through to the
        // last branch, where its index must be valid for `texts`.
        if (condition == Condition::Light) {
            seen_at.at.light = value;
        } else if (condition == Condition::Temperature) {
            seen_at.at.temperature = value;
        } else {
            texts[sweep.parameter] = exact_parameter_text(value);
        }
        cells.push_back(translated_cell(texts, seen_at));
    }
    return cells;
}

std::optional<std::string> sweep_cells_problem(const ParameterTexts& base, const Sweep& sweep,
                                               const RunConditions& at) {
    // The whole sweep is translated before the first cell is looked at, so an early problem costs
    // as much time as none.
    for (TranslatedCell& cell : sweep_cells(base, sweep, at)) {
        if (cell.problem) return std::move(cell.problem);
    }
    return std::nullopt;
}

std::vector<ParameterTexts> sweep_texts(const ParameterTexts& base, const Sweep& sweep) {
    std::vector<ParameterTexts> texts;
    // A cell's problem is dropped here; sweep_cells_problem is the way to learn of it.
    for (TranslatedCell& cell : sweep_cells(base, sweep)) texts.push_back(std::move(cell.texts));
    return texts;
}

std::optional<Sweep> parse_sweep(std::string_view text) {
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    Sweep sweep;
    const auto parameter = parameter_index(text.substr(0, equals));
    if (!parameter) return std::nullopt;
    sweep.parameter = *parameter;

    std::vector<std::string_view> fields;
    std::string_view rest = text.substr(equals + 1);
    // Cuts at every colon and keeps empty fields, so "Rs=0:50:" has three fields, the last of them
    // empty, and fails as a number below.
    for (auto colon = rest.find(':'); colon != std::string_view::npos; colon = rest.find(':')) {
        fields.push_back(rest.substr(0, colon));
        rest.remove_prefix(colon + 1);
    }
    fields.push_back(rest);
    if (fields.size() != 3 && fields.size() != 4) return std::nullopt;
    if (fields.size() == 4) {
        if (fields[3] != "log") return std::nullopt;
        sweep.logarithmic = true;
    }
    const auto from = classic::parameter_value(fields[0]);
    const auto to = classic::parameter_value(fields[1]);
    const std::string_view steps = fields[2];
    const auto [end, error] =
        std::from_chars(steps.data(), steps.data() + steps.size(), sweep.steps);
    // The number of steps must fill its field: "11x" stops early, and an empty or overflowing one
    // sets the error. A negative number reads well and is left to sweep_problem.
    if (!from || !to || error != std::errc() || end != steps.data() + steps.size()) {
        return std::nullopt;
    }
    sweep.from = *from;
    sweep.to = *to;
    return sweep;
}

}  // namespace helvarin::notebook
