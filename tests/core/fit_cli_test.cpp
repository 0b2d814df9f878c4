// helvarin-fit run as the real binary on what a user may give it: each option out of its range is
// a usage error naming the range; a header value that cannot be right is set aside with a
// warning when the user gives one, and refused when not; a file past the size limit is refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "tool_output.h"

namespace {

using Output = ToolOutput;

Output run(const std::string& arguments) { return run_tool(HELVARIN_FIT " " + arguments); }

// A measured curve of one silicon cell under `header`, as a file of its own.
std::string measurement(const std::string& header) {
    const std::string path = own_file("measurement.csv");
    std::ifstream in(HELVARIN_MEASUREMENTS_DIR "/cell_1000W_25C.csv");
    std::ofstream out(path);
    out << header << in.rdbuf();
    return path;
}

const std::string kLight =
    "光の強さは 0.001 W/m² 以上 100000 W/m² 以下の数です (暗いセルは Jph 0 で表します)。";
const std::string kTemperature = "セル温度は 1 K 以上 1000 K 以下の数です。";
const std::string kArea = "セルの面積は 1e-8 cm² から 100000 cm² までの数です。";
const std::string kCells = "直列セル数は 1 から 1000 までの整数です。";

struct Case {
    const char* name;
    std::string header;   // above the curve's lines
    std::string options;  // before the file
    int status;
    std::string said;  // on stderr for a usage error; else the JSON's first warning or error
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class FitTool : public testing::TestWithParam<Case> {};

TEST_P(FitTool, RefusesOrWarnsInTheCoresWords) {
    const Case& c = GetParam();
    const std::string json = c.status == 2 ? "" : "--json ";
    const Output o = run(json + c.options + " " + measurement(c.header));
    ASSERT_EQ(o.status, c.status) << o.out << o.err;
    if (c.status == 2) {
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err.substr(0, o.err.find('\n')), "helvarin-fit: " + c.said);
        return;
    }
    const auto result = nlohmann::json::parse(o.out);
    if (c.status == 1) {
        EXPECT_EQ(result["error"]["message"], c.said);
    } else if (c.said.empty()) {
        EXPECT_EQ(result["warnings"], nlohmann::json::array());
    } else {
        ASSERT_FALSE(result["warnings"].empty());
        EXPECT_EQ(result["warnings"][0], c.said);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, FitTool, testing::Values(
    Case{"TemperatureTooLarge", "", "--temperature 1e10", 2, "--temperature 1e10: " + kTemperature},
    Case{"TemperatureJustPastMost", "", "--temperature 1000.01", 2,
         "--temperature 1000.01: " + kTemperature},
    Case{"TemperatureZero", "", "--temperature 0", 2, "--temperature 0: " + kTemperature},
    Case{"TemperatureOfNoMeaning", "", "--temperature 1e-10", 2,
         "--temperature 1e-10: " + kTemperature},
    Case{"TemperatureNotANumber", "", "--temperature warm", 2,
         "--temperature wants a number, not 'warm'"},
    Case{"ReferenceTemperatureTooLarge", "", "--reference-temperature 1001", 2,
         "--reference-temperature 1001: " + kTemperature},
    Case{"LightAtMost", "", "--light 100000", 0, ""},
    Case{"LightJustPastMost", "", "--light 100000.01", 2, "--light 100000.01: " + kLight},
    Case{"LightNegative", "", "--light -1", 2, "--light -1: " + kLight},
    Case{"AreaZero", "", "--area 0", 2, "--area 0: " + kArea},
    Case{"AreaTooLarge", "", "--area 1e6", 2, "--area 1e6: " + kArea},
    Case{"CellsHuge", "", "--cells 1e10", 2, "--cells 1e10: " + kCells},
    Case{"CellsJustPastMost", "", "--cells 1001", 2, "--cells 1001: " + kCells},
    Case{"CellsFractional", "", "--cells 1.5", 2, "--cells 1.5: " + kCells},
    Case{"HeaderLightZero", "Irradiance (W/m2),0\n", "", 1,
         "ファイルが示す光の強さ 0 W/m² は使えません。" + kLight + "光の強さを指定してください。"},
    Case{"HeaderLightZeroAndGiven", "Irradiance (W/m2),0\n", "--light 800", 0,
         "ファイルが示す光の強さ 0 W/m² は使えません。" + kLight + "代わりに指定の 800 W/m² を使いました。"},
    Case{"HeaderBelowAbsoluteZero", "Temperature (C),-300\n", "", 1,
         "ファイルが示すセル温度 -26.85 K は使えません。" + kTemperature + "セル温度を指定してください。"},
    Case{"HeaderBelowAbsoluteZeroInKelvin", "Temp (K),-5\n", "--temperature 310", 0,
         "ファイルが示すセル温度 -5 K は使えません。" + kTemperature + "代わりに指定の 310 K を使いました。"},
    Case{"HeaderTwoTemperatures", "Temperature (C),25\nTemp (K),310\n", "", 1,
         "ファイルがセル温度を 298.15 K と 310 K の 2 通りに示していて、どちらが正しいか分からないので使いません。"
         "セル温度を指定してください。"},
    Case{"HeaderAreaZero", "Area (cm2),0\n", "", 1,
         "ファイルが示す面積 0 cm² は使えません。" + kArea + "セルの面積を指定してください。"},
    Case{"HeaderAreaNegativeAndGiven", "Area (cm2),-4\n", "--area 2", 0,
         "ファイルが示す面積 -4 cm² は使えません。" + kArea + "代わりに指定の 2 cm² を使いました。"},
    Case{"HeaderAtTheEdges", "Area (cm2),100000\nTemp (K),1000\nIrradiance (W/m2),100000\n",
         "--light 1000 --temperature 298.15 --area 1", 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// An ivcurves file's cells in series out of range: the user's count, or a refusal.
TEST(FitTool, IvcurvesCellsOutOfRange) {
    const std::string path = own_file("cells.json");
    std::ifstream in(HELVARIN_MEASUREMENTS_DIR "/three_conditions.json");
    std::string text{std::istreambuf_iterator<char>(in), {}};
    text.replace(text.find("\"cells_in_series\": 1"), 20, "\"cells_in_series\": 1e10");
    std::ofstream(path) << text;
    const std::string reason = "ファイルが示す直列セル数 1e+10 は使えません。" + kCells;
    const Output refused = run("--json " + path);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(nlohmann::json::parse(refused.out)["error"]["message"],
              reason + "直列セル数を指定してください。");
    const Output given = run("--json --cells 1 " + path);
    ASSERT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(nlohmann::json::parse(given.out)["warnings"][0],
              reason + "代わりに指定の 1 を使いました。");
}

// The last warning of a fit of a real curve (tests/data/real_curves) at 25 °C.
std::string last_warning(const std::string& options, const char* file) {
    const Output o =
        run("--json --temperature 298.15 " + options + " " + HELVARIN_REAL_CURVES_DIR + "/" + file);
    EXPECT_EQ(o.status, 0) << o.err;
    const auto warnings = nlohmann::json::parse(o.out)["warnings"];
    return warnings.empty() ? "" : warnings.back().get<std::string>();
}

// A cell traced outdoors whose fit misses its measured maximum power, in the words the analysis
// window shows (tests/analysis/measurement_test.cpp).
TEST(FitTool, SaysWhenTheFitMissesTheMeasuredMaximumPower) {
    EXPECT_EQ(last_warning("", "sdle_outdoor_cell.csv"),
              "フィットした曲線の最大電力 0.1127 W は測定の最大電力 0.1118 W と +0.83 % 違います "
              "(0.5 % を超える差)。1 ダイオードモデルは最大電力点の付近の曲線を表しきれていません。"
              "最大電力と曲線因子は測定から読んでください。");
}

// A 36-cell module taken for 18 cells has an n per cell above 2, named against the material
// the user chose.
TEST(FitTool, NamesTheChosenMaterialOfAnIdealityAboveTwo) {
    const std::pair<std::string, std::string> chosen[] = {
        {"", "シリコン (Si)"},
        {"--material perovskite", "鉛ハライドペロブスカイト"},
        {"--band-gap 1.5 --band-gap-slope 0 --jsc-coefficient 0", "カスタム"}};
    for (const auto& [options, named] : chosen) {
        EXPECT_EQ(last_warning("--cells 18 " + options, "pvlib_ivtools_numdiff.csv"),
                  "理想因子 n = 2.16 は 2 を超えていて、選んだ材料「" + named +
                      "」の電池 1 個にはまずない値です。直列セル数 (18) や温度 (298.15 K) "
                      "の指定が違っているかもしれません。")
            << options;
    }
}

// The first warning of a 36-cell module's fit: with no area given, that the densities are per
// the 1 cm² taken, or that the current is more than 1 cm² of any cell gives; with one cell's area,
// neither.
TEST(FitTool, AsksForOneCellsAreaOfAModule) {
    const std::string file = HELVARIN_REAL_CURVES_DIR "/pvlib_ivtools_numdiff.csv";
    const struct {
        std::string options, first;
    } cases[] = {
        {"--cells 36", "セル 1 個の面積が分からないので、Jph と Jo は S = 1 cm² あたりの値です。"},
        {"--cells 1", "光電流密度 Jph = "},
        {"--cells 36 --area 156", ""},
    };
    for (const auto& c : cases) {
        const Output o = run("--json --temperature 298.15 " + c.options + " " + file);
        ASSERT_EQ(o.status, 0) << o.err;
        const auto warnings = nlohmann::json::parse(o.out)["warnings"];
        const std::string first = warnings.empty() ? "" : warnings.front().get<std::string>();
        EXPECT_EQ(first.substr(0, c.first.size()), c.first) << c.options << ": " << warnings;
    }
}

// Past the limit the file is refused at once, by its size, with the limit named.
TEST(FitTool, RefusesAFilePastTheSizeLimit) {
    const std::string path = own_file("large.csv");
    std::ofstream(path) << "V,I\n";
    std::filesystem::resize_file(path, 10'000'001);
    const Output o = run("--json " + path);
    std::filesystem::remove(path);
    EXPECT_EQ(o.status, 1);
    const auto error = nlohmann::json::parse(o.out)["error"];
    EXPECT_EQ(error["code"], "file-too-large");
    EXPECT_EQ(
        error["message"],
        "ファイル '" + path + "' は測定データとして読める 10000000 バイトより大きいので読みません");
}

}  // namespace
