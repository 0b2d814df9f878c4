/*
 * Checks that a notebook of solar cell runs survives being written to JSON text and read back, and
 * that text which is no notebook is refused with a message saying why. The tests build runs in
 * memory or notebook text by hand, pass them through write_notebook and read_notebook, and look at
 * either the runs or the error of the reading. The refusal cases start from the text of one
 * awkward notebook and spoil a single spot in it, so its values and the writer's spacing are tied
 * to those cases. The expected messages are Japanese, which relies on the language in use being
 * Japanese; the one test that switches it to English switches it back.
 */
#include "notebook/notebook_file.h"

#include "common/std_compat.h"
#include "text/language.h"
#include "text/translate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using helvarin::notebook::kNotebookMostBytes;
using helvarin::notebook::kNotebookMostRuns;
using helvarin::notebook::name_unused;
using helvarin::notebook::Notebook;
using helvarin::notebook::notebook_size_refusal;
using helvarin::notebook::NotebookLimits;
using helvarin::notebook::NotebookReading;
using helvarin::notebook::NotebookRun;
using helvarin::notebook::phrase_name;
using helvarin::notebook::read_notebook;
using helvarin::notebook::write_notebook;
using helvarin::quantities::kDefaultTexts;

namespace helvarin {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The representation is compared instead of the value because == holds 0.0 and -0.0 equal, and a
// lost sign would go unnoticed.
std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// Two runs whose exact figures hold the doubles that are hardest to write and read back.
Notebook awkward_notebook() {
    // Several values here are searched for by the refusal cases further down: the colour, the Voc
    // text 0.653, the light 123.456, the rmse and the shade's light 0.2. Changing one makes
    // replaced() throw while those cases are built.
    NotebookRun first;
    first.inputs = {"0.5", "0.01", "10", "5000", "1e-13", "1", "300"};
    first.results = {"0.653", "-4.99", "2.462", "0.53", "-4.645", "0.756", "4.924", "－", "5000"};
    // Slot 7 is Roc in the order Voc, Isc, Pmax, Vmax, Imax, FF, Eta, Roc, Rsc, so the reason
    // belongs to the result shown as a dash.
    first.reasons[7] = "開放電圧の両側に点がありません";
    // 1/3 needs 17 significant digits to come back exactly. 5e-324 is the smallest subnormal,
    // 2.2250738585072009e-308 the largest subnormal, and -1.7976931348623157e308 the lowest finite
    // double. The empty last figure must come back as absent, not as zero.
    first.exact = {0.1,
                   1.0 / 3,
                   5e-324,
                   2.2250738585072009e-308,
                   -1.7976931348623157e308,
                   -0.0,
                   1e-300,
                   123456789012345678e3,
                   std::nullopt};
    first.time = "2026-12-15T17:10:17Z";
    first.colour = "#1f77b4";
    first.name = "Rs 10 → 20, T 300 → 350";
    // The fit is free JSON, so its numbers are kept outside the typed figures; 2.5e-310 is a
    // subnormal whose bits the round trip test looks at separately.
    first.fit = {{"points", {{0.1, -1.0 / 3}, {2.5e-310, 7e22}}}, {"rmse", 1e-9}};
    first.module = {{"cells", 60}, {"bypass", {20, 20, 20}}, {"shade", {{{"cell", 3}, {"light", 0.2}}}}};
    first.conditions.at = {123.456, 1.0 / 3};
    first.conditions.material = "custom";
    first.conditions.values = {1.0 / 7, -2.5e-310, 0.0};

    // Starting from a copy means the inputs, results, reasons, module and colour stay those of the
    // first run. A search for one of these texts therefore meets the first run before this one.
    NotebookRun second = first;
    // JSON has no number for infinity or NaN, so these are written as text, such as "-Infinity"
    // for Isc, which the figure_text case looks for. 1 - 2^-53 is the largest double below 1 and
    // turns into 1 if a digit too few is written.
    second.exact = {kInf,
                    -kInf,
                    std::numeric_limits<double>::quiet_NaN(),
                    4.9406564584124654e-324,
                    std::nullopt,
                    std::nullopt,
                    0.0,
                    6.02214076e23,
                    1.0 - 0x1p-53};
    second.exact_outside = "";
    second.error = "0 による浮動小数点数除算";
    second.shown = false;
    second.group = 7;
    second.fit = nullptr;
    // The NaN is written as the text "NaN". The null_temperature case replaces that text with null
    // and expects a refusal, so an unknown temperature and a missing one are kept apart.
    second.conditions.at = {1000, std::numeric_limits<double>::quiet_NaN()};
    second.conditions.material = "gaas";

    NotebookRun outside;
    // Rs is -10 here, which agrees with the message in exact_outside that the series resistance is
    // negative. The exact figures and the conditions are left at their defaults, so the round trip
    // covers an untouched run too.
    outside.inputs = {"0.5", "0.01", "-10", "5000", "1e-13", "1", "300"};
    outside.results.fill("0");
    outside.exact_outside = "直列抵抗 Rs が負です";
    outside.time = "2026-12-15T17:11:00Z";
    // Upper-case hex digits, where the first run has lower-case ones: the colour must be accepted
    // in both forms and come back with its case unchanged.
    outside.colour = "#D62728";
    outside.name = "初期値";
    return Notebook({first, second, outside});
}

// A plain double converts to an engaged optional, so this serves the conditions as well as the
// figures. Two NaNs count as the same whatever their bits, since the text "NaN" carries no
// payload. The ASSERT leaves only this function, and the calling test goes on with its next
// figure.
void expect_same_figure(const std::optional<double>& a, const std::optional<double>& b) {
    ASSERT_EQ(a.has_value(), b.has_value());
    if (!a) return;
    if (std::isnan(*a)) {
        EXPECT_TRUE(std::isnan(*b));
    } else {
        EXPECT_EQ(bits(*a), bits(*b)) << *a;
    }
}

TEST(NotebookFile, ReadsBackEveryRunBitForBit) {
    const Notebook written = awkward_notebook();
    const std::string text = write_notebook(written);
    const NotebookReading reading = read_notebook(text);
    ASSERT_TRUE(reading.notebook) << reading.error;
    const auto& runs = reading.notebook->runs();
    // This must stop the test on a mismatch, because the loop indexes both lists with the same k.
    ASSERT_EQ(runs.size(), written.runs().size());
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const NotebookRun& a = written.runs()[k];
        const NotebookRun& b = runs[k];
        EXPECT_EQ(a.inputs, b.inputs);
        EXPECT_EQ(a.results, b.results);
        EXPECT_EQ(a.reasons, b.reasons);
        EXPECT_EQ(a.error, b.error);
        EXPECT_EQ(a.exact_outside, b.exact_outside);
        EXPECT_EQ(a.time, b.time);
        EXPECT_EQ(a.colour, b.colour);
        EXPECT_EQ(a.shown, b.shown);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.group, b.group);
        EXPECT_EQ(a.fit, b.fit);
        EXPECT_EQ(a.module, b.module);
        expect_same_figure(a.conditions.at.light, b.conditions.at.light);
        expect_same_figure(a.conditions.at.temperature, b.conditions.at.temperature);
        EXPECT_EQ(a.conditions.material, b.conditions.material);
        expect_same_figure(a.conditions.values.band_gap, b.conditions.values.band_gap);
        expect_same_figure(a.conditions.values.band_gap_slope, b.conditions.values.band_gap_slope);
        expect_same_figure(a.conditions.values.jsc_coefficient,
                           b.conditions.values.jsc_coefficient);
        const exact::Figures& x = a.exact;
        const exact::Figures& y = b.exact;
        // Going through pointers to members compares the nine figures by name, whatever their
        // order in the struct.
        for (auto figure : {&exact::Figures::Voc, &exact::Figures::Isc, &exact::Figures::Pmax,
                            &exact::Figures::Vmax, &exact::Figures::Imax, &exact::Figures::FF,
                            &exact::Figures::Eta, &exact::Figures::Roc, &exact::Figures::Rsc}) {
            expect_same_figure(x.*figure, y.*figure);
        }
    }
    // Writing the reading again must give the same text to the byte. This also catches a written
    // member that the loop above does not compare.
    EXPECT_EQ(write_notebook(*reading.notebook), text);
    EXPECT_EQ(bits(runs[0].fit["points"][1][0].get<double>()), bits(2.5e-310));
}

