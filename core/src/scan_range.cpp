#include "helvarin/scan_range.h"

#include <algorithm>
#include <cmath>

namespace helvarin {
namespace {

// The exponential overflows from this argument on (see runtime_exp).
constexpr double kExpOverflowLimit = 709.7822265625;
// Above every finite value the exponential gives: exp(709.7822265625) ≈ 1.79682e308.
constexpr Extended kExpFiniteMax = 1.8e308L;
// How far, relative to |Id| + |I0|, a row's Id may stray outside the Ids of the two rows around
// it: two roundings of Id to double plus an exponential wrong by up to 2^-46 of its value, some
// 2^17 units in its last place (glibc's expl is within one).
constexpr Extended kIdSlack = 0x1p-44L;
// The same for Ids too small for a relative bound to cover their rounding.
constexpr Extended kIdSlackAbsolute = 1e-300L;

// Whether storing x in a double fails with an overflow.
bool overflows(Extended x) { return !std::isinf(x) && std::isinf(static_cast<double>(x)); }

}  // namespace

RowProbe probe_row(const CalculationState& cell, double V, int row, double I) {
    RowProbe p;
    p.row = row;
    p.I = I;
    p.point = evaluate_model(cell, V, I);
    if (p.point.fault == Fault::None) p.shunt = p.point.Vd / static_cast<Extended>(cell.Rsh);
    return p;
}

RangeVerdict judge_range(const RowProbe& low, const RowProbe& high, Extended photocurrent,
                         bool overflow_matters) {
    const PointEvaluation& a = low.point;
    const PointEvaluation& b = high.point;
    if (a.fault != Fault::None || b.fault != Fault::None) return RangeVerdict::Unknown;

    // Vd, and with it DiodeArg, is monotone in I: the rows' exponents lie between the ends'.
    // With no fault at either end, n·k·T and Rsh are not zero and I0 is stored.
    const bool exp_overflows = std::max(a.DiodeArg, b.DiodeArg) >= kExpOverflowLimit;
    const double I0 = a.I0;
    if (exp_overflows && (overflow_matters || I0 == 0)) return RangeVerdict::Unknown;

    // Id between the ends' values, widened for the exponential; an infinite Id belongs to the
    // rows whose exponential overflowed, all of one sign (that of I0).
    const Extended magnitude_I0 = std::fabs(static_cast<Extended>(I0));
    Extended largest_finite = magnitude_I0;
    for (const double id : {a.Id, b.Id}) {
        if (!std::isinf(id)) largest_finite = std::max(largest_finite, std::fabs(Extended{id}));
    }
    const Extended slack = largest_finite * kIdSlack + kIdSlackAbsolute;
    const Extended id_low = std::min(a.Id, b.Id) - slack;
    const Extended id_high = std::max(a.Id, b.Id) + slack;

    // The finite Ids of the range, for the overflow tests of M5 and M6.
    const bool all_infinite = std::isinf(id_low) && std::isinf(id_high);
    const Extended finite_low = std::isinf(id_low) ? -kExpFiniteMax * magnitude_I0 : id_low;
    const Extended finite_high = std::isinf(id_high) ? kExpFiniteMax * magnitude_I0 : id_high;
    const Extended shunt_low = std::min(low.shunt, high.shunt);
    const Extended shunt_high = std::max(low.shunt, high.shunt);
    if (!all_infinite) {
        if (overflows(finite_low) || overflows(finite_high)) return RangeVerdict::Unknown;
        if (overflows((finite_low - photocurrent) + shunt_low) ||
            overflows((finite_high - photocurrent) + shunt_high)) {
            return RangeVerdict::Unknown;
        }
    }

    // Imodel grows with Id and with the shunt current; d grows with I and falls with Imodel.
    // I − Imodel cannot overflow: Imodel is a double and |I| is far below its last place there.
    const double imodel_low = static_cast<double>((id_low - photocurrent) + shunt_low);
    const double imodel_high = static_cast<double>((id_high - photocurrent) + shunt_high);
    const double d_low = static_cast<double>(low.I - static_cast<Extended>(imodel_high));
    const double d_high = static_cast<double>(high.I - static_cast<Extended>(imodel_low));
    if (d_low > kTolerance || d_high < -kTolerance) return RangeVerdict::Nothing;
    if (d_low >= -kTolerance && d_high <= kTolerance) return RangeVerdict::AllAccepted;
    return RangeVerdict::Unknown;
}

}  // namespace helvarin
