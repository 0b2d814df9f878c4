#include "fit/thinned_curves.h"

#include <algorithm>

#include "text/translate.h"

namespace helvarin::fit {
namespace {

// Enough for one curve of a joint fit to keep its shape: Isc, the knee and Voc.
constexpr std::size_t kFewestThinned = 50;

Curve evenly(const Curve& curve, std::size_t keep) {
    if (keep >= curve.size() || keep < 2) return curve;
    Curve out;
    out.reserve(keep);
    const std::size_t last = curve.size() - 1;
    for (std::size_t k = 0; k < keep; ++k) out.push_back(curve[k * last / (keep - 1)]);
    return out;
}

}  // namespace

std::size_t point_count(const std::vector<Curve>& curves) {
    std::size_t count = 0;
    for (const Curve& c : curves) count += c.size();
    return count;
}

std::vector<Curve> thinned_curves(const std::vector<Curve>& curves, std::size_t most) {
    const std::size_t given = point_count(curves);
    if (given <= most) return curves;
    std::vector<Curve> out;
    out.reserve(curves.size());
    for (const Curve& c : curves) {
        // its share of `most`, in proportion to its points
        const std::size_t share = static_cast<std::size_t>(
            static_cast<double>(c.size()) * static_cast<double>(most) / static_cast<double>(given));
        out.push_back(evenly(c, std::max(share, kFewestThinned)));
    }
    return out;
}

std::string thinning_note(std::size_t used, std::size_t given) {
    return text::arg(
        text::translate("fit",
                        "測定点が多いので、%1 点から等間隔に選んだ %2 点でフィットしました。"
                        "値と標準誤差はこの点からのものです。"),
        {std::to_string(given), std::to_string(used)});
}

}  // namespace helvarin::fit
