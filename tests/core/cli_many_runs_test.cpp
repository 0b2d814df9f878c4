// helvarin-scan's sweeps and batches, run as the real binary.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The status stays -1 unless the process started and ended by itself, so a failed start or a death
// by signal cannot pass for one of the tool's own exit codes.
struct Output {
    std::string text;
    int status = -1;
};

// The command goes through the shell, so quotes, $(...) and redirections inside the arguments take
// effect. Only standard output is captured; a test that needs the messages on standard error adds
// 2>&1 itself. The environment text stands in front of the program as a shell assignment and so
// holds for this one command.
Output scan(const std::string& arguments, const std::string& environment = "LC_ALL=C") {
    const std::string command = environment + " " HELVARIN_SCAN " " + arguments;
    Output out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    // Appending by the count that fread returns keeps zero bytes and partial blocks intact; a
    // count of 0 ends the loop at the end of the output.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        out.text.append(buffer, n);
    }
    // pclose waits for the process and returns a wait status, not an exit code. WEXITSTATUS has a
    // meaning only after WIFEXITED has confirmed a normal exit.
    const int status = pclose(pipe);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

// Expects one complete JSON document per line. json::parse throws on anything else, an empty line
// included, and that fails the calling test.
std::vector<json> json_lines(const std::string& text) {
    std::vector<json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
}

// The values stand in the order S, Jph, Rs, Rsh, Jo, n, T. The leading "--" ends the options, so a
// test has to put its own options before this text.
const char* kDefaultCell = "-- 0.5 0.01 10 5000 1e-13 1 300";

TEST(Sweep, RsFromZeroToFiftyLowersTheFillFactor) {
    // Both ends belong to the sweep, so eleven values from 0 to 50 lie 50 / 10 = 5 apart and run k
    // has Rs 5k.
    const Output out = scan(std::string("--sweep Rs=0:50:11 --json ") + kDefaultCell);
    ASSERT_EQ(out.status, 0) << out.text;
    const json runs = json::parse(out.text);
    ASSERT_EQ(runs.size(), 11u);
    // Starts above any possible fill factor, so the first determined run passes the comparison.
    double last_ff = 2;
    int determined = 0;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        EXPECT_EQ(runs[k]["inputs"]["Rs"], std::to_string(5 * k));
        EXPECT_EQ(runs[k]["inputs"]["T"], "300");
        EXPECT_TRUE(runs[k]["error"].is_null());
        const std::string ff = runs[k]["boxes"]["FF"];
        // The dash stands in a box whose figure could not be determined. std::stod would throw on
        // it, so the run is skipped once its entry under "undetermined" has been checked.
        if (ff == "－") {
            EXPECT_TRUE(runs[k]["undetermined"].contains("FF"));
            continue;
        }
        EXPECT_LT(std::stod(ff), last_ff) << k;
        last_ff = std::stod(ff);
        ++determined;
    }
    // Without this floor a sweep full of dashes would skip every comparison and still pass. At
    // most three of the eleven runs may lack a fill factor.
    EXPECT_GE(determined, 8);
    // Run 2 has Rs 10 and is therefore the default cell itself. Its boxes agree with one another:
    // 2.462 / (0.653 × 4.99) is about 0.756, and 2.462 / 0.5 = 4.924.
    EXPECT_EQ(runs[2]["boxes"], json::parse(R"({"Voc":"0.653","Isc":"-4.99","Pmax":"2.462",
        "Vmax":"0.53","Imax":"-4.645","FF":"0.756","Eta":"4.924","Roc":"12.929","Rsc":"5000"})"));
}

TEST(Sweep, LogarithmicStepsAndATable) {
    // Four logarithmic points over three decades are a factor of 10 apart. Without --json the tool
    // prints a tab-separated table whose header row starts with the name of the swept input.
    const Output out = scan(std::string("--sweep Jo=1e-13:1e-10:4:log ") + kDefaultCell);
    ASSERT_EQ(out.status, 0) << out.text;
    std::istringstream table(out.text);
    std::vector<std::string> first_column;
    for (std::string line; std::getline(table, line);) {
        first_column.push_back(line.substr(0, line.find('\t')));
    }
    EXPECT_EQ(first_column, (std::vector<std::string>{"Jo", "1e-13", "1e-12", "1e-11", "1e-10"}));
}

