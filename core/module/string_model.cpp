#include "module/string_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "common/parallel.h"
#include "module/bracketed_root.h"

using helvarin::common::for_each_in_parallel;

namespace helvarin::module {

StringModel::StringModel(const Layout& layout, int string,
                         std::shared_ptr<const JunctionTable> junction)
    : junction_(std::move(junction)), drop_(layout.bypass_drop) {
    if (junction_ && junction_->empty()) junction_.reset();
    const std::size_t first = layout.index(string, 0, 0);
    const std::size_t count = static_cast<std::size_t>(layout.modules) * layout.cells;
    lights_.assign(layout.light.begin() + first, layout.light.begin() + first + count);
    std::sort(lights_.begin(), lights_.end());
    lights_.erase(std::unique(lights_.begin(), lights_.end()), lights_.end());
    for (double share : lights_) curves_.emplace_back(layout.cell, share);
    last_.assign(lights_.size(), {0, 0, 0, 0});
    piece_.assign(lights_.size(), 0);
    v_.resize(lights_.size());
    dv_.resize(lights_.size());

    // Without bypass diodes the whole string is one sum; with them, equal groups count once.
    std::map<std::pair<bool, std::vector<std::pair<int, int>>>, int> groups;
    std::vector<int> cells_of(lights_.size());
    auto close_group = [&](bool bypassed) {
        std::vector<std::pair<int, int>> members;
        for (std::size_t k = 0; k < cells_of.size(); ++k) {
            if (cells_of[k] > 0) members.emplace_back(static_cast<int>(k), cells_of[k]);
        }
        ++groups[{bypassed, members}];
        std::fill(cells_of.begin(), cells_of.end(), 0);
    };
    const std::vector<int> sizes =
        layout.bypass.empty() ? std::vector<int>{layout.cells} : layout.bypass;
    for (int m = 0; m < layout.modules; ++m) {
        int c = 0;
        for (int size : sizes) {
            for (int end = c + size; c < end; ++c) {
                ++cells_of[light_index(layout.light[layout.index(string, m, c)])];
            }
            if (!layout.bypass.empty()) close_group(true);
        }
    }
    if (layout.bypass.empty()) close_group(false);
    for (auto& [key, n] : groups) groups_.push_back({key.second, key.first, n});
    conducting_from_.assign(groups_.size(), std::numeric_limits<double>::infinity());
    wanted_.resize(lights_.size());

    const exact::DiodeCell& cell = layout.cell.cell;
    scale_ = cell.IL * lights_.back() + cell.I0 + (std::isinf(cell.Rsh) ? 0 : cell.a / cell.Rsh);
}

int StringModel::light_index(double share) const {
    return static_cast<int>(std::lower_bound(lights_.begin(), lights_.end(), share) -
                            lights_.begin());
}

double StringModel::guess(int k, double i) const {
    const Last& last = last_[k];
    const double step = i - last.i;
    const double next = last.vd + step * (last.dvd_di + 0.5 * step * last.d2vd_di2);
    return std::isfinite(next) ? next : last.vd;
}

// Each light's table look-up starts from its piece at the last string current if that still
// holds it, from the last light's otherwise: the lights, and their excess currents, rise with
// their index.
void StringModel::solve_lights(double I, std::size_t first, std::size_t end) const {
    std::size_t walking = 0;
    for (std::size_t j = first; j < end; ++j) {
        const int k = needed_[j];
        double vd = 0, slope = 0;
        const double excess = curves_[k].photocurrent() - I;
        if (junction_ && !junction_->holds(piece_[k], excess)) piece_[k] = walking;
        if (junction_ && junction_->at(excess, piece_[k], vd, slope)) {
            walking = piece_[k];
            last_[k] = {I, vd, -slope, 0};
            v_[k] = vd - curves_[k].series_resistance() * I;
            dv_[k] = -slope - curves_[k].series_resistance();
            continue;
        }
        const CellAtCurrent c = curves_[k].at_current(I, guess(k, I));
        if (std::isfinite(c.vd)) {
            last_[k] = {I, c.vd, c.dv_di + curves_[k].series_resistance(), c.d2vd_di2};
        }
        v_[k] = c.v;
        dv_[k] = c.dv_di;
    }
}

StringModel::Point StringModel::at_current(double I) const {
    // A cell's voltage falls as its current grows, so a group whose diode conducted at a current
    // conducts at every larger one: its cells need not be solved there.
    std::fill(wanted_.begin(), wanted_.end(), 0);
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        if (I >= conducting_from_[g]) continue;
        for (const auto& [k, n] : groups_[g].members) wanted_[k] = 1;
    }
    needed_.clear();
    for (std::size_t k = 0; k < wanted_.size(); ++k) {
        if (wanted_[k]) needed_.push_back(static_cast<int>(k));
    }
    // Each light writes only its own entries, so blocks of them can be solved side by side; a
    // block is large enough that starting its thread costs little beside it.
    const std::size_t lights = needed_.size();
    if (lights >= 2 * kLightsPerBlock) {
        const std::size_t blocks = (lights + kLightsPerBlock - 1) / kLightsPerBlock;
        for_each_in_parallel(blocks, [&](std::size_t b) {
            solve_lights(I, b * kLightsPerBlock, std::min(lights, (b + 1) * kLightsPerBlock));
        });
    } else {
        solve_lights(I, 0, lights);
    }
    Point p{0, 0};
    for (std::size_t index = 0; index < groups_.size(); ++index) {
        const Group& g = groups_[index];
        double v = -drop_, dv = 0;
        if (I < conducting_from_[index]) {
            v = 0;
            for (const auto& [k, n] : g.members) {
                v += n * v_[k];
                dv += n * dv_[k];
            }
        }
        if (g.bypassed && !(v >= -drop_)) {
            v = -drop_;
            dv = 0;
            conducting_from_[index] = std::min(conducting_from_[index], I);
        }
        p.V += g.count * v;
        p.dV_dI += g.count * dv;
    }
    return p;
}

