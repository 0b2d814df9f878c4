// Every file and tool names the inputs and figures as the quantities table does: in its order,
// with its units.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "classic/chart_frame.h"
#include "classic/run.h"
#include "notebook/notebook_file.h"
#include "notebook/notebook_runs.h"
#include "quantities/quantities.h"
#include "tool_output.h"

using helvarin::notebook::compute_run;
using helvarin::notebook::Notebook;
using helvarin::notebook::NotebookRun;
using helvarin::notebook::write_notebook;
using helvarin::quantities::FigureQuantity;
using helvarin::quantities::InputQuantity;
using helvarin::quantities::kFigureQuantities;
using helvarin::quantities::kInputQuantities;
using helvarin::quantities::kInputs;
using helvarin::quantities::kResultBoxes;
using helvarin::quantities::ParameterTexts;
using helvarin::quantities::quantity;
using helvarin::quantities::ResultBox;

namespace helvarin {
namespace {

using nlohmann::ordered_json;

// Runs the command line tool through the shell and returns what it wrote to standard output.
// HELVARIN_SCAN has to be a string literal, since it is joined to its neighbours at compile time.
// The shell splits `arguments` at spaces, so one string can hold several options and values. A
// pipe that cannot be opened gives "", and the exit status is dropped, so callers judge a run by
// its text alone.
std::string scan(const std::string& arguments) {
    const std::string command = "LC_ALL=C " HELVARIN_SCAN " " + arguments;
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return text;
    char buffer[4096];
    // The buffer is not null-terminated, so the count from fread sets how much is appended; a
    // count of 0 ends the loop.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    pclose(pipe);
    return text;
}

// A final newline adds no empty last line, and empty text gives an empty vector, which is why the
// tests check the size before they index.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Takes ordered_json because it keeps keys as they stand in the text; plain json sorts them by
// name, and a comparison with the table's order would then mean nothing.
std::vector<std::string> keys(const ordered_json& object) {
    std::vector<std::string> out;
    for (const auto& item : object.items()) out.push_back(item.key());
    return out;
}

// The figures' names in table order, in their ASCII form, which the tool's text, its JSON and the
// notebook file all use.
std::vector<std::string> figure_names() {
    std::vector<std::string> names;
    for (const FigureQuantity& q : kFigureQuantities) names.push_back(q.ascii_name);
    return names;
}

std::vector<std::string> input_names() {
    std::vector<std::string> names;
    for (const InputQuantity& q : kInputQuantities) names.push_back(q.name);
    return names;
}

// The values are S, Jph, Rs, Rsh, Jo, n and T. The leading "--" ends the options, so tests put
// theirs in front of this text.
const char* kDefaultCell = "-- 0.5 0.01 10 5000 1e-13 1 300";
// A 1 cm² cell: Isc below the grid, so most figures carry a reason quoting the exact figure.
const ParameterTexts kLargeCell = {"1", "0.01", "10", "5000", "1e-13", "1", "300"};

TEST(Quantities, ScanPrintsEachFigureWithTheTablesNameAndUnit) {
    SKIP_WITHOUT_PROCESSES();
    const std::vector<std::string> out = lines(scan(std::string("--exact ") + kDefaultCell));
    // The loop below indexes out[k], so too few lines must end the test here.
    ASSERT_GE(out.size(), static_cast<std::size_t>(kResultBoxes));
    for (int k = 0; k < kResultBoxes; ++k) {
        const FigureQuantity& q = kFigureQuantities[k];
        SCOPED_TRACE(q.ascii_name);
        // rfind from position 0 can match only at the start of the line, and the added space keeps
        // a name from matching a longer one that begins with it.
        EXPECT_EQ(out[k].rfind(std::string(q.ascii_name) + " ", 0), 0u) << out[k];
        // A figure with an empty unit string has only its name checked.
        if (*q.unit) {
            // both the grid's column and the exact one carry the box's unit
            const std::string unit = std::string(" ") + q.unit;
            const std::size_t tab = out[k].find('\t');
            ASSERT_NE(tab, std::string::npos);
            EXPECT_EQ(out[k].substr(tab - unit.size(), unit.size()), unit);
            EXPECT_EQ(out[k].substr(out[k].size() - unit.size()), unit);
        }
    }
}

TEST(Quantities, ScanJsonListsTheFiguresInTheTablesOrder) {
    SKIP_WITHOUT_PROCESSES();
    const ordered_json run = ordered_json::parse(scan(std::string("--json --exact ") + kDefaultCell));
    EXPECT_EQ(keys(run["boxes"]), figure_names());
    EXPECT_EQ(keys(run["exact"]), figure_names());
    // the exact figures are in the boxes' units: Isc in mA
    EXPECT_NEAR(run["exact"]["Isc"].get<double>(), -4.99002, 1e-5);
}

TEST(Quantities, SweepsAndBatchesFollowTheTable) {
    SKIP_WITHOUT_PROCESSES();
    // The first line is the header: the swept input, the figures in table order, then the error
    // column.
    const std::vector<std::string> table = lines(scan(std::string("--sweep Rs=0:50:2 ") + kDefaultCell));
    ASSERT_FALSE(table.empty());
    std::string header = "Rs";
    for (const std::string& name : figure_names()) header += "\t" + name;
    EXPECT_EQ(table[0], header + "\terror");

    // The last number of a sweep counts its runs and is not a step: 250:350:2 gives two runs.
    const ordered_json runs =
        ordered_json::parse(scan(std::string("--sweep T=250:350:2 --json ") + kDefaultCell));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(keys(runs[0]["inputs"]), input_names());
    EXPECT_EQ(keys(runs[0]["boxes"]), figure_names());
}

TEST(Quantities, NotebookFileNamesEveryInputAndFigureByTheTable) {
    Notebook notebook;
    notebook.add(compute_run(kLargeCell));
    // Plain json is enough here, because this test looks names up and does not compare their
    // order.
    const nlohmann::json file = nlohmann::json::parse(write_notebook(notebook));
    const nlohmann::json& run = file["runs"][0];
    for (const std::string& name : input_names()) EXPECT_TRUE(run["inputs"].contains(name)) << name;
    for (const std::string& name : figure_names()) {
        EXPECT_TRUE(run["results"].contains(name)) << name;
        EXPECT_TRUE(run["exact"].contains(name)) << name;
    }
    // With each table name already found, an equal count rules out extra keys.
    EXPECT_EQ(run["inputs"].size(), static_cast<std::size_t>(kInputs));
    EXPECT_EQ(run["results"].size(), static_cast<std::size_t>(kResultBoxes));
    // the file keeps the exact figures in SI units: Isc in amperes
    EXPECT_NEAR(run["exact"]["Isc"].get<double>(), -9.98004e-3, 1e-8);
}

TEST(Quantities, ReasonsQuoteExactFiguresInTheBoxesUnits) {
    const NotebookRun run = compute_run(kLargeCell);
    // These are figures the grid cannot give for this cell while the exact solution can, so each
    // reason has a number to quote.
    for (ResultBox box : {ResultBox::Voc, ResultBox::Isc, ResultBox::Pmax, ResultBox::Eta}) {
        const FigureQuantity& q = quantity(box);
        const std::string& reason = run.reasons[static_cast<int>(box)];
        SCOPED_TRACE(q.ascii_name);
        // The reason uses the display name, q.name, and not the ASCII one that the tool and the
        // files use.
        EXPECT_NE(reason.find(std::string("厳密な ") + q.name + " は "), std::string::npos) << reason;
        EXPECT_NE(reason.find(std::string(" ") + q.unit), std::string::npos) << reason;
    }
}

}  // namespace
}  // namespace helvarin
