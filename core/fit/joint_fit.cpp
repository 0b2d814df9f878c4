/*
 * Fits one cell to curves measured under differing light and temperature by comparing its
 * translation to each condition with the curve measured there. Equal conditions go straight to
 * fit_curves. Otherwise the curves are thinned, joint_of fixes the scales, each condition fitted
 * alone offers a starting point, and solve_from tries these in turn until the best answer is clear
 * of the bounds. Estimates, errors and warnings come from that answer. Curves, conditions, scales
 * and weights are matched by index, so none may be reordered alone.
 */
#include "fit/joint_fit.h"

#include <ceres/problem.h>
#include <ceres/solver.h>

#include <Eigen/SVD>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "fit/curve_features.h"
#include "fit/curve_step.h"
#include "fit/fit_result.h"
#include "fit/fit_warnings.h"
#include "fit/solver_setup.h"
#include "fit/thinned_curves.h"
#include "quantities/physical_constants.h"
#include "text/translate.h"

namespace helvarin::fit {
namespace {

// The comparison is exact: 298.15 K and 298.16 K are two conditions.
bool same(const conditions::Conditions& a, const conditions::Conditions& b) {
    return a.light == b.light && a.temperature == b.temperature;
}

// What the translation to `at` multiplies IL, I0, a and Rsh by: the translation of a cell whose
// values are all 1, so that the formulas stay in one place.
Translation translation_to(const conditions::Conditions& at, const Reference& reference) {
    InputValues unit;
    unit.fill(1);
    unit[index(Input::T)] = reference.temperature;
    const InputValues moved = conditions::translate(unit, at, reference.material);
    // The thermal voltage is proportional to temperature, so a is scaled by the ratio alone: 330 K
    // against a reference of 300 K gives 1.1.
    const Translation t{moved[index(Input::Jph)], moved[index(Input::Jo)],
                        at.temperature / reference.temperature, moved[index(Input::Rsh)]};
    // joint_of divides by the IL factor, and one bad factor would spoil the current unit all
    // curves share. The negated comparisons catch NaN as well.
    if (!(t.IL > 0) || !(t.I0 > 0) || !std::isfinite(t.IL) || !std::isfinite(t.I0)) {
        char light[32], temperature[32];
        std::snprintf(light, sizeof light, "%g", at.light);
        std::snprintf(temperature, sizeof temperature, "%g", at.temperature);
        throw Refusal(text::arg(
            text::translate("fit",
                            "光 %1 W/m²、温度 %2 K へはこの材料の値でセルを変換できません。"
                            "条件と材料を確かめてください。"),
            {light, temperature}));
    }
    return t;
}

void check_request(const std::vector<Curve>& curves, const std::vector<conditions::Conditions>& at,
                   const Reference& reference) {
    // Comes first because joint_of reads at[k] for each curve and would run past the end of a
    // shorter list.
    if (curves.size() != at.size()) {
        throw Refusal(
            std::string(text::translate("fit", "曲線ごとに光と温度を指定してください。")));
    }
    check_conditions({reference.area, reference.temperature, reference.cells});
    for (const conditions::Conditions& c : at) {
        if (auto problem = conditions::conditions_problem(c, reference.material)) {
            throw Refusal(*problem);
        }
    }
}

// Borrows the curves, so the vector given to joint_of must outlive this object. scales[k] belongs
// to curves[k].
struct Joint {
    const std::vector<Curve>& curves;
    std::vector<Scales> scales;  // each curve's, with its translation
    Scales reference;            // the fitted cell's
};

Joint joint_of(const std::vector<Curve>& curves, const std::vector<conditions::Conditions>& at,
               const Reference& reference) {
    std::vector<CurveFeatures> features;
    std::vector<Translation> translations;
    double current = 0, voltage = 0;
    for (std::size_t k = 0; k < curves.size(); ++k) {
        features.push_back(curve_features(pooled_points({curves[k]})));
        translations.push_back(translation_to(at[k], reference));
        // The measured Isc is negative, hence the minus. Dividing by the IL factor brings it to
        // the reference light: 1 A under a factor of 0.2 counts as 5 A. The largest such current
        // becomes the shared unit.
        current = std::max(current, -features[k].Isc / translations[k].IL);
        voltage = std::max(voltage, features[k].Voc);
    }
    const double unit_a = thermal_voltage<double>(reference.cells, reference.temperature);
    Joint joint{curves, {}, {current, voltage, unit_a, voltage / current}};
    for (std::size_t k = 0; k < curves.size(); ++k) {
        // Each curve's misses are over its own |Isc|, so that a dim curve counts as a bright one.
        const double own = -features[k].Isc;
        Translation t = translations[k];
        // Cancels the curve's own current unit, since own · (current / own) is current, so that
        // the same unknowns mean the same cell for each curve. With current 5 A and own 1 A both
        // factors grow fivefold. The resistance unit is already common, so Rsh needs no such
        // correction.
        t.IL *= current / own;
        t.I0 *= current / own;
        joint.scales.push_back({own, features[k].Voc, unit_a, voltage / current, t});
    }
    return joint;
}

double misfit(const Joint& joint, const Unknowns& x) {
    double sum = 0;
    for (std::size_t k = 0; k < joint.curves.size(); ++k) {
        for (const PointMiss& p : point_misses(cell_from_unknowns(x.data(), joint.scales[k]),
                                               joint.curves[k], joint.scales[k])) {
            sum += p.miss * p.miss;
        }
    }
    // NaN would break the ordering when the starts are sorted; HUGE_VAL puts a cell that cannot be
    // evaluated last.
    return std::isfinite(sum) ? sum : HUGE_VAL;
}

// The defaults mean a failed run: a misfit of HUGE_VAL cannot pass the `<` test against the best.
struct Attempt {
    Unknowns x{};
    double misfit = HUGE_VAL;
    int iterations = 0;
};

Attempt solve_from(const Joint& joint, const Unknowns& start,
                   const std::vector<std::vector<double>>& weights) {
    // Ceres rejects a starting point outside the bounds, so it is clamped before the problem sees
    // it.
    Attempt attempt{clamped(start)};
    ceres::Problem problem;
    for (std::size_t k = 0; k < joint.curves.size(); ++k) {
        // The blocks all point at the same five numbers, which is what makes this one cell; Ceres
        // updates them in place. The problem takes ownership of each CurveResiduals.
        problem.AddResidualBlock(new CurveResiduals(joint.curves[k], weights[k], joint.scales[k]),
                                 nullptr, attempt.x.data());
    }
    bound_unknowns(problem, attempt.x.data());
    ceres::Solver::Summary summary;
    ceres::Solve(solver_options(), &problem, &summary);
    attempt.iterations = static_cast<int>(summary.iterations.size());
    if (!summary.IsSolutionUsable()) return Attempt{};
    // Summed afresh because Ceres reports half the sum of squares, while unknown_errors needs the
    // full sum for its variance.
    attempt.misfit = misfit(joint, attempt.x);
    return attempt;
}

// Each group of curves under one condition fitted alone, its cell translated back: the most
// promising first by the misfit it gives over all curves.
std::vector<Unknowns> starts_from_each_condition(const Joint& joint,
                                                 const std::vector<conditions::Conditions>& at,
                                                 const Reference& reference) {
    std::vector<std::pair<double, Unknowns>> starts;
    std::vector<bool> done(at.size(), false);
    for (std::size_t k = 0; k < at.size(); ++k) {
        // Conditions A, B, A make two groups, curves 0 and 2 and then curve 1.
        if (done[k]) continue;
        std::vector<Curve> group;
        for (std::size_t j = k; j < at.size(); ++j) {
            if (!same(at[j], at[k])) continue;
            group.push_back(joint.curves[j]);
            done[j] = true;
        }
        try {
            const Result alone = fit_curves(group, {reference.area, at[k].temperature,
                                                    reference.cells, reference.material_name});
            // scales[k] carries the translation to this group's condition; another group's would
            // undo the wrong one. Clamping comes before the misfit, so the ranking judges the very
            // point solve_from begins at.
            const Unknowns x = clamped(unknowns_of(alone.cell, joint.scales[k]));
            starts.push_back({misfit(joint, x), x});
        } catch (const Refusal&) {
            // A dim curve alone may say too little; the others start the fit.
        }
    }
    // Stable, so that equal misfits keep the order in which the conditions were given.
    std::stable_sort(starts.begin(), starts.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Unknowns> ordered;
    for (const auto& s : starts) ordered.push_back(s.second);
    return ordered;
}

// Standard errors of the unknowns from the Jacobian of every curve's residuals, those at a
// bound held (NaN); empty when the Jacobian is too near singular to invert.
std::vector<double> unknown_errors(const Joint& joint, const Attempt& best,
                                   const std::vector<std::vector<double>>& weights,
                                   const std::vector<Unknown>& at_bounds) {
    std::vector<int> free;
    for (int k = 0; k < 5; ++k) {
        if (std::find(at_bounds.begin(), at_bounds.end(), k) == at_bounds.end()) free.push_back(k);
    }
    std::vector<double> errors(5, NAN);
    if (free.empty()) return errors;
    Eigen::Index rows = 0;
    for (const Curve& c : joint.curves) rows += static_cast<Eigen::Index>(c.size());
    Eigen::MatrixXd columns(rows, free.size());
    Eigen::Index row = 0;
    for (std::size_t k = 0; k < joint.curves.size(); ++k) {
        const Curve& curve = joint.curves[k];
        const CurveResiduals residuals(curve, weights[k], joint.scales[k]);
        Eigen::Matrix<double, Eigen::Dynamic, 5, Eigen::RowMajor> jacobian(curve.size(), 5);
        std::vector<double> values(curve.size());
        const double* parameters[] = {best.x.data()};
        double* jacobians[] = {jacobian.data()};
        if (!residuals.Evaluate(parameters, values.data(), jacobians)) return {};
        for (std::size_t j = 0; j < free.size(); ++j) {
            // The curves are stacked: with 60 and 40 points, the second fills rows 60 to 99.
            columns.block(row, j, curve.size(), 1) = jacobian.col(free[j]);
        }
        row += static_cast<Eigen::Index>(curve.size());
    }
    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(columns, Eigen::ComputeThinV);
    const Eigen::VectorXd& singular = svd.singularValues();
    // A ratio of 1e-7 here is 1e-14 in JᵀJ, near the rounding of a double, where its inverse means
    // little. The negated test also refuses NaN.
    if (!(singular.minCoeff() > 1e-7 * singular.maxCoeff())) return {};
    // 100 points and 5 free unknowns leave 95; the floor of 1 avoids dividing by zero when the
    // points are no more than the unknowns.
    const double dof = std::max<double>(1, static_cast<double>(rows) - free.size());
    const double variance = best.misfit / dof;
    const Eigen::MatrixXd v = svd.matrixV();
    for (std::size_t j = 0; j < free.size(); ++j) {
        double sum = 0;
        for (Eigen::Index i = 0; i < singular.size(); ++i) {
            // The diagonal of (JᵀJ)⁻¹, which is V·S⁻²·Vᵀ. For a single unknown with singular value
            // 10 the sum is 0.01, and a variance of 0.04 gives an error of 0.02.
            sum += v(j, i) * v(j, i) / (singular(i) * singular(i));
        }
        errors[free[j]] = std::sqrt(sum * variance);
    }
    return errors;
}

}  // namespace

Result fit_across_conditions(const std::vector<Curve>& given,
                             const std::vector<conditions::Conditions>& at,
                             const Reference& reference, std::size_t most_points) {
    check_request(given, at, reference);
    // all_of is true of an empty list, so emptiness is tested first to keep at[0] from being read.
    if (!at.empty() && std::all_of(at.begin(), at.end(), [&](auto& c) { return same(c, at[0]); })) {
        return fit_curves(
            given, {reference.area, at[0].temperature, reference.cells, reference.material_name},
            most_points);
    }
    // Thinning keeps the number and order of curves, so at[k] still fits curves[k]. The branch
    // above passes the full curves, as fit_curves takes most_points itself.
    const std::vector<Curve> curves = thinned_curves(given, most_points);
    const Joint joint = joint_of(curves, at, reference);
    std::vector<std::vector<double>> weights;
    for (const Curve& c : curves) weights.emplace_back(c.size(), 1.0);

    Attempt best;
    int iterations = 0;
    for (const Unknowns& start : starts_from_each_condition(joint, at, reference)) {
        Attempt attempt = solve_from(joint, start, weights);
        iterations += attempt.iterations;
        if (attempt.misfit < best.misfit) best = attempt;
        // Later starts are tried only while there is no usable answer or the best touches a bound.
        // If the first ends at a bound with misfit 0.02 and the second is free with 0.03, the
        // first stays best and a third is tried.
        if (best.misfit < HUGE_VAL && unknowns_at_bounds(best.x).empty()) break;
    }
    // Also reached when no condition could be fitted alone and the loop had no starts.
    if (!(best.misfit < HUGE_VAL)) {
        throw Refusal(std::string(text::translate(
            "fit",
            "どの初期値からもフィットが収束しませんでした。測定データを確かめてください。")));
    }

    const std::vector<Unknown> at_bounds = unknowns_at_bounds(best.x);
    const std::vector<double> errors = unknown_errors(joint, best, weights, at_bounds);
    Result result;
    result.translated = true;
    result.iterations = iterations;
    // joint.reference is given no curve's translation, so the reported values are the cell's at
    // the reference conditions.
    set_estimates(result, best.x, joint.reference, errors, reference.area);
    std::vector<exact::DiodeCell> cells;
    for (const Scales& s : joint.scales) cells.push_back(cell_from_unknowns(best.x.data(), s));
    const auto ordered = set_residuals(result, curves, cells, joint.scales);
    // Moved only after set_residuals has read the cells; power_warning below takes them from the
    // result.
    result.curve_cells = std::move(cells);
    std::optional<double> step;
    for (const Curve& curve : curves) {
        const Curve sorted = pooled_points({curve});
        // The first curve that yields a step decides it for the warnings.
        if (!step) step = step_voltage(sorted, curve_features(sorted));
    }
    result.warnings = fit_warnings(
        result, {reference.area, reference.temperature, reference.cells, reference.material_name},
        at_bounds, errors.empty(), residual_structure(ordered), step);
    if (auto w = power_warning(curves, result.curve_cells)) result.warnings.push_back(*w);
    // Counted from the curves kept, because thinning has a floor per curve: 9960 and 40 points
    // with a limit of 1000 keep 996 and 40, so the note says 1036.
    if (const std::size_t used = point_count(curves); used < point_count(given)) {
        result.warnings.push_back(thinning_note(used, point_count(given)));
    }
    return result;
}

}  // namespace helvarin::fit