TEST(Sweep, RefusesWhatItCannotSweep) {
    // In turn: an unknown input, a missing count, a count too small to hold both ends, and
    // logarithmic steps from 0, which has no logarithm.
    for (const char* sweep : {"Rx=0:50:11", "Rs=0:50", "Rs=0:50:1", "Rs=0:50:11:log"}) {
        EXPECT_EQ(scan(std::string("--sweep ") + sweep + " " + kDefaultCell).status, 2) << sweep;
    }
    EXPECT_EQ(scan("--sweep Rs=0:50:11 --points " + std::string(kDefaultCell)).status, 2);
}

TEST(SingleRun, PrintsATextThatIsNotUtf8) {
    // The shell's printf receives \377 and puts the single byte 0xFF in the place of T. That byte
    // is not valid UTF-8, so the JSON has to carry U+FFFD instead. The exit code is 1, for a run
    // that failed, not the 2 of a usage error.
    const Output out = scan("--json -- 0.5 0.01 10 5000 1e-13 1 $(printf '\\377')");
    EXPECT_EQ(out.status, 1);
    EXPECT_EQ(json::parse(out.text)["error"]["message"], "'\uFFFD' は浮動小数点数ではありません");
}

// The translated cell runs exactly as its translated values would if they had been typed, but for
// η, which is reckoned against the 80 mW/cm² the cell gets instead of 100 mW/cm².
TEST(Conditions, TranslatedCellRunsAsIfTyped) {
    const Output out =
        scan(std::string("--json --exact --light 800 --cell-temperature 323.15 ") + kDefaultCell);
    ASSERT_EQ(out.status, 0) << out.text;
    const json run = json::parse(out.text);
    EXPECT_EQ(run["conditions"], json::parse(R"({"light":800,"temperature":323.15,
        "material":"silicon","band_gap":1.121,"band_gap_slope":-0.0002677,
        "jsc_coefficient":0.00054})"));
    // 0.01 × 800/1000 × (1 + 0.00054 × (323.15 - 300)) = 0.008100008, and the shunt grows as the
    // light falls: 5000 / 0.8 = 6250.
    EXPECT_EQ(run["inputs"]["Jph"], "0.008100008");
    EXPECT_EQ(run["inputs"]["Rsh"], "6250");
    EXPECT_EQ(run["inputs"]["T"], "323.15");
    std::string typed = "--json --exact --";
    // The names are spelled out because a json object iterates in alphabetical order, while the
    // command line takes the values by position.
    for (const char* name : {"S", "Jph", "Rs", "Rsh", "Jo", "n", "T"}) {
        typed += " " + run["inputs"][name].get<std::string>();
    }
    json again = json::parse(scan(typed).text);
    json translated = run;
    // The final comparison covers the whole documents, and the typed run is expected to have
    // neither of these two keys.
    translated.erase("conditions");
    translated.erase("inputs");
    EXPECT_NEAR(translated["exact"]["Eta"].get<double>(),
                again["exact"]["Eta"].get<double>() * 100 / 80, 1e-12);
    // The boxes are rounded to three decimals, so the scaled values may differ by 0.0005 × 1.25 +
    // 0.0005, a little over 0.001.
    EXPECT_NEAR(std::stod(translated["boxes"]["Eta"].get<std::string>()),
                std::stod(again["boxes"]["Eta"].get<std::string>()) * 100 / 80, 0.002);
    for (json* figures : {&translated, &again}) {
        (*figures)["exact"].erase("Eta");
        (*figures)["boxes"].erase("Eta");
    }
    EXPECT_EQ(translated, again);
}

TEST(Conditions, CustomMaterialAndPlainOutput) {
    // Three numbers describe a custom material without --material. From 300 K to 310 K the
    // photocurrent becomes 0.01 × (1 + 0.001 × 10) = 0.0101; the light stays at 1000 W/m², so Rsh
    // keeps its 5000.
    const Output out =
        scan("--band-gap 1.5 --band-gap-slope 0 --jsc-coefficient 0.001 --cell-temperature 310 " +
             std::string(kDefaultCell));
    ASSERT_EQ(out.status, 0) << out.text;
    EXPECT_EQ(out.text.substr(0, out.text.find("Voc")),
              "conditions 1000 W/m² 310 K custom\ninputs 0.5 0.0101 10 5000 "
              "7.166260191341107e-13 1 310\n");
}

