/*
 * Runs the classic calculation with a Recorder placed between it and the window, so that a GridRun
 * fills up while the window still sees each event. Both record_run overloads lead to one template,
 * record, which prepares the texts, runs, and then copies the reasons for undetermined boxes. What
 * was recorded before a fault stays in the GridRun, because the caller owns it and the exception
 * is thrown on.
 */
#include "study/grid_run.h"

#include "common/exceptions.h"

using helvarin::classic::CalculationState;
using helvarin::classic::run_calculation;
using helvarin::classic::RunObserver;
using helvarin::classic::RunResult;
using helvarin::classic::UndeterminedFigure;
using helvarin::common::Exception;
using helvarin::quantities::InputValues;
using helvarin::quantities::ParameterTexts;
using helvarin::quantities::ResultBox;

namespace helvarin::study {
namespace {

// Records what a run shows and passes every call on to the window.
class Recorder final : public RunObserver {
public:
    // Holds references to the run and the window, so both must outlive the recorder; record keeps
    // it as a local for the length of one call.
    Recorder(GridRun& run, RunObserver& window, std::size_t max_points)
        : run_(run), window_(window), max_points_(max_points) {}

    void plot_point(double V, double I, int x, int y) override {
        // Counted before the limit is looked at: with max_points 2 and five accepted points,
        // `accepted` ends at 5 and `points` holds the first two. A limit of 0 keeps the count
        // alone.
        ++run_.accepted;
        if (run_.points.size() < max_points_) run_.points.push_back({V, I});
        window_.plot_point(V, I, x, y);
    }
    void show_text(ResultBox box, const std::string& text) override {
        // A later text for the same box replaces the earlier one, so the run ends with what the
        // box showed last.
        run_.texts[static_cast<int>(box)] = text;
        window_.show_text(box, text);
    }
    void report_exp_overflow() override { window_.report_exp_overflow(); }
    void scan_started() override { window_.scan_started(); }

private:
    GridRun& run_;
    RunObserver& window_;
    std::size_t max_points_;
};

// A template because the inputs, texts or values, differ only in which run_calculation they
// select.
template <typename Inputs>
RunResult record(CalculationState& state, const Inputs& inputs, RunObserver& window, GridRun& run,
                 std::size_t max_points, double light) {
    // Only the texts are set here. The points, their count, the reasons and the error add to what
    // `run` already holds, so it should come in fresh.
    run.texts.fill("0");
    Recorder recorder(run, window, max_points);
    RunResult result;
    try {
        result = run_calculation(state, inputs, recorder, {.light = light});
    } catch (const Exception& e) {
        run.error = e.Message;
        // A bare throw passes on the same exception object with its own type. The reasons below
        // are then not filled in, since there is no result to take them from.
        throw;
    }
    for (const UndeterminedFigure& figure : result.undetermined) {
        run.reasons[static_cast<int>(figure.box)] = figure.reason;
    }
    return result;
}

}  // namespace

RunResult record_run(CalculationState& state, const ParameterTexts& texts, RunObserver& window,
                     GridRun& run, std::size_t max_points, double light) {
    return record(state, texts, window, run, max_points, light);
}

RunResult record_run(CalculationState& state, const InputValues& values, RunObserver& window,
                     GridRun& run, std::size_t max_points, double light) {
    return record(state, values, window, run, max_points, light);
}

}  // namespace helvarin::study
