#include "notebook/run_module.h"

namespace helvarin {
namespace {

// A module layout as its shade is compared: without its cell and where the cell is seen.
nlohmann::json without_cell(nlohmann::json layout) {
    if (layout.is_object()) {
        for (const char* key : {"cell", "light", "temperature", "material"}) layout.erase(key);
    }
    return layout;
}

}  // namespace

ModuleChoice module_choice(const nlohmann::json& chosen, const nlohmann::json& current,
                           const std::vector<NotebookRun>& runs) {
    if (current == chosen) return ModuleChoice::Keep;
    const nlohmann::json shaded = without_cell(current);
    const auto shade = shaded.find("shade");
    if (shade == shaded.end() || shade->empty()) return ModuleChoice::Replace;
    for (const NotebookRun& run : runs) {
        if (without_cell(run.module) == shaded) return ModuleChoice::Replace;
    }
    return ModuleChoice::Ask;
}

}  // namespace helvarin