// One command line that must be turned down. The name becomes part of the test's name, so it has
// to be unique and made of letters, digits or underscores.
struct Refused {
    const char* name;
    const char* arguments;  // before the default cell, which they may replace after "--"
    // Matched as a substring, so a row may give just the start of a long message.
    const char* message;    // found in what the tool says
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name instead of its raw
// bytes.
void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

// These texts repeat the core's messages word for word, so a change of wording there has to be
// made here too.
constexpr const char* kLightRange =
    "光の強さは 0.001 W/m² 以上 100000 W/m² 以下の数です (暗いセルは Jph 0 で表します)。";
constexpr const char* kTemperatureRange = "セル温度は 1 K 以上 1000 K 以下の数です。";
constexpr const char* kCellTRange = "変換するセルの T は 1 K 以上 1000 K 以下の数です。";

// Every condition the core refuses is a usage error, with the core's words; so are the options
// that do not go together and a number followed by anything else.
const Refused kRefused[] = {
    {"LightZero", "--light 0", kLightRange},
    {"LightWord", "--light x", "--light wants a number, got 'x'"},
    {"LightWithTrailingWord", "--light '200 x'", "--light wants a number, got '200 x'"},
    {"LightWithInnerBlank", "--light '2 00'", "--light wants a number, got '2 00'"},
    {"LightOfNoMeaning", "--light 1e-300", kLightRange},
    {"LightAboveHundredSuns", "--light 2e5", kLightRange},
    {"TemperatureNegative", "--cell-temperature -1", kTemperatureRange},
    {"TemperatureTooHot", "--cell-temperature 5000", kTemperatureRange},
    {"TemperatureWord", "--cell-temperature '300 K'", "--cell-temperature wants a number"},
    {"ColdEnoughToLoseJo", "--cell-temperature 10",
     "光 1000 W/m²、セル温度 10 K へ変換した Jo は数の範囲を下回り、0 と区別できません。"},
    {"UnknownMaterial", "--material gold", "unknown material 'gold'"},
    {"CustomWithoutNumbers", "--material custom", "--material custom wants"},
    {"IncompleteCustom", "--band-gap 1.1", "go together"},
    {"MaterialAndCustom", "--material gaas --band-gap 1 --band-gap-slope 0 --jsc-coefficient 0",
     "do not go together"},
    {"NoBandGap", "--band-gap 0 --band-gap-slope 0 --jsc-coefficient 0",
     "バンドギャップ Eg は 0 eV より大きく 10 eV 以下の数です。"},
    {"BandGapTooWide", "--band-gap 11 --band-gap-slope 0 --jsc-coefficient 0",
     "バンドギャップ Eg は 0 eV より大きく 10 eV 以下の数です。"},
    {"AbsurdSlope", "--band-gap 1.1 --band-gap-slope 5 --jsc-coefficient 0",
     "バンドギャップの温度係数 s は -0.01 /K 以上 0.01 /K 以下の数です"},
    {"AbsurdCoefficient", "--band-gap 1.1 --band-gap-slope 0 --jsc-coefficient 1",
     "光電流の温度係数 α は -0.01 /K 以上 0.01 /K 以下の数です"},
    {"BandGapGoneAtTC",
     "--band-gap 1.5 --band-gap-slope -0.01 --jsc-coefficient 0 --cell-temperature 400",
     "セル温度 400 K ではバンドギャップ Eg·(1 + s·(TC − 298.15)) が 0 以下になります。"},
    {"PhotocurrentNegative",
     "--band-gap 1.1 --band-gap-slope 0 --jsc-coefficient -0.01 --cell-temperature 500",
     "セル温度 500 K では光電流が 0 以下になります"},
    {"ColdCell", "--light 500 -- 0.5 0.01 10 5000 1e-13 1 0", kCellTRange},
    {"SweepOfAColdCell", "--light 500 --sweep T=0:300:4", kCellTRange},
    {"SweepIntoFaintLight", "--sweep light=1e-300:1000:3", kLightRange},
    {"SweepIntoTheCold", "--sweep temperature=5:300:3",
     "光 1000 W/m²、セル温度 5 K へ変換した Jo は数の範囲を下回り"},
    {"ExactOnlyAlone", "--exact-only", "--exact-only goes with --sweep or --batch"},
    {"ExactOnlyWithExact", "--sweep Rs=0:50:3 --exact-only --exact", "--exact-only runs no grid"},
};

class Refusals : public testing::TestWithParam<Refused> {};

TEST_P(Refusals, ExitTwoAndSayWhy) {
    const Refused& r = GetParam();
    // "-- " with a blank matches only the end-of-options mark, since a letter follows the dashes
    // of an option such as --light. Rows that contain it bring their own cell; the others get the
    // default one.
    const std::string cell = std::string(r.arguments).find("-- ") == std::string::npos
                                 ? std::string(" ") + kDefaultCell
                                 : "";
    // Merges standard error into the captured text, because the message is searched for there.
    const Output out = scan(r.arguments + cell + " 2>&1");
    EXPECT_EQ(out.status, 2);
    EXPECT_NE(out.text.find(r.message), std::string::npos) << out.text;
    // Voc would appear in printed figures, so its absence shows that no results came out before
    // the refusal. This matters for sweeps whose first point is the bad one.
    EXPECT_EQ(out.text.find("Voc"), std::string::npos) << out.text;
}

INSTANTIATE_TEST_SUITE_P(Options, Refusals, testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Conditions, SweepOfTranslatedCellsWithExactFiguresAlone) {
    const Output out =
        scan("--sweep Rs=0:20:3 --exact-only --json --light 500 " + std::string(kDefaultCell));
    ASSERT_EQ(out.status, 0) << out.text;
    const json runs = json::parse(out.text);
    ASSERT_EQ(runs.size(), 3u);
    for (const json& run : runs) {
        EXPECT_EQ(run["conditions"]["light"], 500);
        EXPECT_EQ(run["inputs"]["Jph"], "0.005");
        EXPECT_FALSE(run.contains("boxes"));
    }
    // The middle point of 0, 10, 20 is the default Rs, so this run must equal a single run under
    // the same light, although the single run also goes through the grid.
    EXPECT_EQ(
        runs[1]["exact"],
        json::parse(scan("--json --exact --light 500 " + std::string(kDefaultCell)).text)["exact"]);
}

// A sweep of the light or the temperature runs the translated cells, each with its conditions.
TEST(Conditions, SweepsOfLightAndTemperature) {
    // Two logarithmic points are just the two ends. At 100 W/m² the photocurrent falls to a tenth
    // and Rsh rises tenfold; at 1000 W/m² the default cell comes back with its usual Voc.
    const Output light = scan("--sweep light=100:1000:2:log --json " + std::string(kDefaultCell));
    ASSERT_EQ(light.status, 0) << light.text;
    const json runs = json::parse(light.text);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0]["conditions"]["light"], 100);
    EXPECT_EQ(runs[0]["inputs"]["Jph"], "0.001");
    EXPECT_EQ(runs[0]["inputs"]["Rsh"], "50000");
    EXPECT_EQ(runs[1]["inputs"]["Jph"], "0.01");
    EXPECT_EQ(runs[1]["boxes"]["Voc"], "0.653");

    const Output warm =
        scan("--sweep temperature=300:350:2 --material gaas " + std::string(kDefaultCell));
    ASSERT_EQ(warm.status, 0) << warm.text;
    std::istringstream table(warm.text);
    std::vector<std::string> first_column;
    for (std::string line; std::getline(table, line);) {
        first_column.push_back(line.substr(0, line.find('\t')));
    }
    EXPECT_EQ(first_column, (std::vector<std::string>{"temperature", "300", "350"}));
    const json hot = json::parse(
        scan("--sweep temperature=300:350:2 --material gaas --json --exact-only " +
             std::string(kDefaultCell)).text);
    EXPECT_EQ(hot[1]["conditions"]["material"], "gaas");
    EXPECT_EQ(hot[1]["inputs"]["T"], "350");
    // Heat raises Jo far more than it raises the thermal voltage, so the warmer cell has the lower
    // Voc.
    EXPECT_LT(hot[1]["exact"]["Voc"].get<double>(), hot[0]["exact"]["Voc"].get<double>());

    // A light of 0 is out of range, and one such point turns down the whole sweep.
    EXPECT_EQ(scan("--sweep light=0:1000:3 " + std::string(kDefaultCell)).status, 2);
}

