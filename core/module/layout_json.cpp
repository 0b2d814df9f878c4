/*
 * Turns a JSON text into a Layout, or into the first problem found with the field it belongs to.
 * The raw text is checked first for size and members, then parsed; the cell is read and translated
 * to its conditions, the counts are checked, and the shaded cells are written over an array of
 * full light. The readers inside stop by throwing a Refusal, which read_layout catches and turns
 * into an ordinary result. inputs_at does the translation without throwing it, so it can also be
 * called outside a reading.
 */
#include "module/layout_json.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "conditions/conditions.h"
#include "module/layout_members.h"
#include "text/translate.h"

namespace helvarin::module {

namespace {

using Json = nlohmann::json;

// Carries a problem from any depth of the readers to read_layout, the one place that catches it. A
// reader called from elsewhere would let it escape.
struct Refusal {
    Problem problem;
};

[[noreturn]] void refuse(const std::string& field, std::string_view message) {
    throw Refusal{{field, std::string(message)}};
}

// Integers and floating-point values both pass; strings, booleans and null do not. Callers can
// rely on a finite result, so their range checks need not think of NaN.
double number(const Json& value, const std::string& field) {
    if (!value.is_number()) refuse(field, text::translate("module", "数ではありません。"));
    const double x = value.get<double>();
    if (!std::isfinite(x)) refuse(field, text::translate("module", "有限の数ではありません。"));
    return x;
}

// Whole numbers up to a billion; the layout's own limits are checked afterwards.
int whole_number(const Json& value, const std::string& field) {
    // Read as a double first, so 60, 60.0 and 6e1 all give 60, while 60.5 is refused. The upper
    // bound is tested before the cast, which would be undefined for a value outside int.
    const double x = number(value, field);
    if (x != std::floor(x) || x < 0 || x > 1e9)
        refuse(field, text::translate("module", "0 以上の整数ではありません。"));
    return static_cast<int>(x);
}

const Json& object(const Json& value, const std::string& field) {
    if (!value.is_object())
        refuse(field, text::translate("module", "JSON のオブジェクトではありません。"));
    return value;
}

// An unknown key is refused rather than skipped: a misspelled optional member would otherwise
// leave its default in force without a word. A new member of the format must therefore be added to
// the list at the call as well.
void only_known_keys(const Json& value, const std::string& prefix,
                     std::initializer_list<const char*> known) {
    for (const auto& [key, _] : value.items()) {
        bool found = false;
        for (const char* k : known) found = found || key == k;
        // An empty key is named by its quotes, so that the message still points at it.
        if (!found)
            refuse(prefix + (key.empty() ? "\"\"" : key),
                   text::translate("module", "この項目は知りません。"));
    }
}

// The layout's light, temperature and material, each checked on its own.
LayoutConditions read_conditions(const Json& layout) {
    LayoutConditions at;
    if (layout.contains("light")) {
        at.at.light = number(layout["light"], "light");
        if (auto problem = conditions::light_problem(at.at.light)) refuse("light", *problem);
    }
    if (layout.contains("temperature")) {
        at.at.temperature = number(layout["temperature"], "temperature");
        if (auto problem = conditions::temperature_problem(at.at.temperature)) {
            refuse("temperature", *problem);
        }
    }
    // Without a material the initial values of LayoutConditions stay, the first entry of
    // kMaterials.
    if (!layout.contains("material")) return at;
    const Json& material = layout["material"];
    if (material.is_string()) {
        const std::string name = material.get<std::string>();
        // The numbers are copied along with the name, so later steps work from at.values and need
        // no second lookup.
        if (const conditions::Material* m = conditions::find_material(name)) {
            at.material = m->name;
            at.values = m->values;
            return at;
        }
        // The custom name alone brings no numbers, so it gets a message that shows the object to
        // write instead of the list of known names.
        if (name == conditions::kCustomMaterial) {
            refuse("material", text::translate("module",
                                               "custom は {\"band_gap\", \"band_gap_slope\", "
                                               "\"jsc_coefficient\"} の 3 つの数で与えます。"));
        }
        refuse("material",
               text::translate("module",
                               "知らない材料です（silicon, gaas, cdte, cigs, perovskite）。"));
    }
    if (!material.is_object())
        refuse("material",
               text::translate("module", "材料の名前でも、3 つの数のオブジェクトでもありません。"));
    only_known_keys(material, "material.", {"band_gap", "band_gap_slope", "jsc_coefficient"});
    // The order of names is the order in which at.values is filled below; change both together.
    double values[3];
    const char* names[3] = {"band_gap", "band_gap_slope", "jsc_coefficient"};
    for (int k = 0; k < 3; ++k) {
        const std::string field = std::string("material.") + names[k];
        if (!material.contains(names[k]))
            refuse(field, text::translate("module", "材料の数がありません。"));
        values[k] = number(material[names[k]], field);
    }
    // The three numbers are only known to be finite here. Whether they suit the light and
    // temperature is decided in inputs_at, which reports it under "material".
    at.material = conditions::kCustomMaterial;
    at.values = {values[0], values[1], values[2]};
    return at;
}

// Fills reading.inputs and reading.conditions on the way and returns the cell already translated
// to those conditions. Reading keeps the inputs as written, so the two differ whenever the
// conditions change the cell.
ModuleCell read_cell(const Json& layout, LayoutReading& reading) {
    if (!layout.contains("cell"))
        refuse("cell", text::translate("module", "セルの 7 つの入力がありません。"));
    const Json& cell = object(layout["cell"], "cell");
    // All seven inputs are required. The order of names below must stay that of InputValues, since
    // they are passed on by position.
    only_known_keys(cell, "cell.", {"S", "Jph", "Rs", "Rsh", "Jo", "n", "T"});
    double inputs[7];
    const char* names[7] = {"S", "Jph", "Rs", "Rsh", "Jo", "n", "T"};
    for (int k = 0; k < 7; ++k) {
        const std::string field = std::string("cell.") + names[k];
        if (!cell.contains(names[k]))
            refuse(field, text::translate("module", "セルの入力がありません。"));
        inputs[k] = number(cell[names[k]], field);
    }
    const auto [S, Jph, Rs, Rsh, Jo, n, T] =
        std::tuple(inputs[0], inputs[1], inputs[2], inputs[3], inputs[4], inputs[5], inputs[6]);
    // Area, shunt resistance and ideality factor must be above zero; photocurrent, series
    // resistance and saturation current may be exactly zero.
    if (!(S > 0)) refuse("cell.S", text::translate("module", "面積は正の数です。"));
    if (Jph < 0) refuse("cell.Jph", text::translate("module", "光電流密度が負です。"));
    if (Rs < 0) refuse("cell.Rs", text::translate("module", "直列抵抗が負です。"));
    if (!(Rsh > 0)) refuse("cell.Rsh", text::translate("module", "並列抵抗は正の数です。"));
    if (Jo < 0) refuse("cell.Jo", text::translate("module", "飽和電流密度が負です。"));
    if (!(n > 0)) refuse("cell.n", text::translate("module", "理想因子は正の数です。"));
    // The cell's own T is checked before inputs_at, which starts from the reference conditions of
    // these inputs.
    if (auto problem = conditions::temperature_problem(T)) refuse("cell.T", *problem);
    reading.inputs = {inputs[0], inputs[1], inputs[2], inputs[3], inputs[4], inputs[5], inputs[6]};
    reading.conditions = read_conditions(layout);
    const InputsAtConditions seen = inputs_at(reading.inputs, reading.conditions);
    if (seen.problem) throw Refusal{*seen.problem};
    const InputValues& v = seen.values;
    ModuleCell m{exact::cell_from_inputs(v[0], v[1], v[2], v[3], v[4], v[5], v[6]), {}};
    if (layout.contains("breakdown")) {
        const Json& b = object(layout["breakdown"], "breakdown");
        only_known_keys(b, "breakdown.", {"voltage", "factor", "exponent"});
        // The presence of the object is what brings in these values: an empty one takes all three
        // from kLiteratureBreakdown, and {"factor": 0.002} replaces the factor and keeps the other
        // two.
        m.breakdown = kLiteratureBreakdown;
        if (b.contains("voltage")) m.breakdown.voltage = number(b["voltage"], "breakdown.voltage");
        if (b.contains("factor")) m.breakdown.factor = number(b["factor"], "breakdown.factor");
        if (b.contains("exponent")) {
            m.breakdown.exponent = number(b["exponent"], "breakdown.exponent");
        }
    }
    return m;
}

// The counts are checked before the cells' lights are laid out, so a huge array is refused
// before anything is allocated for it.
Layout read_counts(const Json& layout, const ModuleCell& cell) {
    Layout out;
    out.cell = cell;
    if (!layout.contains("cells"))
        refuse("cells", text::translate("module", "モジュールのセル数がありません。"));
    // The number of cells is the one count that must be given; the others keep the defaults of
    // Layout when absent.
    out.cells = whole_number(layout["cells"], "cells");
    if (layout.contains("bypass")) {
        const Json& groups = layout["bypass"];
        if (!groups.is_array())
            refuse("bypass",
                   text::translate("module", "グループごとのセル数の配列ではありません。"));
        for (std::size_t g = 0; g < groups.size(); ++g) {
            out.bypass.push_back(whole_number(groups[g], "bypass[" + std::to_string(g) + "]"));
        }
    }
    if (layout.contains("bypass_drop")) out.bypass_drop = number(layout["bypass_drop"], "bypass_drop");
    if (layout.contains("modules")) out.modules = whole_number(layout["modules"], "modules");
    if (layout.contains("strings")) out.strings = whole_number(layout["strings"], "strings");
    // The check runs on a copy with a single light, which need not match the counts yet. That is
    // why a problem with "shade" is passed over here; read_layout checks the layout again once the
    // lights are in place.
    Layout sized = out;
    sized.light.assign(1, 1.0);
    if (auto problem = layout_problem(sized); problem && problem->field != "shade") {
        throw Refusal{*problem};
    }
    // The cast comes first so that the whole product is computed in std::size_t, not int. 2
    // strings of 3 modules of 60 cells give 360 lights, each 1.0 until read_shade changes it.
    out.light.assign(static_cast<std::size_t>(out.strings) * out.modules * out.cells, 1.0);
    return out;
}

void read_shade(const Json& layout, Layout& out) {
    if (!layout.contains("shade")) return;
    const Json& shade = layout["shade"];
    if (!shade.is_array())
        refuse("shade", text::translate("module", "影のかかったセルの配列ではありません。"));
    // which entry gave each cell its light, so that a second one is refused instead of winning
    std::vector<int> given(out.light.size(), -1);
    for (std::size_t e = 0; e < shade.size(); ++e) {
        const std::string prefix = "shade[" + std::to_string(e) + "]";
        const Json& entry = object(shade[e], prefix);
        only_known_keys(entry, prefix + ".", {"string", "module", "cell", "light"});
        // Reads one of the three indices, counted from 0. A missing string or module means 0, so
        // {"cell": 3, "light": 0.2} shades cell 3 of the first module in the first string; a
        // missing cell is refused.
        auto index = [&](const char* key, int count, std::string_view range) {
            if (!entry.contains(key)) {
                if (std::string(key) != "cell") return 0;
                refuse(prefix + ".cell", text::translate("module", "セルの番号がありません。"));
            }
            const int k = whole_number(entry[key], prefix + "." + key);
            // The message names the last valid index: with 60 cells, 60 is refused and the range
            // ends at 59.
            if (k >= count) {
                refuse(prefix + "." + key, text::arg(range, {std::to_string(count - 1)}));
            }
            return k;
        };
        const int s = index("string", out.strings,
                            text::translate("module", "ストリングの番号は 0 から %1 までです。"));
        const int m = index("module", out.modules,
                            text::translate("module", "モジュールの番号は 0 から %1 までです。"));
        const int c = index("cell", out.cells,
                            text::translate("module", "セルの番号は 0 から %1 までです。"));
        if (!entry.contains("light"))
            refuse(prefix + ".light", text::translate("module", "光の割合がありません。"));
        const double light = number(entry["light"], prefix + ".light");
        if (!(light >= 0 && light <= 1))
            refuse(prefix + ".light", text::translate("module", "光の割合は 0 から 1 までです。"));
        // A reference into given, so the assignment below marks the cell. If entries 0 and 2 name
        // the same cell, the problem's field is "shade[2]" and its message points to shade[0],
        // even when both lights are equal.
        int& first = given[out.index(s, m, c)];
        if (first >= 0) {
            refuse(prefix, text::arg(text::translate(
                                         "module", "このセルの光は shade[%1] で与えられています。"),
                                     {std::to_string(first)}));
        }
        first = static_cast<int>(e);
        out.light[out.index(s, m, c)] = light;
    }
}

}  // namespace

// Compares exactly, without a tolerance. The material's numbers count besides its name, since two
// custom materials share the name. A temperature of 0 differs from the cell's T written out,
// although both mean the same temperature.
bool operator==(const LayoutConditions& a, const LayoutConditions& b) {
    return a.at.light == b.at.light && a.at.temperature == b.at.temperature &&
           a.material == b.material && a.values.band_gap == b.values.band_gap &&
           a.values.band_gap_slope == b.values.band_gap_slope &&
           a.values.jsc_coefficient == b.values.jsc_coefficient;
}

InputsAtConditions inputs_at(const InputValues& inputs, const LayoutConditions& given) {
    auto problem = [](std::string field, std::string_view message) {
        return InputsAtConditions{{}, Problem{std::move(field), std::string(message)}};
    };
    conditions::Conditions at = conditions::reference_conditions(inputs);
    at.light = given.at.light;
    // 0 means that no temperature was given and leaves the one from the reference conditions.
    if (given.at.temperature != 0) at.temperature = given.at.temperature;
    if (auto p = conditions::light_problem(at.light)) return problem("light", *p);
    if (auto p = conditions::temperature_problem(at.temperature)) return problem("temperature", *p);
    // the light and the temperature are in range by now: what is left is the material's
    if (auto p = conditions::conditions_problem(at, given.values)) return problem("material", *p);
    const InputValues translated = conditions::translate(inputs, at, given.values);
    // A translation can overflow even from valid inputs; the first input that is no longer finite
    // gives the field, such as "cell.Jo".
    for (int k = 0; k < kInputs; ++k) {
        if (!std::isfinite(translated[k])) {
            return problem(
                std::string("cell.") + kInputQuantities[k].name,
                text::translate("module", "この光と温度に換算すると数の範囲を超えます。"));
        }
    }
    // a cell far colder than its T: its saturation current below the smallest double, which
    // would leave the diode nothing to say and the string thousands of volts open
    if (translated[index(Input::Jo)] == 0 && inputs[index(Input::Jo)] > 0) {
        // A saturation current given as 0 does not come here: only one that was positive and
        // vanished in the translation is refused.
        return problem(
            "cell.Jo",
            text::translate("module", "この温度に換算すると飽和電流密度が 0 になります。"));
    }
    return {translated, std::nullopt};
}

std::optional<Problem> size_problem(std::size_t bytes) {
    // The limit itself is still accepted; one byte more is not.
    if (bytes <= kMaxLayoutBytes) return std::nullopt;
    return Problem{"layout", text::arg(text::translate(
                                           "module", "レイアウトが大きすぎます（%1 バイトまで）。"),
                                       {std::to_string(kMaxLayoutBytes)})};
}

LayoutReading read_layout(std::string_view text) {
    // Starts from a fresh reading, so a refusal never carries inputs or conditions read before the
    // problem was met.
    auto refused = [](Problem problem) {
        LayoutReading reading;
        reading.problem = std::move(problem);
        return reading;
    };
    if (auto problem = size_problem(text.size())) return refused(*problem);
    // Must come before the parse. Json::parse keeps one value per key, so a repeated key could no
    // longer be seen afterwards, and its syntax errors are exceptions that the catch below does
    // not take; here they come back as a problem.
    if (auto problem = members_problem(text)) return refused(*problem);
    try {
        const Json layout = Json::parse(text);
        object(layout, "layout");
        only_known_keys(layout, "", {"cell", "breakdown", "cells", "bypass", "bypass_drop",
                                     "modules", "strings", "shade", "light", "temperature",
                                     "material"});
        LayoutReading reading;
        const ModuleCell cell = read_cell(layout, reading);
        if (auto problem = cell_problem(cell)) return refused(*problem);
        Layout out = read_counts(layout, cell);
        read_shade(layout, out);
        // The second check sees the real lights, including what read_counts passed over under
        // "shade".
        if (auto problem = layout_problem(out)) return refused(*problem);
        // The layout is set last, after every check, so a reading that holds one has passed them
        // all.
        reading.layout = std::move(out);
        return reading;
    } catch (const Refusal& r) {
        return refused(r.problem);
    }
}

}  // namespace helvarin::module