// A name is kept as what it says and read in the reader's language; a typed name, and a name
// in a file that says no more than its text, stay as they are.
TEST(NotebookFile, ReadsAutomaticNamesInTheReadersLanguage) {
    // The three equal runs get their names from add(): the first is "Initial values", the next "No
    // change". The third is renamed by hand, so it has to stay Japanese even for an English
    // reader.
    Notebook notebook;
    NotebookRun run;
    run.inputs = kDefaultTexts;
    notebook.add(run);
    notebook.add(run);
    notebook.add(run);
    notebook.rename(2, "基準");
    // Both fits ask for the same phrase about a.csv. name_unused has to run before add, as it
    // looks for the name among the runs already in the notebook; the second fit thus becomes "フィット
    // 2: a.csv".
    for (int fit = 0; fit < 2; ++fit) {
        NotebookRun fitted = run;
        fitted.name_parts =
            phrase_name(std::string(text::translate_noop("run name", "フィット: %1")), "a.csv");
        name_unused(notebook, fitted);
        notebook.add(fitted);
    }
    ASSERT_EQ(notebook.runs()[4].name, "フィット 2: a.csv");
    const std::string text = write_notebook(notebook);
    // The language is global state, so it is set to English just for the reading and put back
    // before anything else runs. A refused file gives an empty list, which fails the comparison
    // instead of reaching into an empty optional.
    const auto names_read = [](const std::string& file) {
        text::use_language(text::Language::English);
        const NotebookReading reading = read_notebook(file);
        text::use_language(text::Language::Japanese);
        std::vector<std::string> names;
        if (reading.notebook) {
            for (const NotebookRun& r : reading.notebook->runs()) names.push_back(r.name);
        }
        return names;
    };
    EXPECT_EQ(names_read(text),
              (std::vector<std::string>{"Initial values", "No change", "基準", "Fit: a.csv",
                                        "Fit 2: a.csv"}));
    // Without nameSays a run has just its name text, so the names stay in the language they were
    // written in, though the reader is set to English.
    nlohmann::json old = nlohmann::json::parse(text);
    for (nlohmann::json& r : old["runs"]) r.erase("nameSays");
    EXPECT_EQ(names_read(old.dump()),
              (std::vector<std::string>{"初期値", "変更なし", "基準", "フィット: a.csv",
                                        "フィット 2: a.csv"}));
}