class Batch : public testing::Test {
protected:
    std::string write(const std::string& content) {
        // ctest runs the tests of this fixture side by side: one file each
        const std::string path = testing::TempDir() + "helvarin_batch_" +
                                 testing::UnitTest::GetInstance()->current_test_info()->name() +
                                 ".txt";
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the path is handed to the tool.
        std::ofstream(path) << content;
        return path;
    }
};

TEST_F(Batch, ReportsABadLineAndRunsTheOthers) {
    // Covers a header, a blank line, a comment, commas, blanks, quoted values between semicolons
    // and a CRLF ending. Just the four data lines give output, but "line" counts all lines of the
    // file: 2, 5, 6 and 7.
    const std::string path = write(
        "S,Jph,Rs,Rsh,Jo,n,T\n"
        "0.5,0.01,10,5000,1e-13,1,300\n"
        "\n"
        "# a zero ideality factor\n"
        "0.5 0.01 10 5000 1e-13 0 300\n"
        "1 2 \xff\n"
        "\"0.5\";\"0.01\";\"50\";\"5000\";\"1e-13\";\"1\";\"300\"\r\n");
    const Output out = scan("--batch " + path);
    // One failed line is enough for exit code 1, yet the lines after it still run.
    EXPECT_EQ(out.status, 1);
    const std::vector<json> lines = json_lines(out.text);
    ASSERT_EQ(lines.size(), 4u) << out.text;
    EXPECT_EQ(lines[0]["line"], 2);
    EXPECT_EQ(lines[0]["boxes"]["FF"], "0.756");
    EXPECT_EQ(lines[1]["line"], 5);
    EXPECT_EQ(lines[1]["error"]["class"], "EZeroDivide");
    EXPECT_EQ(lines[2]["line"], 6);
    EXPECT_EQ(lines[2]["error"]["message"], "expected 7 values, got 3");
    EXPECT_EQ(lines[2]["text"], "1 2 \uFFFD");
    EXPECT_EQ(lines[3]["line"], 7);
    EXPECT_EQ(lines[3]["inputs"]["Rs"], "50");
    EXPECT_TRUE(lines[3]["error"].is_null());
}

