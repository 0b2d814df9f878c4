#include "fit/fit.h"

#include <ceres/covariance.h>
#include <ceres/manifold.h>
#include <ceres/problem.h>
#include <ceres/solver.h>

#include <Eigen/SVD>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "fit/curve_features.h"
#include "fit/curve_residuals.h"
#include "fit/fit_warnings.h"
#include "fit/noise_model.h"
#include "fit/starting_points.h"

namespace helvarin::fit {
namespace {

// The model's own constants, so that n comes out as the window would use it.
constexpr double kCharge = 1.602e-19;
constexpr double kBoltzmann = 1.381e-23;

// Wide enough never to bind on a cell the model describes, except n's range. Rs stops at
// 1e-10 of Voc/Isc, which no curve tells from 0, and Rsh where its current at Voc is 1e-8 of
// Isc, beyond anything a tracer resolves.
// The logarithms: ln 1e-10 = −23.03, ln 1e-3 = −6.908, ln 10 = 2.303, ln 1e8 = 18.42.
constexpr Unknowns kLower = {0, -700, kMinIdeality, -23.025850929940457, -6.907755278982137};
constexpr Unknowns kUpper = {100, 2.302585092994046, kMaxIdeality, 2.302585092994046,
                             18.420680743952367};

struct Attempt {
    Unknowns x{};
    NoiseModel noise;
    std::vector<double> weights;
    double cost = 0;           // of the weighted residuals, as the solver sees them
    double misfit = HUGE_VAL;  // the sum of the squared misses, to compare attempts
    int iterations = 0;
};

std::vector<Unknown> unknowns_at_bounds(const Unknowns& x) {
    std::vector<Unknown> at;
    for (int k = 0; k < 5; ++k) {
        const double near =
            1e-7 * std::max(1.0, std::max(std::abs(kLower[k]), std::abs(kUpper[k])));
        if (x[k] - kLower[k] <= near || kUpper[k] - x[k] <= near) at.push_back(Unknown(k));
    }
    return at;
}

void add_problem(ceres::Problem& problem, const Curve& points, const Attempt& attempt,
                 const Scales& scales, double* x) {
    problem.AddResidualBlock(new CurveResiduals(points, attempt.weights, scales), nullptr, x);
    for (int k = 0; k < 5; ++k) {
        problem.SetParameterLowerBound(x, k, kLower[k]);
        problem.SetParameterUpperBound(x, k, kUpper[k]);
    }
}

// Least squares weighted by the scatter the previous solution's misses show, until the weights
// settle: the scatter depends on the curve's slope, which the fit itself moves.
Attempt solve_from(const exact::DiodeCell& start, const Curve& points, const Scales& scales) {
    Attempt attempt;
    attempt.x = unknowns_of(start, scales);
    for (int k = 0; k < 5; ++k) attempt.x[k] = std::clamp(attempt.x[k], kLower[k], kUpper[k]);
    attempt.weights.assign(points.size(), 1.0);

    ceres::Solver::Options options;
    options.linear_solver_type = ceres::DENSE_QR;
    options.logging_type = ceres::SILENT;
    options.max_num_iterations = 200;
    options.function_tolerance = 1e-15;
    options.gradient_tolerance = 1e-20;
    options.parameter_tolerance = 1e-15;
    for (int round = 0; round < 6; ++round) {
        ceres::Problem problem;
        add_problem(problem, points, attempt, scales, attempt.x.data());
        ceres::Solver::Summary summary;
        ceres::Solve(options, &problem, &summary);
        attempt.iterations += static_cast<int>(summary.iterations.size());
        if (!summary.IsSolutionUsable()) return Attempt{};
        attempt.cost = summary.final_cost;
        const auto misses = point_misses(cell_of(attempt.x.data(), scales), points, scales);
        attempt.misfit = 0;
        for (const PointMiss& p : misses) attempt.misfit += p.miss * p.miss;
        attempt.noise = noise_model(misses);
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

void check_conditions(const Conditions& c) {
    if (!(c.area > 0) || !std::isfinite(c.area))
        throw Refusal("セルの面積は正の数にしてください。");
    if (!(c.temperature > 0) || !std::isfinite(c.temperature)) {
        throw Refusal("温度は正の数 (K) にしてください。");
    }
    if (c.cells < 1) throw Refusal("直列セル数は 1 以上にしてください。");
}

}  // namespace

Result fit_curves(const std::vector<Curve>& curves, const Conditions& conditions) {
    check_conditions(conditions);
    const Curve pooled = pooled_points(curves);
    const CurveFeatures features = curve_features(pooled);
    const double unit_a = conditions.cells * kBoltzmann * conditions.temperature / kCharge;
    const Scales scales{-features.Isc, features.Voc, unit_a, features.Voc / -features.Isc};

    Attempt best;
    for (const exact::DiodeCell& start : starting_points(features, pooled, unit_a)) {
        Attempt attempt = solve_from(start, pooled, scales);
        if (attempt.misfit < best.misfit) best = std::move(attempt);
        if (best.misfit < HUGE_VAL && unknowns_at_bounds(best.x).empty()) break;
    }
    if (!(best.misfit < HUGE_VAL)) {
        throw Refusal(
            "どの初期値からもフィットが収束しませんでした。測定データを確かめてください。");
    }

    const std::vector<Unknown> at_bounds = unknowns_at_bounds(best.x);
    const std::vector<double> errors = unknown_errors(pooled, best, scales, at_bounds);
    Result result;
    result.cell = cell_of(best.x.data(), scales);
    result.iterations = best.iterations;
    const auto error = [&](Unknown k, double factor) {
        return errors.empty() ? NAN : errors[k] * factor;
    };
    const exact::DiodeCell& c = result.cell;
    result.IL = {c.IL, error(kIL, scales.current)};
    result.I0 = {c.I0, error(kLogI0, c.I0)};
    result.a = {c.a, error(kN, unit_a)};
    result.Rs = {c.Rs, error(kLogRs, c.Rs)};
    result.Rsh = {c.Rsh, error(kLogRsh, c.Rsh)};
    const double S = conditions.area;
    result.inputs = {{result.IL.value / S, result.IL.error / S},
                     {result.I0.value / S, result.I0.error / S},
                     {best.x[kN], error(kN, 1)},
                     result.Rs,
                     result.Rsh};

    double squares = 0;
    std::size_t count = 0;
    std::vector<std::vector<double>> ordered;
    for (const Curve& curve : curves) {
        const auto misses = point_misses(c, curve, scales);
        const std::vector<double> weights = noise_weights(best.noise, misses);
        std::vector<double> residuals(curve.size());
        for (std::size_t i = 0; i < curve.size(); ++i) {
            residuals[i] = weights[i] * misses[i].miss;
            squares += residuals[i] * residuals[i];
        }
        count += curve.size();
        std::vector<std::size_t> order(curve.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](auto a, auto b) { return curve[a].V < curve[b].V; });
        std::vector<double> in_order;
        for (auto i : order) in_order.push_back(residuals[i]);
        ordered.push_back(std::move(in_order));
        result.residuals.push_back(std::move(residuals));
    }
    result.rms = std::sqrt(squares / count);
    result.warnings = fit_warnings(result, at_bounds, errors.empty(), residual_structure(ordered));
    return result;
}

}  // namespace helvarin::fit
