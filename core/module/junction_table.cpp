#include "module/junction_table.h"

#include <algorithm>
#include <cmath>

namespace helvarin::module {

namespace {
constexpr int kFirstPieces = 64;
constexpr int kDeepest = 40;
}  // namespace

JunctionTable::JunctionTable(const ModuleCell& cell, double least, double most)
    : curve_(cell, 1.0),
      inverse_a_(1 / cell.cell.a),
      I0_over_a2_(cell.cell.I0 / (cell.cell.a * cell.cell.a)),
      G_(std::isinf(cell.cell.Rsh) ? 0.0 : 1.0 / cell.cell.Rsh),
      b_(G_ > 0 ? cell.breakdown.factor : 0.0),
      Vbr_(cell.breakdown.voltage),
      m_(cell.breakdown.exponent) {
    if (G_ == 0 || !(least < most)) return;
    // at light 1 the excess e is IL − i
    const double IL = curve_.photocurrent();
    const double lo = curve_.at_current(IL - least, 0).vd, hi = curve_.at_current(IL - most, 0).vd;
    if (!(std::isfinite(lo) && std::isfinite(hi) && lo < hi)) return;
    Knot previous = knot(lo);
    knots_.push_back(previous);
    for (int k = 1; k <= kFirstPieces; ++k) {
        const Knot next = knot(k == kFirstPieces ? hi : lo + (hi - lo) * k / kFirstPieces);
        if (!refine(previous, next, 0)) {
            knots_.clear();
            return;
        }
        previous = next;
    }
}

// e(vd) is the diode's, the shunt's and the breakdown's currents; its derivatives give vd(e)'s:
// dvd/de = 1/e', d²vd/de² = −e''/e'³.
JunctionTable::Knot JunctionTable::knot(double vd) const {
    double di_dvd = 0;
    const double e = curve_.photocurrent() - curve_.current(vd, di_dvd);
    const double first = -di_dvd;
    double second = I0_over_a2_ * std::exp(vd * inverse_a_);
    if (b_ > 0) {
        const double r = vd / Vbr_, u = 1 - r;
        second += G_ * b_ * m_ * std::pow(u, -m_ - 1) / Vbr_ * (2 + (m_ + 1) * r / u);
    }
    return {e, vd, 1 / first, -second / (first * first * first)};
}

// Adds the knots after a up to b; false where e(vd) does not rise or the pieces do not converge.
bool JunctionTable::refine(const Knot& a, const Knot& b, int depth) {
    if (!(b.e > a.e && a.slope > 0 && b.slope > 0 && std::isfinite(b.curvature))) {
        return false;
    }
    const Knot middle = knot(a.vd + 0.5 * (b.vd - a.vd));
    double vd = 0, slope = 0;
    interpolate(a, b, middle.e, vd, slope);
    // e itself is known only to the last place of IL and e, and so is vd from it; the pieces'
    // slopes, as differences over the piece, then to that over its width
    const double e_error = 2e-16 * (curve_.photocurrent() + std::fabs(middle.e));
    const double vd_error = 4e-15 * (std::fabs(middle.vd) + 1 / inverse_a_) + e_error * middle.slope;
    const double slope_error = 1e-10 * middle.slope + e_error * std::fabs(middle.curvature) +
                               8 * e_error * middle.slope / (b.e - a.e);
    if (std::fabs(vd - middle.vd) <= vd_error && std::fabs(slope - middle.slope) <= slope_error) {
        knots_.push_back(b);
        return true;
    }
    if (depth >= kDeepest) return false;
    return refine(a, middle, depth + 1) && refine(middle, b, depth + 1);
}

void JunctionTable::interpolate(const Knot& a, const Knot& b, double e, double& vd,
                                double& slope) {
    const double h = b.e - a.e, t = (e - a.e) / h;
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t, t5 = t4 * t;
    const double d0 = a.slope * h, d1 = b.slope * h;
    const double c0 = a.curvature * h * h, c1 = b.curvature * h * h;
    vd = a.vd * (1 - 10 * t3 + 15 * t4 - 6 * t5) + d0 * (t - 6 * t3 + 8 * t4 - 3 * t5) +
         c0 * 0.5 * (t2 - 3 * t3 + 3 * t4 - t5) + b.vd * (10 * t3 - 15 * t4 + 6 * t5) +
         d1 * (-4 * t3 + 7 * t4 - 3 * t5) + c1 * 0.5 * (t3 - 2 * t4 + t5);
    const double dy = (b.vd - a.vd) * (30 * t2 - 60 * t3 + 30 * t4) +
                      d0 * (1 - 18 * t2 + 32 * t3 - 15 * t4) +
                      c0 * 0.5 * (2 * t - 9 * t2 + 12 * t3 - 5 * t4) +
                      d1 * (-12 * t2 + 28 * t3 - 15 * t4) + c1 * 0.5 * (3 * t2 - 8 * t3 + 5 * t4);
    slope = dy / h;
}

bool JunctionTable::at(double e, std::size_t& hint, double& vd, double& slope) const {
    const std::size_t n = knots_.size();
    if (n < 2 || !(e >= knots_.front().e && e <= knots_.back().e)) return false;
    // a few steps from the hint, where successive currents lead, before a search of all pieces
    if (hint + 1 >= n) hint = n - 2;
    for (int step = 0; step < 4; ++step) {
        if (e < knots_[hint].e && hint > 0) {
            --hint;
        } else if (e > knots_[hint + 1].e && hint + 2 < n) {
            ++hint;
        } else {
            break;
        }
    }
    if (!(e >= knots_[hint].e && e <= knots_[hint + 1].e)) {
        const auto after = std::upper_bound(knots_.begin(), knots_.end(), e,
                                            [](double x, const Knot& k) { return x < k.e; });
        hint = std::min<std::size_t>(static_cast<std::size_t>(after - knots_.begin()), n - 1) - 1;
    }
    interpolate(knots_[hint], knots_[hint + 1], e, vd, slope);
    return true;
}

}  // namespace helvarin::module
