/*
 * Computes a cell both on the grid and with the exact solution and packs the two answers into one
 * NotebookRun. The paths meet in go_and_record for a translated cell: texts are translated first,
 * and compute_run supplies a fresh CalculationState with its chart laid out. The run travels
 * through the keep callback, not the return value, so it arrives even when the scan throws.
 * compute_runs and add_sweep call compute_run in parallel, and add_sweep touches the notebook only
 * outside that loop.
 */
#include "notebook/notebook_runs.h"

#include <array>
#include <string>

#include "classic/calculation_state.h"
#include "classic/chart_frame.h"
#include "classic/number_text.h"
#include "common/exceptions.h"
#include "common/parallel.h"
#include "exact/exact_solution.h"
#include "study/grid_run.h"

using helvarin::classic::CalculationState;
using helvarin::classic::lay_out_chart;
using helvarin::classic::read_parameter;
using helvarin::classic::RunObserver;
using helvarin::classic::RunResult;
using helvarin::common::Exception;
using helvarin::common::for_each_in_parallel;
using helvarin::conditions::RunConditions;
using helvarin::conditions::translated_cell;
using helvarin::conditions::TranslatedCell;
using helvarin::quantities::kChartSize;
using helvarin::quantities::kInputs;
using helvarin::quantities::ParameterTexts;
using helvarin::study::GridRun;
using helvarin::study::NoWindow;
using helvarin::study::record_run;

namespace helvarin::notebook {
namespace {

// Leaves both run.exact and run.exact_outside untouched when a text cannot be read; otherwise it
// sets one of them, depending on whether the cell lies in the exact solution's domain.
void add_exact_figures(NotebookRun& run) {
    std::array<double, kInputs> inputs;
    try {
        for (std::size_t k = 0; k < inputs.size(); ++k) inputs[k] = read_parameter(run.inputs[k]);
    } catch (const Exception&) {
        return;  // the grid run has said which text it cannot read
    }
    const exact::DiodeCell cell = exact::cell_from_inputs(
        inputs[0], inputs[1], inputs[2], inputs[3], inputs[4], inputs[5], inputs[6]);
    if (const auto violation = exact::domain_violation(cell)) {
        run.exact_outside = *violation;
    } else {
        run.exact = exact::exact_figures(cell, inputs[0], run.conditions.at.light);
    }
}

}  // namespace

RunResult go_and_record(CalculationState& state, const ParameterTexts& texts, RunObserver& window,
                        const std::function<void(NotebookRun)>& keep) {
    return go_and_record(state, translated_cell(texts), window, keep);
}

RunResult go_and_record(CalculationState& state, const TranslatedCell& cell, RunObserver& window,
                        const std::function<void(NotebookRun)>& keep) {
    NotebookRun run;
    run.inputs = cell.texts;
    run.conditions = cell.conditions;
    // Taken before the scan, so a run carries the time it was started.
    run.time = utc_now();
    GridRun grid;
    // May run only once, since it moves run away. The call after a good scan stands outside the
    // try, so an exception thrown by keep there cannot hand over the emptied run again.
    const auto hand_over = [&] {
        run.results = grid.texts;
        run.reasons = grid.reasons;
        run.error = grid.error;
        add_exact_figures(run);
        keep(std::move(run));
    };
    RunResult result;
    try {
        result = record_run(state, cell.texts, window, grid, 0, cell.conditions.at.light);
    } catch (const Exception&) {
        hand_over();
        throw;
    }
    hand_over();
    return result;
}

NotebookRun compute_run(const ParameterTexts& texts) { return compute_run(translated_cell(texts)); }

NotebookRun compute_run(const TranslatedCell& cell) {
    CalculationState state;
    lay_out_chart(state, kChartSize, kChartSize);
    NoWindow none;
    NotebookRun kept;
    try {
        // keep is called before the fault is thrown on, so kept is already filled when the catch
        // below swallows it.
        go_and_record(state, cell, none, [&kept](NotebookRun run) { kept = std::move(run); });
    } catch (const Exception&) {
        // the run keeps the fault's message
    }
    return kept;
}

std::vector<NotebookRun> compute_runs(const std::vector<ParameterTexts>& texts) {
    std::vector<NotebookRun> runs(texts.size());
    // The vector has its full size beforehand and each task writes only its own slot, which keeps
    // the order of texts without a lock.
    for_each_in_parallel(texts.size(), [&](std::size_t k) { runs[k] = compute_run(texts[k]); });
    return runs;
}

int add_sweep(Notebook& notebook, const ParameterTexts& base, const Sweep& sweep,
              const RunConditions& at) {
    const int group = notebook.new_group();
    const std::vector<TranslatedCell> cells = sweep_cells(base, sweep, at);
    std::vector<NotebookRun> runs(cells.size());
    for_each_in_parallel(cells.size(), [&](std::size_t k) { runs[k] = compute_run(cells[k]); });
    // each run is named by its value, with as many digits as tell the sweep's values apart
    const std::vector<double> values = sweep_values(sweep);
    const int digits = digits_apart(values);
    for (std::size_t k = 0; k < runs.size(); ++k) {
        // Cells and values are matched by position: values[k] has to be the value that cells[k]
        // was made for.
        runs[k].name_parts = values_name({{sweep.parameter, 0, values[k]}});
        runs[k].name_parts.digits = digits;
        runs[k].group = group;
    }
    notebook.add(std::move(runs));
    return group;
}

}  // namespace helvarin::notebook
