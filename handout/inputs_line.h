#pragma once

#include <QString>

#include "quantities/quantities.h"

namespace helvarin::handout {

// "S 0.5 cm²  Jph 0.01 A/cm²  …": the cell's seven texts as they were typed, with their units.
QString inputsLine(const quantities::ParameterTexts& texts);

}  // namespace helvarin::handout
