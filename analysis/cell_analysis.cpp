/*
 * Turns the input texts of one cell into its exact figures, its curves and the result of the grid
 * calculation. readInputs comes first, as analyseCell takes values already read and does not check
 * them. The curves and figures are computed from the values, while runGrid works from the texts
 * and collects its points through an observer, so both arguments must describe the same cell.
 */
#include "cell_analysis.h"

#include <algorithm>
#include <cmath>

#include "classic/chart_frame.h"
#include "classic/number_text.h"
#include "common/exceptions.h"

namespace helvarin::analysis {
namespace {

// The main window's fixed voltage range.
constexpr double kGridFrom = kFirstVoltage;
constexpr double kGridTo = kVoltageEdge;
constexpr int kLogPoints = 300;

double value(const InputValues& values, Input input) { return values[static_cast<int>(input)]; }

exact::DiodeCell cellOf(const InputValues& v) {
    return exact::cell_from_inputs(value(v, Input::S), value(v, Input::Jph), value(v, Input::Rs),
                                   value(v, Input::Rsh), value(v, Input::Jo), value(v, Input::n),
                                   value(v, Input::T));
}

// The input a cell outside the domain is blamed on, checked in the order the domain's
// conditions are.
Input blamedInput(const exact::DiodeCell& cell, const InputValues& v) {
    // The tests are negated so that NaN fails them too. When I0 fails, Jo is blamed if it is
    // negative itself, otherwise S: with Jo at 1e-9 and S at -1 it is S.
    if (!(cell.Rs >= 0)) return Input::Rs;
    if (!(cell.Rsh > 0)) return Input::Rsh;
    if (!(cell.I0 >= 0)) return value(v, Input::Jo) < 0 ? Input::Jo : Input::S;
    if (!(cell.a > 0)) return value(v, Input::n) <= 0 ? Input::n : Input::T;
    return Input::Jph;
}

class GridRecorder final : public RunObserver {
public:
    explicit GridRecorder(GridRun& run) : run_(run) {}

    void plot_point(double V, double I, int, int) override {
        ++run_.accepted;
        // Points beyond the limit are still counted in accepted but not stored, which bounds the
        // memory a dense grid takes.
        if (run_.points.size() < kMaxGridPoints) run_.points.push_back({V, I});
    }
    void show_text(ResultBox box, const std::string& text) override {
        run_.texts[static_cast<int>(box)] = text;
    }
    void report_exp_overflow() override {}

private:
    GridRun& run_;
};

// A cell's own span can be a thousandth of the main window's range (a cell at 1 K has its Voc
// at 2 mV), so each range gets its own points and the two are merged in voltage order.
std::vector<exact::CurvePoint> merged(std::vector<exact::CurvePoint> a,
                                      const std::vector<exact::CurvePoint>& b) {
    const auto byVoltage = [](const exact::CurvePoint& p, const exact::CurvePoint& q) {
        return p.V < q.V;
    };
    // Both inputs must already be in voltage order. Equal voltages are kept twice: 0, 0.5 merged
    // with 0, 1 gives 0, 0, 0.5, 1.
    std::vector<exact::CurvePoint> both(a.size() + b.size());
    std::merge(a.begin(), a.end(), b.begin(), b.end(), both.begin(), byVoltage);
    return both;
}

std::vector<exact::CurvePoint> smoothOverBoth(const exact::DiodeCell& cell, double from,
                                              double to) {
    // The second range is widened to contain both the cell's own span and the main window's, so
    // the merged curve has no gap between them.
    return merged(exact::smooth_curve(cell, from, to),
                  exact::smooth_curve(cell, std::min(from, kGridFrom), std::max(to, kGridTo)));
}

std::vector<exact::CurvePoint> evenOverBoth(const exact::DiodeCell& cell, double from, double to) {
    return merged(exact::curve(cell, from, to, kLogPoints),
                  exact::curve(cell, std::min(from, kGridFrom), std::max(to, kGridTo), kLogPoints));
}

}  // namespace

InputReading readInputs(const ParameterTexts& texts) {
    InputReading reading;
    for (int box = 0; box < kInputs; ++box) {
        try {
            reading.values[box] = read_parameter(texts[box]);
        } catch (const Exception& e) {
            // Reading stops at the first bad box, so the values after it are not read. Callers
            // must look at problem before using any.
            reading.problem = InputProblem{box, e.Message};
            return reading;
        }
    }
    const InputValues& v = reading.values;
    const exact::DiodeCell cell = cellOf(v);
    if (auto violation = exact::domain_violation(cell)) {
        reading.problem = InputProblem{static_cast<int>(blamedInput(cell, v)), *violation};
    }
    return reading;
}

GridRun runGrid(const ParameterTexts& texts) {
    GridRun run;
    // A box the calculation never reports keeps this "0".
    run.texts.fill("0");
    CalculationState state;
    lay_out_chart(state, kChartSize, kChartSize);
    GridRecorder recorder(run);
    try {
        const RunResult result = run_calculation(state, texts, recorder);
        for (const UndeterminedFigure& figure : result.undetermined) {
            run.reasons[static_cast<int>(figure.box)] = figure.reason;
        }
    } catch (const Exception& e) {
        const std::string reason =
            "格子の計算は「" + e.Message + "」で止まりました。この値はその時点のものです。";
        // Points and texts recorded before the exception are kept, and every figure gets the same
        // reason.
        run.reasons.fill(reason);
    }
    return run;
}

CellAnalysis analyseCell(const ParameterTexts& texts, const InputValues& values) {
    CellAnalysis a;
    a.inputs = values;
    const InputValues& v = values;
    a.cell = cellOf(v);
    a.figures = exact::exact_figures(a.cell, value(v, Input::S));

    // Past Voc by a tenth, or over the main window's range when the curve never crosses zero.
    const double end = (a.figures.Voc && *a.figures.Voc > 0) ? 1.1 * *a.figures.Voc : kGridTo;
    a.to = end;
    // With Voc at 0.6 V the range runs from -0.066 V to 0.66 V, so it takes in both axis
    // crossings.
    a.from = -0.1 * end;
    a.curve = smoothOverBoth(a.cell, a.from, a.to);
    a.log_curve = evenOverBoth(a.cell, a.from, a.to);
    exact::DiodeCell dark = a.cell;
    // Set on a copy, so a.cell keeps its light; the dark curve covers the same range as the lit
    // one.
    dark.IL = 0;
    a.dark_curve = evenOverBoth(dark, a.from, a.to);

    a.grid = runGrid(texts);
    return a;
}

}  // namespace helvarin::analysis
