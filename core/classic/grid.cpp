#include "classic/grid.h"

#include <array>
#include <cstddef>
#include <memory>

#include "common/extended.h"

using helvarin::common::Extended;
using helvarin::quantities::kColumns;
using helvarin::quantities::kCurrentStep;
using helvarin::quantities::kFirstVoltage;
using helvarin::quantities::kHighestCurrent;
using helvarin::quantities::kLowestCurrent;
using helvarin::quantities::kRows;
using helvarin::quantities::kVoltageEdge;
using helvarin::quantities::kVoltageStep;

namespace helvarin::classic {
namespace {

template <std::size_t N>
struct Axis {
    std::array<double, N> values{};
    double after = 0;
};

// The first N values of start, start + step, ... and the one after them, each step made in
// extended precision and rounded to double, the way the scan's loops step.
template <std::size_t N>
constexpr Axis<N> accumulate(double start, double step) {
    Axis<N> axis;
    double value = start;
    for (double& v : axis.values) {
        v = value;
        value = static_cast<double>(static_cast<Extended>(value) + step);
    }
    axis.after = value;
    return axis;
}

// Built by the compiler, so a process pays nothing for them until it reads them.
constexpr auto kVoltages = accumulate<kColumns>(kFirstVoltage, kVoltageStep);
constexpr auto kCurrents = accumulate<kRows>(kLowestCurrent, kCurrentStep);

// The scan's loops run while the value is below its bound: the grids end exactly there.
static_assert(kVoltages.values.back() < kVoltageEdge && kVoltages.after >= kVoltageEdge);
static_assert(kCurrents.values.back() < kHighestCurrent && kCurrents.after >= kHighestCurrent);

#if defined(__EMSCRIPTEN__)
// A page downloads its module: the currents would be 1.2 MB of it, so it steps them on first use.
const Axis<kRows>& currents() {
    static const auto axis =
        std::make_unique<Axis<kRows>>(accumulate<kRows>(kLowestCurrent, kCurrentStep));
    return *axis;
}
#else
constexpr const Axis<kRows>& currents() { return kCurrents; }
#endif

}  // namespace

std::span<const double> voltage_grid() { return kVoltages.values; }
std::span<const double> current_grid() { return currents().values; }
double voltage_after_grid() { return kVoltages.after; }
double current_after_grid() { return currents().after; }

}  // namespace helvarin::classic
