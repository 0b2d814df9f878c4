/*
 * Builds the voltage and current axes by repeated addition, once each on first use, and hands out
 * spans that stay valid because the static vectors are never changed afterwards.
 */
#include "helvarin/grid.h"

#include <vector>

#include "helvarin/extended.h"

namespace helvarin {
namespace {

struct Axis {
    std::vector<double> values;
    double after = 0;
};

// Walks start, start + step, ... while below the bound, the way the scan's loops step.
Axis accumulate(double start, double step, double bound) {
    Axis axis;
    double value = start;
    while (value < bound) {
        axis.values.push_back(value);
        // Each sum is rounded back to double, so rounding errors carry forward; computing start +
        // k·step instead would give slightly different values and could change how many fall below
        // the bound.
        value = static_cast<double>(static_cast<Extended>(value) + step);
    }
    axis.after = value;
    return axis;
}

const Axis& voltages() {
    static const Axis axis = accumulate(-0.2, 0.001, 0.8);
    return axis;
}

const Axis& currents() {
    static const Axis axis = accumulate(-0.0051, 1e-7, 0.01);
    return axis;
}

}  // namespace

std::span<const double> voltage_grid() { return voltages().values; }
std::span<const double> current_grid() { return currents().values; }
double voltage_after_grid() { return voltages().after; }
double current_after_grid() { return currents().after; }

}  // namespace helvarin