TEST(NotebookFile, TagsFormatAndVersion) {
    const nlohmann::json file = nlohmann::json::parse(write_notebook(Notebook()));
    EXPECT_EQ(file["format"], "helvarin-notebook");
    EXPECT_EQ(file["version"], 2);
    // An empty notebook still writes its runs as an empty array; a file with no "runs" at all is
    // refused, as the no_runs case shows.
    EXPECT_EQ(file["runs"], nlohmann::json::array());
}

TEST(NotebookFile, ReadsAHandWrittenFile) {
    const NotebookReading reading = read_notebook(R"({"version": 1, "format": "helvarin-notebook",
      "comment": "members it does not know are passed over",
      "runs": [{"name": "a", "time": "", "colour": "#000000", "shown": true, "group": 0,
        "inputs": {"S": "1", "Jph": "2", "Rs": "3", "Rsh": "4", "Jo": "5", "n": "6", "T": "7"},
        "results": {"Voc": "1", "Isc": "2", "Pmax": "3", "Vmax": "4", "Imax": "5", "FF": "6",
                    "Eta": "7", "Roc": "8", "Rsc": "9"},
        "reasons": {},
        "exact": {"Voc": 1, "Isc": -2, "Pmax": null, "Vmax": 0.5, "Imax": null, "FF": null,
                  "Eta": null, "Roc": 1e400, "Rsc": "Infinity"},
        "error": null}]})");
    EXPECT_FALSE(reading.notebook);  // 1e400 is no double
    // The same run with 1e300 in place of 1e400, which shows that the overflowing number alone was
    // the cause of the refusal.
    const NotebookReading fixed = read_notebook(R"({"version": 1, "format": "helvarin-notebook",
      "runs": [{"name": "a", "time": "", "colour": "#000000", "shown": true, "group": 0,
        "inputs": {"S": "1", "Jph": "2", "Rs": "3", "Rsh": "4", "Jo": "5", "n": "6", "T": "7"},
        "results": {"Voc": "1", "Isc": "2", "Pmax": "3", "Vmax": "4", "Imax": "5", "FF": "6",
                    "Eta": "7", "Roc": "8", "Rsc": "9"},
        "reasons": {},
        "exact": {"Voc": 1, "Isc": -2, "Pmax": null, "Vmax": 0.5, "Imax": null, "FF": null,
                  "Eta": null, "Roc": 1e300, "Rsc": "Infinity"},
        "error": null}]})");
    ASSERT_TRUE(fixed.notebook) << fixed.error;
    const NotebookRun& run = fixed.notebook->runs()[0];
    EXPECT_EQ(run.inputs[6], "7");
    EXPECT_EQ(run.results[8], "9");
    // The file holds the integer -2, and it must be taken as a double.
    EXPECT_EQ(run.exact.Isc, -2.0);
    EXPECT_EQ(run.exact.Rsc, kInf);
    // A null figure is read as absent; the text "Infinity" above is read as a value.
    EXPECT_FALSE(run.exact.Pmax);
}

