#include "fit/fit_warnings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace helvarin::fit {
namespace {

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

std::string number(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Two standard errors from the range, so that a value the data hardly fix is not blamed.
std::optional<std::string> ideality_warning(const Result& r, const Conditions& c) {
    const Estimate& n = r.inputs.n;
    const double margin = std::isfinite(n.error) ? 2 * n.error : 0;
    if (n.value + margin >= kLowestPhysicalIdeality && n.value - margin <= kHighestSiliconIdeality) {
        return std::nullopt;
    }
    return "理想因子 n = " + number("%.3g", n.value) + " は" +
           (n.value < kLowestPhysicalIdeality ? "どの電池にもない 1 未満の値です"
                                              : "シリコンの電池にはない 2 を超える値です") +
           "。直列セル数 (" + std::to_string(c.cells) + ") や温度 (" +
           number("%g", c.temperature) + " K) の指定が違っているかもしれません。";
}

}  // namespace

std::vector<std::string> fit_warnings(const Result& r, const Conditions& conditions,
                                      const std::vector<Unknown>& at_bounds, bool no_covariance,
                                      const ResidualStructure& structure,
                                      std::optional<double> step) {
    std::vector<std::string> warnings;
    for (Unknown k : at_bounds) warnings.push_back(bound_warning(k, r));
    if (std::find(at_bounds.begin(), at_bounds.end(), kN) == at_bounds.end()) {
        if (auto w = ideality_warning(r, conditions)) warnings.push_back(*w);
    }

    if (no_covariance) {
        warnings.push_back(
            "パラメータどうしの影響が区別できず、標準誤差を計算できません。"
            "短絡から開放電圧の先まで、曲線全体を測ってください。");
    } else {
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

    if (step) {
        warnings.push_back("曲線の " + number("%.3g", *step) +
                           " V 付近に段があります。影やセルのばらつき (ミスマッチ) でバイパス"
                           "ダイオードが働いた曲線で、1 ダイオードモデルでは表せません (残差 RMS " +
                           percent(r.rms) + ")。");
    } else if (r.rms > kResolvedRms) {
        if (structure.runs_z < -3 && structure.runs < kFewRuns * structure.expected_runs) {
            char text[160];
            std::snprintf(text, sizeof text,
                          "(符号の並びが %.0f 回しか変わらず、偶然なら約 %.0f 回)",
                          structure.runs - 1, structure.expected_runs - 1);
            if (r.rms < kSmallMisfit) {
                warnings.push_back("1 ダイオードモデルからの小さな系統的なずれ (Isc の " +
                                   percent(r.rms) + ") があります " + text +
                                   "。値はこのずれの範囲で曲線を表しています。");
            } else {
                warnings.push_back(std::string("残差が曲線に沿って長く同じ符号を続けています ") +
                                   text + "。曲線に 1 ダイオードモデルでは表せない形 (Isc の " +
                                   percent(r.rms) + " のずれ) があり、フィットは信頼できません。");
            }
        } else if (r.rms > kScatteredRms) {
            warnings.push_back(
                "残差 (RMS " + percent(r.rms) + ") が短絡電流の " + percent(kScatteredRms) +
                " を超えています。測定点のばらつきが大きすぎて、値は信頼できません。");
        } else if (r.rms > kLargeRms && r.rms > 10 * structure.noise) {
            warnings.push_back("残差 (RMS " + percent(r.rms) + ") が測定点ごとのばらつき (" +
                               percent(structure.noise) +
                               ") よりずっと大きく、モデルが曲線に合っていません。");
        }
    }
    return warnings;
}

std::optional<std::string> hysteresis_warning(const Result& r) {
    if (r.residuals.size() != 2) return std::nullopt;
    double mean[2] = {}, variance[2] = {};
    for (int k = 0; k < 2; ++k) {
        const auto& values = r.residuals[k];
        if (values.size() < 2) return std::nullopt;
        for (double v : values) mean[k] += v / static_cast<double>(values.size());
        for (double v : values) {
            variance[k] += (v - mean[k]) * (v - mean[k]) / static_cast<double>(values.size() - 1);
        }
    }
    // Beyond chance, and beyond the 0.1 % of Isc a tracer's calibration gives or takes.
    const double gap = mean[1] - mean[0];
    const double chance = std::sqrt(variance[0] / static_cast<double>(r.residuals[0].size()) +
                                    variance[1] / static_cast<double>(r.residuals[1].size()));
    if (std::abs(gap) <= std::max(4 * chance, 1e-3)) return std::nullopt;
    return "ヒステリシス: 2 回の掃引の電流が Isc の " + percent(std::abs(gap)) +
           " ずれています。1 本の曲線としてのフィットはその間を通ります。掃引を 1 つ選んでフィット"
           "し直してください。";
}

}  // namespace helvarin::fit
