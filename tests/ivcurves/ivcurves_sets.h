#pragma once

#include <string>
#include <vector>

#include "exact/exact_solution.h"
#include "fit/fit.h"
#include "measurement/ivcurves.h"

namespace helvarin::ivcurves {

using TrueParameters = measurement::IvcurvesParameters;

// One test set: its curves in the program's convention and the parameters each was made from
// (the same for every curve of a case3 set).
struct TestSet {
    std::string name;
    int cells = 1;
    double temperature = 298.15;
    std::vector<fit::Curve> curves;
    std::vector<TrueParameters> truth;
};

// Reads `<name>.json` and the table `<name>.csv` beside it from the sets' folder.
TestSet load_test_set(const std::string& name);

// The ideality factor of a thermal term a with the sets' constants, and their cell.
double ideality_of(double a, int cells);
exact::DiodeCell cell_of(const TestSet& set, const TrueParameters& p);

// The sets' curve score of case1 and case2 for one curve: ten points of the fitted curve from
// 0 V to its Voc, each compared with the point where its ray from the origin meets the exact
// curve, by the relative distance of the coordinates.
double curve_score(const exact::DiodeCell& known, const exact::DiodeCell& fitted);

// The score of case3: the sum of |fitted − true|/true over IL, I0, Rs, Rsh and n.
double parameter_score(const TestSet& set, const exact::DiodeCell& fitted);

}  // namespace helvarin::ivcurves
