#pragma once

#include <string>
#include <vector>

#include "fit/fit.h"

namespace helvarin::real_curves {

// One measured or two-diode curve of tests/data/real_curves with the plain unweighted
// least-squares fit that fit_reference.py made of it.
struct RealCurve {
    std::string file;
    int cells = 1;
    fit::Curve points;  // in the program's convention
    double plain_rms = 0;     // A
    double plain_pmp = 0;     // W
    double measured_pmp = 0;  // W, the largest V·|I| among the points
};

// Every curve of the reference table, read through the program's own reader.
std::vector<RealCurve> load_real_curves();

// A fit held against the plain one: RMS of the fitted curve's misses in amperes, |Isc| (the
// current of the point nearest 0 V), and the fitted maximum power.
struct Comparison {
    double rms, Isc, pmp;
};
Comparison compare(const RealCurve& curve, const fit::Result& result);

// The curves' temperature: the laboratory's 25 °C.
inline constexpr double kTemperature = 298.15;

}  // namespace helvarin::real_curves
