#include "conditions/conditions.h"

#include <cmath>

#include "quantities/physical_constants.h"
#include "text/translate.h"

namespace helvarin::conditions {

namespace {

constexpr long double kBandGapReference = 298.15L;  // K, where the materials' Eg are given

long double band_gap_at(const MaterialValues& m, long double t) {
    return m.band_gap * (1 + m.band_gap_slope * (t - kBandGapReference));
}

}  // namespace

const Material* find_material(std::string_view name) {
    for (const Material& m : kMaterials) {
        if (name == m.name) return &m;
    }
    return nullptr;
}

std::string_view material_label(const Material& material) {
    const std::string_view name = material.name;
    if (name == "silicon") return text::tr("シリコン (Si)");
    if (name == "gaas") return text::tr("ガリウムヒ素 (GaAs)");
    if (name == "cdte") return text::tr("テルル化カドミウム (CdTe)");
    if (name == "perovskite") return text::tr("鉛ハライドペロブスカイト");
    return "CIGS";
}

Conditions reference_conditions(const InputValues& cell) {
    return {kReferenceLight, cell[index(Input::T)]};
}

std::optional<std::string> light_problem(double light) {
    if (light > 0 && light <= kMostLight) return std::nullopt;
    return text::arg(text::tr("光の強さは 0 より大きく %1 W/m² 以下の数です (暗いセルは Jph 0 で表します)。"),
                     {"100000"});
}

std::optional<std::string> temperature_problem(double kelvin) {
    if (kelvin > 0 && kelvin <= kMostTemperature) return std::nullopt;
    return text::arg(text::tr("セル温度は 0 K より高く %1 K 以下の数です。"), {"1000"});
}

std::optional<std::string> conditions_problem(const Conditions& at, const MaterialValues& material) {
    if (auto problem = light_problem(at.light)) return problem;
    if (auto problem = temperature_problem(at.temperature)) return problem;
    if (!(material.band_gap > 0) || !std::isfinite(material.band_gap)) {
        return std::string(text::tr("バンドギャップは正の有限の数です。"));
    }
    if (!std::isfinite(material.band_gap_slope)) {
        return std::string(text::tr("バンドギャップの温度係数が有限の数ではありません。"));
    }
    if (!std::isfinite(material.jsc_coefficient)) {
        return std::string(text::tr("光電流の温度係数が有限の数ではありません。"));
    }
    return std::nullopt;
}

InputValues translate(const InputValues& cell, const Conditions& at, const MaterialValues& material) {
    const long double T = cell[index(Input::T)];
    const long double TC = at.temperature;
    const long double light = static_cast<long double>(at.light) / kReferenceLight;
    const long double k_over_q =
        static_cast<long double>(kBoltzmann) / static_cast<long double>(kElementaryCharge);
    InputValues out = cell;
    out[index(Input::Jph)] = static_cast<double>(cell[index(Input::Jph)] * light *
                                                 (1 + material.jsc_coefficient * (TC - T)));
    const long double ratio = TC / T;
    const long double exponent =
        (band_gap_at(material, T) / T - band_gap_at(material, TC) / TC) / k_over_q;
    out[index(Input::Jo)] =
        static_cast<double>(cell[index(Input::Jo)] * ratio * ratio * ratio * std::exp(exponent));
    out[index(Input::Rsh)] = static_cast<double>(cell[index(Input::Rsh)] / light);
    out[index(Input::T)] = at.temperature;
    return out;
}

}  // namespace helvarin::conditions
