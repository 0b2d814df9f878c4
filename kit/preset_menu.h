#pragma once

#include <functional>

#include "conditions/cell_presets.h"

class QMenu;

namespace helvarin::kit {

// Fills `menu` with the cell presets, numbered for their access keys, each with its source as a
// tool tip; choosing one calls `chosen` with it.
void addPresetActions(QMenu* menu, const std::function<void(const conditions::CellPreset&)>& chosen);

}  // namespace helvarin::kit
