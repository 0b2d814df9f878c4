#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "notebook/notebook.h"

namespace helvarin {

// What becomes of the module window's layout when a run holding `chosen` is chosen; `current`
// is the window's layout as it writes it. Shade painted in the window is the user's work: it is
// replaced without asking only when some run of `runs` keeps it, whatever cell and conditions
// that run saw it with.
enum class ModuleChoice {
    Keep,     // the window holds that layout already: reading it would only solve it again
    Replace,  // no shade, or shade a run keeps
    Ask,      // shade no run keeps
};
ModuleChoice module_choice(const nlohmann::json& chosen, const nlohmann::json& current,
                           const std::vector<NotebookRun>& runs);

}  // namespace helvarin
