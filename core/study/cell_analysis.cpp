#include "study/cell_analysis.h"

#include <algorithm>
#include <cmath>

#include "classic/chart_frame.h"
#include "classic/number_text.h"
#include "common/exceptions.h"
#include "text/translate.h"

using helvarin::classic::CalculationState;
using helvarin::classic::lay_out_chart;
using helvarin::classic::read_parameter;
using helvarin::common::Exception;
using helvarin::quantities::index;
using helvarin::quantities::Input;
using helvarin::quantities::InputValues;
using helvarin::quantities::kChartSize;
using helvarin::quantities::kFirstVoltage;
using helvarin::quantities::kInputs;
using helvarin::quantities::kVoltageEdge;
using helvarin::quantities::ParameterTexts;

namespace helvarin::study {
namespace {

constexpr int kLogPoints = 300;

double value(const InputValues& values, Input input) { return values[index(input)]; }

// The input a cell outside the domain is blamed on, checked in the order the domain's
// conditions are.
Input blamed_input(const exact::DiodeCell& cell, const InputValues& v) {
    if (!(cell.Rs >= 0)) return Input::Rs;
    if (!(cell.Rsh > 0)) return Input::Rsh;
    if (!(cell.I0 >= 0)) return value(v, Input::Jo) < 0 ? Input::Jo : Input::S;
    if (!(cell.a > 0)) return value(v, Input::n) <= 0 ? Input::n : Input::T;
    return Input::Jph;
}

// A cell's own span can be a thousandth of the main window's range (a cell at 1 K has its Voc
// at 2 mV), so each range gets its own points and the two are merged in voltage order. A span
// that takes in the main window's range (a module's) gives the same points twice: each is kept
// once.
std::vector<exact::CurvePoint> merged(std::vector<exact::CurvePoint> a,
                                      const std::vector<exact::CurvePoint>& b) {
    const auto by_voltage = [](const exact::CurvePoint& p, const exact::CurvePoint& q) {
        return p.V < q.V;
    };
    std::vector<exact::CurvePoint> both(a.size() + b.size());
    std::merge(a.begin(), a.end(), b.begin(), b.end(), both.begin(), by_voltage);
    const auto same_voltage = [](const exact::CurvePoint& p, const exact::CurvePoint& q) {
        return p.V == q.V;
    };
    both.erase(std::unique(both.begin(), both.end(), same_voltage), both.end());
    return both;
}

std::vector<exact::CurvePoint> smooth_over_both(const exact::DiodeCell& cell, double from,
                                                double to) {
    return merged(exact::smooth_curve(cell, from, to),
                  exact::smooth_curve(cell, std::min(from, kFirstVoltage),
                                      std::max(to, kVoltageEdge)));
}

std::vector<exact::CurvePoint> even_over_both(const exact::DiodeCell& cell, double from,
                                              double to) {
    return merged(exact::curve(cell, from, to, kLogPoints),
                  exact::curve(cell, std::min(from, kFirstVoltage), std::max(to, kVoltageEdge),
                               kLogPoints));
}

GridRun run_grid(const InputValues& values, double light) {
    GridRun run;
    CalculationState state;
    lay_out_chart(state, kChartSize, kChartSize);
    NoWindow none;
    try {
        record_run(state, values, none, run, kMaxGridPoints, light);
    } catch (const Exception& e) {
        run.reasons.fill(text::arg(
            text::translate("study",
                            "格子の計算は「%1」で止まりました。この値はその時点のものです。"),
            {e.Message}));
    }
    return run;
}

}  // namespace

exact::DiodeCell cell_of(const InputValues& v) {
    return exact::cell_from_inputs(value(v, Input::S), value(v, Input::Jph), value(v, Input::Rs),
                                   value(v, Input::Rsh), value(v, Input::Jo), value(v, Input::n),
                                   value(v, Input::T));
}

InputReading read_inputs(const ParameterTexts& texts) {
    InputReading reading;
    for (int box = 0; box < kInputs; ++box) {
        try {
            reading.values[box] = read_parameter(texts[box]);
        } catch (const Exception& e) {
            reading.problem = InputProblem{box, e.Message};
            return reading;
        }
    }
    const exact::DiodeCell cell = cell_of(reading.values);
    if (auto violation = exact::domain_violation(cell)) {
        reading.problem = InputProblem{index(blamed_input(cell, reading.values)), *violation};
    }
    return reading;
}

CellAnalysis analyse_cell(const InputValues& values, double light, Curves curves) {
    CellAnalysis a = analyse_curves(values, light, curves);
    a.grid = run_grid(values, light);
    return a;
}

CellAnalysis analyse_curves(const InputValues& values, double light, Curves curves) {
    CellAnalysis a;
    a.inputs = values;
    a.light = light;
    a.cell = cell_of(values);
    a.figures = exact::exact_figures(a.cell, value(values, Input::S), light);

    // Past Voc by a tenth, or over the main window's range when the curve never crosses zero.
    const double end =
        (a.figures.Voc && *a.figures.Voc > 0) ? 1.1 * *a.figures.Voc : kVoltageEdge;
    a.to = end;
    a.from = -0.1 * end;
    a.curve = smooth_over_both(a.cell, a.from, a.to);
    if (curves == Curves::Linear) return a;
    a.log_curve = even_over_both(a.cell, a.from, a.to);
    exact::DiodeCell dark = a.cell;
    dark.IL = 0;
    a.dark_curve = even_over_both(dark, a.from, a.to);
    return a;
}

}  // namespace helvarin::study
