#pragma once

#include <array>
#include <string>
#include <vector>

#include "classic/run.h"
#include "quantities/quantities.h"

namespace helvarin::test {

struct PlottedPoint {
    double V, I;
    int x, y;  // its pixel on the chart, which may lie outside the box
};

// A window that keeps what runs show it: every accepted point, what each result box holds and
// how often a box was written, the scans begun and the overflow reports. A test that must also
// act on one of these overrides it and calls this class's.
class RecordingWindow : public classic::RunObserver {
public:
    void plot_point(double V, double I, int x, int y) override { points.push_back({V, I, x, y}); }
    void show_text(quantities::ResultBox box, const std::string& text) override {
        boxes[static_cast<int>(box)] = text;
        ++writes;
    }
    void report_exp_overflow() override { ++overflow_reports; }
    void scan_started() override { ++scans; }

    std::vector<PlottedPoint> points;
    std::array<std::string, quantities::kResultBoxes> boxes;
    int writes = 0;
    int overflow_reports = 0;
    int scans = 0;
};

}  // namespace helvarin::test
