#pragma once

#include <optional>
#include <vector>

#include "fit/fit.h"

namespace helvarin::fit {

// What a glance at a measured curve tells: the short-circuit current (negative), the
// open-circuit voltage, the maximum power point and the slopes dV/dI at both ends.
struct CurveFeatures {
    double Isc = 0, Voc = 0;
    double Vmp = 0, Imp = 0;
    double Rsc = 0, Roc = 0;
};

// The points of every curve in one list ordered by voltage.
Curve pooled_points(const std::vector<Curve>& curves);

// Throws Refusal when the points cannot be an illuminated diode curve: too few, not numbers,
// one voltage only, no power delivered, or a straight line with no bend to fit a diode to.
CurveFeatures curve_features(const Curve& pooled);

// The short-circuit current of points ordered by voltage, as curve_features reads it: where a
// line through the lowest tenth of the voltages (three points at least) meets 0 V. NaN for
// fewer than three points.
double short_circuit_current(const Curve& sorted);

// The largest power −V·I a measured curve delivers, between its points as well as at them;
// nothing when no point delivers power or the best one is the first or the last by voltage,
// beyond which the maximum may lie.
std::optional<double> measured_maximum_power(const Curve& curve);

}  // namespace helvarin::fit