// The bracket grows from the starting point by steps that double, beginning with a Newton step
// of at most the short-circuit current's order: a longer one drives every cell deep into reverse
// bias, where each is dearer to solve, and the search then halves its way back.
double StringModel::current_at(double V, double guess, double* dV_dI) const {
    const double inf = std::numeric_limits<double>::infinity();
    if (!std::isfinite(guess)) guess = 0;
    Point start = at_current(guess);
    if (dV_dI) *dV_dI = start.dV_dI;
    if (start.V == V) return guess;
    double step = std::fabs((start.V - V) / start.dV_dI);
    if (!(step > 0 && step < scale_)) step = scale_;
    // The bracket's last end, where the search starts: the first Newton step from a good guess
    // is already within a step or two of the root.
    double lo = guess, hi = guess;
    Point end{};
    if (start.V > V) {
        for (hi = guess + step; (end = at_current(hi)).V > V; hi = guess + step) {
            lo = hi;
            start = end;
            step *= 2;
            if (std::isinf(step)) return inf;
        }
    } else {
        for (lo = guess - step; (end = at_current(lo)).V < V; lo = guess - step) {
            hi = lo;
            start = end;
            step *= 2;
            if (std::isinf(step)) return -inf;
        }
    }
    if (end.V == V) {
        if (dV_dI) *dV_dI = end.dV_dI;
        return start.V > V ? hi : lo;
    }
    // a Newton step from the end that lies nearer the root, in the bracket's shrunk inside
    const double from = start.V > V ? hi : lo;
    const double next = from - (end.V - V) / end.dV_dI;
    return bracketed_root(
        [&](double I, double& slope) {
            const Point p = at_current(I);
            slope = p.dV_dI;
            if (dV_dI) *dV_dI = p.dV_dI;
            return p.V - V;
        },
        lo, hi, next, 1e-15, std::numeric_limits<double>::min());
}

double StringModel::group_cells_current(const std::vector<std::pair<int, int>>& members,
                                        double I) const {
    return bracketed_root(
        [&](double i, double& slope) {
            double v = drop_;
            slope = 0;
            for (const auto& [k, n] : members) {
                const CellAtCurrent c = curves_[k].at_current(i, guess(k, i));
                v += n * c.v;
                slope += n * c.dv_di;
            }
            return v;
        },
        0, I, I, 1e-15, std::numeric_limits<double>::min());
}

}  // namespace helvarin::module
