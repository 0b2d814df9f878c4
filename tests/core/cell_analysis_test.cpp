#include "study/cell_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "quantities/quantities.h"

using helvarin::quantities::kDefaultTexts;
using helvarin::quantities::kFirstVoltage;
using helvarin::quantities::kVoltageEdge;
using helvarin::quantities::ParameterTexts;
using helvarin::study::analyse_curves;
using helvarin::study::CellAnalysis;
using helvarin::study::InputReading;
using helvarin::study::read_inputs;

namespace helvarin {
namespace {

struct CurveCase {
    std::string name;
    ParameterTexts texts;
};

class AnalysisCurves : public ::testing::TestWithParam<CurveCase> {};

// Each curve holds every voltage once, in order, over both the cell's span and the main
// window's range: a module's span takes in that range, a cold cell's is far inside it.
TEST_P(AnalysisCurves, HoldEachVoltageOnceOverBothRanges) {
    const InputReading reading = read_inputs(GetParam().texts);
    ASSERT_FALSE(reading.problem);
    const CellAnalysis a = analyse_curves(reading.values);
    for (const auto* curve : {&a.curve, &a.log_curve, &a.dark_curve}) {
        ASSERT_FALSE(curve->empty());
        const auto repeated = std::adjacent_find(
            curve->begin(), curve->end(),
            [](const exact::CurvePoint& p, const exact::CurvePoint& q) { return !(p.V < q.V); });
        EXPECT_EQ(repeated, curve->end()) << "at " << repeated->V << " V";
        EXPECT_LE(curve->front().V, std::min(a.from, kFirstVoltage));
        EXPECT_GE(curve->back().V, std::max(a.to, kVoltageEdge));
    }
}

// The linear views' analysis is the whole one without the logarithmic curves: the same span,
// figures and curve.
TEST_P(AnalysisCurves, LinearOnesLeaveOutOnlyTheLogarithmicCurves) {
    const InputReading reading = read_inputs(GetParam().texts);
    ASSERT_FALSE(reading.problem);
    const CellAnalysis all = analyse_curves(reading.values);
    const CellAnalysis linear =
        analyse_curves(reading.values, quantities::kReferenceLight, study::Curves::Linear);
    EXPECT_TRUE(linear.log_curve.empty());
    EXPECT_TRUE(linear.dark_curve.empty());
    EXPECT_EQ(linear.from, all.from);
    EXPECT_EQ(linear.to, all.to);
    EXPECT_EQ(linear.figures.Pmax, all.figures.Pmax);
    ASSERT_EQ(linear.curve.size(), all.curve.size());
    for (std::size_t k = 0; k < all.curve.size(); ++k) {
        EXPECT_EQ(linear.curve[k].V, all.curve[k].V);
        EXPECT_EQ(linear.curve[k].I, all.curve[k].I);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cells, AnalysisCurves,
    ::testing::Values(CurveCase{"DefaultCell", kDefaultTexts},
                      CurveCase{"SeventyTwoCellModule",
                                {"0.5", "0.01", "10", "5000", "1e-13", "72", "300"}},
                      CurveCase{"ColdCell", {"0.5", "0.01", "10", "5000", "1e-13", "1", "1"}}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return info.param.name; });

}  // namespace
}  // namespace helvarin
