#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quantities/quantities.h"

namespace helvarin::exact {

// The single-diode cell in physical quantities, with the main window's sign convention: the
// current is negative while the cell delivers power,
//   I = I0·(exp((V − Rs·I)/a) − 1) − IL + (V − Rs·I)/Rsh.
struct DiodeCell {
    double IL = 0;   // photocurrent, A
    double I0 = 0;   // saturation current, A
    double Rs = 0;   // series resistance, Ω
    double Rsh = 0;  // shunt resistance, Ω; +inf for none
    double a = 0;    // thermal term n·k·T/q (times the cells in series), V
};

// The seven inputs of the main window (S cm², Jph A/cm², Rs Ω, Rsh Ω, Jo A/cm², n, T K) as a
// cell, with the model's own q and k (quantities/physical_constants.h).
DiodeCell cell_from_inputs(double S, double Jph, double Rs, double Rsh, double Jo, double n,
                           double T);

// The first condition of the domain (Rs ≥ 0, Rsh > 0, I0 ≥ 0, a > 0, every quantity a finite
// number except Rsh, which may be +inf) that the cell fails, as a short Japanese sentence;
// nothing when it lies inside. Outside it the functions below answer NaN, no figures and
// curves of NaN currents; nothing throws.
std::optional<std::string> domain_violation(const DiodeCell& cell);

// I(V) and V(I), exact through the Lambert W function (in extended precision, through its
// logarithm where its argument leaves the range), finite for every finite argument wherever the
// exact value is a finite double. V(I) is −inf for a current the curve never reaches (below
// −(IL + I0) without a shunt) and +inf/−inf/NaN on a flat curve (I0 = 0, no shunt). A
// non-finite argument gives NaN.
double current_at(const DiodeCell& cell, double V);
double voltage_at(const DiodeCell& cell, double I);
// The local slope resistance dV/dI at the point (V, I(V)), from the implicit derivative.
double slope_resistance_at(const DiodeCell& cell, double V);

// I(V) and its partial derivatives with respect to the cell's quantities at fixed V, from the
// implicit derivative of the model, for fitting the cell to a measured curve. Outside the
// domain, or for a non-finite V, every member is NaN; without a shunt dI/dRsh is 0.
struct CurrentSensitivity {
    double I, dIL, dI0, dRs, dRsh, da;
};
CurrentSensitivity current_sensitivity_at(const DiodeCell& cell, double V);

// The nine figures in SI units (V, A, W, a fraction for FF and Eta, Ω); a figure that does not
// exist for this cell is absent:
// - Voc (I = 0) without a zero current (no shunt and IL ≤ −I0, or a flat curve); Isc (V = 0)
//   always exists. A dark cell has Voc = Isc = 0.
// - Pmax, Vmax, Imax (the largest −V·I, between 0 and Voc) when Voc is absent or no power is
//   delivered (Voc = 0 or Isc = 0); with IL < 0 the maximum lies in reverse bias (Voc < 0).
// - FF = Pmax/|Isc·Voc| and Eta = Pmax/(P·S) with Pmax, P the light's power density (0.1 W/cm²
//   at the reference light); Eta also needs S > 0.
// - Roc (dV/dI at I = 0) without Voc; Roc and Rsc (dV/dI at V = 0) where the curve is flat
//   there (an infinite slope resistance).
// Any figure beyond the double range is absent too. Every figure, like I(V) and V(I), lies
// within 1e-12 of the exact value relative to itself (a current near zero: relative to
// |IL| + I0; a voltage near zero: relative to a).
struct Figures {
    std::optional<double> Voc, Isc, Pmax, Vmax, Imax, FF, Eta, Roc, Rsc;
};
// Where each result box's figure lives, in SI units.
inline constexpr std::optional<double> Figures::*kFigureMembers[quantities::kResultBoxes] = {
    &Figures::Voc, &Figures::Isc, &Figures::Pmax, &Figures::Vmax, &Figures::Imax,
    &Figures::FF,  &Figures::Eta, &Figures::Roc,  &Figures::Rsc};
inline const std::optional<double>& figure(const Figures& figures, quantities::ResultBox box) {
    return figures.*kFigureMembers[static_cast<int>(box)];
}
// The figure in its box's unit (mA, mW, %, …); absent where the cell has no such figure.
inline std::optional<double> box_figure(const Figures& figures, quantities::ResultBox box) {
    const std::optional<double>& value = figure(figures, box);
    if (!value) return std::nullopt;
    return *value * quantities::display_scale(box);
}
// `area` is S in cm² and `light` the light [W/m²] the cell is seen at, for the efficiency.
Figures exact_figures(const DiodeCell& cell, double area,
                      double light = quantities::kReferenceLight);

struct CurvePoint {
    double V, I;
};
// `count` points equally spaced in voltage from `from` to `to`, both included.
std::vector<CurvePoint> curve(const DiodeCell& cell, double from, double to, int count);
// The curve from `from` to `to` with points placed densely where it bends and sparsely where it
// is straight, so that straight lines between them stay within `tolerance` of the exact curve
// relative to the curve's current span; at most `max_points` (a single point for an empty
// range).
std::vector<CurvePoint> smooth_curve(const DiodeCell& cell, double from, double to,
                                     double tolerance = 1e-3, int max_points = 2000);

// How far the cell's curve lies from each measured point, (I(V) − I)/|Isc| with Isc = I(0),
// unweighted: what a residual plot's axis in percent of |Isc| means. NaN where a point's
// voltage or current is not finite; all NaN when the cell has no short-circuit current.
std::vector<double> relative_deviations(const DiodeCell& cell,
                                        const std::vector<CurvePoint>& points);

}  // namespace helvarin::exact
