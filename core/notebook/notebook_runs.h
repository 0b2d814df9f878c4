#pragma once

#include <functional>
#include <vector>

#include "classic/calculation_state.h"
#include "notebook/notebook.h"
#include "notebook/sweep.h"

namespace helvarin::notebook {

// One "Go!" of a window on its own state: told to `window` as it happens, and handed to `keep`
// as the notebook keeps it, with the exact figures of the same cell and its own conditions, at
// its end or at a fault, which is then thrown on. One scan serves both.
classic::RunResult go_and_record(classic::CalculationState& state,
                                 const quantities::ParameterTexts& texts,
                                 classic::RunObserver& window,
                                 const std::function<void(NotebookRun)>& keep);
// The same for a translated cell: the run keeps the cell's conditions, and both efficiencies are
// reckoned against the light it is seen at. Expects a cell without a problem.
classic::RunResult go_and_record(classic::CalculationState& state,
                                 const conditions::TranslatedCell& cell,
                                 classic::RunObserver& window,
                                 const std::function<void(NotebookRun)>& keep);

// One "Go!" on a freshly opened main window, with the exact figures of the same cell, taken at
// the current time. A fault ends up in the run's error, not thrown. Name and colour are left
// for the notebook to give.
NotebookRun compute_run(const quantities::ParameterTexts& texts);
// The same for a translated cell, whose run keeps the cell's conditions and whose efficiencies
// are reckoned against its light. Expects a cell without a problem.
NotebookRun compute_run(const conditions::TranslatedCell& cell);

// compute_run for each set of texts, on every core, in the order given.
std::vector<NotebookRun> compute_runs(const std::vector<quantities::ParameterTexts>& texts);

// Adds the runs of a sweep over the cell `base` seen at `at` (sweep_cells) to the notebook as
// one new group; returns the group. Expects no sweep_problem and no sweep_cells_problem.
int add_sweep(Notebook& notebook, const quantities::ParameterTexts& base, const Sweep& sweep,
              const conditions::RunConditions& at = {});

}  // namespace helvarin::notebook
