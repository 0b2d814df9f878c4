/*
 * Works out how far the colours of the cells' powers reach and turns one power into a colour.
 * power_scale() takes its two ends from the layout alone, relative_power_scale() from the powers
 * at one operating point, with the absolute scale to fall back on. Both ends are positive
 * magnitudes, which power_colour() divides by.
 */
#include "module/power_scale.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "exact/exact_solution.h"

namespace helvarin::module {

PowerScale power_scale(const Layout& layout) {
    const exact::Figures cell = exact::exact_figures(layout.cell.cell, 1.0);
    const double pmax = cell.Pmax.value_or(0);
    const double isc = std::abs(cell.Isc.value_or(0));
    // No usable power, as in a cell without photocurrent: ends of 1 keep the divisions in
    // power_colour() defined.
    if (!(pmax > 0) || !std::isfinite(pmax)) return {1, 1};
    // The most cells that can work against one shaded cell: its bypass group, or the whole string
    // without diodes.
    const int largest = layout.bypass.empty()
                            ? layout.cells * layout.modules
                            : *std::max_element(layout.bypass.begin(), layout.bypass.end());
    // The other cells' full power lands in one: 20 cells of 5 W give 95 W, and a 0.5 V diode at 9
    // A adds 4.5 W.
    double dissipating = (largest - 1) * pmax;
    if (!layout.bypass.empty()) dissipating += layout.bypass_drop * isc;
    const Breakdown& b = layout.cell.breakdown;
    // Breakdown holds the reverse voltage near Vbr, so 9 A at −5.5 V caps the end at 49.5 W. It
    // acts through the shunt, hence the test of Rsh.
    if (b.factor > 0 && std::isfinite(layout.cell.cell.Rsh)) {
        dissipating = std::min(dissipating, isc * -b.voltage);
    }
    // a lone cell cannot be driven into reverse: its scale is as wide as its own power
    return {pmax, std::max(dissipating, pmax)};
}

PowerScale relative_power_scale(const PowerScale& absolute, const std::vector<double>& delivered) {
    double most = 0, least = 0;
    for (double P : delivered) {
        most = std::max(most, P);
        least = std::min(least, P);
    }
    // If no cell delivers, or none dissipates, that end would be 0, so the absolute one stands in.
    return {most > 0 ? most : absolute.delivering, least < 0 ? -least : absolute.dissipating};
}

Rgb power_colour(double dissipated, const PowerScale& scale) {
    // ColorBrewer's RdBu: readable to most colour-blind eyes and in grey
    constexpr std::array<Rgb, 5> kStops{{{0x21, 0x66, 0xac},
                                         {0x67, 0xa9, 0xcf},
                                         {0xf7, 0xf7, 0xf7},
                                         {0xef, 0x8a, 0x62},
                                         {0xb2, 0x18, 0x2b}}};
    // A NaN must leave here, since it has no defined conversion to int below.
    if (std::isnan(dissipated)) return kStops[2];
    const double t = dissipated >= 0 ? std::min(1.0, dissipated / scale.dissipating)
                                     : std::max(-1.0, dissipated / scale.delivering);
    const double x = (t + 1) * 2;  // 0…4 along the stops
    // Capped at 3 so that k + 1 stays a stop: at full dissipation x = 4, k = 3 and f = 1 give
    // exactly the last colour.
    const int k = std::min(3, static_cast<int>(x));
    const double f = x - k;
    auto mix = [f](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * f)); };
    return {mix(kStops[k].red, kStops[k + 1].red), mix(kStops[k].green, kStops[k + 1].green),
            mix(kStops[k].blue, kStops[k + 1].blue)};
}

}  // namespace helvarin::module
