/*
 * Refines a least-squares answer by repeated linear solves over the unknowns that are not at a
 * bound, and computes the cost at a point. Both call Evaluate on a single residual block, so
 * `points` must equal the number of residuals that block writes.
 */
#include "fit/gauss_newton.h"

#include <Eigen/QR>
#include <cmath>

#include "fit/solver_setup.h"

namespace helvarin::fit {
namespace {

using Jacobian = Eigen::Matrix<double, Eigen::Dynamic, 5, Eigen::RowMajor>;

// A first step larger than this is no polish of a converged answer.
constexpr double kLargestStep = 1e-4;
constexpr int kMostSteps = 10;

}  // namespace

double cost_at(const CurveResiduals& residuals, std::size_t points, const Unknowns& x) {
    Eigen::VectorXd r(points);
    const double* parameters[] = {x.data()};
    if (!residuals.Evaluate(parameters, r.data(), nullptr)) return NAN;
    return r.squaredNorm() / 2;
}

Unknowns polished(const CurveResiduals& residuals, std::size_t points, Unknowns x) {
    std::vector<int> free;
    for (int k = 0; k < 5; ++k) free.push_back(k);
    for (Unknown k : unknowns_at_bounds(x)) std::erase(free, static_cast<int>(k));
    if (free.empty()) return x;

    Eigen::VectorXd r(points);
    Jacobian jacobian(points, 5);
    Eigen::MatrixXd columns(points, free.size());
    double last = kLargestStep;
    for (int step = 0; step < kMostSteps; ++step) {
        const double* parameters[] = {x.data()};
        double* jacobians[] = {jacobian.data()};
        if (!residuals.Evaluate(parameters, r.data(), jacobians)) break;
        for (std::size_t j = 0; j < free.size(); ++j) columns.col(j) = jacobian.col(free[j]);
        // QR works on the Jacobian itself; forming JᵀJ would square its condition number.
        const Eigen::VectorXd delta = columns.colPivHouseholderQr().solve(-r);
        const double size = delta.lpNorm<Eigen::Infinity>();
        // Steps must keep shrinking: sizes 3e-5, 2e-9, 2e-9 apply two and stop at the third. The
        // negated test also stops on NaN.
        if (!(size < last)) break;
        Unknowns next = x;
        for (std::size_t j = 0; j < free.size(); ++j) next[free[j]] += delta[j];
        // A step across a bound is dropped whole, and x keeps the steps accepted before it.
        if (clamped(next) != next) break;
        x = next;
        last = size;
        if (size == 0) break;
    }
    return x;
}

}  // namespace helvarin::fit
