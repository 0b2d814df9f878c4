/*
 * Lays out a chart frame for boxes of several sizes and checks the whole-number positions in the
 * returned frame together with the unrounded values left in the calculation state. A fresh state
 * goes into each layout, so no test depends on another.
 */
#include <vector>

#include <gtest/gtest.h>

#include "classic/chart_frame.h"

using helvarin::classic::CalculationState;
using helvarin::classic::ChartFrame;
using helvarin::classic::lay_out_chart;

namespace helvarin {
namespace {

TEST(ChartFrame, StandardBox) {
    CalculationState s;
    const ChartFrame f = lay_out_chart(s, 313, 313);
    // The step is 313 / 20 = 15.65 and a line stands at the truncated multiple: three steps make
    // 46.95, which gives 46, where rounding would give 47.
    const std::vector<int> lines = {0,   15,  31,  46,  62,  78,  93,  109, 125, 140,
                                    156, 172, 187, 203, 219, 234, 250, 266, 281, 297};
    EXPECT_EQ(f.grid_x, lines);
    EXPECT_EQ(f.grid_y, lines);
    EXPECT_EQ(f.origin_x, 62);
    EXPECT_EQ(f.origin_y, 62);
    EXPECT_EQ(s.ChartW, 313);
    EXPECT_EQ(s.GridStepX, 15.65);
    EXPECT_EQ(s.GridX, 313);  // the running sum that ends the loop
    EXPECT_EQ(s.GridY, 313);
    EXPECT_EQ(s.OriginX, 62.6);
    EXPECT_EQ(s.OriginY, 62.6);
}

TEST(ChartFrame, LabelsStandAtFixedDistancesFromTheAxes) {
    CalculationState s;
    const ChartFrame f = lay_out_chart(s, 313, 313);
    // Offsets count from the truncated origin 62: "0" stands at 62 - 10 and 62 + 5. Labels are
    // compared by position, so their order matters too.
    const std::vector<std::tuple<std::string_view, int, int>> expected = {
        {"0", 52, 67},   {"0.2", 120, 67}, {"0.4", 182, 67}, {"0.6", 244, 67},
        {"-10", 42, 214}, {"V", 292, 48},  {"I", 52, 1}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [text, x, y] = expected[i];
        EXPECT_EQ(f.labels[i].text, text);
        EXPECT_EQ(f.labels[i].x, x) << text;
        EXPECT_EQ(f.labels[i].y, y) << text;
    }
}

TEST(ChartFrame, OtherSizesKeepTwentyCellsAndAxesAtOneFifth) {
    CalculationState s;
    // Unequal sides reveal swapped axes: 100 / 5 = 20 and 200 / 5 = 40.
    const ChartFrame f = lay_out_chart(s, 100, 200);
    EXPECT_EQ(f.grid_x.size(), 20u);
    EXPECT_EQ(f.grid_y.size(), 20u);
    EXPECT_EQ(f.grid_y[1], 10);
    EXPECT_EQ(f.origin_x, 20);
    EXPECT_EQ(f.origin_y, 40);
}

TEST(ChartFrame, AnEmptyBoxHasNoGrid) {
    CalculationState s;
    const ChartFrame f = lay_out_chart(s, 0, 313);
    EXPECT_TRUE(f.grid_x.empty());
    EXPECT_EQ(f.grid_y.size(), 20u);
}

}  // namespace
}  // namespace helvarin
