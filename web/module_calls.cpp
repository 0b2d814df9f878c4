// The module view's calls: the desktop module window's steps on one scenario that lives as long
// as the page (the cell at its light and temperature, the layout's shape and every cell's
// light, the operating point, the module shown), each answered with what the view shows.
#include "module_calls.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "classic/number_text.h"
#include "common/command_words.h"
#include "common/exceptions.h"
#include "conditions/condition_words.h"
#include "conditions/conditions.h"
#include "module/array_solver.h"
#include "module/cell_grid.h"
#include "module/cell_note.h"
#include "module/cell_place.h"
#include "module/figures_line.h"
#include "module/hot_spot.h"
#include "module/module_csv.h"
#include "module/module_words.h"
#include "module/picture_words.h"
#include "module/power_scale.h"
#include "module/result_json.h"
#include "module_scenario.h"
#include "quantities/quantities.h"

namespace {

namespace module = helvarin::module;
namespace conditions = helvarin::conditions;
using helvarin::quantities::ParameterTexts;
using nlohmann::ordered_json;
using namespace helvarin_page;

constexpr int kScaleColours = 64;

// A number as the module window writes its figures: `digits` significant digits.
std::string number(double x, int digits = 4) {
    // At most 4 digits are asked for in this file, so even a negative number with a three-digit
    // exponent, such as -1.235e-308, fits well inside the 32 characters.
    char text[32];
    std::snprintf(text, sizeof text, "%.*g", digits, x);
    return text;
}

std::string hex(const module::Rgb& c) {
    // Seven characters and the terminator fill the buffer, so each channel has to lie within 0 to
    // 255; a third hex digit would push the last one out.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red, c.green, c.blue);
    return text;
}

// The scenario is built and solved on the first call that asks for it. It is handed out by
// reference, so what one call changes the next one sees.
ModuleScenario& scenario() {
    static ModuleScenario s = first_scenario();
    return s;
}

ordered_json point(const module::PowerPoint& p) { return {{"V", p.V}, {"I", p.I}, {"P", p.P}}; }

// The shown module's picture: each cell's place, group, light and colour, each group's diode,
// the hottest cell if it is in this module, and the colour scale.
ordered_json picture(const ModuleScenario& s, const std::optional<module::HotSpot>& hot) {
    const module::Layout& layout = s.layout;
    module::PowerScale scale = module::power_scale(layout);
    // The relative scale is fitted to the cells of the whole array, not just those of the shown
    // module, so colours stay comparable when another module is shown.
    if (s.relative) {
        std::vector<double> delivered;
        for (const module::CellState& c : s.state.cells) delivered.push_back(c.P);
        scale = module::relative_power_scale(scale, delivered);
    }
    const module::CellGrid grid = module::cell_grid(layout.cells);
    // Without bypass diodes the module counts as one group of all its cells, which also keeps
    // groups[0] below valid.
    const std::vector<int> groups =
        layout.bypass.empty() ? std::vector<int>{layout.cells} : layout.bypass;
    ordered_json cells = ordered_json::array();
    // A module's cells lie next to each other in the light and state lists, so cell c of the shown
    // module is at first + c.
    const std::size_t first = layout.index(s.shown_string, s.shown_module, 0);
    int group = 0, group_end = groups[0];
    for (int c = 0; c < layout.cells; ++c) {
        // One step is enough because the groups follow each other and none is empty. With groups
        // of 20, 20 and 20, cell 20 moves to group 1 and the end to 40. The sizes have to add up
        // to the module's cells, or the walk would run past the list.
        if (c >= group_end) group_end += groups[++group];
        const module::GridSpot spot = module::grid_spot(grid, c);
        const module::CellState& state = s.state.cells[first + c];
        // The state's power is positive when the cell delivers, while the colour scale counts
        // dissipation as positive, hence the minus: a cell delivering 3 W is looked up at -3.
        cells.push_back({{"row", spot.row},
                         {"column", spot.column},
                         {"group", group},
                         {"light", layout.light[first + c]},
                         {"colour", hex(module::power_colour(-state.P, scale))}});
    }
    // One flag for each bypass diode, so the list is empty for a module without diodes although
    // "groups" then still holds one entry.
    ordered_json conducting = ordered_json::array();
    for (int g = 0; g < static_cast<int>(layout.bypass.size()); ++g) {
        conducting.push_back(
            s.state.bypass[module::bypass_index(layout, s.shown_string, s.shown_module, g)]
                .conducting);
    }
    ordered_json bar = ordered_json::array();
    for (int k = 0; k < kScaleColours; ++k) {
        // Each colour is taken at the middle of its step, so t runs from -63/64 to 63/64 and the
        // two middle steps, k = 31 and 32, fall at -1/64 and 1/64, on either side of zero.
        const double t = 2 * (k + 0.5) / kScaleColours - 1;
        // The halves are stretched separately, each to its own end of the scale, so zero power
        // stays in the middle of the bar even when the two ends differ in size.
        bar.push_back(
            hex(module::power_colour(t < 0 ? t * scale.delivering : t * scale.dissipating, scale)));
    }
    // The hot spot is sought in the whole array, so it may lie in a module that is not shown; the
    // picture then gives -1 for it, while the figures line still receives it.
    const bool hot_here =
        hot && hot->place.string == s.shown_string && hot->place.module == s.shown_module;
    return {{"rows", grid.rows},
            {"columns", grid.columns},
            {"cells", cells},
            {"groups", groups},
            {"bypassed", !layout.bypass.empty()},
            {"conducting", conducting},
            {"hottest", hot_here ? hot->place.index : -1},
            {"scale",
             {{"bar", bar},
              {"delivering", module::delivering_end(number(scale.delivering, 3))},
              {"dissipating", module::dissipating_end(number(scale.dissipating, 3))}}}};
}

// Everything the view shows after a step; the curve only when it changed.
ordered_json shown(const ModuleScenario& s, bool with_curve = true) {
    const std::optional<module::HotSpot> hot = module::hot_spot(s.layout, s.state);
    const module::Layout& layout = s.layout;
    // A temperature of zero in the conditions means the one typed with the cell, so the box shows
    // that input instead of 0.
    const double T = s.conditions.at.temperature != 0
                         ? s.conditions.at.temperature
                         : s.inputs[static_cast<int>(helvarin::quantities::Input::T)];
    // "operating" is the solved point in either case, while "operatingVoltage" is null when no
    // voltage was set and the point follows the global maximum.
    ordered_json out = {
        {"texts", s.texts},
        {"conditions",
         {{"light", helvarin::classic::exact_parameter_text(s.conditions.at.light)},
          {"temperature", helvarin::classic::exact_parameter_text(T)},
          {"material", std::string(helvarin::conditions::material_label(s.conditions.material))}}},
        {"shape",
         {{"cells", layout.cells},
          {"groups", static_cast<int>(layout.bypass.size())},
          {"modules", layout.modules},
          {"strings", layout.strings},
          {"bypassDrop", layout.bypass_drop},
          {"breakdown",
           {{"voltage", layout.cell.breakdown.voltage},
            {"factor", layout.cell.breakdown.factor},
            {"exponent", layout.cell.breakdown.exponent}}}}},
        {"shown",
         {{"string", s.shown_string}, {"module", s.shown_module}, {"relative", s.relative}}},
        {"figures",
         {{"Voc", s.figures.Voc}, {"Isc", s.figures.Isc}, {"mpp", point(s.figures.mpp)}}},
        {"operating", point(s.state.point)},
        {"operatingVoltage", s.operating ? ordered_json(*s.operating) : nullptr},
        {"picture", picture(s, hot)},
        {"figuresText",
         module::figures_line(s.figures, s.state, hot, [](double x) { return number(x); })},
        {"unsaved", unsaved(s)},
        {"undoable", !s.undo.empty()}};
    ordered_json maxima = ordered_json::array();
    for (const module::PowerPoint& m : s.figures.maxima) maxima.push_back(point(m));
    out["figures"]["maxima"] = maxima;
    if (with_curve) {
        ordered_json curve = ordered_json::array();
        // The curve's current has the opposite sign to the generated current the view draws. A
        // point at 30 V and -8 A goes out as 30, 8 and 240, in the order voltage, current, power.
        for (const auto& p : s.curve) curve.push_back({p.V, -p.I, -p.V * p.I});
        out["curve"] = curve;
    }
    return out;
}

// A step's answer: what the view shows, or why the step was not taken.
ordered_json answered(const ModuleScenario& s, const std::optional<std::string>& problem) {
    // A refused step is answered by its reason alone, without figures; a step taken brings the
    // full view with its curve.
    if (problem) return {{"problem", *problem}};
    return shown(s);
}

// The layout panel's boxes, held to their ranges as the desktop's spin boxes hold them.
ModuleShape shape_of(const ordered_json& j) {
    // The cells are clamped before the groups because they are the groups' upper limit: 12 groups
    // asked for 10 cells become 10. Zero groups means no bypass diodes. The limits are repeated
    // under "ranges" in module_texts, so both places have to change together. A missing box
    // throws.
    ModuleShape shape;
    shape.cells = std::clamp(j.at("cells").get<int>(), 1, module::kMaxCells);
    shape.groups = std::clamp(j.at("groups").get<int>(), 0, shape.cells);
    shape.modules = std::clamp(j.at("modules").get<int>(), 1, module::kMaxModules);
    shape.strings = std::clamp(j.at("strings").get<int>(), 1, module::kMaxStrings);
    shape.bypass_drop = std::clamp(j.at("bypassDrop").get<double>(), 0.01, 10.0);
    const ordered_json& b = j.at("breakdown");
    // The values are matched to the breakdown's fields by position, factor before voltage, which
    // is not the order in which shown() writes them.
    shape.breakdown = {std::clamp(b.at("factor").get<double>(), 0.0, 1.0),
                       std::clamp(b.at("voltage").get<double>(), -100.0, -0.1),
                       std::clamp(b.at("exponent").get<double>(), 0.1, 10.0)};
    return shape;
}

// A typed light or temperature: the number the box reads, or its reason.
ordered_json typed_conditions(ModuleScenario& s, const ordered_json& request) {
    // A request carries one of the two boxes; if both are there the light is read and the
    // temperature ignored.
    const bool light = request.contains("light");
    const std::string typed = request.at(light ? "light" : "temperature").get<std::string>();
    double value = 0;
    try {
        value = helvarin::classic::read_parameter(typed);
    } catch (const helvarin::common::Exception& e) {
        // "boxProblem" marks a reason that concerns the typed value, including a cell the model
        // refuses at the new conditions. A layout that cannot be solved is reported as "problem"
        // instead.
        return {{"boxProblem", e.Message}};
    }
    const auto why = light ? helvarin::conditions::light_problem(value)
                           : helvarin::conditions::temperature_problem(value);
    if (why) return {{"boxProblem", *why}};
    // Only the typed quantity is replaced; the other one and the material stay as they are.
    module::LayoutConditions at = s.conditions;
    (light ? at.at.light : at.at.temperature) = value;
    // The steps run on a copy, so a refusal by either of them leaves the cell, its conditions and
    // the last solution in place together.
    ModuleScenario next = s;
    if (auto problem = take_cell(next, s.texts, at)) return {{"boxProblem", *problem}};
    if (auto problem = solve(next)) return {{"problem", *problem}};
    s = std::move(next);
    return shown(s);
}

// The brush on cells of the shown module, or a whole light list back from before a stroke.
ordered_json paint(ModuleScenario& s, const ordered_json& request) {
    const double light = std::clamp(request.at("light").get<double>(), 0.0, 1.0);
    const std::size_t first = s.layout.index(s.shown_string, s.shown_module, 0);
    // "first" marks the first request of a stroke. The light is stored before any cell changes and
    // only then, so one undo takes back the whole stroke however many requests it took.
    if (request.value("first", false)) s.undo.push_back(s.layout.light);
    for (const ordered_json& cell : request.at("cells")) {
        const int c = cell.get<int>();
        // An index outside the module is skipped; added to first, it could otherwise change a cell
        // of a neighbouring module.
        if (c >= 0 && c < s.layout.cells) s.layout.light[first + c] = light;
    }
    // The argument is solved before answered() runs, and the scenario goes in by reference, so the
    // answer shows the new solution.
    return answered(s, solve(s));
}

ordered_json cell_info(const ModuleScenario& s, int cell) {
    if (cell < 0 || cell >= s.layout.cells) return {{"text", ""}};
    const std::size_t k = s.layout.index(s.shown_string, s.shown_module, cell);
    return {{"text", module::cell_note({s.shown_string, s.shown_module, cell}, s.layout.light[k],
                                       s.state.cells[k], number)}};
}

// The view's fixed texts in the page's language, the desktop module window's own, and the
// ranges of its boxes. A text the view fills in itself keeps its "%1" and "%2".
ordered_json module_texts() {
    using text = std::string;
    // A pair such as {1, 10} becomes a JSON array of lowest and highest value, as its first
    // element is not a string. The groups have no range here because their upper limit follows the
    // chosen number of cells.
    return {{"title", text(module::module_window_title())},
            {"open", text(module::open_layout_command())},
            {"save", text(module::save_layout_command())},
            {"clearShade", text(module::clear_shade_command())},
            {"toMaximum", text(module::to_maximum_command())},
            {"replaceShade", text(module::replace_unsaved_question())},
            {"cannotOpen", module::cannot_open_message("%1", "%2")},
            {"opened", module::opened_message("%1")},
            {"undo", text(helvarin::common::undo_command())},
            {"layoutTitle", text(module::module_layout_title())},
            {"conditionsTitle", text(conditions::light_and_temperature_title())},
            {"light", text(module::light_box_caption())},
            {"temperature", text(module::temperature_box_caption())},
            {"material", text(conditions::material_caption())},
            {"layout", text(module::layout_caption())},
            {"cells", text(module::cells_caption())},
            {"groups", text(module::bypass_diodes_caption())},
            {"bypassDrop", text(module::bypass_drop_caption())},
            {"modules", text(module::modules_caption())},
            {"strings", text(module::strings_caption())},
            {"breakdown", text(module::breakdown_caption())},
            {"breakdownVoltage", text(module::breakdown_voltage_caption())},
            {"breakdownFactor", text(module::breakdown_factor_caption())},
            {"breakdownExponent", text(module::breakdown_exponent_caption())},
            {"brush", text(module::brush_caption())},
            {"shownString", text(module::shown_string_caption())},
            {"shownModule", text(module::shown_module_caption())},
            {"brushLight", text(module::brush_light_caption())},
            {"relative", text(module::relative_scale_caption())},
            {"paintingHint", text(module::painting_hint())},
            {"scaleTitle", text(module::power_scale_title())},
            {"diode", module::conducting_diode("%1")},
            {"currentSeries", text(module::current_series_name())},
            {"powerSeries", text(module::power_series_name())},
            {"maximaSeries", text(module::maxima_series_name())},
            {"globalSeries", text(module::maximum_power_point_name())},
            {"operatingSeries", text(module::operating_point_name())},
            {"voltageAxis", text(conditions::voltage_axis_title())},
            {"currentAxis", text(module::generated_current_axis_title())},
            {"powerAxis", text(module::module_power_axis_title())},
            {"ranges",
             {{"cells", {1, module::kMaxCells}},
              {"modules", {1, module::kMaxModules}},
              {"strings", {1, module::kMaxStrings}},
              {"bypassDrop", {0.01, 10}},
              {"breakdownVoltage", {-100, -0.1}},
              {"breakdownFactor", {0, 1}},
              {"breakdownExponent", {0.1, 10}}}}};
}

}  // namespace

