#include "fit/fit.h"

#include <ceres/covariance.h>
#include <ceres/manifold.h>
#include <ceres/problem.h>
#include <ceres/solver.h>

#include <Eigen/SVD>
#include <algorithm>
#include <cmath>

#include "conditions/conditions.h"
#include "fit/curve_features.h"
#include "fit/curve_residuals.h"
#include "fit/curve_step.h"
#include "fit/fit_result.h"
#include "fit/fit_warnings.h"
#include "fit/gauss_newton.h"
#include "fit/noise_model.h"
#include "fit/solver_setup.h"
#include "fit/starting_points.h"
#include "fit/thinned_curves.h"
#include "quantities/physical_constants.h"
#include "text/translate.h"

using helvarin::quantities::thermal_voltage;

namespace helvarin::fit {
namespace {

struct Attempt {
    Unknowns x{};
    NoiseModel noise;
    std::vector<double> weights;
    double cost = 0;           // of the weighted residuals, as the solver sees them
    double misfit = HUGE_VAL;  // the sum of the squared misses, to compare attempts
    int iterations = 0;
};

void add_problem(ceres::Problem& problem, const Curve& points, const Attempt& attempt,
                 const Scales& scales, double* x) {
    problem.AddResidualBlock(new CurveResiduals(points, attempt.weights, scales), nullptr, x);
    bound_unknowns(problem, x);
}

// Least squares weighted by the scatter the previous solution's misses show, until the weights
// settle: the scatter depends on the curve's slope, which the fit itself moves. A single curve
// keeps equal weights (see noise_model).
Attempt solve_from(const exact::DiodeCell& start, const Curve& points, const Scales& scales,
                   int curves) {
    Attempt attempt;
    attempt.x = clamped(unknowns_of(start, scales));
    attempt.weights.assign(points.size(), 1.0);

    const ceres::Solver::Options options = solver_options();
    for (int round = 0; round < 6; ++round) {
        ceres::Problem problem;
        add_problem(problem, points, attempt, scales, attempt.x.data());
        ceres::Solver::Summary summary;
        ceres::Solve(options, &problem, &summary);
        attempt.iterations += static_cast<int>(summary.iterations.size());
        if (!summary.IsSolutionUsable()) return Attempt{};
        const CurveResiduals residuals(points, attempt.weights, scales);
        attempt.x = polished(residuals, points.size(), attempt.x);
        attempt.cost = cost_at(residuals, points.size(), attempt.x);
        const auto misses =
            point_misses(cell_from_unknowns(attempt.x.data(), scales), points, scales);
        attempt.misfit = 0;
        for (const PointMiss& p : misses) attempt.misfit += p.miss * p.miss;
        attempt.noise = noise_model(misses, curves);
        const std::vector<double> settled = noise_weights(attempt.noise, misses);
        double change = 0;
        for (std::size_t i = 0; i < settled.size(); ++i) {
            change = std::max(change, std::abs(settled[i] - attempt.weights[i]));
        }
        if (change < 1e-3) break;
        attempt.weights = settled;
    }
    return attempt;
}

// Whether the Jacobian of the free unknowns is far enough from singular to invert, by the same
// rule the covariance applies (which would otherwise complain on stderr).
bool well_conditioned(const Curve& points, const Attempt& attempt, const Scales& scales,
                      const std::vector<int>& free) {
    const CurveResiduals residuals(points, attempt.weights, scales);
    Eigen::Matrix<double, Eigen::Dynamic, 5, Eigen::RowMajor> jacobian(points.size(), 5);
    std::vector<double> values(points.size());
    const double* parameters[] = {attempt.x.data()};
    double* jacobians[] = {jacobian.data()};
    if (!residuals.Evaluate(parameters, values.data(), jacobians)) return false;
    Eigen::MatrixXd columns(points.size(), free.size());
    for (std::size_t j = 0; j < free.size(); ++j) columns.col(j) = jacobian.col(free[j]);
    const Eigen::VectorXd singular = Eigen::JacobiSVD<Eigen::MatrixXd>(columns).singularValues();
    return singular.minCoeff() > 1e-7 * singular.maxCoeff();
}

// Standard errors of the scaled unknowns: the covariance of the linearised problem times the
// residuals' variance, with the unknowns that ended at a bound held there (their error NaN).
// Empty when the Jacobian is too near singular to invert.
std::vector<double> unknown_errors(const Curve& points, Attempt& attempt, const Scales& scales,
                                   const std::vector<Unknown>& at_bounds) {
    std::vector<int> held(at_bounds.begin(), at_bounds.end()), free;
    for (int k = 0; k < 5; ++k) {
        if (std::find(held.begin(), held.end(), k) == held.end()) free.push_back(k);
    }
    std::vector<double> errors(5, NAN);
    if (free.empty()) return errors;
    if (!well_conditioned(points, attempt, scales, free)) return {};

    ceres::Problem problem;
    add_problem(problem, points, attempt, scales, attempt.x.data());
    if (!held.empty()) problem.SetManifold(attempt.x.data(), new ceres::SubsetManifold(5, held));
    ceres::Covariance::Options options;
    options.algorithm_type = ceres::DENSE_SVD;
    ceres::Covariance covariance(options);
    const std::vector<std::pair<const double*, const double*>> blocks = {
        {attempt.x.data(), attempt.x.data()}};
    std::vector<double> matrix(free.size() * free.size());
    if (!covariance.Compute(blocks, &problem) ||
        !covariance.GetCovarianceMatrixInTangentSpace({attempt.x.data()}, matrix.data())) {
        return {};
    }
    const double dof = std::max<double>(1, static_cast<double>(points.size()) - free.size());
    const double variance = 2 * attempt.cost / dof;
    for (std::size_t j = 0; j < free.size(); ++j) {
        errors[free[j]] = std::sqrt(std::max(0.0, matrix[j * free.size() + j]) * variance);
    }
    return errors;
}

}  // namespace

void check_conditions(const CurveConditions& c) {
    for (const auto& problem :
         {measurement::area_problem(c.area), conditions::temperature_problem(c.temperature),
          measurement::cells_problem(c.cells)}) {
        if (problem) throw Refusal(*problem);
    }
}

Result fit_curves(const std::vector<Curve>& given, const CurveConditions& conditions,
                  std::size_t most_points) {
    check_conditions(conditions);
    const std::vector<Curve> curves = thinned_curves(given, most_points);
    const Curve pooled = pooled_points(curves);
    const CurveFeatures features = curve_features(pooled);
    const double unit_a = thermal_voltage<double>(conditions.cells, conditions.temperature);
    const Scales scales{-features.Isc, features.Voc, unit_a, features.Voc / -features.Isc};

    Attempt best;
    for (const exact::DiodeCell& start : starting_points(features, pooled, unit_a)) {
        Attempt attempt = solve_from(start, pooled, scales, static_cast<int>(curves.size()));
        if (attempt.misfit < best.misfit) best = std::move(attempt);
        if (best.misfit < HUGE_VAL && unknowns_at_bounds(best.x).empty()) break;
    }
    if (!(best.misfit < HUGE_VAL)) {
        throw Refusal(std::string(text::translate(
            "fit",
            "どの初期値からもフィットが収束しませんでした。測定データを確かめてください。")));
    }

    const std::vector<Unknown> at_bounds = unknowns_at_bounds(best.x);
    const std::vector<double> errors = unknown_errors(pooled, best, scales, at_bounds);
    Result result;
    result.iterations = best.iterations;
    set_estimates(result, best.x, scales, errors, conditions.area);
    // Each curve's residuals over its own |Isc|, as a fit of that curve alone would give them;
    // a curve too short to show its own keeps the pooled one.
    std::vector<Scales> own(curves.size(), scales);
    for (std::size_t k = 0; k < curves.size(); ++k) {
        const double Isc = short_circuit_current(pooled_points({curves[k]}));
        if (Isc < 0) own[k].current = -Isc;
    }
    const auto ordered = set_residuals(
        result, curves, std::vector<exact::DiodeCell>(curves.size(), result.cell), own);
    result.warnings = fit_warnings(result, conditions, at_bounds, errors.empty(),
                                   residual_structure(ordered), step_voltage(pooled, features));
    if (auto w = power_warning(curves, std::vector<exact::DiodeCell>(curves.size(), result.cell))) {
        result.warnings.push_back(*w);
    }
    if (pooled.size() < point_count(given)) {
        result.warnings.push_back(thinning_note(pooled.size(), point_count(given)));
    }
    return result;
}

}  // namespace helvarin::fit
