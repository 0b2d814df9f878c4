#pragma once

#include "classic/run.h"

// Tells the student, in an information box captioned with the application title, which figures
// the grid could not determine and why, one line each. Shows nothing when every figure was
// determined. True when the student chose "解析ウィンドウで見る" to see the cell's exact figures.
bool showUndeterminedFigures(const helvarin::classic::RunResult& result);
