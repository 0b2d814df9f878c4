#include "fit/starting_points.h"

#include <algorithm>
#include <cmath>

namespace helvarin::fit {
namespace {

exact::DiodeCell cell_for(const CurveFeatures& f, double a, double Rs) {
    const double Isc = -f.Isc;
    exact::DiodeCell cell;
    cell.a = a;
    cell.Rs = Rs;
    cell.Rsh = std::clamp(f.Rsc, f.Voc / Isc, 1e6 * f.Voc / Isc);
    cell.IL = Isc * (1 + Rs / cell.Rsh);
    // At Voc no current flows through Rs: the diode carries what the shunt leaves of IL.
    const double diode_current = std::max(cell.IL - f.Voc / cell.Rsh, 1e-3 * Isc);
    cell.I0 = diode_current / std::expm1(f.Voc / a);
    return cell;
}

// The series resistance that takes the curve through the maximum power point: more of it
// lowers the current delivered there.
double series_resistance_through_mpp(const CurveFeatures& f, double a) {
    double lo = 0, hi = 0.5 * f.Voc / -f.Isc;
    if (exact::current_at(cell_for(f, a, lo), f.Vmp) >= f.Imp) return lo;
    for (int step = 0; step < 40; ++step) {
        const double mid = 0.5 * (lo + hi);
        (exact::current_at(cell_for(f, a, mid), f.Vmp) < f.Imp ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

double squared_misses(const exact::DiodeCell& cell, const Curve& pooled) {
    const std::size_t stride = std::max<std::size_t>(1, pooled.size() / 100);
    double sum = 0;
    for (std::size_t i = 0; i < pooled.size(); i += stride) {
        const double miss = exact::current_at(cell, pooled[i].V) - pooled[i].I;
        sum += miss * miss;
    }
    return std::isfinite(sum) ? sum : HUGE_VAL;
}

}  // namespace

std::vector<exact::DiodeCell> starting_points(const CurveFeatures& f, const Curve& pooled,
                                              double unit_a) {
    struct Candidate {
        exact::DiodeCell cell;
        double misses;
    };
    std::vector<Candidate> candidates;
    const double scale = f.Voc / -f.Isc;
    for (double n = kMinIdeality; n <= kMaxIdeality + 1e-9; n += 0.05) {
        const double Rs = std::max(series_resistance_through_mpp(f, n * unit_a), 1e-3 * scale);
        const exact::DiodeCell cell = cell_for(f, n * unit_a, Rs);
        candidates.push_back({cell, squared_misses(cell, pooled)});
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const auto& a, const auto& b) { return a.misses < b.misses; });
    // Restarts from factors well apart from the first, and from the first without Rs.
    std::vector<exact::DiodeCell> starts = {candidates[0].cell};
    exact::DiodeCell without_rs = cell_for(f, candidates[0].cell.a, 1e-6 * scale);
    for (const Candidate& c : candidates) {
        const bool apart = std::all_of(starts.begin(), starts.end(), [&](const auto& s) {
            return std::abs(s.a - c.cell.a) > 0.3 * unit_a;
        });
        if (apart && starts.size() < 3) starts.push_back(c.cell);
    }
    starts.push_back(without_rs);
    return starts;
}

}  // namespace helvarin::fit
