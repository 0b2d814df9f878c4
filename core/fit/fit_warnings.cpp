/*
 * Builds the Japanese sentences that tell how far a finished fit can be believed. Bounds come
 * first, then standard errors, then the pattern and size of the residuals. The result must already
 * hold its estimates and RMS. At most one sentence about the residuals is given, the first that
 * applies.
 */
#include "fit/fit_warnings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace helvarin::fit {
namespace {

// Indexed by Unknown, so the order must follow that enum.
constexpr const char* kNames[5] = {"光電流 IL (Jph)", "飽和電流 I0 (Jo)", "理想因子 n",
                                   "直列抵抗 Rs", "並列抵抗 Rsh"};

std::string percent(double fraction) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2g %%", 100 * fraction);
    return text;
}

std::string bound_warning(Unknown k, const Result& r) {
    switch (k) {
        case kLogRs:
            return "直列抵抗 Rs がほぼ 0 Ω になりました。このデータでは Rs は 0 と区別できません。";
        case kN:
            // An n stopped at a bound is near 0.5 or 3, so comparing with 1 tells which. The texts
            // repeat kMinIdeality and kMaxIdeality and must change with them.
            return std::string("理想因子 n が許される範囲の端 (") +
                   (r.inputs.n.value < 1 ? "0.5" : "3") +
                   ") で止まりました。温度や直列セル数の指定が正しいか確かめてください。";
        case kLogRsh:
            return r.Rsh.value > 1
                       ? "並列抵抗 Rsh が上限まで大きくなりました。漏れ電流が小さすぎて見えず、"
                         "Rsh はとても大きいとしか言えません。"
                       : "並列抵抗 Rsh が下限まで小さくなりました。測定データを確かめてください。";
        default:
            return std::string(kNames[k]) +
                   " が探索範囲の端で止まりました。測定データを確かめてください。";
    }
}

}  // namespace

std::vector<std::string> fit_warnings(const Result& r, const std::vector<Unknown>& at_bounds,
                                      bool no_covariance, const ResidualStructure& structure) {
    std::vector<std::string> warnings;
    for (Unknown k : at_bounds) warnings.push_back(bound_warning(k, r));

    if (no_covariance) {
        warnings.push_back(
            "パラメータどうしの影響が区別できず、標準誤差を計算できません。"
            "短絡から開放電圧の先まで、曲線全体を測ってください。");
    } else {
        // The entry for n is a: the two differ by a constant factor, so the relative error is the
        // same.
        const Estimate* estimates[5] = {&r.IL, &r.I0, &r.a, &r.Rs, &r.Rsh};
        for (int k = 0; k < 5; ++k) {
            if (std::find(at_bounds.begin(), at_bounds.end(), k) != at_bounds.end()) continue;
            const double relative = estimates[k]->error / std::abs(estimates[k]->value);
            if (relative > 0.5) {
                warnings.push_back(std::string(kNames[k]) + " の標準誤差が値の " +
                                   percent(relative) + " もあります。このデータでは " + kNames[k] +
                                   " はほとんど決まりません。");
            }
        }
    }

    if (r.rms > kResolvedRms) {
        // The pattern must be both significant and strong. With 51 runs expected, 12 runs pass the
        // second test (12 < 15.3), and the text says 11 changes against about 50, since a sequence
        // has one change fewer than it has runs.
        if (structure.runs_z < -3 && structure.runs < kFewRuns * structure.expected_runs) {
            char text[160];
            std::snprintf(text, sizeof text,
                          "(符号の並びが %.0f 回しか変わらず、偶然なら約 %.0f 回)",
                          structure.runs - 1, structure.expected_runs - 1);
            warnings.push_back(std::string("残差が曲線に沿って長く同じ符号を続けています ") + text +
                               "。曲線に 1 ダイオードモデルでは表せない形 (折れ曲がりなど) "
                               "があり、フィットは信頼できません。");
        } else if (r.rms > kScatteredRms) {
            warnings.push_back(
                "残差 (RMS " + percent(r.rms) + ") が短絡電流の " + percent(kScatteredRms) +
                " を超えています。測定点のばらつきが大きすぎて、値は信頼できません。");
        } else if (r.rms > kLargeRms && r.rms > 10 * structure.noise) {
            // An RMS of 0.02 is reported against a noise of 0.001 but not against 0.003, where ten
            // times the noise is 0.03.
            warnings.push_back("残差 (RMS " + percent(r.rms) + ") が測定点ごとのばらつき (" +
                               percent(structure.noise) +
                               ") よりずっと大きく、モデルが曲線に合っていません。");
        }
    }
    return warnings;
}

}  // namespace helvarin::fit
