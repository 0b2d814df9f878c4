#pragma once

#include <optional>
#include <string>
#include <vector>

#include "classic/calculation_state.h"
#include "classic/run.h"

namespace helvarin_scan {

using helvarin::quantities::kChartSize;

struct Point {
    double V, I;
    int x, y;
};

struct RunError {
    std::string class_name;
    std::string message;    // as the exception holds it
    std::string displayed;  // as a message box shows it
};

// What one "Go!" run on a fresh window, whose 313 × 313 chart has been painted once, leaves
// behind. A run may accept millions of points, so they are kept only when asked for.
class RunRecord final : public helvarin::classic::RunObserver {
public:
    RunRecord(bool keep_points, double light);

    void plot_point(double V, double I, int x, int y) override;
    void show_text(helvarin::quantities::ResultBox box, const std::string& text) override;
    void report_exp_overflow() override { exp_overflow = true; }

    helvarin::classic::CalculationState state;
    double light;  // W/m², which both efficiencies are reckoned against
    std::vector<Point> points;
    long accepted = 0;
    long plotted = 0;
    int pixels = 0;
    std::string boxes[helvarin::quantities::kResultBoxes] = {"0", "0", "0", "0", "0",
                                                             "0", "0", "0", "0"};
    bool exp_overflow = false;
    bool parameters_read = false;
    helvarin::classic::RunResult result;
    std::optional<RunError> error;

private:
    bool keep_points_;
    std::vector<char> lit_ = std::vector<char>(helvarin::quantities::kChartSize *
                                               helvarin::quantities::kChartSize);  // pixels set
};

// Runs the seven texts; a fault ends the run and is kept in the record rather than thrown.
RunRecord record_run(const helvarin::quantities::ParameterTexts& texts,
                     const helvarin::classic::RunOptions& options, bool keep_points);

}  // namespace helvarin_scan