struct FirstVersionCase {
    const char* label;
    const char* t;      // the run's T text
    double temperature;  // the cell temperature it is read with; NaN for none
};

class FirstVersion : public testing::TestWithParam<FirstVersionCase> {};

// A file of the first version opens with each run as its cell was typed: at the reference
// light, its own T and silicon.
TEST_P(FirstVersion, OpensWithTheCellsOwnConditions) {
    // The raw string is broken inside the quotes of T, so the case's text lands there as a JSON
    // string. It must hold nothing that needs escaping.
    const std::string file = std::string(R"({"format": "helvarin-notebook", "version": 1,
      "runs": [{"name": "a", "time": "", "colour": "#000000", "shown": true, "group": 0,
        "inputs": {"S": "0.5", "Jph": "0.01", "Rs": "10", "Rsh": "5000", "Jo": "1e-13", "n": "1",
                   "T": ")") + GetParam().t + R"("},
        "results": {"Voc": "1", "Isc": "2", "Pmax": "3", "Vmax": "4", "Imax": "5", "FF": "6",
                    "Eta": "7", "Roc": "8", "Rsc": "9"},
        "reasons": {}, "error": null,
        "exact": {"Voc": 1, "Isc": -2, "Pmax": null, "Vmax": 0.5, "Imax": null, "FF": null,
                  "Eta": null, "Roc": 1, "Rsc": 1}}]})";
    const NotebookReading reading = read_notebook(file);
    ASSERT_TRUE(reading.notebook) << reading.error;
    const NotebookRun& run = reading.notebook->runs().at(0);
    // The input keeps the text as typed: "3.5e2" is not rewritten as 350, and "abc" is still there
    // although no temperature can be read from it.
    EXPECT_EQ(run.inputs[6], GetParam().t);
    EXPECT_EQ(run.conditions.at.light, 1000.0);
    // The comparison goes through the helper because the unreadable case expects NaN, which ==
    // would never match.
    expect_same_figure(run.conditions.at.temperature, GetParam().temperature);
    EXPECT_EQ(run.conditions.material, "silicon");
    EXPECT_EQ(run.conditions.values.band_gap, conditions::kMaterials[0].values.band_gap);
    EXPECT_EQ(run.conditions.values.jsc_coefficient,
              conditions::kMaterials[0].values.jsc_coefficient);
    // written again, it is a file of the new version that keeps these conditions
    const nlohmann::json again = nlohmann::json::parse(write_notebook(*reading.notebook));
    EXPECT_EQ(again["version"], 2);
    EXPECT_EQ(again["runs"][0]["conditions"]["material"], "silicon");
    EXPECT_EQ(again["runs"][0]["conditions"]["light"], 1000);
}

