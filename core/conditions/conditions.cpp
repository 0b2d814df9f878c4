/*
 * Moves a cell's inputs from its own temperature T and the reference light to another light and
 * cell temperature, and says in words why a move is refused. The problem functions return the
 * first trouble found, or nothing when all is well. conditions_problem tests the target and the
 * material; translated_problem adds the cell's own T and the photocurrent, then makes a trial
 * translation and inspects it. translate checks nothing itself, so callers need a clean answer
 * from translated_problem first.
 */
#include "conditions/conditions.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "common/std_compat.h"
#include "quantities/physical_constants.h"
#include "text/translate.h"

using helvarin::quantities::index;
using helvarin::quantities::Input;
using helvarin::quantities::InputValues;
using helvarin::quantities::kInputQuantities;
using helvarin::quantities::kReferenceLight;
using helvarin::quantities::kReferenceTemperature;
using helvarin::quantities::kReferenceTemperatureExtended;
using helvarin::quantities::thermal_voltage;

namespace helvarin::conditions {

namespace {

// Linear around the fixed reference temperature, not around the cell's T: a slope of -0.0002 /K
// leaves 99 % of the gap 50 K above the reference.
long double band_gap_at(const MaterialValues& m, long double t) {
    return m.band_gap * (1 + m.band_gap_slope * (t - kReferenceTemperatureExtended));
}

// What the photocurrent is multiplied by besides the light: 1 + α·(TC − T).
long double photocurrent_factor(const MaterialValues& m, long double T, long double TC) {
    // With α 0.0005 /K, going from 300 K to 350 K gives 1.025.
    return 1 + m.jsc_coefficient * (TC - T);
}

// The shortest text that reads back as the value, for the messages: "100000", not "1e+05".
std::string number(double value) {
    char text[400];
    const double size = std::fabs(value);
    // Sizes from 1e-4 up to, but not including, 1e7 are written out in full; zero takes the
    // general form and still prints as "0".
    const auto form =
        size >= 1e-4 && size < 1e7 ? std::chars_format::fixed : std::chars_format::general;
    return std::string(text, std::to_chars(text, text + sizeof text, value, form).ptr);
}

// NaN fails both comparisons, so it counts as out of range.
bool within(double value, double least, double most) { return value >= least && value <= most; }

}  // namespace

const Material* find_material(std::string_view name) {
    for (const Material& m : kMaterials) {
        if (name == m.name) return &m;
    }
    return nullptr;
}

std::string_view material_label(const Material& material) {
    const std::string_view name = material.name;
    if (name == "silicon") return text::translate("conditions", "シリコン (Si)");
    if (name == "gaas") return text::translate("conditions", "ガリウムヒ素 (GaAs)");
    if (name == "cdte") return text::translate("conditions", "テルル化カドミウム (CdTe)");
    if (name == "perovskite") return text::translate("conditions", "鉛ハライドペロブスカイト");
    return "CIGS";
}

std::string_view material_label(std::string_view name) {
    const Material* material = find_material(name);
    return material ? material_label(*material) : text::translate("conditions", "カスタム");
}

// Every name brings its own ", ", and the last one is cut off again: names a and b with " or "
// give "a, b or " followed by kCustomMaterial. The cut relies on kMaterials not being empty.
std::string material_names(std::string_view before_last) {
    std::string names;
    for (const Material& m : kMaterials) names += std::string(m.name) + ", ";
    names.resize(names.size() - 2);
    return names + std::string(before_last) + kCustomMaterial;
}

// Translating to these conditions leaves the cell as it is: the light ratio and temperature ratio
// are 1 and the exponent is 0.
Conditions reference_conditions(const InputValues& cell) {
    return {kReferenceLight, cell[index(Input::T)]};
}

std::optional<std::string> light_problem(double light) {
    if (within(light, kLeastLight, kMostLight)) return std::nullopt;
    return text::arg(
        text::translate(
            "conditions",
            "光の強さは %1 W/m² 以上 %2 W/m² 以下の数です (暗いセルは Jph 0 で表します)。"),
        {number(kLeastLight), number(kMostLight)});
}

std::optional<std::string> temperature_problem(double kelvin) {
    if (within(kelvin, kLeastTemperature, kMostTemperature)) return std::nullopt;
    return text::arg(text::translate("conditions", "セル温度は %1 K 以上 %2 K 以下の数です。"),
                     {number(kLeastTemperature), number(kMostTemperature)});
}

std::optional<std::string> material_problem(const MaterialValues& material) {
    // Written as a negated test so that a NaN gap is refused too.
    if (!(material.band_gap > 0 && material.band_gap <= kMostBandGap)) {
        return text::arg(
            text::translate("conditions",
                            "バンドギャップ Eg は 0 eV より大きく %1 eV 以下の数です。"),
            {number(kMostBandGap)});
    }
    if (!within(material.band_gap_slope, -kMostSlope, kMostSlope)) {
        return text::arg(
            text::translate("conditions",
                            "バンドギャップの温度係数 s は %1 /K 以上 %2 /K 以下の数です "
                            "(変換の式が成り立つ範囲)。"),
            {number(-kMostSlope), number(kMostSlope)});
    }
    if (!within(material.jsc_coefficient, -kMostSlope, kMostSlope)) {
        return text::arg(text::translate("conditions",
                                         "光電流の温度係数 α は %1 /K 以上 %2 /K 以下の数です "
                                         "(変換の式が成り立つ範囲)。"),
                         {number(-kMostSlope), number(kMostSlope)});
    }
    return std::nullopt;
}

std::optional<std::string> conditions_problem(const Conditions& at,
                                              const MaterialValues& material) {
    if (auto problem = light_problem(at.light)) return problem;
    if (auto problem = temperature_problem(at.temperature)) return problem;
    if (auto problem = material_problem(material)) return problem;
    // The linear gap has no floor, so slope and temperature are also tested together, after each
    // has passed its own range.
    if (!(band_gap_at(material, at.temperature) > 0)) {
        return text::arg(
            text::translate(
                "conditions",
                "セル温度 %1 K ではバンドギャップ Eg·(1 + s·(TC − %2)) が 0 以下になります。"),
            {number(at.temperature), number(kReferenceTemperature)});
    }
    return std::nullopt;
}

std::optional<std::string> translated_problem(const InputValues& cell, const Conditions& at,
                                              const MaterialValues& material) {
    const double T = cell[index(Input::T)];
    if (!within(T, kLeastTemperature, kMostTemperature)) {
        return text::arg(
            text::translate("conditions", "変換するセルの T は %1 K 以上 %2 K 以下の数です。"),
            {number(kLeastTemperature), number(kMostTemperature)});
    }
    if (auto problem = conditions_problem(at, material)) return problem;
    // The exponent in translate uses the gap at both temperatures, so it must be positive at T as
    // well as at TC.
    if (!(band_gap_at(material, T) > 0)) {
        return text::arg(
            text::translate(
                "conditions",
                "セルの T %1 K ではバンドギャップ Eg·(1 + s·(T − %2)) が 0 以下になります。"),
            {number(T), number(kReferenceTemperature)});
    }
    const long double factor = photocurrent_factor(material, T, at.temperature);
    if (!(factor > 0)) {
        return text::arg(
            text::translate("conditions",
                            "セル温度 %1 K では光電流が 0 以下になります: 1 + α·(TC − T) = "
                            "%2 (α %3 /K、T %4 K)。"),
            {number(at.temperature), number(static_cast<double>(factor)),
             number(material.jsc_coefficient), number(T)});
    }
    // The trial run comes after the range checks because translate divides by the light, T and TC.
    const InputValues translated = translate(cell, at, material);
    // These are the inputs translate scales; T is simply replaced by a temperature already
    // checked.
    for (const Input input : {Input::Jph, Input::Jo, Input::Rsh}) {
        const double before = cell[index(input)];
        const double after = translated[index(input)];
        // An input that was zero or not finite beforehand was not spoiled by the translation, so
        // it is not reported.
        if (!std::isfinite(before) || before == 0) continue;
        const auto told = [&](std::string_view pattern) {
            return text::arg(pattern, {number(at.light), number(at.temperature),
                                       kInputQuantities[index(input)].name});
        };
        if (!std::isfinite(after)) {
            return told(text::translate(
                "conditions", "光 %1 W/m²、セル温度 %2 K へ変換した %3 は数の範囲を超えます。"));
        }
        // min() is the smallest normal double, so a subnormal result, which has already lost
        // digits, is refused along with a true zero.
        if (std::fabs(after) < std::numeric_limits<double>::min()) {
            return told(
                text::translate("conditions",
                                "光 %1 W/m²、セル温度 %2 K へ変換した %3 は数の範囲を下回り、"
                                "0 と区別できません。"));
        }
    }
    return std::nullopt;
}

// The result must not be translated again as if it were the original cell: its T is already TC,
// but the light ratio would be applied to Jph and Rsh a second time.
InputValues translate(const InputValues& cell, const Conditions& at,
                      const MaterialValues& material) {
    const long double T = cell[index(Input::T)];
    const long double TC = at.temperature;
    // Half the reference light gives 0.5, which halves Jph and doubles Rsh.
    const long double light = static_cast<long double>(at.light) / kReferenceLight;
    const long double k_over_q = thermal_voltage<long double>(1, 1);  // V/K
    // Starting from a copy lets the inputs not set below pass through unchanged.
    InputValues out = cell;
    out[index(Input::Jph)] =
        static_cast<double>(cell[index(Input::Jph)] * light * photocurrent_factor(material, T, TC));
    const long double ratio = TC / T;
    // Gap over temperature is in V/K, so dividing by k/q leaves a pure number. For a constant gap
    // of 1.1 eV from 300 K to 330 K it is about 3.87; exp gives about 48, and the cubed ratio
    // 1.331 brings Jo to roughly 64 times its value.
    const long double exponent =
        (band_gap_at(material, T) / T - band_gap_at(material, TC) / TC) / k_over_q;
    // The product stays in long double and is rounded to double once, here.
    out[index(Input::Jo)] =
        static_cast<double>(cell[index(Input::Jo)] * ratio * ratio * ratio * std::exp(exponent));
    out[index(Input::Rsh)] = static_cast<double>(cell[index(Input::Rsh)] / light);
    out[index(Input::T)] = at.temperature;
    return out;
}

}  // namespace helvarin::conditions
