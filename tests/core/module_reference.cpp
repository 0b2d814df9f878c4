/*
 * Every result comes from one explicit formula, a cell's current at a diode voltage, inverted by
 * nested bisection. Cell voltages for a shared current add up along a string, string currents for
 * a shared voltage add up across the array, and open circuit and the power maxima are searched on
 * that sum. Current counts as positive when generated, so each searched curve falls as its
 * argument rises. The methods share only the layout held by the object.
 */
#include "module_reference.h"

#include <cmath>
#include <limits>
#include <map>

namespace module_reference {

namespace {

constexpr long double kInf = std::numeric_limits<long double>::infinity();

// The root of a decreasing function between lo (f ≥ 0) and hi (f ≤ 0) by bisection alone.
template <class F>
long double bisect(F f, long double lo, long double hi) {
    // Halving ends when the midpoint rounds onto an end. A root at exactly 0 would keep shrinking
    // the bracket, so 400 steps cap it.
    for (int k = 0; k < 400; ++k) {
        const long double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi) break;
        if (f(mid) >= 0) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return lo + (hi - lo) / 2;
}

}  // namespace

Reference::Reference(const helvarin::module::Layout& layout) : layout_(layout) {}

long double Reference::cell_current(long double light, long double vd) const {
    const auto& c = layout_.cell.cell;
    const auto& b = layout_.cell.breakdown;
    const long double g = std::isinf(c.Rsh) ? 0.0L : 1.0L / c.Rsh;
    long double shunt = g * vd;
    if (b.factor > 0 && g > 0) {
        // The factor grows without bound as vd nears the breakdown voltage: with 0.002, −15 V and
        // exponent 3 it is 1.016 at −7.5 V and 2001 at −14.85 V.
        shunt *= 1 + b.factor * powl(1 - vd / b.voltage, -static_cast<long double>(b.exponent));
    }
    return light * c.IL - c.I0 * expm1l(vd / c.a) - shunt;
}

// The cell's diode voltage for a current, bracketed by stepping outwards from 0; above the
// breakdown voltage when there is breakdown, −inf for a current the cell cannot carry.
long double Reference::cell_voltage(long double light, long double i) const {
    const auto& c = layout_.cell.cell;
    const auto& b = layout_.cell.breakdown;
    auto f = [&](long double vd) { return cell_current(light, vd) - i; };
    long double lo = 0, hi = 0;
    if (f(0) >= 0) {
        for (hi = 1; f(hi) > 0; hi *= 2) {
        }
    } else if (b.factor > 0 && !std::isinf(c.Rsh)) {
        lo = b.voltage;
    } else {
        // Without a shunt the reverse current levels off, so no root may exist. With Rsh 500 Ω, 10
        // A beyond the photocurrent stops the doubling at −8192 V.
        for (lo = -1; f(lo) < 0; lo *= 2) {
            if (lo < -1e30L) return -kInf;
        }
    }
    const long double vd = bisect(f, lo, hi);
    return vd - c.Rs * i;
}

long double Reference::string_voltage(int string, long double I) const {
    // Equally lit cells share one solve at this current.
    std::map<double, long double> v_of;
    long double V = 0;
    const std::vector<int> groups =
        layout_.bypass.empty() ? std::vector<int>{layout_.cells} : layout_.bypass;
    for (int m = 0; m < layout_.modules; ++m) {
        int c = 0;
        for (int size : groups) {
            long double group = 0;
            for (int end = c + size; c < end; ++c) {
                const double light = layout_.light[layout_.index(string, m, c)];
                auto [it, added] = v_of.try_emplace(light, 0.0L);
                if (added) it->second = cell_voltage(light, I);
                group += it->second;
            }
            // The clamp also turns a group's −inf into a finite voltage.
            if (!layout_.bypass.empty() && group < -layout_.bypass_drop) {
                group = -layout_.bypass_drop;
            }
            V += group;
        }
    }
    return V;
}

long double Reference::string_current(int string, long double V) const {
    auto f = [&](long double I) { return string_voltage(string, I) - V; };
    // V must not lie below the bypass floor, or hi finds no sign change.
    long double lo = -1, hi = 1;
    while (f(lo) < 0) lo *= 2;
    while (f(hi) > 0) hi *= 2;
    return bisect(f, lo, hi);
}

long double Reference::array_current(long double V) const {
    long double I = 0;
    for (int s = 0; s < layout_.strings; ++s) I += string_current(s, V);
    return I;
}

long double Reference::open_circuit_voltage() const {
    auto f = [&](long double V) { return array_current(V); };
    long double hi = 1;
    while (f(hi) > 0) hi *= 2;
    return bisect(f, 0.0L, hi);
}

std::vector<Maximum> Reference::maxima(int grid_points) const {
    const long double Voc = open_circuit_voltage();
    std::vector<long double> P(grid_points + 1);
    auto power = [&](long double V) { return V * array_current(V); };
    for (int k = 0; k <= grid_points; ++k) P[k] = power(Voc * k / grid_points);
    std::vector<Maximum> found;
    for (int k = 1; k < grid_points; ++k) {
        // Strict on the left only, so two equal top samples count once, at the first.
        if (!(P[k] > P[k - 1] && P[k] >= P[k + 1])) continue;
        long double a = Voc * (k - 1) / grid_points, b = Voc * (k + 1) / grid_points;
        // Each step keeps two thirds of the bracket; 70 steps shrink it by about 5e-13.
        for (int step = 0; step < 70; ++step) {
            const long double x1 = a + (b - a) / 3, x2 = b - (b - a) / 3;
            if (power(x1) < power(x2)) {
                a = x1;
            } else {
                b = x2;
            }
        }
        const long double V = (a + b) / 2;
        const long double I = array_current(V);
        found.push_back({V, I, V * I});
    }
    return found;
}

}  // namespace module_reference
