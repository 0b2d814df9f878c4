// η reckoned against the light the cell gets, G/1000 · 100 mW/cm²: through the core's runs,
// helvarin-scan's --light (JSON and text) and sweeps of the light. At 1000 W/m² it is the main
// window's η, bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "classic/chart_frame.h"
#include "classic/number_text.h"
#include "classic/run.h"
#include "common/std_compat.h"
#include "notebook/notebook_runs.h"
#include "study/grid_run.h"
#include "tool_output.h"

using helvarin::classic::CalculationState;
using helvarin::classic::exact_parameter_text;
using helvarin::classic::lay_out_chart;
using helvarin::classic::read_parameter;
using helvarin::classic::run_calculation;
using helvarin::conditions::RunConditions;
using helvarin::conditions::translated_cell;
using helvarin::conditions::TranslatedCell;
using helvarin::notebook::add_sweep;
using helvarin::notebook::compute_run;
using helvarin::notebook::Notebook;
using helvarin::notebook::NotebookRun;
using helvarin::notebook::Sweep;
using helvarin::notebook::sweep_parameter;
using helvarin::notebook::sweep_values;
using helvarin::quantities::Condition;
using helvarin::quantities::kChartSize;
using helvarin::quantities::kDefaultTexts;
using helvarin::quantities::kUndeterminedText;
using helvarin::quantities::ParameterTexts;
using helvarin::quantities::ResultBox;
using helvarin::study::NoWindow;

namespace helvarin {
namespace {

using nlohmann::json;

// A silicon cell small enough for the grid: its Isc lies above the grid's −5.1 mA.
const ParameterTexts kSmallSilicon = {"0.125", "0.035", "4", "4000", "1e-12", "1.2", "298.15"};

// How far the exact η [%] may lie from Pmax/(S·P) computed here from the exact Pmax: both come
// from one extended-precision Pmax, rounded to double at different steps.
constexpr double kExactTolerance = 1e-12;  // relative

struct LightCase {
    const char* name;
    ParameterTexts cell;  // at 1000 W/m², as typed
    double light;         // W/m²
    // At 1000 W/m²: the η box and the exact η [%] the program gave before η followed the light.
    const char* eta_box_before = nullptr;
    double exact_eta_before = 0;
};

// The texts of a result box read back as a number, or NaN for "－".
double box_number(const std::string& text) {
    return text == kUndeterminedText ? NAN : read_parameter(text);
}

// The light's power density in mW/cm², written here as the lesson states it.
double milliwatts_per_cm2(double light) { return light / 1000 * 100; }

// η [%] from Pmax [mW] and the cell's area [cm²] at `light`.
double eta_of(double pmax, double area, double light) {
    return pmax / (area * milliwatts_per_cm2(light)) * 100;
}

// The grid's η box says what its Pmax box says: "－" together, or within what the boxes'
// rounding to three decimals allows.
void expect_grid_eta_follows_pmax(const std::string& eta, const std::string& pmax, double area,
                                  double light) {
    if (pmax == kUndeterminedText) {
        EXPECT_EQ(eta, kUndeterminedText);
        return;
    }
    ASSERT_NE(eta, kUndeterminedText);
    const double rounding = 0.0005 + eta_of(0.0005, area, light);
    EXPECT_NEAR(box_number(eta), eta_of(box_number(pmax), area, light), rounding)
        << "Pmax " << pmax << " mW";
}

void expect_exact_eta_follows_pmax(double eta, double pmax, double area, double light) {
    EXPECT_NEAR(eta, eta_of(pmax, area, light), kExactTolerance * eta);
}

TranslatedCell cell_at(const LightCase& c) {
    RunConditions at;
    at.at.light = c.light;
    return translated_cell(c.cell, at);
}

double area_of(const LightCase& c) { return read_parameter(c.cell[0]); }

std::string scan_command(const LightCase& c, const std::string& options) {
    std::string command = HELVARIN_SCAN " " + options + " --";
    for (const std::string& text : c.cell) command += " " + text;
    return command;
}

class EfficiencyAtTheLight : public testing::TestWithParam<LightCase> {};

// A run kept for the notebook: the grid's η and the exact η, against the light.
TEST_P(EfficiencyAtTheLight, InTheCoresRun) {
    const LightCase& c = GetParam();
    const TranslatedCell cell = cell_at(c);
    ASSERT_FALSE(cell.problem) << *cell.problem;
    const NotebookRun run = compute_run(cell);
    ASSERT_EQ(run.error, "");
    EXPECT_EQ(run.conditions.at.light, c.light);
    const int eta = static_cast<int>(ResultBox::Eta), pmax = static_cast<int>(ResultBox::Pmax);
    expect_grid_eta_follows_pmax(run.results[eta], run.results[pmax], area_of(c), c.light);
    ASSERT_TRUE(run.exact.Pmax && run.exact.Eta);
    expect_exact_eta_follows_pmax(*run.exact.Eta * 100, *run.exact.Pmax * 1000, area_of(c),
                                  c.light);
    if (c.eta_box_before) {
        EXPECT_EQ(run.results[eta], c.eta_box_before);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*run.exact.Eta * 100),
                  std::bit_cast<std::uint64_t>(c.exact_eta_before));
        EXPECT_EQ(run.results, compute_run(c.cell).results);
    }
}

