#include "module/array_solver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include "module/bracketed_root.h"

namespace helvarin::module {

namespace {

// The maximum of a function on [a, b] by golden-section search, to a relative width of 1e-11.
template <class F>
double golden_maximum(F&& f, double a, double b) {
    const double r = (std::sqrt(5.0) - 1) / 2;
    double x1 = b - r * (b - a), x2 = a + r * (b - a);
    double f1 = f(x1), f2 = f(x2);
    for (int i = 0; i < 200 && b - a > 1e-11 * (std::fabs(a) + std::fabs(b)); ++i) {
        if (f1 < f2) {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = a + r * (b - a);
            f2 = f(x2);
        } else {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = b - r * (b - a);
            f1 = f(x1);
        }
    }
    return f1 < f2 ? x2 : x1;
}

// A cell without a shunt that carries all the current it can (IL·L + I0) takes any voltage, and
// double precision no longer tells which from its current: the cells of least light in a group
// whose diode conducts, or in a string without bypass diodes, take what the others leave over.
void close_voltages(std::vector<CellState>& cells, const std::vector<std::size_t>& members,
                    const std::vector<double>& light, double total) {
    double sum = 0, least = 2;
    for (std::size_t k : members) {
        sum += cells[k].V;
        least = std::min(least, light[k]);
    }
    if (std::fabs(sum - total) <= 1e-9 * (members.size() + std::fabs(total))) return;
    double rest = total;
    int open = 0;
    for (std::size_t k : members) {
        if (light[k] == least) {
            ++open;
        } else {
            rest -= cells[k].V;
        }
    }
    for (std::size_t k : members) {
        if (light[k] == least) cells[k].V = rest / open;
    }
}

}  // namespace

// The table reaches from a string current of four short-circuit currents of the brightest cell
// through the dimmest one to as far the other way; the searches that go beyond it solve the cells.
ArraySolver::ArraySolver(Layout layout) : layout_(std::move(layout)) {
    const auto [dimmest, brightest] = std::minmax_element(layout_.light.begin(), layout_.light.end());
    const exact::DiodeCell& cell = layout_.cell.cell;
    const double reach = 4 * (cell.IL * *brightest + cell.I0 + cell.a / cell.Rsh);
    const auto junction = std::make_shared<const JunctionTable>(
        layout_.cell, cell.IL * *dimmest - reach, cell.IL * *brightest + reach);
    std::map<std::vector<double>, int> kind_of_lights;
    const std::size_t per_string = static_cast<std::size_t>(layout_.modules) * layout_.cells;
    for (int s = 0; s < layout_.strings; ++s) {
        const auto first = layout_.light.begin() + layout_.index(s, 0, 0);
        const auto [it, added] = kind_of_lights.try_emplace(
            std::vector<double>(first, first + per_string), static_cast<int>(kinds_.size()));
        if (added) {
            kinds_.push_back({StringModel(layout_, s, junction), 0, s});
            steps_ += static_cast<int>(kinds_.back().model.group_count());
        }
        ++kinds_[it->second].count;
        kind_of_.push_back(it->second);
    }
}

double ArraySolver::generator_current(double V, double* slope) const {
    double I = 0;
    if (slope) *slope = 0;
    for (const Kind& k : kinds_) {
        double dV_dI = 0;
        k.guess = k.model.current_at(V, k.guess, &dV_dI);
        I += k.count * k.guess;
        if (slope) *slope += k.count / dV_dI;
    }
    return I;
}

// With one kind of string the voltage follows at once; otherwise it lies between the voltages
// at which each kind alone would carry its share of the current.
double ArraySolver::generator_voltage(double I) const {
    if (kinds_.size() == 1) return kinds_[0].model.at_current(I / kinds_[0].count).V;
    const double share = I / layout_.strings;
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (const Kind& k : kinds_) {
        const double V = k.model.at_current(share).V;
        if (std::isfinite(V)) lo = std::min(lo, V);
        hi = std::max(hi, V);
    }
    if (!std::isfinite(hi)) return hi;
    if (!std::isfinite(lo)) lo = hi;
    for (double step = std::max(1.0, std::fabs(lo)); !(generator_current(lo) >= I); step *= 2) {
        hi = lo;
        lo -= step;
        if (std::isinf(lo)) return lo;
    }
    return bracketed_root(
        [&](double V, double& slope) { return generator_current(V, &slope) - I; }, lo, hi,
        lo + 0.5 * (hi - lo), 1e-15, 1e-15);
}

double ArraySolver::current_at(double V) const {
    return -generator_current(V);
}

double ArraySolver::voltage_at(double I) const { return generator_voltage(-I); }

double ArraySolver::power_at(double t) const {
    if (kinds_.size() == 1) return kinds_[0].model.at_current(t).V * t * kinds_[0].count;
    return t * generator_current(t);
}

ArraySolver::Sample ArraySolver::sample(double t) const {
    if (kinds_.size() == 1) {
        const StringModel::Point p = kinds_[0].model.at_current(t);
        const int n = kinds_[0].count;
        return {t, p.V, t * n, n * (p.V + t * p.dV_dI), p.dV_dI, static_cast<double>(n)};
    }
    double slope = 0;
    const double I = generator_current(t, &slope);
    return {t, t, I, I + t * slope, 1, slope};
}

// The curve is sampled along its own length (voltage and current each relative to its span), at
// a spacing fine enough for every knee the groups can make. With one kind of string the curve is
// followed by its current, which needs no root in the strings' voltages.
const std::vector<ArraySolver::Sample>& ArraySolver::samples(double Voc, double Isc) const {
    if (!samples_.empty()) return samples_;
    const double end = kinds_.size() == 1 ? Isc / kinds_[0].count : Voc;
    const double spacing = 1.0 / std::min(50 + 10 * steps_, 4000);
    // Where the curve is smooth it needs no more than one group's spacing: a segment that short
    // whose middle lies where the cubic through its ends and their slopes puts it holds no knee.
    const double smooth_spacing = 1.0 / 60;
    const double knee_tolerance = 1e-5 * spacing;
    // A monotone curve is at most 2 long in these units, so it needs fewer than 4 / spacing
    // samples. The budget bounds the work where a breakdown term strong enough to bend a cell's
    // forward curve back makes the array's curve fold on itself.
    const std::size_t budget = static_cast<std::size_t>(16 / spacing);
    // With several kinds, each kind's search at a new voltage starts halfway between its currents
    // at the two samples around it, one or two Newton steps from its root.
    const bool several = kinds_.size() > 1;
    auto currents = [&] {
        std::vector<double> out;
        if (several) {
            for (const Kind& k : kinds_) out.push_back(k.guess);
        }
        return out;
    };
    auto sample_between = [&](double t, const std::vector<double>& a, const std::vector<double>& b) {
        if (several) {
            for (std::size_t k = 0; k < kinds_.size(); ++k) kinds_[k].guess = 0.5 * (a[k] + b[k]);
        }
        return sample(t);
    };
    samples_.push_back(sample(0));
    auto subdivide = [&](auto&& self, const Sample& a, const std::vector<double>& at_a,
                         const Sample& b, const std::vector<double>& at_b, int depth) -> void {
        const double chord = std::fabs(b.V - a.V) / Voc + std::fabs(b.I - a.I) / Isc;
        if (!(chord > spacing) || depth >= 48 || samples_.size() >= budget) {
            samples_.push_back(b);
            return;
        }
        const Sample m = sample_between(a.t + 0.5 * (b.t - a.t), at_a, at_b);
        const std::vector<double> at_m = currents();
        if (chord <= smooth_spacing) {
            const double h = b.t - a.t;
            const double V = 0.5 * (a.V + b.V) + h * (a.dV_dt - b.dV_dt) / 8;
            const double I = 0.5 * (a.I + b.I) + h * (a.dI_dt - b.dI_dt) / 8;
            if (std::fabs(m.V - V) / Voc + std::fabs(m.I - I) / Isc <= knee_tolerance) {
                samples_.push_back(m);
                samples_.push_back(b);
                return;
            }
        }
        self(self, a, at_a, m, at_m, depth + 1);
        self(self, m, at_m, b, at_b, depth + 1);
    };
    const int first_points = 16;
    std::vector<double> at_previous = currents();
    for (int k = 1; k <= first_points; ++k) {
        const Sample previous = samples_.back();
        const Sample next = sample(k == first_points ? end : end * k / first_points);
        std::vector<double> at_next = currents();
        subdivide(subdivide, previous, at_previous, next, at_next, 0);
        at_previous = std::move(at_next);
    }
    return samples_;
}

// Where dP/dt changes sign between two samples: secant steps kept inside the bracket, bisection
// where they stall (a bypass diode's knee makes dP/dt jump). Golden-section search on P itself
// where the ends' slopes do not bracket a sign change.
double ArraySolver::maximum_between(const Sample& a, const Sample& b) const {
    if (!(a.dP_dt > 0 && b.dP_dt < 0)) {
        return golden_maximum([&](double x) { return power_at(x); }, a.t, b.t);
    }
    double x0 = a.t, f0 = a.dP_dt, x1 = b.t, f1 = b.dP_dt;
    return bracketed_root(
        [&](double t, double& slope) {
            const double f = t == x1 ? f1 : t == x0 ? f0 : sample(t).dP_dt;
            slope = t == x1 ? (f1 - f0) / (x1 - x0) : (f - f1) / (t - x1);
            x0 = x1;
            f0 = f1;
            x1 = t;
            f1 = f;
            return f;
        },
        a.t, b.t, a.t + a.dP_dt / (a.dP_dt - b.dP_dt) * (b.t - a.t), 1e-11, 0);
}

std::vector<PowerPoint> ArraySolver::local_maxima(double Voc, double Isc) const {
    if (!(Voc > 0 && Isc > 0)) return {};
    const std::vector<Sample>& s = samples(Voc, Isc);
    std::vector<PowerPoint> maxima;
    for (std::size_t k = 1; k + 1 < s.size(); ++k) {
        const double P = s[k].V * s[k].I;
        if (!(P > s[k - 1].V * s[k - 1].I && P >= s[k + 1].V * s[k + 1].I)) continue;
        const Sample best = sample(maximum_between(s[k - 1], s[k + 1]));
        if (best.V * best.I > 0) maxima.push_back({best.V, -best.I, best.V * best.I});
    }
    std::sort(maxima.begin(), maxima.end(),
              [](const PowerPoint& a, const PowerPoint& b) { return a.V < b.V; });
    std::vector<PowerPoint> distinct;
    for (const PowerPoint& p : maxima) {
        if (!distinct.empty() && p.V - distinct.back().V <= 1e-9 * Voc) {
            if (p.P > distinct.back().P) distinct.back() = p;
        } else {
            distinct.push_back(p);
        }
    }
    return distinct;
}

ArrayFigures ArraySolver::figures() const {
    ArrayFigures f;
    f.Voc = voltage_at(0);
    f.Isc = current_at(0);
    f.maxima = local_maxima(f.Voc, -f.Isc);
    f.mpp = {0, f.Isc, 0};
    for (const PowerPoint& p : f.maxima) {
        if (p.P > f.mpp.P) f.mpp = p;
    }
    return f;
}

// With one kind of string, the samples bracket each voltage's string current (beyond them the
// nearest end starts the search), and a cubic through the two samples and their slopes starts
// the search within a step or two of it. A drawn or exported point needs its current to 1e-9,
// not to the last bit; a last Newton step of that size mostly leaves an error of the order of
// its square.
double ArraySolver::string_current_at(double V) const {
    const Kind& kind = kinds_[0];
    const std::vector<Sample>& s = samples_;
    const auto after = std::partition_point(s.begin(), s.end(),
                                            [V](const Sample& p) { return p.V > V; });
    if (s.empty()) return kind.model.current_at(V, kind.guess);
    if (after == s.begin()) return kind.model.current_at(V, s.front().t);
    if (after == s.end()) return kind.model.current_at(V, s.back().t);
    const Sample& a = *(after - 1);
    const Sample& b = *after;
    const double u = (V - a.V) / (b.V - a.V), span = b.V - a.V;
    double start = a.t + u * (b.t - a.t);
    const double hermite = (2 * u * u * u - 3 * u * u + 1) * a.t +
                           (u * u * u - 2 * u * u + u) * span / a.dV_dt +
                           (-2 * u * u * u + 3 * u * u) * b.t + (u * u * u - u * u) * span / b.dV_dt;
    if (hermite > a.t && hermite < b.t) start = hermite;
    return bracketed_root(
        [&](double t, double& slope) {
            const StringModel::Point p = kind.model.at_current(t);
            slope = p.dV_dI;
            return p.V - V;
        },
        a.t, b.t, start, 1e-9, std::numeric_limits<double>::min());
}

std::vector<exact::CurvePoint> ArraySolver::curve(int count, double Voc) const {
    if (kinds_.size() == 1 && samples_.empty()) {
        const double Voc_here = voltage_at(0), Isc = generator_current(0);
        if (Voc_here > 0 && Isc > 0) samples(Voc_here, Isc);
    }
    std::vector<exact::CurvePoint> points;
    for (int k = 0; k < count; ++k) {
        const double V = count == 1 ? 0 : k == count - 1 ? Voc : Voc * k / (count - 1);
        points.push_back(
            {V, kinds_.size() == 1 ? -kinds_[0].count * string_current_at(V) : current_at(V)});
    }
    return points;
}

OperatingState ArraySolver::state_at_voltage(double V) const {
    std::vector<double> currents;
    for (const Kind& k : kinds_) currents.push_back(k.guess = k.model.current_at(V, k.guess));
    return state(V, currents);
}

OperatingState ArraySolver::state_at_current(double I) const {
    if (kinds_.size() == 1) {
        const double i = -I / kinds_[0].count;
        return state(kinds_[0].model.at_current(i).V, {i});
    }
    return state_at_voltage(voltage_at(I));
}

OperatingState ArraySolver::state(double V, const std::vector<double>& kind_currents) const {
    OperatingState out;
    double total = 0;
    const std::vector<int> sizes =
        layout_.bypass.empty() ? std::vector<int>{layout_.cells} : layout_.bypass;
    out.cells.resize(layout_.light.size());
    for (int s = 0; s < layout_.strings; ++s) {
        const StringModel& model = kinds_[kind_of_[s]].model;
        const double i = kind_currents[kind_of_[s]];
        total += i;
        std::vector<std::size_t> string_cells;
        for (int m = 0; m < layout_.modules; ++m) {
            int first = 0;
            for (int size : sizes) {
                std::map<int, int> cells_of;
                std::vector<std::size_t> members;
                double v = 0;
                for (int c = first; c < first + size; ++c) {
                    members.push_back(layout_.index(s, m, c));
                    const int k = model.light_index(layout_.light[members.back()]);
                    ++cells_of[k];
                    v += model.cell(k).at_current(i, 0).v;
                }
                double cells_current = i;
                const bool conducting = !layout_.bypass.empty() && !(v >= -layout_.bypass_drop);
                if (conducting) {
                    cells_current = model.group_cells_current(
                        std::vector<std::pair<int, int>>(cells_of.begin(), cells_of.end()), i);
                }
                if (!layout_.bypass.empty()) out.bypass.push_back({conducting, i - cells_current});
                for (std::size_t k : members) {
                    const double vc =
                        model.cell(model.light_index(layout_.light[k])).at_current(cells_current, 0).v;
                    out.cells[k] = {vc, -cells_current, 0};
                }
                if (conducting) close_voltages(out.cells, members, layout_.light, -layout_.bypass_drop);
                if (layout_.bypass.empty()) {
                    string_cells.insert(string_cells.end(), members.begin(), members.end());
                }
                first += size;
            }
        }
        if (layout_.bypass.empty()) close_voltages(out.cells, string_cells, layout_.light, V);
    }
    for (CellState& c : out.cells) c.P = c.V * -c.I;
    out.point = {V, -total, V * total};
    out.hottest = static_cast<std::size_t>(
        std::min_element(out.cells.begin(), out.cells.end(),
                         [](const CellState& a, const CellState& b) { return a.P < b.P; }) -
        out.cells.begin());
    return out;
}

}  // namespace helvarin::module
