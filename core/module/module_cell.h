#pragma once

#include <optional>
#include <string>

#include "exact/exact_solution.h"

namespace helvarin::module {

// Reverse breakdown after Bishop (1988), written as pvlib's bishop88 does: the shunt current
// vd/Rsh is multiplied by 1 + factor·(1 − vd/voltage)^(−exponent). A factor of 0 is no
// breakdown; without a shunt there is none either.
struct Breakdown {
    double factor = 0;
    double voltage = -5.5;    // V, below zero
    double exponent = 3.28;
};

// Values used in the literature for crystalline silicon: Vbr = −5.5 V and m = 3.28 are pvlib's
// defaults (after PVsyst and Bishop), a = 1e-4 the factor of pvlib's own breakdown test.
constexpr Breakdown kLiteratureBreakdown{1e-4, -5.5, 3.28};

// One cell of a module: the program's cell in physical quantities and its breakdown.
struct ModuleCell {
    exact::DiodeCell cell;
    Breakdown breakdown;
};

// Why a cell or a layout cannot be solved: the field concerned ("cell", "breakdown.factor",
// "shade[2].light", …) and a Japanese sentence.
struct Problem {
    std::string field, message;
};

// The first reason why the cell is outside the module model: the exact cell's domain, a
// negative photocurrent, a current that does not depend on the voltage (no diode and no shunt),
// or breakdown parameters that are not a factor ≥ 0, a voltage < 0 and an exponent > 0.
std::optional<Problem> cell_problem(const ModuleCell& cell);

// A cell at light share L carrying the current i in the generator convention (positive while it
// delivers): its diode voltage vd, terminal voltage v = vd − Rs·i, dv/di and, in forward bias,
// the diode's share of d²vd/di² (0 in reverse bias): most of the curvature there, which sharpens
// the guess for the next current. A current the cell cannot carry (above IL·L + I0 without a
// shunt) gives vd = v = −inf.
struct CellAtCurrent {
    double vd, v, dv_di, d2vd_di2;
};

// The cell with its constant terms taken once; L is the cell's own share of the light.
class CellCurve {
public:
    CellCurve(const ModuleCell& cell, double light);

    // i(vd) and di/dvd in the generator convention.
    double current(double vd, double& slope) const;
    // The unique vd for the current i, bracketed from the model's terms so that no step can
    // leave the bracket, even at the breakdown asymptote vd → Vbr; `guess` only speeds it up.
    // dv/di is taken at the last point of the search, within one converged step of vd.
    CellAtCurrent at_current(double i, double guess) const;
    double photocurrent() const { return IL_; }
    double series_resistance() const { return Rs_; }

private:
    CellAtCurrent solve(double i, double lo, double hi, double guess) const;
    CellAtCurrent at(double vd, double i, double slope) const;

    double IL_, I0_, a_, Rs_, G_;
    double b_, Vbr_, m_;
    double inverse_a_, I0_over_a_, inverse_Vbr_;  // divisions taken once
};

}  // namespace helvarin::module