// The grid's η as the state holds it: at 1000 W/m² the main window's Pmax/(0.1·S) in extended
// precision, whatever the light's path.
TEST_P(EfficiencyAtTheLight, InTheGridsState) {
    const LightCase& c = GetParam();
    const TranslatedCell cell = cell_at(c);
    CalculationState state;
    lay_out_chart(state, kChartSize, kChartSize);
    NoWindow none;
    run_calculation(state, cell.texts, none, {.light = c.light});
    if (c.eta_box_before) {
        const double main_window =
            static_cast<double>(state.Pmax / (0.1 * static_cast<long double>(state.S)));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(state.Eta),
                  std::bit_cast<std::uint64_t>(main_window));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(state.Pin), std::bit_cast<std::uint64_t>(0.1));
    }
    // a few roundings of double apart
    if (state.Eta != 0) {
        EXPECT_NEAR(state.Eta * 100, eta_of(state.Pmax * 1000, state.S, c.light),
                    1e-14 * state.Eta * 100);
    }
}

// helvarin-scan --light: the JSON's boxes and exact figures and the text's columns are those of
// the core's run.
TEST_P(EfficiencyAtTheLight, InHelvarinScan) {
    const LightCase& c = GetParam();
    const NotebookRun run = compute_run(cell_at(c));
    const std::string light = " --light " + exact_parameter_text(c.light);
    SKIP_WITHOUT_PROCESSES();

    const ToolOutput out = run_tool(scan_command(c, "--json --exact" + light));
    ASSERT_EQ(out.status, 0) << out.err;
    const json j = json::parse(out.out);
    EXPECT_EQ(j["boxes"]["Eta"], run.results[static_cast<int>(ResultBox::Eta)]);
    EXPECT_EQ(j["boxes"]["Pmax"], run.results[static_cast<int>(ResultBox::Pmax)]);
    EXPECT_EQ(j["exact"]["Eta"].get<double>(), *run.exact.Eta * 100);
    expect_exact_eta_follows_pmax(j["exact"]["Eta"], j["exact"]["Pmax"], area_of(c), c.light);

    const ToolOutput text = run_tool(scan_command(c, "--exact" + light));
    ASSERT_EQ(text.status, 0) << text.err;
    std::istringstream lines(text.out);
    std::string line;
    while (std::getline(lines, line) && line.rfind("Eta ", 0) != 0) {
    }
    const std::string box = j["boxes"]["Eta"];
    const std::string shown = box == kUndeterminedText ? box : box + " %";
    char exact[32];
    std::snprintf(exact, sizeof exact, "%.6g", *run.exact.Eta * 100);
    EXPECT_EQ(line, "Eta " + shown + "\t" + exact + " %");
    if (c.eta_box_before) {
        const ToolOutput typed = run_tool(scan_command(c, "--json --exact"));
        EXPECT_EQ(json::parse(typed.out)["boxes"], j["boxes"]);
        EXPECT_EQ(json::parse(typed.out)["exact"], j["exact"]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    CellsAndLights, EfficiencyAtTheLight,
    testing::Values(LightCase{"default_1000", kDefaultTexts, 1000, "4.924", 0x1.3b21072949c61p+2},
                    LightCase{"default_200", kDefaultTexts, 200},
                    LightCase{"default_1", kDefaultTexts, 1},
                    LightCase{"default_50000", kDefaultTexts, 50000},
                    LightCase{"silicon_1000", kSmallSilicon, 1000, "20.463", 0x1.47698ff9d99eep+4},
                    LightCase{"silicon_200", kSmallSilicon, 200},
                    LightCase{"silicon_1", kSmallSilicon, 1},
                    LightCase{"silicon_50000", kSmallSilicon, 50000}),
    [](const testing::TestParamInfo<LightCase>& info) { return std::string(info.param.name); });

// A sweep of the light, in the notebook and in helvarin-scan: every run's η against its own light.
TEST(EfficiencyAtTheLight, AlongASweepOfTheLight) {
    const Sweep sweep{sweep_parameter(Condition::Light), 1, 50000, 5, true};
    Notebook notebook;
    add_sweep(notebook, kDefaultTexts, sweep);
    const std::vector<double> lights = sweep_values(sweep);
    ASSERT_EQ(notebook.runs().size(), lights.size());
    for (std::size_t k = 0; k < lights.size(); ++k) {
        const NotebookRun& run = notebook.runs()[k];
        SCOPED_TRACE(run.name);
        EXPECT_EQ(run.conditions.at.light, lights[k]);
        ASSERT_TRUE(run.exact.Pmax && run.exact.Eta);
        expect_exact_eta_follows_pmax(*run.exact.Eta * 100, *run.exact.Pmax * 1000, 0.5, lights[k]);
        expect_grid_eta_follows_pmax(run.results[static_cast<int>(ResultBox::Eta)],
                                     run.results[static_cast<int>(ResultBox::Pmax)], 0.5,
                                     lights[k]);
    }

    SKIP_WITHOUT_PROCESSES();
    const ToolOutput out =
        run_tool(HELVARIN_SCAN
                 " --sweep light=1:50000:5:log --json --exact -- 0.5 0.01 10 5000 1e-13 1 300");
    ASSERT_EQ(out.status, 0) << out.err;
    const json runs = json::parse(out.out);
    ASSERT_EQ(runs.size(), lights.size());
    for (std::size_t k = 0; k < lights.size(); ++k) {
        EXPECT_EQ(runs[k]["conditions"]["light"].get<double>(), lights[k]);
        EXPECT_EQ(runs[k]["boxes"]["Eta"],
                  notebook.runs()[k].results[static_cast<int>(ResultBox::Eta)]);
        EXPECT_EQ(runs[k]["exact"]["Eta"].get<double>(), *notebook.runs()[k].exact.Eta * 100);
    }
}

// The default cell at a fifth of the light turns 0.489 mW out of 0.5 cm² × 20 mW/cm² into power:
// 4.89 %, not the 0.978 % that 100 mW/cm² would make of it.
TEST(EfficiencyAtTheLight, DefaultCellAtAFifthOfTheLight) {
    const NotebookRun run = compute_run(cell_at({"", kDefaultTexts, 200}));
    EXPECT_EQ(run.results[static_cast<int>(ResultBox::Pmax)], "0.489");
    EXPECT_EQ(run.results[static_cast<int>(ResultBox::Eta)], "4.891");
}

}  // namespace
}  // namespace helvarin
