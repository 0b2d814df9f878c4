/*
 * Runs one calculation and collects what it reports. record_run builds a RunRecord, whose
 * constructor lays out the chart geometry in its state, and hands run_calculation both that state
 * and the record as observer; plot_point and show_text then gather the results.
 */
#include "run_record.h"

#include "classic/chart_frame.h"
#include "classic/number_text.h"
#include "common/exceptions.h"

using helvarin::quantities::kChartSize;

namespace helvarin_scan {

RunRecord::RunRecord(bool keep_points, double light) : light(light), keep_points_(keep_points) {
    helvarin::classic::lay_out_chart(state, kChartSize, kChartSize);
}

void RunRecord::plot_point(double V, double I, int x, int y) {
    ++accepted;
    if (keep_points_) points.push_back({V, I, x, y});
    if (x >= 0 && x < kChartSize && y >= 0 && y < kChartSize) {
        ++plotted;
        char& lit = lit_[y * kChartSize + x];
        // Counts a pixel only the first time: two points on one pixel add 2 to plotted and 1 to
        // pixels.
        pixels += lit == 0;
        lit = 1;
    }
}

void RunRecord::show_text(helvarin::quantities::ResultBox box, const std::string& text) {
    boxes[static_cast<int>(box)] = text;
}

RunRecord record_run(const helvarin::quantities::ParameterTexts& texts,
                     const helvarin::classic::RunOptions& options, bool keep_points) {
    RunRecord record(keep_points, options.light);
    try {
        // the same reading the run starts with, to tell a text it cannot read from a fault
        for (const std::string& text : texts) helvarin::classic::read_parameter(text);
        record.parameters_read = true;
        // If this throws, parameters_read stays true and whatever the observer gathered so far is
        // kept.
        record.result = helvarin::classic::run_calculation(record.state, texts, record, options);
    } catch (const helvarin::common::Exception& e) {
        record.error = RunError{e.ClassName(), e.Message, helvarin::common::displayed_message(e)};
    }
    return record;
}

}  // namespace helvarin_scan
