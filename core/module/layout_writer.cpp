/*
 * Builds one JSON object in memory and dumps it as text. The cell inputs, counts, breakdown and
 * shade list are written on every call, while light, temperature and material appear only where
 * they differ from their defaults. The light vector must already match the counts, because the
 * shade loops read one share for every cell.
 */
#include "module/layout_writer.h"

#include <nlohmann/json.hpp>

using helvarin::quantities::kReferenceLight;

namespace helvarin::module {

std::string write_layout(const std::array<double, 7>& inputs, const Layout& layout,
                         const LayoutConditions& at, int indent) {
    using Json = nlohmann::json;
    const char* names[7] = {"S", "Jph", "Rs", "Rsh", "Jo", "n", "T"};
    Json cell = Json::object();
    for (int k = 0; k < 7; ++k) cell[names[k]] = inputs[k];
    Json out = {{"cell", cell}, {"cells", layout.cells}, {"bypass", layout.bypass},
                {"bypass_drop", layout.bypass_drop}, {"modules", layout.modules},
                {"strings", layout.strings}};
    if (at.at.light != kReferenceLight) out["light"] = at.at.light;
    // 0 means that no temperature of its own was set, so the cell's T holds.
    if (at.at.temperature != 0) out["temperature"] = at.at.temperature;
    // A custom material has no name to look up, so its three values are written out.
    if (at.material == conditions::kCustomMaterial) {
        out["material"] = {{"band_gap", at.values.band_gap},
                           {"band_gap_slope", at.values.band_gap_slope},
                           {"jsc_coefficient", at.values.jsc_coefficient}};
    } else if (at.material != conditions::kMaterials[0].name) {
        out["material"] = at.material;
    }
    const Breakdown& b = layout.cell.breakdown;
    out["breakdown"] = {{"voltage", b.voltage}, {"factor", b.factor}, {"exponent", b.exponent}};
    // An explicit array, because a default Json would dump as null, not [], when no cell is
    // shaded.
    Json shade = Json::array();
    for (int s = 0; s < layout.strings; ++s) {
        for (int m = 0; m < layout.modules; ++m) {
            for (int c = 0; c < layout.cells; ++c) {
                const double light = layout.light[layout.index(s, m, c)];
                if (light != 1) {
                    // Places count from 0 here: the third cell of the first module at half light
                    // gets cell 2, module 0, string 0, light 0.5.
                    shade.push_back({{"string", s}, {"module", m}, {"cell", c}, {"light", light}});
                }
            }
        }
    }
    out["shade"] = shade;
    return out.dump(indent);
}

}  // namespace helvarin::module
