/*
 * Checks the ivcurves reader both ways: stored test sets and an inline JSON text must come out
 * with the right values, and malformed texts must be refused with an exact code and message.
 * Currents come out with the opposite sign to the file's, so a lit curve starts at a negative
 * current. The noiseless sets are also put back into the diode equation, which ties points,
 * parameters and cell count together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "measurement/ivcurves.h"

namespace helvarin::measurement {
namespace {

const std::string kData = HELVARIN_TEST_DATA "/ivcurves/";

struct TestSet {
    // Serves both as the file name before .json and as the test's name, where GoogleTest accepts
    // only letters, digits and underscores.
    const char* name;
    std::size_t curves;
    int cells_in_series;
    bool exact;  // computed without noise
};

class ReadsIvcurves : public testing::TestWithParam<TestSet> {};

// The exact curves satisfy the single-diode equation of their true parameters to the last
// digits; evaluated in extended precision, the residual stays below 1e-12 of the photocurrent.
// That holds only with the sign turned round, the parameters matched to the right curves and
// the thermal voltage of the CODATA constants.
TEST_P(ReadsIvcurves, EveryCurveWithItsParameters) {
    const TestSet& set = GetParam();
    const auto curves = read_ivcurves_file(kData + set.name + ".json");
    ASSERT_EQ(curves.size(), set.curves);
    for (const IvcurvesCurve& curve : curves) {
        SCOPED_TRACE(curve.index);
        EXPECT_EQ(curve.cells_in_series, set.cells_in_series);
        EXPECT_EQ(curve.points.size(), 100u);
        ASSERT_TRUE(curve.temperature);
        EXPECT_EQ(*curve.temperature, 298.15);
        ASSERT_TRUE(curve.parameters);
        ASSERT_TRUE(curve.Isc && curve.Voc && curve.Pmp);
        EXPECT_EQ(*curve.Isc, curve.points.front().I);
        EXPECT_EQ(*curve.Voc, curve.points.back().V);
        EXPECT_LT(*curve.Isc, 0);
        EXPECT_GT(*curve.Pmp, 0);
        // Measurement noise would swamp the 1e-12 bound below, so the noisy sets stop here.
        if (!set.exact) continue;
        const exact::DiodeCell cell =
            ivcurves_cell(*curve.parameters, curve.cells_in_series, *curve.temperature);
        for (const MeasuredPoint& p : curve.points) {
            const long double Vd = static_cast<long double>(p.V) - p.I * (long double)cell.Rs;
            const long double model = cell.I0 * std::expm1(Vd / cell.a) - cell.IL + Vd / cell.Rsh;
            EXPECT_LE(std::abs(model - p.I), 1e-12 * cell.IL) << "V = " << p.V;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    TestSets, ReadsIvcurves,
    testing::Values(TestSet{"case1", 32, 72, true}, TestSet{"case2", 32, 140, true},
                    TestSet{"case3a", 50, 72, false}, TestSet{"case3b", 50, 72, false},
                    TestSet{"case3c", 50, 140, false}, TestSet{"case3d", 50, 140, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ivcurves, KeepsEveryDigitOfTheStrings) {
    const auto curves = read_ivcurves_file(kData + "case1.json");
    const IvcurvesCurve& first = curves.front();
    EXPECT_EQ(first.index, 1);
    // The literals carry more digits than a double holds, so equality means the string was
    // converted to the same double the compiler picks.
    EXPECT_EQ(first.points[1].V, 0.4014960341400983790);
    EXPECT_EQ(first.points[1].I, -0.9983289034311699783);
    EXPECT_EQ(first.parameters->photocurrent, 1.0);
    EXPECT_EQ(first.parameters->saturation_current, 5e-10);
    EXPECT_EQ(first.parameters->resistance_shunt, 300.0);
    EXPECT_EQ(first.parameters->n, 1.01);
    EXPECT_EQ(curves[31].index, 32);
    EXPECT_FALSE(first.irradiance);
}

TEST(Ivcurves, WithoutTheTableTheParametersAreAbsent) {
    // The last voltage and current are bare numbers among strings, so both forms must be read. The
    // index 7 comes from the file, not from the curve's position.
    const std::string json = R"({"cells_in_series": 1, "IV Curves": [{"Index": 7,
        "Voltages": ["0", "0.1", "0.2", "0.3", 0.4], "Currents": ["1", "0.9", "0.8", "0.5", 0]}]})";
    const auto curves = read_ivcurves(json);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0].index, 7);
    EXPECT_FALSE(curves[0].parameters);
    EXPECT_FALSE(curves[0].temperature);
    EXPECT_EQ(curves[0].points[4].V, 0.4);
    EXPECT_EQ(curves[0].points[0].I, -1.0);
}

struct Broken {
    const char* name;
    std::string json;
    std::string reason;
};

class RefusesIvcurves : public testing::TestWithParam<Broken> {};

TEST_P(RefusesIvcurves, WithAReason) {
    // FAIL leaves the test when nothing is thrown. An exception of another type passes this catch
    // and GoogleTest reports it as a failure.
    try {
        read_ivcurves(GetParam().json);
        FAIL();
    } catch (const EMeasurementError& e) {
        EXPECT_EQ(e.Code, "ivcurves-invalid");
        EXPECT_EQ(e.Message, "ivcurves のファイルとして読めません: " + GetParam().reason);
    }
}

// Some texts have two defects and so fix the order of the checks: LengthsDiffer also has too few
// points, yet the lengths are reported. A curve is named by its Index and values count from one,
// so "x" at array position 1 is value 2 of curve 2.
INSTANTIATE_TEST_SUITE_P(
    Broken, RefusesIvcurves,
    testing::Values(
        Broken{"NotJson", "V,I\n0,1\n", "JSON のオブジェクトではありません"},
        Broken{"NoCurves", R"({"cells_in_series": 72})", "\"IV Curves\" の配列がありません"},
        Broken{"NoCells", R"({"IV Curves": [{}]})", "\"cells_in_series\" が正の整数ではありません"},
        Broken{"CellsNotANumber", R"({"cells_in_series": "many", "IV Curves": [{}]})",
               "\"cells_in_series\" が正の整数ではありません"},
        Broken{"NoCurrents",
               R"({"cells_in_series": 1, "IV Curves": [{"Index": 1, "Voltages": []}]})",
               "曲線 1 に \"Currents\" の配列がありません"},
        Broken{"WordForANumber",
               R"({"cells_in_series": 1, "IV Curves": [{"Index": 2,
                   "Voltages": ["0", "x"], "Currents": ["1", "1"]}]})",
               "曲線 2 の \"Voltages\" の 2 番目が数値ではありません"},
        Broken{"LengthsDiffer",
               R"({"cells_in_series": 1, "IV Curves": [{"Index": 3,
                   "Voltages": ["0", "1"], "Currents": ["1"]}]})",
               "曲線 3 の電圧と電流の数が違います"},
        Broken{"TooFewPoints",
               R"({"cells_in_series": 1, "IV Curves": [{"Index": 4,
                   "Voltages": ["0", "1"], "Currents": ["1", "0"]}]})",
               "曲線 4 のデータ点が 2 個しかありません"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace helvarin::measurement
