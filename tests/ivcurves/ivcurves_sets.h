#pragma once

#include <string>
#include <vector>

#include "helvarin/exact_solution.h"
#include "helvarin/fit.h"

namespace helvarin::ivcurves {

// The parameters of one curve in the sets' own terms: n with CODATA constants at 298.15 K.
struct TrueParameters {
    double IL = 0, I0 = 0, Rs = 0, Rsh = 0, n = 0;
    int cells = 1;
};

// One test set: its curves in the program's convention and the parameters they were made from
// (one row for every curve of case1 and case2, a single row for a case3 set).
struct TestSet {
    std::string name;
    int cells = 1;
    double temperature = 298.15;
    std::vector<fit::Curve> curves;
    std::vector<TrueParameters> truth;
};

// Reads `<name>.json` and `<name>.csv` from the sets' folder.
TestSet load_test_set(const std::string& name);

// a = n·Ns·k·T/q with the sets' constants, and back.
double thermal_term(double n, int cells);
double ideality_of(double a, int cells);
exact::DiodeCell cell_of(const TrueParameters& p);

// The sets' curve score of case1 and case2 for one curve: ten points of the fitted curve from
// 0 V to its Voc, each compared with the point where its ray from the origin meets the exact
// curve, by the relative distance of the coordinates.
double curve_score(const exact::DiodeCell& known, const exact::DiodeCell& fitted);

// The score of case3: the sum of |fitted − true|/true over IL, I0, Rs, Rsh and n.
double parameter_score(const TrueParameters& known, const exact::DiodeCell& fitted, int cells);

}  // namespace helvarin::ivcurves
