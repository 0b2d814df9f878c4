#include "exact/exact_solver.h"

#include <cmath>
#include <limits>

#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/lambert_w.hpp>

namespace helvarin::exact::detail {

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

// The closed forms lose the digits of the terms they cancel, `cancelled` in size: a current far
// smaller than I0 + IL (a huge I0, a faint photocurrent) loses its leading ones. Newton steps on
// the model's own residual, whose error the slope divides, restore them, about 19 digits a
// step. A first step larger than the loss it mends comes from a residual that cannot be
// evaluated accurately there (Vd itself cancelled, or its exponential out of range), and the
// closed form stands; later steps must keep shrinking.
constexpr long double kMendable = 1e-16L;

template <class NewtonStep>
long double mend(long double x, long double cancelled, NewtonStep newton_step) {
    long double allowed = kMendable * cancelled;
    for (int i = 0; i < 40; ++i) {
        const long double step = newton_step(x);
        if (!(fabsl(step) <= allowed)) break;
        x += step;
        if (fabsl(step) <= 1e-18L * fabsl(x)) break;
        allowed = fabsl(step) / 2;
    }
    return x;
}

}  // namespace

bool in_domain(const DiodeCell& cell) {
    return std::isfinite(cell.Rs) && cell.Rs >= 0 && cell.Rsh > 0 && std::isfinite(cell.I0) &&
           cell.I0 >= 0 && std::isfinite(cell.a) && cell.a > 0 && std::isfinite(cell.IL);
}

Solver::Solver(const DiodeCell& cell)
    : IL_(cell.IL),
      I0_(cell.I0),
      Rs_(cell.Rs),
      a_(cell.a),
      G_(std::isinf(cell.Rsh) ? 0.0L : 1.0L / cell.Rsh),
      c_(1 + Rs_ * G_),
      log_Rs_(logl(Rs_)),
      log_I0_(logl(I0_)),
      log_a_(logl(a_)),
      log_c_(logl(c_)),
      log_Rsh_(logl(cell.Rsh)) {}

// With Vd = V − Rs·I the junction voltage and c = 1 + Rs/Rsh, the model rearranges to
// u·e^u = θ with u = (B − Vd)/a, B = (V + Rs·(I0 + IL))/c and θ = Rs·I0/(a·c)·e^(B/a); the
// diode's current I0·e^(Vd/a) is then c·(a/Rs)·W(θ). θ is handled through its logarithm.
OperatingPoint Solver::at_voltage(long double V) const {
    if (I0_ == 0) return {V, (G_ * V - IL_) / c_, G_};
    // A dark cell passes exactly through the origin.
    if (V == 0 && IL_ == 0) return {0, 0, I0_ / a_ + G_};
    if (Rs_ == 0) return {V, I0_ * expm1l(V / a_) - IL_ + G_ * V, I0_ * expl(V / a_) / a_ + G_};
    const long double B = (V + Rs_ * (I0_ + IL_)) / c_;
    const long double log_prefactor = log_Rs_ + log_I0_ - log_a_ - log_c_;
    const long double x = log_prefactor + B / a_;
    const long double rest = (G_ * V - (I0_ + IL_)) / c_;
    if (x < kVanishingBelow) {
        const long double diode = expl(log_I0_ - log_c_ + B / a_);
        return {V, diode + rest, c_ * diode / a_ + G_};
    }
    const long double W = lambert_w0_of_exp(x);
    const long double diode = a_ / Rs_ * W;
    const long double g = c_ * diode / a_ + G_;
    // I = diode + rest loses the digits of I0 + IL that cancel; I = (V − Vd)/Rs with
    // Vd = a·(log W − log prefactor) those of the logarithms: take the smaller loss.
    const long double cancelled_by_sum = fabsl(diode) + fabsl(rest);
    const long double logs = fabsl(log_Rs_) + fabsl(log_I0_) + fabsl(log_a_) + fabsl(log_c_);
    if (cancelled_by_sum <= (fabsl(V) + a_ * logs) / Rs_) {
        return {V, polish_current(V, diode + rest, g, cancelled_by_sum), g};
    }
    const long double log_W = logl(W);
    const long double cancelled_by_logs = (fabsl(V) + a_ * (logs + fabsl(log_W))) / Rs_;
    if (cancelled_by_sum <= cancelled_by_logs) {
        return {V, polish_current(V, diode + rest, g, cancelled_by_sum), g};
    }
    const long double I = (V - a_ * (log_W - log_prefactor)) / Rs_;
    return {V, polish_current(V, I, g, cancelled_by_logs), g};
}

// With s = I + IL + I0 the junction voltage solves I0·e^(Vd/a) + Vd/Rsh = s, that is
// u·e^u = θ with u = (s·Rsh − Vd)/a and θ = I0·Rsh/a·e^(s·Rsh/a).
OperatingPoint Solver::at_current(long double I) const {
    const long double s = (I + IL_) + I0_;
    long double Vd, g;
    if (I + IL_ == 0 && I0_ > 0) {
        Vd = 0;
        g = I0_ / a_ + G_;
    } else if (G_ == 0) {
        // Without a shunt the curve never reaches currents at or below −(IL + I0).
        if (I0_ == 0) {
            Vd = s > 0 ? kInf : s < 0 ? -kInf : kNaN;
            g = 0;
        } else {
            const long double r = (I + IL_) / I0_;
            Vd = r > -1 ? a_ * log1pl(r) : -kInf;
            g = s / a_;
        }
    } else if (I0_ == 0) {
        Vd = s / G_;
        g = G_;
    } else {
        const long double L = log_I0_ - log_a_ + log_Rsh_;
        const long double W = lambert_w0_of_exp(L + s / (a_ * G_));
        // Vd = s·Rsh − a·W, or Vd = a·(log W − L) where those two nearly cancel (W large):
        // take the form with the smaller terms.
        const long double log_W = logl(W);
        const long double cancelled_by_difference = fabsl(s / G_) + a_ * W;
        const long double cancelled_by_logs =
            a_ * (fabsl(log_W) + fabsl(log_I0_) + fabsl(log_a_) + fabsl(log_Rsh_));
        g = G_ * (1 + W);
        if (cancelled_by_difference <= cancelled_by_logs) {
            Vd = polish_junction_voltage(I, s / G_ - a_ * W, g, cancelled_by_difference);
        } else {
            Vd = polish_junction_voltage(I, a_ * (log_W - L), g, cancelled_by_logs);
        }
    }
    return {Vd + Rs_ * I, I, g};
}

long double Solver::polish_current(long double V, long double I, long double g,
                                   long double cancelled) const {
    return mend(I, cancelled, [&](long double current) {
        const long double Vd = V - Rs_ * current;
        return (I0_ * expm1l(Vd / a_) - IL_ + G_ * Vd - current) / (1 + Rs_ * g);
    });
}

long double Solver::polish_junction_voltage(long double I, long double Vd, long double g,
                                            long double cancelled) const {
    return mend(Vd, cancelled, [&](long double junction) {
        return -(I0_ * expm1l(junction / a_) + G_ * junction - (I + IL_)) / g;
    });
}

long double Solver::slope_resistance(const OperatingPoint& p) const { return Rs_ + 1 / p.g; }

long double Solver::slope(const OperatingPoint& p) const { return p.g / (1 + Rs_ * p.g); }

long double Solver::curvature(const OperatingPoint& p) const {
    const long double d = 1 + Rs_ * p.g;
    return (p.g - G_) / a_ / (d * d * d);
}

}  // namespace helvarin::exact::detail
