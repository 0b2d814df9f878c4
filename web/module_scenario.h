#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exact/exact_solution.h"
#include "module/array_solver.h"
#include "module/layout_json.h"
#include "module/module_layout.h"
#include "quantities/quantities.h"

namespace helvarin_page {

// The layout panel's numbers: cells per module, bypass groups and their drop, modules per
// string, strings, and the breakdown; the module window's first shape.
struct ModuleShape {
    int cells = 60, groups = 3, modules = 1, strings = 1;
    double bypass_drop = 0.5;
    helvarin::module::Breakdown breakdown = helvarin::module::kLiteratureBreakdown;
};

// What the module view shows, kept as the desktop's module window keeps it: the cell as seven
// texts at its light and temperature, the layout with every cell's light, the operating point,
// the module shown, and the module solved.
struct ModuleScenario {
    helvarin::quantities::ParameterTexts texts = helvarin::quantities::kDefaultTexts;
    helvarin::module::LayoutConditions conditions;
    helvarin::quantities::InputValues inputs{};
    helvarin::module::Layout layout;
    std::optional<double> operating;  // none: the global maximum
    int shown_string = 0, shown_module = 0;
    bool relative = false;
    std::string kept;                       // the layout as the last file saved or opened holds it
    std::vector<std::vector<double>> undo;  // the light before each stroke or clearing
    std::optional<helvarin::module::ArraySolver> solver;
    helvarin::module::ArrayFigures figures{};
    std::vector<helvarin::exact::CurvePoint> curve;
    helvarin::module::OperatingState state{};
};

// The default cell in the first shape, solved.
ModuleScenario first_scenario();

// A step that cannot be taken says why, as the module window's status line says it.
// The cell at the conditions taken, or the reason it lies outside the model; the last cell stays.
std::optional<std::string> take_cell(ModuleScenario& s,
                                     const helvarin::quantities::ParameterTexts& texts,
                                     const helvarin::module::LayoutConditions& at);
// A new shape keeps the light of every cell still there; another count of cells forgets the
// strokes to undo.
void take_shape(ModuleScenario& s, const ModuleShape& shape);
// The layout solved again, its curve, figures and the state at the operating point; for a
// layout layout_problem() refuses, its reason, and the last solution stays.
std::optional<std::string> solve(ModuleScenario& s);
// A layout file's text replaces cell, conditions, shape and shade, read as helvarin-module
// reads it, with groups the view can show; a text it cannot open leaves the scenario as it was.
std::optional<std::string> open_layout(ModuleScenario& s, std::string_view text);

// The layout as helvarin-module reads it, laid out with `indent` or on one line for -1.
std::string layout_text(const ModuleScenario& s, int indent);
// Whether shade would be lost that no file holds.
bool unsaved(const ModuleScenario& s);

}  // namespace helvarin_page
