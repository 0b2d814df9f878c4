#pragma once

#include <array>
#include <string>
#include <vector>

#include "classic/calculation_state.h"

namespace helvarin {

// The nine result boxes, Edit8 to Edit16.
enum class ResultBox { Voc, Isc, Pmax, Vmax, Imax, FF, Eta, Roc, Rsc };
inline constexpr int kResultBoxes = 9;

// The text of a result box whose figure the grid could not determine.
inline constexpr const char* kUndeterminedText = "\uFF0D";  // －

// Why the grid could not give a figure.
enum class Shortfall {
    NoZeroCurrent,         // Voc: the curve never reached zero current inside the grid
    ZeroCurrentSkipped,    // Voc: it crossed zero current with no point within ±0.1 mA
    NoShortCircuitPoint,   // Isc: no accepted point in the 0 V column
    NeedsIsc,              // Pmax, Vmax, Imax: without Isc there is no power quadrant
    NoPowerDelivered,      // Pmax, Vmax, Imax: no accepted point delivers power
    MaxPowerBeyondGrid,    // Pmax, Vmax, Imax: the power still rises at the grid's edge
    NeedsFigures,          // FF, Eta: a figure they are formed from is undetermined
    FillFactorOutOfRange,  // FF: the grid's figures give no value in (0, 1]
    AreaTooSmall,          // Eta: S is not positive, or too small for a number
    NoSampleBelow,         // Roc: no negative current; Rsc: no point near −0.01 V
    NoSampleAbove,         // Roc: no positive current; Rsc: no point near +0.01 V
    EqualCurrents,         // Rsc: both sides lie on the same current row
};

struct UndeterminedFigure {
    ResultBox box;
    Shortfall cause;
    std::string reason;  // one short Japanese sentence for the student
};

// What a run that ended normally could not determine, in box order.
struct RunResult {
    std::vector<UndeterminedFigure> undetermined;

    const UndeterminedFigure* find(ResultBox box) const;
};

// The figure's name as its box's caption shows it: "Voc", …, "η", "Roc", "Rsc".
const char* figure_name(ResultBox box);
// What a figure is multiplied by for its box: 1000 for mA and mW, 100 for %, else 1.
double display_scale(ResultBox box);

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
// forms the fill factor and the efficiency. A figure the grid cannot determine shows "－" and is
// listed in the result with its reason. A fault throws at the point where it happens and leaves
// everything done before it in place.
RunResult run_calculation(CalculationState& state, const ParameterTexts& texts,
                          RunObserver& observer, ScanMethod method = ScanMethod::Fast);

}  // namespace helvarin
