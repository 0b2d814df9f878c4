#include "exact/exact_solution.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "exact/exact_solver.h"

namespace helvarin::exact {

namespace {

// I(V) of one cell, with the cell's own logarithms taken once; NaN outside the domain.
class CurrentOf {
public:
    explicit CurrentOf(const DiodeCell& cell) {
        if (detail::in_domain(cell)) solver_.emplace(cell);
    }
    double operator()(double V) const {
        if (!solver_ || !std::isfinite(V)) return std::nan("");
        return static_cast<double>(solver_->at_voltage(V).I);
    }

private:
    std::optional<detail::Solver> solver_;
};

double voltage_between(double from, double to, int k, int intervals) {
    return k == intervals ? to : from + (to - from) * k / intervals;
}

struct Segment {
    CurvePoint left, right;
};

// How far the exact curve lies from the chord at the middle of a segment.
double chord_gap(const Segment& s, const CurvePoint& middle) {
    return std::fabs(middle.I - (s.left.I + s.right.I) / 2);
}

}  // namespace

std::vector<CurvePoint> curve(const DiodeCell& cell, double from, double to, int count) {
    std::vector<CurvePoint> points;
    if (count <= 0) return points;
    const CurrentOf current_at(cell);
    points.reserve(count);
    if (count == 1) {
        points.push_back({from, current_at(from)});
        return points;
    }
    for (int k = 0; k < count; ++k) {
        const double V = voltage_between(from, to, k, count - 1);
        points.push_back({V, current_at(V)});
    }
    return points;
}

// The curve is convex, so the gap between a chord and the curve is concave along the chord and
// at its middle at least half its largest value: a segment whose middle lies within half the
// tolerance lies within the tolerance everywhere. Segments are halved a round at a time, so
// that a cap on the points spends them where the curve bends most.
std::vector<CurvePoint> smooth_curve(const DiodeCell& cell, double from, double to,
                                     double tolerance, int max_points) {
    constexpr int kStartIntervals = 16;
    if (max_points < 2 || from == to) return curve(cell, from, to, std::clamp(max_points, 0, 1));
    const CurrentOf current_at(cell);
    std::vector<CurvePoint> points =
        curve(cell, from, to, std::min(max_points - 1, kStartIntervals) + 1);
    const double span = std::fabs(points.back().I - points.front().I);
    if (!(span > 0) || !std::isfinite(span) || !(tolerance > 0)) return points;
    const double allowed = tolerance * span / 2;

    struct Split {
        std::size_t after;  // index of the segment's left end in `points`
        CurvePoint middle;
        double gap;
    };
    std::vector<std::size_t> open(points.size() - 1);
    for (std::size_t i = 0; i < open.size(); ++i) open[i] = i;
    std::vector<Split> splits;
    while (!open.empty() && static_cast<int>(points.size()) < max_points) {
        splits.clear();
        for (std::size_t i : open) {
            const Segment s{points[i], points[i + 1]};
            const double V = s.left.V + (s.right.V - s.left.V) / 2;
            if (V == s.left.V || V == s.right.V) continue;
            const CurvePoint middle{V, current_at(V)};
            const double gap = chord_gap(s, middle);
            if (gap > allowed) splits.push_back({i, middle, gap});
        }
        const std::size_t room = static_cast<std::size_t>(max_points) - points.size();
        if (splits.size() > room) {
            std::nth_element(splits.begin(), splits.begin() + room, splits.end(),
                             [](const Split& x, const Split& y) { return x.gap > y.gap; });
            splits.resize(room);
            std::sort(splits.begin(), splits.end(),
                      [](const Split& x, const Split& y) { return x.after < y.after; });
        }
        std::vector<CurvePoint> refined;
        refined.reserve(points.size() + splits.size());
        open.clear();
        std::size_t next = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            refined.push_back(points[i]);
            if (next < splits.size() && splits[next].after == i) {
                open.push_back(refined.size() - 1);
                refined.push_back(splits[next].middle);
                open.push_back(refined.size() - 1);
                ++next;
            }
        }
        points = std::move(refined);
    }
    return points;
}

std::vector<double> relative_deviations(const DiodeCell& cell,
                                        const std::vector<CurvePoint>& points) {
    const double scale = std::fabs(current_at(cell, 0));
    std::vector<double> deviations;
    deviations.reserve(points.size());
    for (const CurvePoint& p : points) {
        const bool known = std::isfinite(p.V) && std::isfinite(p.I) && scale > 0;
        deviations.push_back(known ? (current_at(cell, p.V) - p.I) / scale
                                   : std::numeric_limits<double>::quiet_NaN());
    }
    return deviations;
}

}  // namespace helvarin::exact