// An unreadable T does not refuse the file; the run opens with NaN as its temperature. The labels
// become test names, so they must be unique and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, FirstVersion,
    testing::Values(FirstVersionCase{"room", "300", 300},
                    FirstVersionCase{"warm", "3.5e2", 350},
                    FirstVersionCase{"unreadable", "abc", std::numeric_limits<double>::quiet_NaN()}),
    [](const auto& info) { return info.param.label; });

struct Refusal {
    const char* label;
    // A std::string and not a C string, because the binary case contains NUL bytes and gives its
    // length of 10 explicitly.
    std::string text;
    const char* says;  // part of the message
};

class Refusals : public testing::TestWithParam<Refusal> {};

TEST_P(Refusals, RefuseWithAPlainMessage) {
    const NotebookReading reading = read_notebook(GetParam().text);
    EXPECT_FALSE(reading.notebook);
    EXPECT_NE(reading.error.find(GetParam().says), std::string::npos) << reading.error;
}

std::string valid() { return write_notebook(awkward_notebook()); }

// Changes the first occurrence only, which decides the run that is damaged: "Rsh": "5000" stands
// in more than one run, and the expected path is runs[0]. A missing text throws, so a change in
// the writer's format cannot leave a case quietly undamaged.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at == std::string::npos) throw std::logic_error("no " + from);
    return text.replace(at, from.size(), to);
}

// The cases go from text that is not JSON, through a wrong format or version, to single members,
// where the message must give the member's path. Group 7, the infinite Isc and the NaN temperature
// first occur in the second run, hence runs[1]. The no_conditions case is refused because the
// written file is version 2; a version 1 file opens without conditions. The deep cases put 40
// nested arrays where a number stood, and the path names the whole fit or module.
INSTANTIATE_TEST_SUITE_P(
    Files, Refusals,
    testing::Values(
        Refusal{"empty", "", "読めません"},
        Refusal{"truncated", valid().substr(0, valid().size() / 2), "途中で切れている"},
        Refusal{"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "読めません"},
        Refusal{"other_json", R"({"format": "other", "version": 1, "runs": []})",
                "Helvarin のノートのファイルではありません"},
        Refusal{"array", "[1, 2]", "Helvarin のノートのファイルではありません"},
        Refusal{"no_format", R"({"version": 1, "runs": []})",
                "Helvarin のノートのファイルではありません"},
        Refusal{"newer", R"({"format": "helvarin-notebook", "version": 3, "runs": []})",
                "新しい版"},
        Refusal{"version_text", R"({"format": "helvarin-notebook", "version": "1", "runs": []})",
                "version"},
        Refusal{"no_runs", R"({"format": "helvarin-notebook", "version": 1})", "runs"},
        Refusal{"bad_colour", replaced(valid(), "#1f77b4", "red"), "runs[0].colour"},
        Refusal{"negative_group", replaced(valid(), "\"group\": 7", "\"group\": -7"),
                "runs[1].group"},
        Refusal{"figure_text", replaced(valid(), "\"Isc\": \"-Infinity\"", "\"Isc\": \"abc\""),
                "runs[1].exact.Isc"},
        Refusal{"missing_input", replaced(valid(), "\"Rsh\": \"5000\"", "\"Rsx\": \"5000\""),
                "runs[0].inputs.Rsh"},
        Refusal{"result_number", replaced(valid(), "\"Voc\": \"0.653\"", "\"Voc\": 0.653"),
                "runs[0].results.Voc"},
        Refusal{"no_conditions", replaced(valid(), "\"conditions\"", "\"conditionz\""),
                "runs[0].conditions"},
        Refusal{"light_text",
                replaced(valid(), "\"light\": 123.456", "\"light\": \"123.456\""),
                "runs[0].conditions.light"},
        Refusal{"null_temperature", replaced(valid(), "\"temperature\": \"NaN\"",
                                             "\"temperature\": null"),
                "runs[1].conditions.temperature"},
        Refusal{"deep_fit",
                replaced(valid(), "\"rmse\": 1e-09",
                         "\"rmse\": " + std::string(40, '[') + std::string(40, ']')),
                "runs[0].fit"},
        Refusal{"deep_module",
                replaced(valid(), "\"light\": 0.2",
                         "\"light\": " + std::string(40, '[') + std::string(40, ']')),
                "runs[0].module"}),
    [](const auto& info) { return info.param.label; });

// A notebook of `count` copies of one small run, written by hand so that the largest stays quick
// to make.
std::string notebook_of(std::size_t count) {
    // There are no conditions in this run, which version 1 allows. The spacing matters, since
    // other tests search this text for "error": null, and for the version.
    const std::string run = R"({"name": "a", "time": "", "colour": "#000000", "shown": true,
      "group": 0, "inputs": {"S": "1", "Jph": "2", "Rs": "3", "Rsh": "4", "Jo": "5", "n": "6",
      "T": "7"}, "results": {"Voc": "1", "Isc": "2", "Pmax": "3", "Vmax": "4", "Imax": "5",
      "FF": "6", "Eta": "7", "Roc": "8", "Rsc": "9"}, "reasons": {}, "error": null,
      "exact": {"Voc": 1, "Isc": 2, "Pmax": 3, "Vmax": 4, "Imax": 5, "FF": 6, "Eta": 7, "Roc": 8,
      "Rsc": 9}})";
    std::string text = R"({"format": "helvarin-notebook", "version": 1, "runs": [)";
    // Room for each run and a comma, plus the closing "]}", so that 20001 runs are appended
    // without the text being moved again.
    text.reserve(text.size() + count * (run.size() + 1) + 3);
    for (std::size_t k = 0; k < count; ++k) text += (k == 0 ? "" : ",") + run;
    return text + "]}";
}

