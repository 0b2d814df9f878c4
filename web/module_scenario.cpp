// The module view's scenario and its steps, as the desktop's module window takes them.
#include "module_scenario.h"

#include <algorithm>
#include <array>
#include <utility>

#include "classic/number_text.h"
#include "conditions/condition_words.h"
#include "module/layout_json.h"
#include "module/layout_writer.h"
#include "module/module_words.h"
#include "quantities/quantities.h"
#include "study/cell_analysis.h"

namespace helvarin_page {

namespace module = helvarin::module;
using helvarin::quantities::ParameterTexts;

namespace {

// As many points as the desktop's curve: the knees of three bypass groups show as knees.
constexpr int kCurvePoints = 301;

}  // namespace

ModuleScenario first_scenario() {
    ModuleScenario first;
    const ModuleShape shape;
    // The layout is made with an empty cell that take_cell then fills in, so it has to exist
    // first, and solving has to come last.
    first.layout = module::uniform_layout({{}, shape.breakdown}, shape.cells,
                                          module::even_bypass_groups(shape.cells, shape.groups),
                                          shape.bypass_drop, shape.modules, shape.strings);
    take_cell(first, first.texts, first.conditions);
    solve(first);
    return first;
}

// Both checks come before the first assignment, so a refusal changes nothing. The layout is not
// solved here; the caller does that next.
std::optional<std::string> take_cell(ModuleScenario& s, const ParameterTexts& texts,
                                     const module::LayoutConditions& at) {
    const helvarin::study::InputReading reading = helvarin::study::read_inputs(texts);
    if (reading.problem) {
        return std::string(helvarin::quantities::kInputQuantities[reading.problem->box].name) +
               ": " + reading.problem->reason;
    }
    const module::InputsAtConditions seen = module::inputs_at(reading.values, at);
    if (seen.problem) {
        return helvarin::conditions::cell_at_conditions_problem(seen.problem->field,
                                                                seen.problem->message);
    }
    s.texts = texts;
    s.conditions = at;
    // The inputs stay as typed, while the layout's cell is built from the values moved to the
    // conditions. A later change of conditions thus starts from the typed cell again.
    s.inputs = reading.values;
    s.layout.cell.cell = helvarin::study::cell_of(seen.values);
    return std::nullopt;
}

void take_shape(ModuleScenario& s, const ModuleShape& shape) {
    // Stored light lists have one value per cell of the old layout: a list of 60 would not fit 72
    // cells. Changing only groups, drop or breakdown keeps them.
    if (shape.cells != s.layout.cells || shape.modules != s.layout.modules ||
        shape.strings != s.layout.strings) {
        s.undo.clear();
    }
    module::Layout next =
        module::uniform_layout({s.layout.cell.cell, shape.breakdown}, shape.cells,
                               module::even_bypass_groups(shape.cells, shape.groups),
                               shape.bypass_drop, shape.modules, shape.strings);
    // The light is carried over while s.layout is still the old layout, so this has to come before
    // the move.
    module::keep_light(s.layout, next);
    s.layout = std::move(next);
    s.shown_string = std::min(s.shown_string, shape.strings - 1);
    s.shown_module = std::min(s.shown_module, shape.modules - 1);
}

std::optional<std::string> solve(ModuleScenario& s) {
    if (auto problem = module::layout_problem(s.layout)) return problem->message;
    s.solver.emplace(s.layout);
    s.figures = s.solver->figures();
    // The figures come first because the curve ends at their open-circuit voltage.
    s.curve = s.solver->curve(kCurvePoints, s.figures.Voc);
    // A set voltage is lowered for good: 40 V becomes 35 when Voc falls to 35, and stays 35 if Voc
    // rises again.
    if (s.operating) s.operating = std::clamp(*s.operating, 0.0, s.figures.Voc);
    s.state = s.solver->state_at_voltage(s.operating.value_or(s.figures.mpp.V));
    return std::nullopt;
}

std::string layout_text(const ModuleScenario& s, int indent) {
    std::array<double, 7> inputs{};
    std::copy(s.inputs.begin(), s.inputs.end(), inputs.begin());
    return module::write_layout(inputs, s.layout, s.conditions, indent);
}

bool unsaved(const ModuleScenario& s) {
    // A fully lit layout has no shade to lose, so changes of cell or shape alone do not count.
    const bool shaded =
        std::any_of(s.layout.light.begin(), s.layout.light.end(), [](double l) { return l != 1; });
    return shaded && layout_text(s, 2) != s.kept;
}

std::optional<std::string> open_layout(ModuleScenario& s, std::string_view text) {
    const module::LayoutReading reading = module::read_layout(text);
    if (!reading.layout) return reading.problem.field + ": " + reading.problem.message;
    const module::Layout& read = *reading.layout;
    // A shape holds only the number of groups, and take_shape divides the cells evenly, so uneven
    // groups would be lost.
    if (!module::has_even_bypass(read)) return std::string(module::uneven_bypass_problem());
    ParameterTexts texts;
    for (int k = 0; k < helvarin::quantities::kInputs; ++k)
        texts[k] = helvarin::classic::exact_parameter_text(reading.inputs[k]);
    ModuleScenario next = s;
    // read_layout has seen this cell at these conditions already
    take_cell(next, texts, reading.conditions);
    take_shape(next, {read.cells, static_cast<int>(read.bypass.size()), read.modules, read.strings,
                      read.bypass_drop, read.cell.breakdown});
    // The file's light replaces what take_shape carried over from the former layout; the lengths
    // agree because the shape is now the file's.
    next.layout.light = read.light;
    next.undo.clear();
    if (auto problem = solve(next)) return problem;
    // The layout is written anew rather than kept as read, so a file with other spacing does not
    // count as unsaved.
    next.kept = layout_text(next, 2);
    s = std::move(next);
    return std::nullopt;
}

}  // namespace helvarin_page
