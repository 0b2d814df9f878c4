#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "quantities/quantities.h"

namespace helvarin::conditions {

// What the translation needs of a cell's material: its band gap at 298.15 K, the band gap's
// relative slope with temperature and the photocurrent's relative temperature coefficient.
struct MaterialValues {
    double band_gap = 0;         // Eg, eV
    double band_gap_slope = 0;   // s, 1/K: Eg(t) = Eg · (1 + s · (t − 298.15))
    double jsc_coefficient = 0;  // α, 1/K: Jph grows by α per kelvin
};

struct Material {
    const char* name;  // on the command line and in files: "silicon"
    MaterialValues values;
};

// The named materials; the first is the default. Their sources are listed in the README. The
// slopes s are relative: a handbook's dEg/dT in eV/K divided by Eg.
inline constexpr std::array<Material, 5> kMaterials = {{
    {"silicon", {1.121, -0.0002677, 0.00054}},
    {"gaas", {1.424, -0.000304, 0.0006}},
    {"cdte", {1.475, -0.000203, 0.0004}},
    {"cigs", {1.15, -0.000096, 0.0001}},
    {"perovskite", {1.6, 0.00022, 0.0002}},
}};
inline constexpr const char* kCustomMaterial = "custom";

// The named material, or nothing for a name the program does not know.
const Material* find_material(std::string_view name);
// The material's name as the windows show it: "シリコン (Si)".
std::string_view material_label(const Material& material);
// The label of the material called `name`, or "カスタム" for a name no material has (numbers of
// one's own, kCustomMaterial).
std::string_view material_label(std::string_view name);
// The materials' names and then kCustomMaterial's, for a message, `before_last` before the last:
// "silicon, gaas, cdte, cigs, perovskite or custom".
std::string material_names(std::string_view before_last);

// The light [W/m²] and the cell temperature [K] a cell is translated to.
struct Conditions {
    double light = quantities::kReferenceLight;
    double temperature = 0;
};

// The reference conditions of a cell: the reference light at the cell's own temperature T.
Conditions reference_conditions(const quantities::InputValues& cell);

// The conditions and materials a cell is translated with. The light reaches from about a full
// moon's to 100 suns, the cell temperature from 1 K, below which kT/q leaves no diode to compute,
// to a cell hotter than any that still works; the
// material's numbers span every semiconductor a cell is made of, with room to spare.
inline constexpr double kLeastLight = 1e-3;       // W/m²
inline constexpr double kMostLight = 1e5;         // W/m²
inline constexpr double kLeastTemperature = 1;    // K
inline constexpr double kMostTemperature = 1000;  // K
inline constexpr double kMostBandGap = 10;        // eV
inline constexpr double kMostSlope = 0.01;        // 1/K, for |s| and |α|

// Why a light [W/m²] lies outside [kLeastLight, kMostLight] or a cell temperature [K] outside
// [kLeastTemperature, kMostTemperature], or nothing. Every value that comes from outside is checked
// by these.
std::optional<std::string> light_problem(double light);
std::optional<std::string> temperature_problem(double kelvin);

// Why a material's band gap lies outside (0, kMostBandGap] or a slope s or coefficient α
// outside [−kMostSlope, kMostSlope], or nothing.
std::optional<std::string> material_problem(const MaterialValues& material);

// Why the conditions or the material cannot translate a cell, or nothing: the checks above,
// and a band gap that is not positive at the cell temperature.
std::optional<std::string> conditions_problem(const Conditions& at, const MaterialValues& material);

// Why `cell` cannot be seen at `at` (a cell temperature, not 0): its own T outside
// [kLeastTemperature, kMostTemperature], a conditions_problem, a band gap that is not positive at
// T, a photocurrent that the translation makes 0 or negative, or a translated Jph, Jo or Rsh beyond
// the double range or below its normal numbers, where the figures would be those of no cell.
// Nothing when it can.
std::optional<std::string> translated_problem(const quantities::InputValues& cell,
                                              const Conditions& at, const MaterialValues& material);

// The seven inputs of the cell under other conditions, after De Soto et al. (2006): Jph in
// proportion to the light and growing by α per kelvin, Jo after the band gap's change, Rsh in
// inverse proportion to the light, S, Rs and n unchanged; T becomes the cell temperature.
// At the reference conditions the inputs come back unchanged, bit for bit.
quantities::InputValues translate(const quantities::InputValues& cell, const Conditions& at,
                                  const MaterialValues& material);

}  // namespace helvarin::conditions