TEST_F(Batch, ReadsTheLocalesDecimalCommaFromStandardInput) {
    // With a decimal comma, semicolons or blanks must separate the values. The comma also has to
    // come back in the echoed inputs and in the boxes.
    const std::string path = write("0,5;0,01;10;5000;1e-13;1;300\n0,5 0,01 10 5000 1e-13 1 300\n");
    const Output out = scan("--batch - < " + path, "LC_ALL=de_DE.UTF-8");
    const std::vector<json> lines = json_lines(out.text);
    ASSERT_EQ(lines.size(), 2u) << out.text;
    for (const json& line : lines) {
        EXPECT_EQ(line["inputs"]["S"], "0,5");
        EXPECT_EQ(line["boxes"]["Voc"], "0,653");
    }
    EXPECT_EQ(out.status, 0);
}

TEST_F(Batch, ManyLinesComeOutInOrder) {
    std::string content;
    // Rs repeats after 50 lines, so the line number is checked as well to tell equal cells apart.
    for (int k = 0; k < 300; ++k)
        content += "0.5 0.01 " + std::to_string(k % 50) + " 5000 1e-13 1 300\n";
    const std::vector<json> lines = json_lines(scan("--batch " + write(content)).text);
    ASSERT_EQ(lines.size(), 300u);
    for (int k = 0; k < 300; ++k) {
        EXPECT_EQ(lines[k]["line"], k + 1);
        EXPECT_EQ(lines[k]["inputs"]["Rs"], std::to_string(k % 50));
    }
}

