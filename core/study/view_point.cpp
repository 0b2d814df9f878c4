/*
 * Turns volts and amperes into chart coordinates for the three views, and gives the two ends of
 * the dark diode's line for the logarithmic one. Both functions use the result boxes' own scales,
 * so a chart agrees with the figures beside it, and both answer with nothing where a logarithmic
 * axis could not show the value.
 */
#include "study/view_point.h"

#include <cmath>

#include "quantities/quantities.h"

using helvarin::quantities::quantity;
using helvarin::quantities::ResultBox;

namespace helvarin::study {
namespace {

const double kCurrentScale = quantity(ResultBox::Isc).scale;
const double kPowerScale = quantity(ResultBox::Pmax).scale;

}  // namespace

std::optional<ViewPoint> view_point(CurveView view, bool generator_sign, double V, double I) {
    switch (view) {
        case CurveView::CurrentVoltage:
            // The cell's current is negative while it delivers power, so the generator sign flips
            // it: −0.035 A at a scale of 1000 is drawn at 35. The other two views ignore
            // generator_sign.
            return ViewPoint{V, (generator_sign ? -1 : 1) * kCurrentScale * I};
        case CurveView::PowerVoltage:
            // The minus makes delivered power positive: 0.5 V and −0.03 A give 0.015 W, or 15 mW.
            return ViewPoint{V, -V * I * kPowerScale};
        case CurveView::SemiLog: {
            const double m = std::fabs(I) * kCurrentScale;
            // Written as a negated comparison so that NaN is refused along with zero.
            if (!(m > 0)) return std::nullopt;
            return ViewPoint{V, m};
        }
    }
    // Reached only by a value that is none of the enumerators.
    return std::nullopt;
}

std::optional<std::array<ViewPoint, 2>> diode_line(const exact::DiodeCell& cell, double from,
                                                   double to) {
    const double I0 = cell.I0 * kCurrentScale;
    // Turns away a zero, negative or NaN saturation current, none of which has a logarithm to
    // draw.
    if (!(I0 > 0)) return std::nullopt;
    // The logarithm of I0·exp(V/a) is linear in V, so two ends fix the whole line. With I0 at 1e-9
    // mA and a = 0.025 V, the end at 0.6 V is 1e-9·exp(24), about 26 mA.
    return std::array{ViewPoint{from, I0 * std::exp(from / cell.a)},
                      ViewPoint{to, I0 * std::exp(to / cell.a)}};
}

}  // namespace helvarin::study
