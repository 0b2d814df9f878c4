/*
 * Reads figures out of notebook runs and works out what a group of runs shows when one quantity
 * was swept. swept_parameter finds that quantity, figure_against_input collects one figure against
 * it, condition_lesson fits a law to the exact points, and lesson_line turns the fit into points
 * to draw. Each step takes the result of the one before, so the lesson has to be given the same
 * runs and figure as the collection. Unreadable texts and absent figures come back as nothing
 * instead of as exceptions.
 */
#include "notebook/run_figures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "classic/number_text.h"
#include "notebook/sweep.h"
#include "quantities/physical_constants.h"
#include "common/exceptions.h"
#include "study/cell_analysis.h"

using helvarin::classic::read_parameter;
using helvarin::common::Exception;
using helvarin::quantities::Condition;
using helvarin::quantities::index;
using helvarin::quantities::Input;
using helvarin::quantities::kInputs;
using helvarin::quantities::kVoltageEdge;
using helvarin::quantities::ResultBox;
using helvarin::quantities::thermal_voltage;
using helvarin::study::cell_of;
using helvarin::study::InputReading;
using helvarin::study::read_inputs;

namespace helvarin::notebook {
namespace {

constexpr int kCurvePoints = 200;

// The least-squares line y = a + b·x; nothing for fewer than two distinct x.
std::optional<std::pair<double, double>> fitted_line(const std::vector<FigureAgainstInput::Point>& points,
                                                     double (*x_of)(double)) {
    // The sums are kept in long double because the differences below subtract products of nearly
    // equal size, which costs leading digits when the x lie close together.
    long double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& p : points) {
        const long double x = x_of(p.x);
        n += 1;
        sx += x;
        sy += p.y;
        sxx += x * x;
        sxy += x * p.y;
    }
    // This is n² times the variance of x, so it is zero when all x are equal. Written as !(spread
    // > 0), the test also refuses NaN.
    const long double spread = n * sxx - sx * sx;
    if (n < 2 || !(spread > 0)) return std::nullopt;
    // For the points (1, 2), (2, 4), (3, 6) the spread is 3·14 − 6² = 6, b = (3·28 − 6·12) / 6 = 2
    // and a = (12 − 2·6) / 3 = 0.
    const long double b = (n * sxy - sx * sy) / spread;
    return std::pair{static_cast<double>((sy - b * sx) / n), static_cast<double>(b)};
}

double itself(double x) { return x; }
double decades(double x) { return std::log10(x); }

}  // namespace

std::optional<double> exact_figure(const NotebookRun& run, ResultBox box) {
    return exact::box_figure(run.exact, box);
}

