// What a tracer's header declares about the cell, and files that sweep the voltage both ways.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "measurement/measurement.h"
#include "measurement/measurement_file.h"

namespace helvarin::measurement {
namespace {

const std::string kPoints = "0,-0.03\n0.1,-0.0298\n0.2,-0.029\n0.3,-0.026\n0.4,-0.015\n0.5,0.004\n";

// An empty optional means that the header states nothing usable. Rows that leave out the last
// initialiser expect no light, because the member then starts empty.
struct Declared {
    const char* name;
    std::string header;
    std::optional<double> area, temperature;  // cm², K
    std::optional<double> light;              // W/m²
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Declared;
// without it a failing case would be printed as raw bytes.
void PrintTo(const Declared& d, std::ostream* os) { *os << d.name; }

class ReadsDeclarations : public testing::TestWithParam<Declared> {};

TEST_P(ReadsDeclarations, InTheProgramsUnits) {
    const Declared& d = GetParam();
    // No area is passed in, so an area found in the result can only come from the header.
    const MeasuredCurve curve = read_measurement(d.header + "V,I\n" + kPoints, std::nullopt);
    // Presence is asserted first, so the dereference below cannot meet an empty optional. The
    // expected values are converted ones: 25 mm² becomes 0.25 cm², and 0.0016 m² becomes 16 cm².
    ASSERT_EQ(curve.format.declared_area.has_value(), d.area.has_value());
    if (d.area) EXPECT_DOUBLE_EQ(*curve.format.declared_area, *d.area);
    ASSERT_EQ(curve.format.declared_temperature.has_value(), d.temperature.has_value());
    if (d.temperature) EXPECT_DOUBLE_EQ(*curve.format.declared_temperature, *d.temperature);
    // An irradiance of 0 is expected as no light at all, and its line then counts as skipped. 100
    // mW/cm² and 0.2 suns come out as 1000 and 200 W/m².
    ASSERT_EQ(curve.light.has_value(), d.light.has_value());
    if (d.light) EXPECT_DOUBLE_EQ(*curve.light, *d.light);
    // Compares the optionals themselves, so both being empty also passes.
    EXPECT_EQ(curve.temperature, curve.format.declared_temperature);
    // a declaration is understood, not skipped
    EXPECT_EQ(curve.skipped.size(), d.area || d.temperature || d.light ? 0u : 1u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Header, ReadsDeclarations, testing::Values(
    Declared{"TracerCsv", "Area (cm2),4\nTemperature (C),25\n", 4, 298.15},
    Declared{"Japanese", "面積: 25 mm²\n温度: 300 K\n", 0.25, 300},
    Declared{"SquareMetres", "Area [m^2] = 0.0016\nTemp = 45 °C\n", 16, 318.15},
    Declared{"QuotedKelvin", "Cell temperature,\"(K)\",298.15\n", std::nullopt, 298.15},
    Declared{"TempKelvin", "Temp (K),298.15\n", std::nullopt, 298.15},
    Declared{"Nothing", "Sample,7\n", std::nullopt, std::nullopt},
    Declared{"Irradiance", "Irradiance (W/m2),800\nTemperature (C),50\n", std::nullopt, 323.15, 800},
    Declared{"JapaneseLight", "放射照度: 100 mW/cm²\n", std::nullopt, std::nullopt, 1000},
    Declared{"Suns", "Irradiance = 0.2 suns\n", std::nullopt, std::nullopt, 200},
    Declared{"DarkIsNoLight", "Irradiance,0\n", std::nullopt, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct StatedCase {
    const char* file;  // in tests/data/measurements
    // One entry per curve, and the size of light is also the expected number of curves. Both lists
    // must have the same length, as one index runs through both.
    std::vector<std::optional<double>> light, temperature;  // each curve's, W/m² and K
};
void PrintTo(const StatedCase& c, std::ostream* os) { *os << c.file; }

class StatesConditions : public testing::TestWithParam<StatedCase> {};

// Each curve carries the light and temperature its file states: an ivcurves file curve by
// curve, a tracer text in its header, a bare text nothing.
TEST_P(StatesConditions, CurveByCurve) {
    const StatedCase& c = GetParam();
    const MeasurementFile file = read_measurement_source(
        std::string(HELVARIN_TEST_DATA) + "/measurements/" + c.file, std::nullopt);
    ASSERT_EQ(file.curves.size(), c.light.size());
    for (std::size_t k = 0; k < c.light.size(); ++k) {
        EXPECT_EQ(file.curves[k].light, c.light[k]) << k;
        EXPECT_EQ(file.curves[k].temperature, c.temperature[k]) << k;
    }
}

// The last file has conditions in its name but none in its text, and nothing is expected: the name
// of a file is not a source of light or temperature.
INSTANTIATE_TEST_SUITE_P(
    Header, StatesConditions,
    testing::Values(StatedCase{"three_conditions.json", {1000, 500, 200}, {298.15, 323.15, 273.15}},
                    StatedCase{"cell_500W_50C.csv", {500}, {323.15}},
                    StatedCase{"cell_200W_0C.csv", {std::nullopt}, {std::nullopt}}),
    [](const auto& info) {
        // gtest does not accept a dot in a test name, so the name is cut at the first one:
        // cell_500W_50C.csv gives cell_500W_50C.
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

TEST(HeaderArea, ConvertsACurrentDensityWhenNoAreaIsGiven) {
    const MeasuredCurve declared =
        read_measurement("Area (cm2),4\nV,J [mA/cm2]\n" + kPoints, std::nullopt);
    // -0.03 mA/cm² over the declared 4 cm² is -1.2e-4 A. Below, the caller's 2 cm² takes
    // precedence over the header and gives -6e-5 A.
    EXPECT_DOUBLE_EQ(declared.points[0].I, -0.03 * 1e-3 * 4);
    const MeasuredCurve given = read_measurement("Area (cm2),4\nV,J [mA/cm2]\n" + kPoints, 2.0);
    EXPECT_DOUBLE_EQ(given.points[0].I, -0.03 * 1e-3 * 2);
}

// Voltages up and back down (or the other way), each sweep over the whole curve.
std::string there_and_back(bool up_first) {
    std::string text = "V,I\n";
    for (int k = 0; k < 20; ++k) {
        // Upwards first, the steps run 0 to 9 for k = 0..9 and 9 to 0 for k = 10..19, so the
        // turning voltage occurs twice in a row. The other order mirrors this and turns at 0 V.
        const int step = up_first ? (k < 10 ? k : 19 - k) : (k < 10 ? 9 - k : k - 10);
        const double V = 0.06 * step;
        text += std::to_string(V) + "," + std::to_string(-0.03 + 0.03 * std::exp(10 * (V - 0.6))) +
                "\n";
    }
    return text;
}

TEST(Sweeps, ThereAndBackAreTwoCurves) {
    for (const bool up_first : {true, false}) {
        const MeasuredCurve curve = read_measurement(there_and_back(up_first), std::nullopt);
        // The index counts from 0, so 10 is the first point of the second sweep; the description
        // counts from 1 and says 11.
        ASSERT_EQ(curve.format.second_sweep, std::optional<std::size_t>(10)) << up_first;
        EXPECT_NE(describe_format(curve.format).find("往復 2 回の掃引 (2 回目は 11 点目から)"),
                  std::string::npos);
        const auto forward = sweep_curves(curve, Sweep::Forward);
        ASSERT_EQ(forward.size(), 1u);
        // Forward means rising voltage and Reverse falling voltage, whichever the file recorded
        // first. That is why both orders must give the same answers here.
        EXPECT_LT(forward[0].front().V, forward[0].back().V);
        const auto reverse = sweep_curves(curve, Sweep::Reverse);
        EXPECT_GT(reverse[0].front().V, reverse[0].back().V);
        EXPECT_EQ(sweep_curves(curve, Sweep::Both).size(), 2u);
    }
}

TEST(Sweeps, JitterAndPointsRepeatedAtVocAreOneSweep) {
    // a tracer's voltage wobbling as it rises, then three points back at Voc
    std::string text = "V,I\n";
    for (int k = 0; k < 30; ++k) {
        // The spacing alternates between 0.035 V and 0.005 V: 0, 0.035, 0.04, 0.075 and so on, up
        // to 0.595 V at k = 29.
        const double V = 0.02 * k + (k % 2 ? 0.015 : 0);
        text += std::to_string(V) + "," + std::to_string(-0.03 + 0.03 * std::exp(10 * (V - 0.6))) +
                "\n";
    }
    // The voltage falls back by only 0.015 V out of nearly 0.6 V, which must not count as a sweep
    // back.
    text += "0.59,0.001\n0.58,0\n0.585,0\n";
    const MeasuredCurve curve = read_measurement(text, std::nullopt);
    EXPECT_FALSE(curve.format.second_sweep);
    // With a single sweep the choice of direction has no effect: asking for Reverse still returns
    // all 33 points, though they rise.
    EXPECT_EQ(sweep_curves(curve, Sweep::Reverse).front().size(), curve.points.size());
}

}  // namespace
}  // namespace helvarin::measurement
