#include "classic/scan_range.h"

#include <algorithm>
#include <cmath>

using helvarin::common::Extended;
using helvarin::common::Fault;

namespace helvarin::classic {
namespace {

// The exponential overflows from this argument on, and is 0 at and below the other (see
// runtime_exp).
constexpr double kExpOverflowLimit = 709.7822265625;
constexpr double kExpZeroLimit = -708.39599609375;
// Above every finite value the exponential gives: exp(709.7822265625) ≈ 1.79682e308.
constexpr Extended kExpFiniteMax = 1.8e308L;
// The exponential is monotone but for a stray of at most two units in its last place (expl is
// within one of exp); below 2^-40 it is 1 + x rounded, and from the far limit down exactly 0,
// monotone without any stray. A test checks it on runs of consecutive doubles.
constexpr double kExpExactBelow = 0x1p-40;
// How far a row's Id may then stray outside the Ids of the two rows around it: the stray of e
// times |I0|, plus the roundings of Id to double, plus something for subnormal Ids.
constexpr Extended kIdStrayOfE = 0x1p-60L;
constexpr Extended kIdStrayOfRounding = 0x1p-51L;
constexpr Extended kIdSlackAbsolute = 1e-300L;
// Above the magnitude of every current of the grid.
constexpr Extended kLargestCurrent = 0.0102L;
// Ranges of fewer rows are cheaper to evaluate than to bound a second time.
constexpr int kAffineSpan = 8;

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

ColumnTerms::ColumnTerms(const CalculationState& cell, double V)
    : V(V), Rs(cell.Rs), Rsh(cell.Rsh), photocurrent(cell.Jph * static_cast<Extended>(cell.S)) {
    if (Rsh != 0) {
        slope = 1 + Rs / static_cast<Extended>(Rsh);
        offset = V / static_cast<Extended>(Rsh);
        // Vd is V − Rs·I within 2^-52 of |V| + |Rs·I|; the line is formed within 2^-62 or so
        const Extended vd_error =
            (std::fabs(Extended{V}) + std::fabs(Extended{Rs}) * kLargestCurrent) * 0x1p-51L +
            kIdSlackAbsolute;
        line_error = vd_error / std::fabs(Extended{Rsh}) +
                     (kLargestCurrent * (std::fabs(slope - 1) + 1) + std::fabs(offset)) * 0x1p-59L;
    }
}

RangeVerdict judge_range(const ColumnTerms& column, const RowProbe& low, const RowProbe& high,
                         bool overflow_matters) {
    const PointEvaluation& a = low.point;
    const PointEvaluation& b = high.point;
    if (a.fault != Fault::None || b.fault != Fault::None) return RangeVerdict::Unknown;

    // Vd, and with it DiodeArg, is monotone in I: the rows' exponents lie between the ends'.
    // With no fault at either end, n·k·T and Rsh are not zero and I0 is stored.
    const bool exp_overflows = std::max(a.DiodeArg, b.DiodeArg) >= kExpOverflowLimit;
    const double I0 = a.I0;
    if (exp_overflows && (overflow_matters || I0 == 0)) return RangeVerdict::Unknown;

    // Id between the ends' values, widened for the exponential's stray; an infinite Id belongs
    // to the rows whose exponential overflowed, all of one sign (that of I0).
    const Extended magnitude_I0 = std::fabs(static_cast<Extended>(I0));
    Extended largest_finite = 0;
    for (const double id : {a.Id, b.Id}) {
        if (!std::isinf(id)) largest_finite = std::max(largest_finite, std::fabs(Extended{id}));
    }
    const bool exact_exp =
        std::max(std::fabs(a.DiodeArg), std::fabs(b.DiodeArg)) < kExpExactBelow ||
        std::max(a.DiodeArg, b.DiodeArg) <= kExpZeroLimit;
    const Extended slack = exact_exp ? 0
                                     : (largest_finite + magnitude_I0) * kIdStrayOfE +
                                           largest_finite * kIdStrayOfRounding + kIdSlackAbsolute;
    const Extended id_low = std::min(a.Id, b.Id) - slack;
    const Extended id_high = std::max(a.Id, b.Id) + slack;

    // Imodel grows with Id and with the shunt current; d grows with I and falls with Imodel.
    // I − Imodel cannot overflow: Imodel is a double and |I| is far below its last place there.
    const Extended photocurrent = column.photocurrent;
    const Extended shunt_low = std::min(low.shunt, high.shunt);
    const Extended shunt_high = std::max(low.shunt, high.shunt);
    const double imodel_low = static_cast<double>((id_low - photocurrent) + shunt_low);
    const double imodel_high = static_cast<double>((id_high - photocurrent) + shunt_high);
    double d_low = static_cast<double>(low.I - static_cast<Extended>(imodel_high));
    double d_high = static_cast<double>(high.I - static_cast<Extended>(imodel_low));
    const auto verdict = [&] {
        if (d_high < -kTolerance) return RangeVerdict::Below;
        if (d_low > kTolerance) return RangeVerdict::Above;
        if (d_low >= -kTolerance && d_high <= kTolerance) return RangeVerdict::AllAccepted;
        return RangeVerdict::Unknown;
    };

    if (verdict() == RangeVerdict::Unknown && high.row - low.row >= kAffineSpan &&
        !std::isinf(id_low) && !std::isinf(id_high)) {
        // Where I and Vd ÷ Rsh rise together, the bounds above lose the cancellation between
        // them. Imodel is also (Id − Jph·S) + (V − Rs·I) ÷ Rsh, exact, give or take the rounding
        // of Vd, of the quotient, the sum and the store, so I − Imodel lies that close to a line.
        const Extended largest_id = std::max(std::fabs(id_low), std::fabs(id_high));
        const Extended largest_shunt = std::max(std::fabs(shunt_low), std::fabs(shunt_high));
        const Extended margin = column.line_error +
                                (largest_id + std::fabs(photocurrent) + largest_shunt) * 0x1p-51L +
                                kIdSlackAbsolute;
        const Extended line_low = low.I * column.slope - column.offset;
        const Extended line_high = high.I * column.slope - column.offset;
        d_low = std::max(d_low, static_cast<double>(std::min(line_low, line_high) -
                                                    (id_high - photocurrent) - margin));
        d_high = std::min(d_high, static_cast<double>(std::max(line_low, line_high) -
                                                      (id_low - photocurrent) + margin));
    }
    const RangeVerdict found = verdict();
    if (found == RangeVerdict::Unknown) return found;

    // The finite Ids of the range must not overflow on their way to Id and Imodel (M5, M6); an
    // infinite Id gives an infinite Imodel, which is stored without a fault.
    if (std::isinf(id_low) && std::isinf(id_high)) return found;
    const Extended finite_low = std::isinf(id_low) ? -kExpFiniteMax * magnitude_I0 : id_low;
    const Extended finite_high = std::isinf(id_high) ? kExpFiniteMax * magnitude_I0 : id_high;
    const Extended largest = std::max(std::fabs(finite_low), std::fabs(finite_high)) +
                             std::fabs(photocurrent) +
                             std::max(std::fabs(shunt_low), std::fabs(shunt_high));
    if (largest < 1e308L) return found;
    if (overflows(finite_low) || overflows(finite_high) ||
        overflows((finite_low - photocurrent) + shunt_low) ||
        overflows((finite_high - photocurrent) + shunt_high)) {
        return RangeVerdict::Unknown;
    }
    return found;
}

}  // namespace helvarin::classic