std::optional<double> grid_figure(const NotebookRun& run, ResultBox box) {
    try {
        // A text that is no number makes read_parameter throw; here that is an ordinary answer, a
        // figure the run does not have.
        return read_parameter(run.results[static_cast<int>(box)]);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

std::optional<std::vector<exact::CurvePoint>> run_curve(const NotebookRun& run) {
    const InputReading reading = read_inputs(run.inputs);
    if (reading.problem) return std::nullopt;
    const exact::DiodeCell cell = cell_of(reading.values);
    if (exact::domain_violation(cell)) return std::nullopt;
    // the main window's range and a little past the run's own open-circuit voltage
    const double to = std::max(kVoltageEdge, run.exact.Voc ? *run.exact.Voc * 1.15 : 0.0);
    // The curve starts a little below zero volts. A Voc of 0.7 V asks for at least 0.805 V at the
    // upper end, and a run without Voc gets kVoltageEdge.
    return exact::curve(cell, -0.25, to, kCurvePoints);
}

// Expects at least one run, since every comparison is made with the first.
std::optional<int> swept_parameter(const std::vector<const NotebookRun*>& runs) {
    const auto condition_differs = [&runs](double conditions::Conditions::*member) {
        const double first = runs.front()->conditions.at.*member;
        for (const NotebookRun* run : runs) {
            const double value = run->conditions.at.*member;
            // NaN, a temperature that was never read, counts as equal to itself
            if (value != first && !(std::isnan(value) && std::isnan(first))) return true;
        }
        return false;
    };
    // Light is tested first, so it wins even when inputs or the temperature differ as well.
    if (condition_differs(&conditions::Conditions::light)) return sweep_parameter(Condition::Light);
    std::vector<int> inputs;
    for (int k = 0; k < kInputs; ++k) {
        for (const NotebookRun* run : runs) {
            // Texts are compared, not numbers, so "1" and "1.0" count as different.
            if (run->inputs[k] != runs.front()->inputs[k]) {
                inputs.push_back(k);
                break;
            }
        }
    }
    // When T is the only input that differs, the sweep is one of the input T, even though the
    // temperature condition moved with it. When Jph and Jo differ too, it is a sweep of the cell
    // temperature.
    const bool only_t = inputs.size() == 1 && inputs.front() == index(Input::T);
    if (condition_differs(&conditions::Conditions::temperature) && !inputs.empty() && !only_t) {
        return sweep_parameter(Condition::Temperature);
    }
    if (inputs.empty()) return std::nullopt;
    return inputs.front();
}

std::optional<double> run_parameter_value(const NotebookRun& run, int parameter) {
    if (parameter == sweep_parameter(Condition::Light)) return run.conditions.at.light;
    if (parameter == sweep_parameter(Condition::Temperature)) return run.conditions.at.temperature;
    try {
        return read_parameter(run.inputs[parameter]);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

std::optional<FigureAgainstInput> figure_against_input(const std::vector<const NotebookRun*>& runs,
                                                       ResultBox figure) {
    // The size test comes first because swept_parameter reads the front run.
    const std::optional<int> parameter = runs.size() > 1 ? swept_parameter(runs) : std::nullopt;
    if (!parameter) return std::nullopt;
    FigureAgainstInput f;
    f.parameter = *parameter;
    bool first = true, first_x = true;
    for (const NotebookRun* run : runs) {
        const std::optional<double> value = run_parameter_value(*run, *parameter);
        // A run without a finite x is dropped whole, so it does not widen the parameter's span
        // either.
        if (!value || !std::isfinite(*value)) continue;
        const double x = *value;
        const auto e = exact_figure(*run, figure);
        const auto g = grid_figure(*run, figure);
        // The two lists can differ in length, as a run may have one figure and not the other;
        // points pair up by x, not by position.
        if (e) f.exact.push_back({x, *e});
        if (g) f.grid.push_back({x, *g});
        // An infinite figure stays in its list but is kept out of the span, which would otherwise
        // become infinite.
        for (const auto& y : {e, g}) {
            if (!y || !std::isfinite(*y)) continue;
            f.low = first ? *y : std::min(f.low, *y);
            f.high = first ? *y : std::max(f.high, *y);
            first = false;
        }
        f.x_low = first_x ? x : std::min(f.x_low, x);
        f.x_high = first_x ? x : std::max(f.x_high, x);
        first_x = false;
    }
    return f;
}

bool logarithmic_sweep_axis(const FigureAgainstInput& against, ResultBox figure) {
    const bool light = against.parameter == sweep_parameter(Condition::Light);
    const bool proportional = light && figure == ResultBox::Isc;
    // x_low > 0 has to come first: it guards both the logarithm and the division. Voc against
    // light from 100 to 1000 gets a logarithmic axis though the ratio is only 10; a temperature
    // from 250 to 350 stays linear.
    return against.x_low > 0 && !proportional &&
           (against.x_high / against.x_low >= 100 || (light && against.x_high > against.x_low));
}

std::optional<ConditionLesson> condition_lesson(const std::vector<const NotebookRun*>& runs,
                                                const FigureAgainstInput& against,
                                                ResultBox figure) {
    const bool light = against.parameter == sweep_parameter(Condition::Light);
    const bool temperature = against.parameter == sweep_parameter(Condition::Temperature);
    std::vector<FigureAgainstInput::Point> points;
    for (const auto& p : against.exact) {
        // Light at or below zero has no logarithm and would also break the division by c · x
        // further down.
        if (std::isfinite(p.y) && (!light || p.x > 0)) points.push_back(p);
    }
    if (points.size() < 2 || runs.empty()) return std::nullopt;
    // These are the first and last points in the order of the runs, not the smallest and largest
    // x.
    const double x_from = points.front().x, x_to = points.back().x;
    ConditionLesson lesson{};
    if (figure == ResultBox::Voc && temperature) {
        const auto line = fitted_line(points, itself);
        if (!line) return std::nullopt;
        lesson.kind = ConditionLesson::Kind::VocPerKelvin;
        // Volts become millivolts.
        lesson.slope = line->second * 1000;
        lesson.from = {x_from, line->first + line->second * x_from};
        lesson.to = {x_to, line->first + line->second * x_to};
        return lesson;
    }
    if (figure == ResultBox::Voc && light) {
        const auto line = fitted_line(points, decades);
        if (!line) return std::nullopt;
        lesson.kind = ConditionLesson::Kind::VocPerDecade;
        lesson.slope = line->second * 1000;
        // n and the temperature come from the first run, which stands for the whole group. With n
        // = 1 at 300 K the expected slope is about 25.85 mV · 2.303 = 59.5 mV per decade.
        const auto n = run_parameter_value(*runs.front(), index(Input::n));
        const double t = runs.front()->conditions.at.temperature;
        lesson.expected = n ? thermal_voltage(*n, t) * std::log(10.0) * 1000
                            : std::numeric_limits<double>::quiet_NaN();
        lesson.from = {x_from, line->first + line->second * decades(x_from)};
        lesson.to = {x_to, line->first + line->second * decades(x_to)};
        return lesson;
    }
    if (figure == ResultBox::Isc && light) {
        // Least squares for a line forced through the origin: c = Σxy / Σx². The points (1, 2) and
        // (2, 4.2) give 10.4 / 5 = 2.08, and the larger straying is |2 / 2.08 − 1| ≈ 0.038.
        long double sxy = 0, sxx = 0;
        for (const auto& p : points) {
            sxy += static_cast<long double>(p.x) * p.y;
            sxx += static_cast<long double>(p.x) * p.x;
        }
        const double c = static_cast<double>(sxy / sxx);
        lesson.kind = ConditionLesson::Kind::IscProportional;
        lesson.slope = c;
        for (const auto& p : points) {
            lesson.straying = std::max(lesson.straying, std::fabs(p.y / (c * p.x) - 1));
        }
        lesson.from = {x_from, c * x_from};
        lesson.to = {x_to, c * x_to};
        return lesson;
    }
    return std::nullopt;
}

std::vector<FigureAgainstInput::Point> lesson_line(const ConditionLesson& lesson,
                                                   const FigureAgainstInput& against) {
    constexpr int kLinePoints = 40;
    const bool light = against.parameter == sweep_parameter(Condition::Light);
    std::vector<FigureAgainstInput::Point> line;
    for (int k = 0; k <= kLinePoints; ++k) {
        const double t = static_cast<double>(k) / kLinePoints;
        // Light advances by equal ratios: halfway from 100 to 1000 is about 316. This needs from.x
        // above zero, which condition_lesson ensures for light.
        const double x = light ? lesson.from.x * std::pow(lesson.to.x / lesson.from.x, t)
                               : lesson.from.x + (lesson.to.x - lesson.from.x) * t;
        // For Voc, y moves evenly with t, and t follows the light's logarithm or the temperature
        // itself, so the line is straight in what was fitted. Isc is proportional to x, not to t,
        // and is computed from x.
        const double y = lesson.kind == ConditionLesson::Kind::IscProportional
                             ? lesson.slope * x
                             : lesson.from.y + (lesson.to.y - lesson.from.y) * t;
        line.push_back({x, y});
    }
    return line;
}

}  // namespace helvarin::notebook