// The text is opened in a copy, solving included, so a layout that reads well but cannot be solved
// is also reported, and the page's scenario is left untouched.
std::optional<std::string> module_layout_problem(std::string_view text) {
    ModuleScenario trial = scenario();
    return open_layout(trial, text);
}

// Steps on the cell, its conditions or the shape are tried on a copy and moved in once solved.
// Paint, undo, clearing, the operating point and the choice of module change the scenario in
// place. A request without a member its call needs throws.
std::optional<ordered_json> module_call(std::string_view call, const ordered_json& request) {
    ModuleScenario& s = scenario();
    if (call == "moduleTexts") return module_texts();
    if (call == "moduleState") return shown(s);
    if (call == "moduleCell") {
        ParameterTexts texts;
        for (int i = 0; i < helvarin::quantities::kInputs; ++i)
            texts[i] = request.at("texts").at(i).get<std::string>();
        ModuleScenario next = s;
        // The new cell is taken at the present light and temperature, and solved only if it was
        // accepted.
        std::optional<std::string> problem = take_cell(next, texts, s.conditions);
        if (!problem) problem = solve(next);
        if (!problem) s = std::move(next);
        return answered(s, problem);
    }
    if (call == "moduleConditions") return typed_conditions(s, request);
    if (call == "moduleShape") {
        ModuleScenario next = s;
        // Taking a shape gives no reason of its own; a refusal can come only from solving it.
        take_shape(next, shape_of(request.at("shape")));
        const std::optional<std::string> problem = solve(next);
        if (!problem) s = std::move(next);
        return answered(s, problem);
    }
    if (call == "modulePaint") return paint(s, request);
    if (call == "moduleUndo") {
        if (s.undo.empty()) return shown(s, false);
        // The stored list fits the layout because a change in the count of cells, modules or
        // strings, and opening a file, both empty the undo list.
        s.layout.light = std::move(s.undo.back());
        s.undo.pop_back();
        return answered(s, solve(s));
    }
    if (call == "moduleClear") {
        // Clearing is stored like a stroke, so it can be undone, and it lights the cells of every
        // module, not just the shown one.
        s.undo.push_back(s.layout.light);
        std::fill(s.layout.light.begin(), s.layout.light.end(), 1.0);
        return answered(s, solve(s));
    }
    if (call == "moduleOperating") {
        // A null voltage returns the operating point to the global maximum. A number is held
        // between zero and the open-circuit voltage.
        if (request.at("voltage").is_null())
            s.operating.reset();
        else
            s.operating = std::clamp(request.at("voltage").get<double>(), 0.0, s.figures.Voc);
        // Only the state depends on the operating point, so the solver is used again and the curve
        // and figures stand; the answer therefore leaves the curve out.
        if (s.solver) s.state = s.solver->state_at_voltage(s.operating.value_or(s.figures.mpp.V));
        return shown(s, false);
    }
    if (call == "moduleShown") {
        // String and module count from zero. Nothing is solved here, as the solution already
        // covers each module of the array.
        s.shown_string = std::clamp(request.at("string").get<int>(), 0, s.layout.strings - 1);
        s.shown_module = std::clamp(request.at("module").get<int>(), 0, s.layout.modules - 1);
        s.relative = request.at("relative").get<bool>();
        return shown(s, false);
    }
    if (call == "moduleOpen")
        return answered(s, open_layout(s, request.at("layout").get<std::string>()));
    if (call == "moduleSave") {
        // The text is kept without the final newline and with an indent of 2, exactly as unsaved()
        // writes it for its comparison; another indent here would make a saved shade look unsaved.
        s.kept = layout_text(s, 2);
        return ordered_json{{"layout", s.kept + "\n"}};
    }
    // This gives the layout on one line without touching the kept text, so unsaved shade still
    // counts as unsaved.
    if (call == "moduleLayout") return ordered_json{{"layout", layout_text(s, -1)}};
    if (call == "moduleResult")
        return ordered_json{{"json", module::result_json(s.layout, s.figures, s.state, {}) + "\n"}};
    if (call == "moduleCellInfo") return cell_info(s, request.at("cell").get<int>());
    return std::nullopt;
}
