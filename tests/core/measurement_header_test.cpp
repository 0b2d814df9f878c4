// What a tracer's header declares about the cell, what of it cannot be right and how the value
// used is chosen, and files that sweep the voltage both ways.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "measurement/ivcurves.h"
#include "measurement/measurement.h"
#include "measurement/measurement_file.h"

namespace helvarin::measurement {
namespace {

// Six points whose current changes sign between 0.4 V and 0.5 V. They follow a header and a column
// line, so what differs between two cases is the header.
const std::string kPoints = "0,-0.03\n0.1,-0.0298\n0.2,-0.029\n0.3,-0.026\n0.4,-0.015\n0.5,0.004\n";

struct Declared {
    const char* name;
    std::string header;
    std::optional<double> area, temperature;  // cm², K
    std::optional<double> light;              // W/m²
};
// GoogleTest finds this by its name and prints a failing case by its label instead of its raw
// bytes.
void PrintTo(const Declared& d, std::ostream* os) { *os << d.name; }

class ReadsDeclarations : public testing::TestWithParam<Declared> {};

// Expected values are in cm², K and W/m² whatever the header uses: 25 mm² is 0.25 cm², 0.0016 m²
// is 16 cm², 45 °C is 318.15 K and 0.2 suns is 200 W/m². The limits themselves are accepted, as
// with 1000 K and 100000 cm². The same temperature stated twice counts as one statement.
TEST_P(ReadsDeclarations, InTheProgramsUnits) {
    const Declared& d = GetParam();
    const MeasuredCurve curve = read_measurement(d.header + "V,I\n" + kPoints, std::nullopt);
    // Presence is compared before the value, so that neither optional is read while empty.
    ASSERT_EQ(curve.format.declared_area.has_value(), d.area.has_value());
    if (d.area) EXPECT_DOUBLE_EQ(*curve.format.declared_area, *d.area);
    ASSERT_EQ(curve.format.declared_temperature.has_value(), d.temperature.has_value());
    if (d.temperature) EXPECT_DOUBLE_EQ(*curve.format.declared_temperature, *d.temperature);
    ASSERT_EQ(curve.light.has_value(), d.light.has_value());
    if (d.light) EXPECT_DOUBLE_EQ(*curve.light, *d.light);
    // Compared as optionals, so a header that states no temperature has to leave both sides empty.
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
    Declared{"MostLight", "Irradiance (W/m2),100000\n", std::nullopt, std::nullopt, 1e5},
    Declared{"HottestCell", "Temp (K),1000\n", std::nullopt, 1000},
    Declared{"LargestArea", "Area (cm2),100000\n", 1e5, std::nullopt},
    Declared{"SmallestArea", "Area (cm2),1e-8\n", 1e-8, std::nullopt},
    Declared{"OneTemperatureTwice", "Temperature (C),25\nTemperature (C),25\n", std::nullopt, 298.15}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A header value that cannot be right is understood, recorded with its reason and not used.
struct UnusableCase {
    const char* name;
    std::string header;
    // Which quantity the record is about; a conflict between two statements is filed under the
    // quantity they share.
    Stated what;
    std::string reason;
};
void PrintTo(const UnusableCase& c, std::ostream* os) { *os << c.name; }

class RecordsUnusable : public testing::TestWithParam<UnusableCase> {};

// The reason quotes the value after conversion, so -300 °C appears as -26.85 K, 101 suns as 101000
// W/m² and 11 m² as 110000 cm². Two statements that disagree, such as 25 °C and 310 K, make one
// record that names both, not one record each.
TEST_P(RecordsUnusable, WithItsValueAndRange) {
    const UnusableCase& c = GetParam();
    const MeasuredCurve curve = read_measurement(c.header + "V,I\n" + kPoints, std::nullopt);
    ASSERT_EQ(curve.unusable.size(), 1u);
    EXPECT_EQ(curve.unusable[0].what, c.what);
    EXPECT_EQ(curve.unusable[0].reason, c.reason);
    // Nothing may be left behind in either place, the format or the curve. For a conflict this
    // means that neither value wins, not even the first.
    EXPECT_FALSE(curve.format.declared_area || curve.format.declared_temperature ||
                 curve.format.declared_light || curve.light || curve.temperature);
    EXPECT_TRUE(curve.skipped.empty());
}

// The closing sentence of a reason, kept apart from the value that opens it so that the header,
// ivcurves and choice cases can share the same wording.
const std::string kLightRange =
    "光の強さは 0.001 W/m² 以上 100000 W/m² 以下の数です (暗いセルは Jph 0 で表します)。";
const std::string kTemperatureRange = "セル温度は 1 K 以上 1000 K 以下の数です。";
const std::string kAreaRange = "セルの面積は 1e-8 cm² から 100000 cm² までの数です。";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Header, RecordsUnusable, testing::Values(
    UnusableCase{"DarkLight", "Irradiance,0\n", Stated::Light,
                 "ファイルが示す光の強さ 0 W/m² は使えません。" + kLightRange},
    UnusableCase{"NegativeLight", "Irradiance (W/m2),-800\n", Stated::Light,
                 "ファイルが示す光の強さ -800 W/m² は使えません。" + kLightRange},
    UnusableCase{"JustPastMostLight", "Irradiance (W/m2),100000.5\n", Stated::Light,
                 "ファイルが示す光の強さ 100000.5 W/m² は使えません。" + kLightRange},
    UnusableCase{"PastMostLightInSuns", "Irradiance = 101 suns\n", Stated::Light,
                 "ファイルが示す光の強さ 101000 W/m² は使えません。" + kLightRange},
    UnusableCase{"BelowAbsoluteZeroInCelsius", "Temperature (C),-300\n", Stated::Temperature,
                 "ファイルが示すセル温度 -26.85 K は使えません。" + kTemperatureRange},
    UnusableCase{"AbsoluteZeroInCelsius", "Temperature (C),-273.15\n", Stated::Temperature,
                 "ファイルが示すセル温度 0 K は使えません。" + kTemperatureRange},
    UnusableCase{"BelowAbsoluteZeroInKelvin", "Temp (K),-1\n", Stated::Temperature,
                 "ファイルが示すセル温度 -1 K は使えません。" + kTemperatureRange},
    UnusableCase{"JustPastHottest", "Temp (K),1000.5\n", Stated::Temperature,
                 "ファイルが示すセル温度 1000.5 K は使えません。" + kTemperatureRange},
    UnusableCase{"ZeroArea", "Area (cm2),0\n", Stated::Area,
                 "ファイルが示す面積 0 cm² は使えません。" + kAreaRange},
    UnusableCase{"NegativeArea", "Area (cm2),-4\n", Stated::Area,
                 "ファイルが示す面積 -4 cm² は使えません。" + kAreaRange},
    UnusableCase{"AreaPastMost", "Area (m2),11\n", Stated::Area,
                 "ファイルが示す面積 110000 cm² は使えません。" + kAreaRange},
    UnusableCase{"TwoTemperatures", "Temperature (C),25\nTemp (K),310\n", Stated::Temperature,
                 "ファイルがセル温度を 298.15 K と 310 K の 2 通りに示していて、"
                 "どちらが正しいか分からないので使いません。"},
    UnusableCase{"TwoAreas", "Area (cm2),4\n面積: 25 mm²\n", Stated::Area,
                 "ファイルが面積を 4 cm² と 0.25 cm² の 2 通りに示していて、"
                 "どちらが正しいか分からないので使いません。"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// An ivcurves file's cells, temperature and irradiance are checked alike, curve by curve.
TEST(IvcurvesStatements, OutOfRangeAreNotUsed) {
    // Builds a file with one curve. Both arguments are pasted in as raw JSON: cells is the number
    // as written, which lets 1.5 through, and curve has to start with a comma because it continues
    // the curve's object.
    const auto file = [](const std::string& cells, const std::string& curve) {
        return read_ivcurves(R"({"cells_in_series": )" + cells + R"(, "IV Curves": [{"Index": 1,
            "Voltages": [0, 0.1, 0.2, 0.3, 0.4, 0.5], "Currents": [3, 2.9, 2.8, 2.5, 1.5, 0])" +
                             curve + "}]}");
    };
    // The largest accepted value of each quantity, which must pass without a record.
    const auto kept = file("1000", R"(, "Temperature": 1000, "Irradiance": 100000)");
    EXPECT_TRUE(kept[0].unusable.empty());
    EXPECT_EQ(kept[0].cells_in_series, 1000);
    EXPECT_EQ(kept[0].temperature, 1000);
    EXPECT_EQ(kept[0].irradiance, 1e5);
    // Now each value is out of range: 1001 cells, 1000.5 K and no light. The records come in the
    // order temperature, light, cells, which the indices below rely on. The cell count is stated
    // once for the file, yet its record is found on the curve.
    const auto refused = file("1001", R"(, "Temperature": 1000.5, "Irradiance": 0)");
    ASSERT_EQ(refused[0].unusable.size(), 3u);
    EXPECT_EQ(refused[0].unusable[0].reason,
              "ファイルが示すセル温度 1000.5 K は使えません。" + kTemperatureRange);
    EXPECT_EQ(refused[0].unusable[1].reason,
              "ファイルが示す光の強さ 0 W/m² は使えません。" + kLightRange);
    EXPECT_EQ(
        refused[0].unusable[2].reason,
        "ファイルが示す直列セル数 1001 は使えません。直列セル数は 1 から 1000 までの整数です。");
    EXPECT_FALSE(refused[0].temperature || refused[0].irradiance);
    // A count has to be a whole number of at least 1, so a fraction and zero each leave one
    // record.
    EXPECT_EQ(file("1.5", "")[0].unusable.size(), 1u);
    EXPECT_EQ(file("0", "")[0].unusable.size(), 1u);
}

// How a statement, the user's values and the default give the value used, and what the fit says.
struct ChoiceCase {
    const char* name;
    std::optional<double> stated;
    bool unusable;  // the file also states the temperature as 1000.5 K
    // The two kinds of user value rank differently. A given value beats the file's statement, so
    // 330 wins over 310, while a standing one only fills in when the file has no usable statement,
    // so 310 wins over 320.
    std::optional<double> given, standing;
    // The default of 300 K is used only when the file is silent. If its statement is unusable and
    // the user has set nothing, the choice is refused instead of falling back to the default.
    std::optional<Chosen> chosen;  // nothing: refused
    std::string said;              // the warning, or the refusal's message
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class ChoosesCondition : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoosesCondition, AsTheToolsAndTheWindowDo) {
    const ChoiceCase& c = GetParam();
    std::vector<Unusable> unusable;
    // check_stated returns a record only for a value it rejects, so it can be dereferenced here
    // because 1000.5 K and a light of 0 are both out of range.
    if (c.unusable) unusable.push_back(*check_stated(Stated::Temperature, 1000.5));
    // a light the file cannot state is no concern of its temperature
    unusable.push_back(*check_stated(Stated::Light, 0));
    // Shared by the calls below, as the curves of one file would share it, so that repeated
    // warnings would show.
    std::vector<std::string> warnings;
    const auto choose = [&] {
        return choose_condition(Stated::Temperature, c.stated, unusable, c.given, c.standing, 300,
                                warnings);
    };
    // A refusal is an exception and not a warning. The code is checked along with the message, and
    // the early return keeps the rest of the body from reading an empty chosen.
    if (!c.chosen) {
        try {
            choose();
            FAIL() << "chose a temperature";
        } catch (const EMeasurementError& e) {
            EXPECT_EQ(e.Code, "unusable-statement");
            EXPECT_EQ(e.Message, c.said);
        }
        return;
    }
    const Chosen chosen = choose();
    EXPECT_EQ(chosen.value, c.chosen->value);
    EXPECT_EQ(chosen.from, c.chosen->from);
    // The second call meets the same unusable statement but must not add its warning again, so the
    // list holds at most one entry.
    choose();  // a second curve of the file says nothing new
    EXPECT_EQ(warnings, c.said.empty() ? std::vector<std::string>{} : std::vector{c.said});
}

// The opening that the warning and the refusal share. What follows depends on the outcome: the
// value used instead, such as 330 K, or a request to set the temperature.
const std::string kHot = "ファイルが示すセル温度 1000.5 K は使えません。" + kTemperatureRange;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Statements, ChoosesCondition, testing::Values(
    ChoiceCase{"NothingStated", {}, false, {}, {}, Chosen{300, Source::Default}, ""},
    ChoiceCase{"Stated", 310, false, {}, 320, Chosen{310, Source::File}, ""},
    ChoiceCase{"GivenOverStated", 310, false, 330, 320, Chosen{330, Source::Given}, ""},
    ChoiceCase{"StandingWhereNothingIsStated", {}, false, {}, 320, Chosen{320, Source::Standing}, ""},
    ChoiceCase{"UnusableAndGiven", {}, true, 330, 320, Chosen{330, Source::Given},
               kHot + "代わりに指定の 330 K を使いました。"},
    ChoiceCase{"UnusableAndStanding", {}, true, {}, 320, Chosen{320, Source::Standing},
               kHot + "代わりに指定の 320 K を使いました。"},
    ChoiceCase{"UnusableAndNothingOfTheUsers", {}, true, {}, {}, std::nullopt,
               kHot + "セル温度を指定してください。"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct StatedCase {
    const char* file;  // in tests/data/measurements
    // One entry for each curve in file order, with nullopt where the file states nothing.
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
    // Fatal, because the loop indexes the file's curves by the length of the expected list.
    ASSERT_EQ(file.curves.size(), c.light.size());
    for (std::size_t k = 0; k < c.light.size(); ++k) {
        EXPECT_EQ(file.curves[k].light, c.light[k]) << k;
        EXPECT_EQ(file.curves[k].temperature, c.temperature[k]) << k;
    }
}

// The last file has a light and a temperature in its name but is expected to state neither, so the
// name must not be taken as a statement.
INSTANTIATE_TEST_SUITE_P(
    Header, StatesConditions,
    testing::Values(StatedCase{"three_conditions.json", {1000, 500, 200}, {298.15, 323.15, 273.15}},
                    StatedCase{"cell_500W_50C.csv", {500}, {323.15}},
                    StatedCase{"cell_200W_0C.csv", {std::nullopt}, {std::nullopt}}),
    [](const auto& info) {
        // The label stops at the dot because GoogleTest allows only letters, digits and
        // underscores in a parameter's name.
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

// A density in mA/cm² becomes a current in A by the factor 1e-3 and the area. With the declared 4
// cm², -0.03 becomes -1.2e-4 A; an area passed by the caller takes precedence, and 2 cm² gives
// -6e-5 A.
TEST(HeaderArea, ConvertsACurrentDensityWhenNoAreaIsGiven) {
    const MeasuredCurve declared =
        read_measurement("Area (cm2),4\nV,J [mA/cm2]\n" + kPoints, std::nullopt);
    EXPECT_DOUBLE_EQ(declared.points[0].I, -0.03 * 1e-3 * 4);
    const MeasuredCurve given = read_measurement("Area (cm2),4\nV,J [mA/cm2]\n" + kPoints, 2.0);
    EXPECT_DOUBLE_EQ(given.points[0].I, -0.03 * 1e-3 * 2);
}

// Voltages up and back down (or the other way), each sweep over the whole curve.
std::string there_and_back(bool up_first) {
    std::string text = "V,I\n";
    for (int k = 0; k < 20; ++k) {
        // Ten steps one way and ten back, with the turning point written twice. Going up first, k
        // = 9 and k = 10 both give step 9 and k = 19 gives 0; going down first, k = 9 and k = 10
        // both give 0.
        const int step = up_first ? (k < 10 ? k : 19 - k) : (k < 10 ? 9 - k : k - 10);
        const double V = 0.06 * step;
        // An exponential that would reach zero current at 0.6 V. The voltages stop at 0.54 V, so
        // the current stays negative throughout.
        text += std::to_string(V) + "," + std::to_string(-0.03 + 0.03 * std::exp(10 * (V - 0.6))) +
                "\n";
    }
    return text;
}

TEST(Sweeps, ThereAndBackAreTwoCurves) {
    for (const bool up_first : {true, false}) {
        const MeasuredCurve curve = read_measurement(there_and_back(up_first), std::nullopt);
        // second_sweep is an index from 0, so 10 is the first point of the way back; the
        // description counts points from 1 and calls it the 11th.
        ASSERT_EQ(curve.format.second_sweep, std::optional<std::size_t>(10)) << up_first;
        EXPECT_NE(describe_format(curve.format).find("往復 2 回の掃引 (2 回目は 11 点目から)"),
                  std::string::npos);
        // Forward means rising voltage, not the sweep measured first, so it has to give the same
        // direction for both values of up_first. Reverse is the falling one.
        const auto forward = sweep_curves(curve, SweepChoice::Forward);
        ASSERT_EQ(forward.size(), 1u);
        EXPECT_LT(forward[0].front().V, forward[0].back().V);
        const auto reverse = sweep_curves(curve, SweepChoice::Reverse);
        EXPECT_GT(reverse[0].front().V, reverse[0].back().V);
        EXPECT_EQ(sweep_curves(curve, SweepChoice::Both).size(), 2u);
    }
}

TEST(Sweeps, JitterAndPointsRepeatedAtVocAreOneSweep) {
    // a tracer's voltage wobbling as it rises, then three points back at Voc
    std::string text = "V,I\n";
    for (int k = 0; k < 30; ++k) {
        // Odd points are shifted by 0.015 V, so the steps alternate between 0.035 V and 0.005 V.
        // The voltage is uneven but does not fall before the added points.
        const double V = 0.02 * k + (k % 2 ? 0.015 : 0);
        text += std::to_string(V) + "," + std::to_string(-0.03 + 0.03 * std::exp(10 * (V - 0.6))) +
                "\n";
    }
    // From 0.595 V the voltage drops back to 0.58 V and then rises a little. That is a real
    // reversal, but far too short to count as a sweep over the whole curve.
    text += "0.59,0.001\n0.58,0\n0.585,0\n";
    const MeasuredCurve curve = read_measurement(text, std::nullopt);
    EXPECT_FALSE(curve.format.second_sweep);
    // With a single sweep there is nothing to choose, so asking for the reverse one still returns
    // all 33 points.
    EXPECT_EQ(sweep_curves(curve, SweepChoice::Reverse).front().size(), curve.points.size());
}

}  // namespace
}  // namespace helvarin::measurement
