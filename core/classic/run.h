#pragma once

#include <array>
#include <string>
#include <vector>

#include "classic/calculation_state.h"
#include "quantities/quantities.h"

namespace helvarin::classic {

struct UndeterminedFigure {
    quantities::ResultBox box;
    quantities::Shortfall cause;
    std::string reason;  // one short Japanese sentence for the student
};

// What a run that ended normally could not determine, in box order.
struct RunResult {
    std::vector<UndeterminedFigure> undetermined;

    const UndeterminedFigure* find(quantities::ResultBox box) const;
};

// What a run asks of the window, in the order it happens.
class RunObserver {
public:
    virtual ~RunObserver() = default;
    // An accepted point and its pixel on the chart (which may lie outside the box).
    virtual void plot_point(double V, double I, int x, int y) = 0;
    virtual void show_text(quantities::ResultBox box, const std::string& text) = 0;
    // The exponential overflowed; told once per run, at the first such point.
    virtual void report_exp_overflow() = 0;
    // The texts are read and the scan of the grid begins; a counter of scans listens here.
    virtual void scan_started() {}
};

enum class ScanMethod { Fast, Exhaustive };

// How a run is made: the scan that finds its points, and the light [W/m²] its cell is seen at,
// whose power density (light_power_density) the efficiency is reckoned against. The main window
// always runs at the reference light, 100 mW/cm².
struct RunOptions {
    ScanMethod method = ScanMethod::Fast;
    double light = quantities::kReferenceLight;
};

// One press of "Go!": reads the seven texts into the state, sets every figure and result box
// to zero, scans the grid, plots each accepted point and keeps the figures up to date, then
// forms the fill factor and the efficiency. A figure the grid cannot determine shows "－" and is
// listed in the result with its reason. A fault throws at the point where it happens and leaves
// everything done before it in place.
RunResult run_calculation(CalculationState& state, const quantities::ParameterTexts& texts,
                          RunObserver& observer, const RunOptions& options = {});
// The same run for values already read from the texts.
RunResult run_calculation(CalculationState& state, const quantities::InputValues& values,
                          RunObserver& observer, const RunOptions& options = {});

}  // namespace helvarin::classic