// An empty `says` marks a case that must open, and `runs` counts only then. Empty braces for the
// limits take the defaults, which the messages give as 50 MB and 20000 runs.
struct LimitCase {
    const char* label;
    std::string text;
    NotebookLimits limits;
    std::size_t runs;        // read, when the file opens
    std::vector<const char*> says;  // parts of the refusal; none when the file opens
};

class Limits : public testing::TestWithParam<LimitCase> {};

// A file is read up to the limits and refused past either, with a message that names both.
TEST_P(Limits, OpenUpToTheLimitsAndRefusePastThem) {
    const LimitCase& c = GetParam();
    const NotebookReading reading = read_notebook(c.text, c.limits);
    if (c.says.empty()) {
        ASSERT_TRUE(reading.notebook) << reading.error;
        EXPECT_EQ(reading.notebook->runs().size(), c.runs);
        return;
    }
    EXPECT_FALSE(reading.notebook);
    for (const char* part : c.says) {
        EXPECT_NE(reading.error.find(part), std::string::npos) << reading.error;
    }
}

// Both limits are inclusive: three runs open with a limit of exactly their size and exactly 3
// runs. Sizes are in millions of bytes, so 1000 bytes reads 0.001 MB, while the file's own size is
// rounded up to a tenth: somewhat over 1000 bytes becomes 0.1 MB. In damaged_past_limit the first
// run has a bad colour, yet the message must be the one about too many runs.
INSTANTIATE_TEST_SUITE_P(
    Files, Limits,
    testing::Values(
        LimitCase{"size_at_limit", notebook_of(3), {notebook_of(3).size(), 3}, 3, {}},
        LimitCase{"size_past_limit",
                  notebook_of(3),
                  {1000, 3},
                  0,
                  {"大きすぎます（0.1 MB）", "開けるのは 0.001 MB、実行 3 件まで"}},
        LimitCase{"runs_past_limit",
                  notebook_of(4),
                  {kNotebookMostBytes, 3},
                  0,
                  {"実行が 3 件より多く", "開けるのは 50 MB、実行 3 件まで"}},
        LimitCase{"damaged_past_limit", replaced(notebook_of(4), "#000000", "black"),
                  {kNotebookMostBytes, 3}, 0, {"実行が 3 件より多く"}},
        LimitCase{"most_runs", notebook_of(kNotebookMostRuns), {}, kNotebookMostRuns, {}},
        LimitCase{"one_run_too_many",
                  notebook_of(kNotebookMostRuns + 1),
                  {},
                  0,
                  {"実行が 20000 件より多く", "開けるのは 50 MB、実行 20000 件まで"}}),
    [](const auto& info) { return info.param.label; });

