#pragma once

#include <QImage>
#include <vector>

#include "figure_rows.h"
#include "handout_page.h"
#include "notebook/notebook.h"

namespace helvarin::analysis {

// The analysis window's page for a lesson: the chart, the seven inputs, the light and
// temperature the cell is seen at, and the figures exact and as the grid finds them.
// `atReference`: the cell is seen at the reference light and its own temperature.
handout::Page analysisHandout(const quantities::ParameterTexts& texts,
                              const conditions::RunConditions& conditions, bool atReference,
                              const std::vector<FigureRow>& rows, const QImage& chart);

}  // namespace helvarin::analysis
