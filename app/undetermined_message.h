#pragma once

#include "helvarin/run.h"

// Tells the student, in an information box captioned with the application title, which figures
// the grid could not determine and why; figures that share a reason share a line
// ("Pmax・Vmax・Imax: …"). Shows nothing when every figure was determined.
void showUndeterminedFigures(const helvarin::RunResult& result);