// The runs are read as the parser meets them, before a version written after them: their
// conditions count only once it says 2, and a second "runs" stands for the first.
TEST(NotebookFile, ReadsRunsBeforeTheVersionAsTheVersionSays) {
    // Taking the version out of the front lets with_version put it behind the runs.
    const std::string runs = replaced(notebook_of(2), R"("version": 1, )", "");
    // Only the first run gets the bad conditions, so the expected path is runs[0].
    const std::string damaged = replaced(runs, R"("error": null,)",
                                         R"("error": null, "conditions": {"light": "x"},)");
    // Drops the closing brace of the object, adds the version as its last member and closes it
    // again.
    const auto with_version = [](std::string text, const char* version) {
        text.pop_back();
        return text + R"(, "version": )" + version + "}";
    };
    // The same damaged runs open as version 1 and are refused as version 2, so an error in the
    // conditions has to be held back until the version is known.
    EXPECT_TRUE(read_notebook(with_version(damaged, "1")).notebook);
    const NotebookReading second = read_notebook(with_version(damaged, "2"));
    EXPECT_FALSE(second.notebook);
    EXPECT_NE(second.error.find("runs[0].conditions.light"), std::string::npos) << second.error;

    // The first "runs" holds a 5, which is no run. The file opens with the two runs of the second
    // list, so both the earlier entries and their errors must be dropped when the member comes
    // again.
    const std::string twice = replaced(with_version(runs, "1"), R"("runs": [)",
                                       R"("runs": [5], "runs": [)");
    const NotebookReading last = read_notebook(twice);
    ASSERT_TRUE(last.notebook) << last.error;
    EXPECT_EQ(last.notebook->runs().size(), 2u);
}

// What a file's size alone decides, before it is read: a sparse file of any size is told apart.
TEST(NotebookFile, RefusesBySizeBeforeReading) {
    EXPECT_FALSE(notebook_size_refusal(kNotebookMostBytes));
    const auto refusal = notebook_size_refusal(231'000'000);
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find("大きすぎます（231 MB）"), std::string::npos) << *refusal;
    EXPECT_NE(refusal->find("開けるのは 50 MB、実行 20000 件まで"), std::string::npos) << *refusal;
    // One byte over the limit is 50.000001 MB. Rounding up gives 50.1, so the message does not
    // call a 50 MB file too large for a limit of 50 MB.
    EXPECT_NE(notebook_size_refusal(kNotebookMostBytes + 1)->find("（50.1 MB）"), std::string::npos);
}

// Progress is told in bytes, onward only, up to the whole; answering false stops the reading.
TEST(NotebookFile, TellsProgressAndStopsWhenAsked) {
    const std::string text = notebook_of(1000);
    std::vector<std::size_t> told;
    // The total must be the full length of the text at each call, and returning true lets the
    // reading go on.
    const auto tell = [&](std::size_t read, std::size_t total) {
        EXPECT_EQ(total, text.size());
        told.push_back(read);
        return true;
    };
    ASSERT_TRUE(read_notebook(text, {}, tell).notebook);
    // With 1000 runs in the text, more than 50 reports show that progress is told along the way
    // and not just at the ends.
    ASSERT_GT(told.size(), 50u);
    // Equal neighbours pass, so a position may be told twice but never go back. Being sorted, the
    // list needs only its last entry checked against the size.
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_LE(told.back(), text.size());

    // The callback answers false from the first report at 1000 bytes or more. A stopped reading
    // gives no partial notebook, just an error saying that it was cancelled.
    const NotebookReading stopped =
        read_notebook(text, {}, [](std::size_t read, std::size_t) { return read < 1000; });
    EXPECT_FALSE(stopped.notebook);
    EXPECT_NE(stopped.error.find("取り消しました"), std::string::npos) << stopped.error;
}

}  // namespace
}  // namespace helvarin
