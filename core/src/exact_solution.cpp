#include "helvarin/exact_solution.h"

#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/lambert_w.hpp>
#include <cmath>
#include <limits>

#include "exact_operating_point.h"
#include "helvarin/diode_model.h"
#include "helvarin/extended.h"

namespace helvarin::exact {

namespace {

using namespace boost::math::policies;
using Quiet = policy<domain_error<ignore_error>, overflow_error<ignore_error>,
                     evaluation_error<ignore_error>>;

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double kInf = std::numeric_limits<long double>::infinity();

// Beyond this exponent W(e^x) comes from w + log w = x, where e^x would leave the range.
constexpr long double kLogDomainFrom = 100;
// Below this exponent e^x vanishes even in extended precision, and so does W(e^x).
constexpr long double kVanishingBelow = -11000;

// W(e^x), the principal branch of the Lambert W function of e^x.
long double lambert_w0_of_exp(long double x) {
    if (x < kLogDomainFrom) return boost::math::lambert_w0(expl(x), Quiet());
    long double w = x - logl(x);
    for (int i = 0; i < 8; ++i) {
        const long double step = (w + logl(w) - x) * w / (w + 1);
        w -= step;
        if (fabsl(step) <= w * 1e-19L) break;
    }
    return w;
}

long double shunt_conductance(const DiodeCell& cell) {
    return std::isinf(cell.Rsh) ? 0.0L : 1.0L / cell.Rsh;
}

// The closed forms lose the digits of the terms they cancel, `cancelled` in size: a current far
// smaller than I0 + IL (a huge I0, a faint photocurrent) loses its leading ones. One Newton step
// on the model's own residual, whose error the slope divides, restores them. A step larger than
// the loss it mends comes from a residual that cannot be evaluated accurately there (Vd itself
// cancelled, or its exponential out of range), and the closed form stands.
constexpr long double kMendable = 1e-16L;

long double polish_current(const DiodeCell& cell, long double V, long double I, long double g,
                           long double cancelled) {
    const long double Vd = V - cell.Rs * I;
    const long double residual =
        cell.I0 * expm1l(Vd / cell.a) - cell.IL + shunt_conductance(cell) * Vd - I;
    const long double step = residual / (1 + cell.Rs * g);
    return fabsl(step) <= kMendable * cancelled ? I + step : I;
}

long double polish_junction_voltage(const DiodeCell& cell, long double I, long double Vd,
                                    long double g, long double cancelled) {
    const long double residual =
        cell.I0 * expm1l(Vd / cell.a) + shunt_conductance(cell) * Vd - (I + cell.IL);
    const long double step = residual / g;
    return fabsl(step) <= kMendable * cancelled ? Vd - step : Vd;
}

}  // namespace

DiodeCell cell_from_inputs(double S, double Jph, double Rs, double Rsh, double Jo, double n,
                           double T) {
    const long double q = kElementaryCharge;
    const long double k = kBoltzmann;
    return DiodeCell{static_cast<double>(static_cast<long double>(Jph) * S),
                     static_cast<double>(static_cast<long double>(Jo) * S), Rs, Rsh,
                     static_cast<double>(n * k * T / q)};
}

std::optional<std::string> domain_violation(const DiodeCell& cell) {
    if (!std::isfinite(cell.Rs)) return "直列抵抗 Rs が有限の数ではありません。";
    if (cell.Rs < 0) return "直列抵抗 Rs が負です。";
    if (std::isnan(cell.Rsh)) return "並列抵抗 Rsh が数ではありません。";
    if (cell.Rsh <= 0) return "並列抵抗 Rsh が正ではありません。";
    if (!std::isfinite(cell.I0)) return "飽和電流 I0 が有限の数ではありません。";
    if (cell.I0 < 0) return "飽和電流 I0 が負です。";
    if (!std::isfinite(cell.a)) return "熱電圧 n·k·T/q が有限の数ではありません。";
    if (cell.a <= 0) return "熱電圧 n·k·T/q が正ではありません（n·T ≤ 0）。";
    if (!std::isfinite(cell.IL)) return "光電流 IL が有限の数ではありません。";
    return std::nullopt;
}

namespace detail {

bool in_domain(const DiodeCell& cell) {
    return std::isfinite(cell.Rs) && cell.Rs >= 0 && cell.Rsh > 0 && std::isfinite(cell.I0) &&
           cell.I0 >= 0 && std::isfinite(cell.a) && cell.a > 0 && std::isfinite(cell.IL);
}

// With Vd = V − Rs·I the junction voltage and c = 1 + Rs/Rsh, the model rearranges to
// u·e^u = θ with u = (B − Vd)/a, B = (V + Rs·(I0 + IL))/c and θ = Rs·I0/(a·c)·e^(B/a); the
// diode's current I0·e^(Vd/a) is then c·(a/Rs)·W(θ). θ is handled through its logarithm.
OperatingPoint at_voltage(const DiodeCell& cell, long double V) {
    const long double Rs = cell.Rs, I0 = cell.I0, IL = cell.IL, a = cell.a;
    const long double G = shunt_conductance(cell);
    if (I0 == 0) {
        const long double I = (G * V - IL) / (1 + Rs * G);
        return {V, I, G};
    }
    // A dark cell passes exactly through the origin.
    if (V == 0 && IL == 0) return {0, 0, I0 / a + G};
    if (Rs == 0) {
        const long double I = I0 * expm1l(V / a) - IL + G * V;
        return {V, I, I0 * expl(V / a) / a + G};
    }
    const long double c = 1 + Rs * G;
    const long double B = (V + Rs * (I0 + IL)) / c;
    const long double log_Rs = logl(Rs), log_I0 = logl(I0), log_a = logl(a), log_c = logl(c);
    const long double log_prefactor = log_Rs + log_I0 - log_a - log_c;
    const long double x = log_prefactor + B / a;
    const long double rest = (G * V - (I0 + IL)) / c;
    long double diode, I;
    if (x < kVanishingBelow) {
        diode = expl(log_I0 - log_c + B / a);
        I = diode + rest;
    } else {
        const long double W = lambert_w0_of_exp(x);
        diode = a / Rs * W;
        // I = diode + rest loses the digits of I0 + IL that cancel; I = (V − Vd)/Rs with
        // Vd = a·(log W − log prefactor) those of the logarithms: take the smaller loss.
        const long double log_W = logl(W);
        const long double cancelled_by_sum = fabsl(diode) + fabsl(rest);
        const long double cancelled_by_logs =
            (fabsl(V) +
             a * (fabsl(log_W) + fabsl(log_Rs) + fabsl(log_I0) + fabsl(log_a) + fabsl(log_c))) /
            Rs;
        if (cancelled_by_sum <= cancelled_by_logs) {
            I = polish_current(cell, V, diode + rest, c * diode / a + G, cancelled_by_sum);
        } else {
            I = polish_current(cell, V, (V - a * (log_W - log_prefactor)) / Rs, c * diode / a + G,
                               cancelled_by_logs);
        }
    }
    return {V, I, c * diode / a + G};
}

// With s = I + IL + I0 the junction voltage solves I0·e^(Vd/a) + Vd/Rsh = s, that is
// u·e^u = θ with u = (s·Rsh − Vd)/a and θ = I0·Rsh/a·e^(s·Rsh/a).
OperatingPoint at_current(const DiodeCell& cell, long double I) {
    const long double Rs = cell.Rs, I0 = cell.I0, IL = cell.IL, a = cell.a;
    const long double G = shunt_conductance(cell);
    const long double s = (I + IL) + I0;
    long double Vd, g;
    if (I + IL == 0 && I0 > 0) {
        Vd = 0;
        g = I0 / a + G;
    } else if (G == 0) {
        // Without a shunt the curve never reaches currents at or below −(IL + I0).
        if (I0 == 0) {
            Vd = s > 0 ? kInf : s < 0 ? -kInf : kNaN;
            g = 0;
        } else {
            const long double r = (I + IL) / I0;
            Vd = r > -1 ? a * log1pl(r) : -kInf;
            g = s / a;
        }
    } else if (I0 == 0) {
        Vd = s / G;
        g = G;
    } else {
        const long double log_I0 = logl(I0), log_a = logl(a), log_Rsh = logl(cell.Rsh);
        const long double L = log_I0 - log_a + log_Rsh;
        const long double W = lambert_w0_of_exp(L + s / (a * G));
        // Vd = s·Rsh − a·W, or Vd = a·(log W − L) where those two nearly cancel (W large):
        // take the form with the smaller terms.
        const long double log_W = logl(W);
        const long double cancelled_by_difference = fabsl(s / G) + a * W;
        const long double cancelled_by_logs =
            a * (fabsl(log_W) + fabsl(log_I0) + fabsl(log_a) + fabsl(log_Rsh));
        g = G * (1 + W);
        if (cancelled_by_difference <= cancelled_by_logs) {
            Vd = polish_junction_voltage(cell, I, s / G - a * W, g, cancelled_by_difference);
        } else {
            Vd = polish_junction_voltage(cell, I, a * (log_W - L), g, cancelled_by_logs);
        }
    }
    return {Vd + Rs * I, I, g};
}

long double slope_resistance(const DiodeCell& cell, const OperatingPoint& p) {
    return cell.Rs + 1 / p.g;
}

long double slope(const DiodeCell& cell, const OperatingPoint& p) {
    return p.g / (1 + cell.Rs * p.g);
}

long double curvature(const DiodeCell& cell, const OperatingPoint& p) {
    const long double diode_g = p.g - shunt_conductance(cell);
    const long double d = 1 + cell.Rs * p.g;
    return diode_g / cell.a / (d * d * d);
}

}  // namespace detail

double current_at(const DiodeCell& cell, double V) {
    if (!detail::in_domain(cell) || !std::isfinite(V)) return std::nan("");
    return static_cast<double>(detail::at_voltage(cell, V).I);
}

double voltage_at(const DiodeCell& cell, double I) {
    if (!detail::in_domain(cell) || !std::isfinite(I)) return std::nan("");
    return static_cast<double>(detail::at_current(cell, I).V);
}

double slope_resistance_at(const DiodeCell& cell, double V) {
    if (!detail::in_domain(cell) || !std::isfinite(V)) return std::nan("");
    return static_cast<double>(detail::slope_resistance(cell, detail::at_voltage(cell, V)));
}

}  // namespace helvarin::exact
