#include "notebook/notebook_runs.h"

#include <array>
#include <string>

#include "classic/calculation_state.h"
#include "classic/chart_frame.h"
#include "classic/number_text.h"
#include "common/exceptions.h"
#include "common/parallel.h"
#include "exact/exact_solution.h"

namespace helvarin {
namespace {

// Keeps the boxes' texts; the points are drawn only by a window.
class ResultRecorder final : public RunObserver {
public:
    explicit ResultRecorder(ResultTexts& results) : results_(results) {}
    void plot_point(double, double, int, int) override {}
    void show_text(ResultBox box, const std::string& text) override {
        results_[static_cast<int>(box)] = text;
    }
    void report_exp_overflow() override {}

private:
    ResultTexts& results_;
};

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
        run.exact = exact::exact_figures(cell, inputs[0]);
    }
}

}  // namespace

NotebookRun compute_run(const ParameterTexts& texts) {
    NotebookRun run;
    run.inputs = texts;
    run.time = utc_now();
    run.results.fill("0");
    CalculationState state;
    lay_out_chart(state, kChartSize, kChartSize);
    ResultRecorder recorder(run.results);
    try {
        const RunResult result = run_calculation(state, texts, recorder);
        for (const UndeterminedFigure& figure : result.undetermined) {
            run.reasons[static_cast<int>(figure.box)] = figure.reason;
        }
    } catch (const Exception& e) {
        run.error = e.Message;
    }
    add_exact_figures(run);
    return run;
}

std::vector<NotebookRun> compute_runs(const std::vector<ParameterTexts>& texts) {
    std::vector<NotebookRun> runs(texts.size());
    for_each_in_parallel(texts.size(), [&](std::size_t k) { runs[k] = compute_run(texts[k]); });
    return runs;
}

int add_sweep(Notebook& notebook, const ParameterTexts& base, const Sweep& sweep) {
    const int group = notebook.new_group();
    for (NotebookRun& run : compute_runs(sweep_texts(base, sweep))) {
        run.group = group;
        notebook.add(std::move(run));
    }
    return group;
}

}  // namespace helvarin
