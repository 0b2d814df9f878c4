#include "fit/curve_features.h"

#include <Eigen/QR>
#include <algorithm>
#include <cmath>
#include <span>

#include "text/translate.h"

namespace helvarin::fit {
namespace {

// The least-squares line I = offset + slope·V through some points.
struct Line {
    double offset = 0, slope = 0;
    double at(double V) const { return offset + slope * V; }
};

// Sums deviations from the means. When all the voltages coincide svv is 0 and the line is flat at
// the mean current. The span must not be empty, since its size divides.
Line line_through(std::span<const exact::CurvePoint> points) {
    double mv = 0, mi = 0;
    for (const auto& p : points) {
        mv += p.V;
        mi += p.I;
    }
    mv /= points.size();
    mi /= points.size();
    double svv = 0, svi = 0;
    for (const auto& p : points) {
        svv += (p.V - mv) * (p.V - mv);
        svi += (p.V - mv) * (p.I - mi);
    }
    const double slope = svv > 0 ? svi / svv : 0;
    return {mi - slope * mv, slope};
}

// dV/dI from a local slope dI/dV; a slope that is not positive means no finite resistance.
double resistance_from(double slope) { return slope > 0 ? 1 / slope : HUGE_VAL; }

// How many points of a curve's either end its end lines go through: a tenth, three at least.
std::size_t end_points(std::size_t points) { return std::max<std::size_t>(3, points / 10); }

Line start_line(const Curve& sorted) {
    return line_through(
        std::span<const exact::CurvePoint>(sorted).first(end_points(sorted.size())));
}

double power(const exact::CurvePoint& p) { return -p.V * p.I; }

// The points within this share of the best point's voltage on either side shape the cubic
// through which the measured maximum power is read.
constexpr double kPowerWindow = 0.05;
// The steps in which the cubic's −V·I is searched: its maximum to within 1e-6 of itself.
constexpr int kPowerSteps = 1000;

}  // namespace

Curve pooled_points(const std::vector<Curve>& curves) {
    Curve pooled;
    for (const Curve& c : curves) pooled.insert(pooled.end(), c.begin(), c.end());
    // Stable, so points at equal voltages keep the order of their curves.
    std::stable_sort(pooled.begin(), pooled.end(),
                     [](const auto& a, const auto& b) { return a.V < b.V; });
    return pooled;
}

CurveFeatures curve_features(const Curve& pooled) {
    if (pooled.size() < 6) {
        throw Refusal(text::translate("fit",
                                      "測定点が %n 点しかありません。5 つのパラメータを決めるには"
                                      " 6 点以上が必要です。",
                                      nullptr, pooled.size()));
    }
    for (const auto& p : pooled) {
        if (!std::isfinite(p.V) || !std::isfinite(p.I)) {
            throw Refusal(std::string(
                text::translate("fit", "数でない値 (無限大や NaN) を含む測定点があります。")));
        }
    }
    const double span = pooled.back().V - pooled.front().V;
    if (!(span > 0)) {
        throw Refusal(std::string(
            text::translate("fit", "すべての測定点が同じ電圧です。電圧を変えて測ってください。")));
    }

    CurveFeatures f;
    double best_power = 0;
    for (const auto& p : pooled) {
        if (p.V > 0 && p.I < 0 && -p.V * p.I > best_power) {
            best_power = -p.V * p.I;
            f.Vmp = p.V;
            f.Imp = p.I;
        }
    }
    if (best_power == 0) {
        throw Refusal(std::string(
            text::translate("fit",
                            "電池が電力を出している点 (電圧が正で電流が負の点) がありません。"
                            "光を当てた電池の曲線を測ってください。")));
    }

    // The ends of the curve: a line through the lowest and the highest tenth of the voltages.
    const std::size_t ends = end_points(pooled.size());
    const std::span<const exact::CurvePoint> all(pooled);
    const Line start = start_line(pooled);
    f.Isc = start.at(0);
    f.Rsc = resistance_from(start.slope);
    if (!(f.Isc < 0)) {
        throw Refusal(std::string(text::translate(
            "fit", "0 V 付近の電流が負ではありません。短絡電流が読み取れません。")));
    }

    const Line whole = line_through(all);
    double bend = 0;
    for (const auto& p : pooled) bend = std::max(bend, std::abs(p.I - whole.at(p.V)));
    if (bend < 0.01 * std::abs(f.Isc)) {
        throw Refusal(std::string(
            text::translate("fit",
                            "測定点がほぼ一直線に並んでいて、ダイオードの曲がりが見えません。"
                            "開放電圧の近くまで測ってください。")));
    }

    // Voc where the current first reaches zero, else where the last points' line does.
    const auto crossing = std::find_if(pooled.begin(), pooled.end(),
                                       [](const auto& p) { return p.I >= 0 && p.V > 0; });
    std::size_t around;
    if (crossing != pooled.begin() && crossing != pooled.end()) {
        const auto& b = *crossing;
        const auto& a = *(crossing - 1);
        f.Voc = b.I == a.I ? b.V : a.V - a.I * (b.V - a.V) / (b.I - a.I);
        around = crossing - pooled.begin();
    } else {
        const Line last = line_through(all.last(ends));
        f.Voc = last.slope > 0 ? -last.offset / last.slope : pooled.back().V;
        around = pooled.size() - 1;
    }
    if (!(f.Voc > f.Vmp)) f.Voc = pooled.back().V;
    const std::size_t half = std::max<std::size_t>(1, ends / 4);
    const std::size_t from = around > half ? around - half : 0;
    const std::size_t to = std::min(pooled.size(), around + half + 1);
    f.Roc = resistance_from(line_through(all.subspan(from, to - from)).slope);
    return f;
}

double short_circuit_current(const Curve& sorted) {
    return sorted.size() < 3 ? NAN : start_line(sorted).at(0);
}

// A cubic of I(V) fitted by least squares to the points within kPowerWindow of the best point's
// voltage, and at least to the best point, its two neighbours and the next point beyond the
// larger neighbour, between which the maximum lies; its largest −V·I over their voltages.
// Why: the best point alone falls short of the maximum between the points, on 30 points from 0
// to Voc by 0.2 % (fill factor 0.57) to 0.5 % (0.85), on 15 points by 1–2 %, and on a dense
// noisy curve it rides on the noise (0.3 % of Isc: 0.6–1.2 % above). A parabola through the
// three best powers overshoots the steep fall past a high fill factor's maximum (0.4 % on 30
// points) and blows up where neighbours share a voltage (the damp-heat module). The cubic stays
// within 0.1 % on 30 points and averages the noise of a dense curve down to about 0.15 %.
std::optional<double> measured_maximum_power(const Curve& curve) {
    const Curve c = pooled_points({curve});
    if (c.size() < 3) return std::nullopt;
    std::size_t best = 0;
    for (std::size_t i = 1; i < c.size(); ++i) {
        if (power(c[i]) > power(c[best])) best = i;
    }
    if (!(power(c[best]) > 0) || best == 0 || best + 1 == c.size()) return std::nullopt;

    std::size_t from = best - 1, to = best + 1;
    if (power(c[from]) >= power(c[to])) {
        if (from > 0) --from;
    } else if (to + 1 < c.size()) {
        ++to;
    }
    const double Vm = c[best].V, reach = kPowerWindow * Vm;
    while (from > 0 && c[from - 1].V >= Vm - reach) --from;
    while (to + 1 < c.size() && c[to + 1].V <= Vm + reach) ++to;

    // in x = (V − Vm)/half, so that the powers of x stay of order one
    const double half = std::max(Vm - c[from].V, c[to].V - Vm);
    const auto rows = static_cast<Eigen::Index>(to - from + 1);
    Eigen::MatrixXd terms(rows, 4);
    Eigen::VectorXd currents(rows);
    for (Eigen::Index r = 0; r < rows; ++r) {
        const exact::CurvePoint& p = c[from + static_cast<std::size_t>(r)];
        const double x = (p.V - Vm) / half;
        terms.row(r) << 1, x, x * x, x * x * x;
        currents(r) = p.I;
    }
    const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(terms);
    if (qr.rank() < 4) return power(c[best]);
    const Eigen::Vector4d k = qr.solve(currents);
    double most = 0;
    for (int step = 0; step <= kPowerSteps; ++step) {
        const double V = c[from].V + (c[to].V - c[from].V) * step / kPowerSteps;
        const double x = (V - Vm) / half;
        most = std::max(most, -V * (k(0) + x * (k(1) + x * (k(2) + x * k(3)))));
    }
    return most;
}

}  // namespace helvarin::fit
