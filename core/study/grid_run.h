#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "classic/calculation_state.h"
#include "classic/run.h"
#include "quantities/quantities.h"

namespace helvarin::study {

struct GridPoint {
    double V, I;
};

// What one "Go!" showed, recorded beside the window that watched it, or alone.
struct GridRun {
    std::array<std::string, quantities::kResultBoxes> texts;  // "0" for a box the run did not reach
    std::array<std::string, quantities::kResultBoxes>
        reasons;        // why a box shows "－"; empty elsewhere
    std::string error;  // the message of the fault that ended the run; empty if it ended normally
    // The accepted points in scan order, as many as were asked for; `accepted` counts them all.
    std::vector<GridPoint> points;
    long accepted = 0;
};

// Runs "Go!" on `state` as run_calculation does at the light `light` [W/m²], telling `window`
// everything as it happens, and records it in `run`, keeping at most `max_points` points. A fault
// is recorded, then thrown on from where it happened.
classic::RunResult record_run(classic::CalculationState& state,
                              const quantities::ParameterTexts& texts, classic::RunObserver& window,
                              GridRun& run, std::size_t max_points = 0,
                              double light = quantities::kReferenceLight);
classic::RunResult record_run(classic::CalculationState& state,
                              const quantities::InputValues& values, classic::RunObserver& window,
                              GridRun& run, std::size_t max_points = 0,
                              double light = quantities::kReferenceLight);

// Watches a run without showing it anywhere.
class NoWindow final : public classic::RunObserver {
public:
    void plot_point(double, double, int, int) override {}
    void show_text(quantities::ResultBox, const std::string&) override {}
    void report_exp_overflow() override {}
};

}  // namespace helvarin::study
