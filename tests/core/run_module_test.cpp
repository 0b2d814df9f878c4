/*
 * Checks what module_choice answers when a chosen layout is to take the place of the current one,
 * given the layouts that a notebook's runs hold. Identical layouts give Keep. Otherwise the answer
 * is Ask only if the current layout has shade that no run holds, and Replace if nothing would be
 * lost. Each case builds its runs from bare layouts, with the other fields of a run left at their
 * defaults.
 */
#include "notebook/run_module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace helvarin {
namespace {

using nlohmann::json;

// A layout of 60 cells, its cell seen at `light`, with `shade` over its fourth cell (none for 0).
json layout(double light, double shade) {
    json l = {{"cell", {{"S", "0.5"}}}, {"cells", 60}, {"light", light}, {"material", "silicon"}};
    if (shade > 0) l["shade"] = json::array({{{"string", 0}, {"module", 0}, {"cell", 3}, {"light", shade}}});
    return l;
}

NotebookRun runWith(const json& module) {
    NotebookRun run;
    run.module = module;
    return run;
}

struct ChoiceCase {
    const char* name;
    json chosen;
    json current;
    std::vector<json> kept;  // the modules the notebook's runs hold
    ModuleChoice choice;
};

class RunModuleChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(RunModuleChoice, ReplacesOnlyShadeARunKeeps) {
    const ChoiceCase& c = GetParam();
    std::vector<NotebookRun> runs;
    for (const json& module : c.kept) runs.push_back(runWith(module));
    EXPECT_EQ(module_choice(c.chosen, c.current, runs), c.choice);
}

// Shade is matched without regard to light: a run at light 500 with shade 0.2 covers the current
// layout at 1000 with the same shade, while a run with shade 0.5 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunModuleChoice,
    testing::Values(
        ChoiceCase{"TheSameLayout", layout(800, 0.2), layout(800, 0.2), {}, ModuleChoice::Keep},
        ChoiceCase{"NoShade", layout(800, 0.2), layout(1000, 0), {}, ModuleChoice::Replace},
        ChoiceCase{"EmptyShade", layout(800, 0.2),
                   [] {
                       // layout() leaves the "shade" key out for 0, so the empty array has to be
                       // added by hand.
                       json l = layout(1000, 0);
                       l["shade"] = json::array();
                       return l;
                   }(),
                   {}, ModuleChoice::Replace},
        ChoiceCase{"ShadeARunKeepsUnderOtherLight", layout(800, 0), layout(1000, 0.2),
                   {layout(800, 0), layout(500, 0.2)}, ModuleChoice::Replace},
        ChoiceCase{"ShadeNoRunKeeps", layout(800, 0), layout(1000, 0.2),
                   {layout(800, 0), layout(1000, 0.5)}, ModuleChoice::Ask},
        ChoiceCase{"AnUnreadableLayout", layout(800, 0), json(json::value_t::discarded), {},
                   ModuleChoice::Replace}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace helvarin
