#pragma once

#include <ceres/cost_function.h>

#include <array>
#include <vector>

#include "fit/fit.h"

namespace helvarin::fit {

// The solver's five unknowns, scaled so that each is of order one, the resistances and I0 as
// logarithms because they span decades: IL/current, ln(I0/current), a/unit_a (which is n),
// ln(Rs/resistance) and ln(Rsh/resistance). A logarithm keeps Rs ≥ 0 without a bound the
// solver would stick to.
// A curve measured under other conditions than the fitted cell's sees it translated: IL, I0, a
// and Rsh multiplied by these factors.
struct Translation {
    double IL = 1, I0 = 1, a = 1, Rsh = 1;
};
struct Scales {
    double current;     // |Isc|, A
    double voltage;     // Voc, V
    double unit_a;      // a for n = 1, V
    double resistance;  // Voc/|Isc|, Ω
    Translation translation{};
};
using Unknowns = std::array<double, 5>;
enum Unknown { kIL, kLogI0, kN, kLogRs, kLogRsh };

Unknowns unknowns_of(const exact::DiodeCell& cell, const Scales& scales);
exact::DiodeCell cell_from_unknowns(const double* x, const Scales& scales);

// The model's current at every point and its derivatives with respect to the unknowns (the
// exact solution's sensitivities, from the implicit derivative of the model). Each residual is
// (I_model − I)/current times the point's weight.
class CurveResiduals final : public ceres::CostFunction {
public:
    CurveResiduals(const Curve& points, const std::vector<double>& weights, const Scales& scales);
    bool Evaluate(double const* const* parameters, double* residuals,
                  double** jacobians) const override;

private:
    const Curve& points_;
    const std::vector<double>& weights_;
    Scales scales_;
};

// How the model misses a point: (I_model − I)/current, and the model's slope dI/dV there in
// units of current/voltage.
struct PointMiss {
    double miss, slope;
};
std::vector<PointMiss> point_misses(const exact::DiodeCell& cell, const Curve& points,
                                    const Scales& scales);

}  // namespace helvarin::fit
