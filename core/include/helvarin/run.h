#pragma once

#include <array>
#include <string>

#include "helvarin/calculation_state.h"

namespace helvarin {

// The nine result boxes, Edit8 to Edit16.
enum class ResultBox { Voc, Isc, Pmax, Vmax, Imax, FF, Eta, Roc, Rsc };
inline constexpr int kResultBoxes = 9;

// The seven input texts, Edit1 to Edit7.
using ParameterTexts = std::array<std::string, 7>;
inline const ParameterTexts kDefaultTexts = {"0.5", "0.01", "10", "5000", "1e-13", "1", "300"};

// What a run asks of the window, in the order it happens.
class RunObserver {
public:
    virtual ~RunObserver() = default;
    // An accepted point and its pixel on the chart (which may lie outside the box).
    virtual void plot_point(double V, double I, int x, int y) = 0;
    virtual void show_text(ResultBox box, const std::string& text) = 0;
    // The exponential overflowed; told once per run, at the first such point.
    virtual void report_exp_overflow() = 0;
};

enum class ScanMethod { Fast, Exhaustive };

// One press of "Go!": reads the seven texts into the state, sets every figure and result box
// to zero, scans the grid, plots each accepted point and keeps the figures up to date, then
// forms the fill factor and the efficiency. A fault throws at the point where it happens and
// leaves everything done before it in place.
void run_calculation(CalculationState& state, const ParameterTexts& texts, RunObserver& observer,
                     ScanMethod method = ScanMethod::Fast);

}  // namespace helvarin