// Columns 8 and 9 give a line its own light and temperature; the options give the material.
TEST_F(Batch, LinesCarryTheirConditions) {
    const std::string path = write(
        "S,Jph,Rs,Rsh,Jo,n,T,light,temperature\n"
        "0.5,0.01,10,5000,1e-13,1,300\n"
        "0.5,0.01,10,5000,1e-13,1,300,100\n"
        "0.5 0.01 10 5000 1e-13 1 300 1000 330\n"
        "0.5,0.01,10,5000,1e-13,1,300,0,300\n"
        "0.5,0.01,10,5000,1e-13,1,300,x\n"
        "0.5,0.01,10,5000,1e-13,1,300,1,2,3\n"
        "0.5,0.01,10,5000,1e-13,1,300,1e-300\n"
        "0.5,0.01,10,5000,1e-13,1,300,1000,10\n");
    // --material alone gives even the first line conditions: 1000 W/m² and the cell's own 300 K.
    // The later lines fail for a light of 0, a word, ten values, a light below the range, and a Jo
    // that vanishes at 10 K.
    const Output out = scan("--batch " + path + " --material cdte");
    EXPECT_EQ(out.status, 1);
    const std::vector<json> lines = json_lines(out.text);
    ASSERT_EQ(lines.size(), 8u) << out.text;
    EXPECT_EQ(lines[0]["conditions"]["light"], 1000);
    EXPECT_EQ(lines[0]["conditions"]["temperature"], 300);
    EXPECT_EQ(lines[0]["inputs"]["Jph"], "0.01");
    EXPECT_EQ(lines[0]["boxes"]["Voc"], "0.653");
    EXPECT_EQ(lines[1]["inputs"]["Jph"], "0.001");
    EXPECT_EQ(lines[1]["inputs"]["Rsh"], "50000");
    EXPECT_EQ(lines[2]["conditions"]["material"], "cdte");
    EXPECT_EQ(lines[2]["inputs"]["T"], "330");
    EXPECT_EQ(lines[3]["error"]["class"], "BadLine");
    EXPECT_EQ(lines[4]["error"]["message"], "column 8 (light) is not a number");
    EXPECT_EQ(lines[5]["error"]["message"], "expected 7 values, got 10");
    EXPECT_EQ(lines[6]["error"]["message"], kLightRange);
    EXPECT_EQ(lines[7]["error"]["message"],
              "光 1000 W/m²、セル温度 10 K へ変換した Jo は数の範囲を下回り、0 と区別できません。");

    // Without any option a seven-value line runs untranslated and reports no conditions; an eighth
    // column is enough to bring them in.
    const std::vector<json> plain = json_lines(scan("--batch " + path).text);
    EXPECT_FALSE(plain[0].contains("conditions"));
    EXPECT_TRUE(plain[1].contains("conditions"));
}

// Without the grid the exact figures are those --exact prints beside it, to the last digit.
TEST_F(Batch, ExactFiguresAlone) {
    // Four outcomes: normal figures; a negative Rs, which yields a reason under "outside"; a word,
    // which is a conversion error; and a dark cell, which runs but has no Pmax.
    const std::string path = write(
        "0.5 0.01 10 5000 1e-13 1 300\n0.5 0.01 -10 5000 1e-13 1 300\n0.5 0.01 x 5000 1e-13 1 300\n"
        "0.5 0 10 5000 1e-13 1 300\n");
    const Output out = scan("--batch " + path + " --exact-only");
    EXPECT_EQ(out.status, 1);
    const std::vector<json> lines = json_lines(out.text);
    ASSERT_EQ(lines.size(), 4u) << out.text;
    EXPECT_EQ(lines[0]["exact"],
              json::parse(scan("--json --exact " + std::string(kDefaultCell)).text)["exact"]);
    EXPECT_FALSE(lines[0].contains("boxes"));
    EXPECT_TRUE(lines[1]["exact"]["outside"].is_string());
    EXPECT_EQ(lines[2]["error"]["class"], "EConvertError");
    EXPECT_TRUE(lines[3]["exact"]["Pmax"].is_null());
    EXPECT_EQ(lines[3]["inputs"]["Jph"], "0");
}

}  // namespace
