/*
 * Judges a finished fit and puts the doubts into translated sentences for the user. fit_warnings
 * looks at the fitted values first and the residuals after, and its tests are arranged so that one
 * cause is not reported twice. The other public functions stand apart: power_warning compares
 * maximum powers, hysteresis_warning compares the residuals of two sweeps, and the two area
 * functions deal with densities that rest on an unsure area. Nothing here changes the result; the
 * sentences are returned to the caller.
 */
#include "fit/fit_warnings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "conditions/conditions.h"
#include "fit/curve_features.h"
#include "measurement/value_ranges.h"
#include "text/translate.h"

namespace helvarin::fit {
namespace {

// Takes an int so that the loop in fit_warnings can pass its index. Whatever is not one of the
// four cases is named as Rsh.
std::string_view name(int unknown) {
    switch (unknown) {
        case kIL:
            return text::translate("fit", "光電流 IL (Jph)");
        case kLogI0:
            return text::translate("fit", "飽和電流 I0 (Jo)");
        case kN:
            return text::translate("fit", "理想因子 n");
        case kLogRs:
            return text::translate("fit", "直列抵抗 Rs");
        default:
            return text::translate("fit", "並列抵抗 Rsh");
    }
}

// Takes a fraction, not a percentage, and keeps two significant digits: 0.0123 reads "1.2 %".
std::string percent(double fraction) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2g %%", 100 * fraction);
    return text;
}

std::string bound_warning(Unknown k, const Result& r) {
    switch (k) {
        case kLogRs:
            return std::string(text::translate(
                "fit",
                "直列抵抗 Rs がほぼ 0 Ω になりました。このデータでは Rs は 0 と区別できません。"));
        case kN:
            return text::arg(text::translate("fit",
                                             "理想因子 n が許される範囲の端 (%1) で止まりました。"
                                             "温度や直列セル数の指定が正しいか確かめてください。"),
                             {r.inputs.n.value < 1 ? "0.5" : "3"});
        // The value tells which end was hit: n runs from kMinIdeality to kMaxIdeality, so below 1
        // it can only be the lower one. The two texts repeat those constants and have to change
        // with them.
        case kLogRsh:
            // 1 Ω separates the two ends: a larger Rsh is taken to have stopped at the upper
            // bound, any other at the lower.
            return std::string(
                r.Rsh.value > 1
                    ? text::translate(
                          "fit",
                          "並列抵抗 Rsh が上限まで大きくなりました。漏れ電流が小さすぎて見えず、"
                          "Rsh はとても大きいとしか言えません。")
                    : text::translate(
                          "fit",
                          "並列抵抗 Rsh "
                          "が下限まで小さくなりました。測定データを確かめてください。"));
        default:
            return text::arg(
                text::translate("fit",
                                "%1 が探索範囲の端で止まりました。測定データを確かめてください。"),
                {name(k)});
    }
}

// `format` must consume exactly one double. Text beyond 31 characters is cut off.
std::string number(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Two standard errors from the range, so that a value the data hardly fix is not blamed.
std::optional<std::string> ideality_warning(const Result& r, const CurveConditions& c) {
    const Estimate& n = r.inputs.n;
    // With n = 2.1 and an error of 0.06, 2.1 − 0.12 = 1.98 still reaches the range and nothing is
    // said; with an error of 0.02 the lower end is 2.06 and the warning comes. Without a finite
    // error the value is judged as it stands.
    const double margin = std::isfinite(n.error) ? 2 * n.error : 0;
    if (n.value + margin >= kLowestPhysicalIdeality && n.value - margin <= kHighestIdeality) {
        return std::nullopt;
    }
    // The margin only widens the range, so an n of 1 or more that gets this far is above the upper
    // limit. Only that sentence uses %4, the material, though both are given the same arguments.
    return text::arg(
        n.value < kLowestPhysicalIdeality
            ? text::translate("fit",
                              "理想因子 n = %1 はどの電池にもない 1 未満の値です。"
                              "直列セル数 (%2) や温度 (%3 K) の指定が違っているかもしれません。")
            : text::translate("fit",
                              "理想因子 n = %1 は 2 を超えていて、選んだ材料「%4」の電池 1 個には"
                              "まずない値です。直列セル数 (%2) や温度 (%3 K) "
                              "の指定が違っているかもしれません。"),
        {number("%.3g", n.value), std::to_string(c.cells), number("%g", c.temperature),
         conditions::material_label(c.material)});
}

std::optional<std::string> density_warning(const Result& r, const CurveConditions& c) {
    // Negating the comparison makes a NaN density return without a warning.
    if (!(r.inputs.Jph.value > measurement::kMostPhotocurrentDensity)) return std::nullopt;
    return text::arg(
        text::translate("fit",
                        "光電流密度 Jph = %1 A/cm² は、太陽光の下でどの電池も出せない値です "
                        "(多くて約 0.07 A/cm²)。面積 S = %2 cm² は曲線を測った電池 1 個の面積では"
                        "ありません。セル 1 個の面積を指定してフィットし直してください。"),
        {number("%.4g", r.inputs.Jph.value), number("%g", c.area)});
}

}  // namespace

bool area_in_doubt(const std::vector<Curve>& curves, const CurveConditions& conditions) {
    // Several cells in series settle the matter before any curve is looked at.
    if (conditions.cells > 1) return true;
    for (const Curve& curve : curves) {
        // Each curve is tested alone and one is enough. The magnitude is compared because the
        // current is negative while the cell delivers power.
        const double Isc = short_circuit_current(pooled_points({curve}));
        if (std::abs(Isc) > measurement::kMostPhotocurrentDensity * conditions.area) return true;
    }
    return false;
}

std::string unknown_area_warning(const CurveConditions& c) {
    return text::arg(
        text::translate("fit",
                        "セル 1 個の面積が分からないので、Jph と Jo は S = %1 cm² あたりの"
                        "値です。セル 1 個の面積を指定してください。"),
        {number("%g", c.area)});
}

std::vector<std::string> fit_warnings(const Result& r, const CurveConditions& conditions,
                                      const std::vector<Unknown>& at_bounds, bool no_covariance,
                                      const ResidualStructure& structure,
                                      std::optional<double> step) {
    std::vector<std::string> warnings;
    if (auto w = density_warning(r, conditions)) warnings.push_back(*w);
    for (Unknown k : at_bounds) warnings.push_back(bound_warning(k, r));
    // An n that stopped at a bound already has its own sentence, which asks about the same
    // temperature and cell count.
    if (std::find(at_bounds.begin(), at_bounds.end(), kN) == at_bounds.end()) {
        if (auto w = ideality_warning(r, conditions)) warnings.push_back(*w);
    }

    if (no_covariance) {
        warnings.emplace_back(
            text::translate("fit",
                            "パラメータどうしの影響が区別できず、標準誤差を計算できません。"
                            "短絡から開放電圧の先まで、曲線全体を測ってください。"));
    } else {
        // The order must be that of the Unknown values, because k serves as index, as unknown to
        // look for in `at_bounds` and as argument of name(). The entry for `a` is therefore
        // reported as n.
        const Estimate* estimates[5] = {&r.IL, &r.I0, &r.a, &r.Rs, &r.Rsh};
        for (int k = 0; k < 5; ++k) {
            // A value held at a bound has been reported above, and its standard error would say
            // little about it.
            if (std::find(at_bounds.begin(), at_bounds.end(), k) != at_bounds.end()) continue;
            const double relative = estimates[k]->error / std::abs(estimates[k]->value);
            // An Rs of 0.02 Ω with an error of 0.012 Ω gives 0.6 and is reported as 60 %. A NaN
            // ratio fails the comparison and adds nothing.
            if (relative > 0.5) {
                warnings.push_back(
                    text::arg(text::translate("fit",
                                              "%1 の標準誤差が値の %2 もあります。"
                                              "このデータでは %1 はほとんど決まりません。"),
                              {name(k), percent(relative)}));
            }
        }
    }

    // A step explains large and patterned residuals by itself, so the tests on their shape and
    // size are passed over when one is found.
    if (step) {
        warnings.push_back(text::arg(
            text::translate(
                "fit",
                "曲線の %1 V 付近に段があります。影やセルのばらつき (ミスマッチ) でバイパス"
                "ダイオードが働いた曲線で、1 ダイオードモデルでは表せません (残差 RMS %2)。"),
            {number("%.3g", *step), percent(r.rms)}));
    } else if (r.rms > kResolvedRms) {
        // Both conditions are needed: the z value shows that so few runs are not chance, and the
        // share shows that the shortage is large, which correlated noise alone does not reach.
        // With 50 runs expected, 12 pass the second test (below 15) and 20 do not.
        if (structure.runs_z < -3 && structure.runs < kFewRuns * structure.expected_runs) {
            // n runs of equal sign have n − 1 changes between them, so 12 runs are told as 11
            // changes and 50 expected runs as about 49. The count also goes to translate as a
            // number, for the %n in the sentence.
            const long changes = std::lround(structure.runs - 1);
            const std::string by_chance = number("%.0f", structure.expected_runs - 1);
            // The pattern is the same in both branches and only its size decides the verdict: an
            // RMS of 0.002 is called a small deviation, 0.004 makes the fit unreliable.
            if (r.rms < kSmallMisfit) {
                warnings.push_back(text::arg(
                    text::translate(
                        "fit",
                        "1 ダイオードモデルからの小さな系統的なずれ (Isc の %1) があります "
                        "(符号の並びが %n 回しか変わらず、偶然なら約 %2 回)。"
                        "値はこのずれの範囲で曲線を表しています。",
                        nullptr, changes),
                    {percent(r.rms), by_chance}));
            } else {
                warnings.push_back(text::arg(
                    text::translate(
                        "fit",
                        "残差が曲線に沿って長く同じ符号を続けています "
                        "(符号の並びが %n 回しか変わらず、偶然なら約 %2 回)。"
                        "曲線に 1 ダイオードモデルでは表せない形 (Isc の %1 のずれ) があり、"
                        "フィットは信頼できません。",
                        nullptr, changes),
                    {percent(r.rms), by_chance}));
            }
        } else if (r.rms > kScatteredRms) {
            // Reached only when the signs show no clear pattern, so the size is put down to
            // scatter of the points and not to the model.
            warnings.push_back(
                text::arg(text::translate("fit",
                                          "残差 (RMS %1) が短絡電流の %2 を超えています。"
                                          "測定点のばらつきが大きすぎて、値は信頼できません。"),
                          {percent(r.rms), percent(kScatteredRms)}));
        } else if (r.rms > kLargeRms && r.rms > 10 * structure.noise) {
            // Here the RMS lies above 1 % and at most at 5 %. An RMS of 0.02 is reported when the
            // noise is 0.001, but not when it is 0.003, since ten times that is more than the RMS.
            warnings.push_back(text::arg(
                text::translate("fit",
                                "残差 (RMS %1) が測定点ごとのばらつき (%2) よりずっと大きく、"
                                "モデルが曲線に合っていません。"),
                {percent(r.rms), percent(structure.noise)}));
        }
    }
    return warnings;
}

std::optional<std::string> power_warning(const std::vector<Curve>& curves,
                                         const std::vector<exact::DiodeCell>& cells) {
    // One past the last index means that no curve has missed by enough yet.
    std::size_t worst = curves.size();
    double miss = 0, fitted = 0, measured = 0;
    for (std::size_t k = 0; k < curves.size(); ++k) {
        const std::optional<double> on_curve = measured_maximum_power(curves[k]);
        const std::optional<double> of_fit = exact::exact_figures(cells[k], 1).Pmax;
        // A curve without a measured or a fitted maximum power cannot be compared and is left out,
        // but it still counts in the numbering.
        if (!on_curve || !of_fit) continue;
        // Signed: 0.101 W fitted against 0.100 W measured gives +0.01, twice the limit. The sign
        // is kept for the sentence, while the choice of the worst curve goes by magnitude, and the
        // earlier curve wins a tie.
        const double relative = *of_fit / *on_curve - 1;
        if (std::abs(relative) > kPowerMiss && std::abs(relative) > std::abs(miss)) {
            worst = k;
            miss = relative;
            fitted = *of_fit;
            measured = *on_curve;
        }
    }
    if (worst == curves.size()) return std::nullopt;
    const std::string sentence = text::arg(
        text::translate(
            "fit",
            "フィットした曲線の最大電力 %1 W は測定の最大電力 %2 W と %3 違います "
            "(%4 を超える差)。1 ダイオードモデルは最大電力点の付近の曲線を表しきれていません。"
            "最大電力と曲線因子は測定から読んでください。"),
        {number("%.4g", fitted), number("%.4g", measured), number("%+.2g %%", 100 * miss),
         percent(kPowerMiss)});
    // A single curve needs no number. With several, the sentence is wrapped with the curve's
    // number counted from 1.
    if (curves.size() == 1) return sentence;
    return text::arg(text::translate("fit", "曲線 %1: %2"), {std::to_string(worst + 1), sentence});
}

std::optional<std::string> hysteresis_warning(const Result& r) {
    // The comparison has a meaning only between two sets of residuals, so any other number of
    // curves ends here.
    if (r.residuals.size() != 2) return std::nullopt;
    double mean[2] = {}, variance[2] = {};
    for (int k = 0; k < 2; ++k) {
        const auto& values = r.residuals[k];
        // The sample variance divides by the number of points less one, so a sweep needs at least
        // two.
        if (values.size() < 2) return std::nullopt;
        // The mean must be complete before the second loop measures the spread around it.
        for (double v : values) mean[k] += v / static_cast<double>(values.size());
        for (double v : values) {
            variance[k] += (v - mean[k]) * (v - mean[k]) / static_cast<double>(values.size() - 1);
        }
    }
    // Beyond chance, and beyond the 0.1 % of Isc a tracer's calibration gives or takes.
    const double gap = mean[1] - mean[0];
    // The standard error of the difference between two means, with a separate variance for each
    // sweep. Two sweeps of 100 points with a spread of 0.01 give about 0.0014, so a gap has to
    // exceed roughly 0.0057 to be reported: 0.003 passes in silence, 0.008 does not.
    const double chance = std::sqrt(variance[0] / static_cast<double>(r.residuals[0].size()) +
                                    variance[1] / static_cast<double>(r.residuals[1].size()));
    if (std::abs(gap) <= std::max(4 * chance, 1e-3)) return std::nullopt;
    // Only the size of the gap is told; which sweep lies higher is dropped with the sign.
    return text::arg(text::translate("fit",
                                     "ヒステリシス: 2 回の掃引の電流が Isc の %1 ずれています。"
                                     "1 本の曲線としてのフィットはその間を通ります。"
                                     "掃引を 1 つ選んでフィットし直してください。"),
                     {percent(std::abs(gap))});
}

}  // namespace helvarin::fit
