#include "fit/curve_features.h"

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

}  // namespace

Curve pooled_points(const std::vector<Curve>& curves) {
    Curve pooled;
    for (const Curve& c : curves) pooled.insert(pooled.end(), c.begin(), c.end());
    std::stable_sort(pooled.begin(), pooled.end(),
                     [](const auto& a, const auto& b) { return a.V < b.V; });
    return pooled;
}

CurveFeatures curve_features(const Curve& pooled) {
    if (pooled.size() < 6) {
        throw Refusal(
            text::arg(text::tr("測定点が %1 点しかありません。5 つのパラメータを決めるには"
                               " 6 点以上が必要です。"),
                      {std::to_string(pooled.size())}));
    }
    for (const auto& p : pooled) {
        if (!std::isfinite(p.V) || !std::isfinite(p.I)) {
            throw Refusal(
                std::string(text::tr("数でない値 (無限大や NaN) を含む測定点があります。")));
        }
    }
    const double span = pooled.back().V - pooled.front().V;
    if (!(span > 0)) {
        throw Refusal(
            std::string(text::tr("すべての測定点が同じ電圧です。電圧を変えて測ってください。")));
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
        throw Refusal(
            std::string(text::tr("電池が電力を出している点 (電圧が正で電流が負の点) がありません。"
                                 "光を当てた電池の曲線を測ってください。")));
    }

    // The ends of the curve: a line through the lowest and the highest tenth of the voltages.
    const std::size_t end_points = std::max<std::size_t>(3, pooled.size() / 10);
    const std::span<const exact::CurvePoint> all(pooled);
    const Line start = line_through(all.first(end_points));
    f.Isc = start.at(0);
    f.Rsc = resistance_from(start.slope);
    if (!(f.Isc < 0)) {
        throw Refusal(
            std::string(text::tr("0 V 付近の電流が負ではありません。短絡電流が読み取れません。")));
    }

    const Line whole = line_through(all);
    double bend = 0;
    for (const auto& p : pooled) bend = std::max(bend, std::abs(p.I - whole.at(p.V)));
    if (bend < 0.01 * std::abs(f.Isc)) {
        throw Refusal(
            std::string(text::tr("測定点がほぼ一直線に並んでいて、ダイオードの曲がりが見えません。"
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
        const Line last = line_through(all.last(end_points));
        f.Voc = last.slope > 0 ? -last.offset / last.slope : pooled.back().V;
        around = pooled.size() - 1;
    }
    if (!(f.Voc > f.Vmp)) f.Voc = pooled.back().V;
    const std::size_t half = std::max<std::size_t>(1, end_points / 4);
    const std::size_t from = around > half ? around - half : 0;
    const std::size_t to = std::min(pooled.size(), around + half + 1);
    f.Roc = resistance_from(line_through(all.subspan(from, to - from)).slope);
    return f;
}

}  // namespace helvarin::fit
