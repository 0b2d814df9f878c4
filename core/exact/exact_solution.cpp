/*
 * Builds a diode cell from the typed inputs, names the first domain condition it fails, and
 * answers for single points of its curve. Each point query tests the domain and its argument
 * first, because the solver takes logarithms of the cell's quantities and divides by them, then
 * works in long double and rounds to double at the end. The solver is built anew in each query, so
 * nothing is shared between calls.
 */
#include "exact/exact_solution.h"

#include <cmath>

#include "exact/exact_solver.h"
#include "quantities/physical_constants.h"
#include "text/translate.h"

namespace helvarin::exact {

DiodeCell cell_from_inputs(double S, double Jph, double Rs, double Rsh, double Jo, double n,
                           double T) {
    // The area cancels the densities' 1/cm²: 0.035 A/cm² on 4 cm² gives IL = 0.14 A. Nothing is
    // checked here; domain_violation judges the result.
    return DiodeCell{static_cast<double>(static_cast<long double>(Jph) * S),
                     static_cast<double>(static_cast<long double>(Jo) * S), Rs, Rsh,
                     static_cast<double>(thermal_voltage<long double>(n, T))};
}

// Accepts the same cells as detail::in_domain, so the two must change together.
std::optional<std::string> domain_violation(const DiodeCell& cell) {
    // Finiteness is tested before the sign because NaN < 0 is false and would pass.
    if (!std::isfinite(cell.Rs))
        return std::string(text::translate("exact", "直列抵抗 Rs が有限の数ではありません。"));
    if (cell.Rs < 0) return std::string(text::translate("exact", "直列抵抗 Rs が負です。"));
    // Only NaN is refused here, since +inf means no shunt; −inf falls to the sign test below.
    if (std::isnan(cell.Rsh))
        return std::string(text::translate("exact", "並列抵抗 Rsh が数ではありません。"));
    if (cell.Rsh <= 0)
        return std::string(text::translate("exact", "並列抵抗 Rsh が正ではありません。"));
    if (!std::isfinite(cell.I0))
        return std::string(text::translate("exact", "飽和電流 I0 が有限の数ではありません。"));
    if (cell.I0 < 0) return std::string(text::translate("exact", "飽和電流 I0 が負です。"));
    if (!std::isfinite(cell.a))
        return std::string(text::translate("exact", "熱電圧 n·k·T/q が有限の数ではありません。"));
    if (cell.a <= 0) {
        return std::string(
            text::translate("exact", "熱電圧 n·k·T/q が正ではありません（n·T ≤ 0）。"));
    }
    // Either sign of IL is allowed.
    if (!std::isfinite(cell.IL))
        return std::string(text::translate("exact", "光電流 IL が有限の数ではありません。"));
    return std::nullopt;
}

double current_at(const DiodeCell& cell, double V) {
    if (!detail::in_domain(cell) || !std::isfinite(V)) return std::nan("");
    return static_cast<double>(detail::Solver(cell).at_voltage(V).I);
}

double voltage_at(const DiodeCell& cell, double I) {
    if (!detail::in_domain(cell) || !std::isfinite(I)) return std::nan("");
    return static_cast<double>(detail::Solver(cell).at_current(I).V);
}

double slope_resistance_at(const DiodeCell& cell, double V) {
    if (!detail::in_domain(cell) || !std::isfinite(V)) return std::nan("");
    const detail::Solver solver(cell);
    return static_cast<double>(solver.slope_resistance(solver.at_voltage(V)));
}

// With F = I0·(e^(Vd/a) − 1) − IL + Vd/Rsh − I = 0 and Vd = V − Rs·I, dI/dp = (∂F/∂p)/(1 + Rs·g),
// g = I0·e^(Vd/a)/a + 1/Rsh being the junction's conductance.
CurrentSensitivity current_sensitivity_at(const DiodeCell& cell, double V) {
    const double nan = std::nan("");
    if (!detail::in_domain(cell) || !std::isfinite(V)) return {nan, nan, nan, nan, nan, nan};
    const detail::Solver solver(cell);
    const detail::OperatingPoint p = solver.at_voltage(V);
    const long double Vd = V - cell.Rs * p.I;
    const long double G = std::isinf(cell.Rsh) ? 0.0L : 1.0L / cell.Rsh;
    // p.g holds diode and shunt together; without the shunt, I0·e^(Vd/a)/a remains.
    const long double diode_g = p.g - G;
    const long double d = 1 + cell.Rs * p.g;
    // In the member order I, dIL, dI0, dRs, dRsh, da. With Rs = 1 Ω and g = 1 S, d is 2 and dI/dIL
    // is −0.5: the series resistance halves the response.
    return {static_cast<double>(p.I),
            static_cast<double>(-1 / d),
            static_cast<double>(expm1l(Vd / cell.a) / d),
            static_cast<double>(-p.I * p.g / d),
            static_cast<double>(-Vd * G * G / d),
            static_cast<double>(-diode_g * Vd / cell.a / d)};
}

}  // namespace helvarin::exact
