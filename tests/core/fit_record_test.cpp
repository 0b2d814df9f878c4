/*
 * Checks that a fit kept in a notebook comes back as it was made. sample() builds one Record by
 * hand; fitted_run turns it into a notebook run, write_notebook and read_notebook take the run
 * through its written form, and read_record gets the Record out again to be compared with the
 * first. The other tests look at the inputs the run shows, at how fitted values replace typed
 * ones, and at data that must give no record. No fit is run, so the parts of sample() have to
 * agree with each other by hand.
 */
#include "notebook/fit_record.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "classic/number_text.h"
#include "common/std_compat.h"
#include "notebook/notebook_file.h"

using helvarin::classic::read_parameter;
using helvarin::notebook::fitted_run;
using helvarin::notebook::fitted_texts;
using helvarin::notebook::Notebook;
using helvarin::notebook::NotebookRun;
using helvarin::notebook::read_notebook;
using helvarin::notebook::read_record;
using helvarin::notebook::Record;
using helvarin::notebook::texts_with_fit;
using helvarin::notebook::write_notebook;
using helvarin::notebook::write_record;
using helvarin::quantities::ParameterTexts;

namespace helvarin::fit {
namespace {

// Comparing bit patterns lets a NaN equal itself, which == on doubles does not, and tells
// neighbours one ulp apart.
std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// A record with values that print long, a NaN error and a curve the fit could have made.
Record sample() {
    // Thirds and sevenths have no finite binary or decimal form, so a writer that prints too few
    // digits changes their last bits.
    Record r;
    r.source = "/tmp/測定/silicon cell.txt";
    // The count of cells must not be 1, or the division of Rs and Rsh by it would go unseen in
    // RunTakesTheFittedInputs.
    r.conditions = {1.0 / 3, 298.15, 2};
    for (int i = 0; i < 7; ++i) r.curve.push_back({0.1 * i / 3, -0.035 + 1e-3 * i * i / 7});
    // JSON has no number for NaN or infinity, so these two errors need a form of their own in the
    // record to come back as themselves.
    r.result.inputs = {{0.1 / 3, 1e-5 / 7},
                       {9.02843e-13 / 3, 7.5e-14},
                       {1.19489 / 3, NAN},
                       {0.506559, 0.0033},
                       {1007.39 / 7, INFINITY}};
    r.result.IL = {0.0349995 / 3, 9e-6 / 7};
    r.result.I0 = {3e-13 / 7, 1e-14 / 3};
    r.result.Rs = r.result.inputs.Rs;
    r.result.Rsh = r.result.inputs.Rsh;
    r.result.a = {0.0309017 / 3, 1e-4 / 3};
    // The cell repeats the values of the estimates above; the round trip relies on it when it
    // compares the cell read back with the estimate of a.
    r.result.cell = {r.result.IL.value, r.result.I0.value, r.result.Rs.value, r.result.Rsh.value,
                     r.result.a.value};
    // One inner list for the one curve, with seven values for its seven points.
    r.result.residuals = {{1e-3 / 3, -2e-3 / 7, 0, 5e-4, -1e-4, 2e-4 / 3, -0.1 / 7}};
    r.result.rms = 0.0815 / 3;
    r.result.iterations = 17;
    r.result.warnings = {"Rsh の標準誤差が値の半分を超えています。"};
    return r;
}

// The error is compared as strictly as the value, since it may be NaN or infinite.
void expect_same(const Estimate& a, const Estimate& b) {
    EXPECT_EQ(bits(a.value), bits(b.value));
    EXPECT_EQ(bits(a.error), bits(b.error));
}

// Through the notebook's file and back, every double keeps its bits.
TEST(FitRecord, KeepsEveryDoubleThroughTheNotebookFile) {
    const Record in = sample();
    NotebookRun run = fitted_run(in);
    // The name takes the last part of the source's path and leaves out its directories.
    EXPECT_EQ(run.name, "フィット: silicon cell.txt");
    Notebook notebook;
    notebook.add(run);
    const auto reading = read_notebook(write_notebook(notebook));
    ASSERT_TRUE(reading.notebook) << reading.error;
    const auto out = read_record(reading.notebook->runs().at(0).fit);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->source, in.source);
    EXPECT_EQ(bits(out->conditions.area), bits(in.conditions.area));
    EXPECT_EQ(out->conditions.cells, 2);
    ASSERT_EQ(out->curve.size(), in.curve.size());
    for (std::size_t i = 0; i < in.curve.size(); ++i) {
        EXPECT_EQ(bits(out->curve[i].V), bits(in.curve[i].V));
        EXPECT_EQ(bits(out->curve[i].I), bits(in.curve[i].I));
    }
    expect_same(out->result.inputs.Jph, in.result.inputs.Jph);
    expect_same(out->result.inputs.Jo, in.result.inputs.Jo);
    expect_same(out->result.inputs.n, in.result.inputs.n);
    expect_same(out->result.inputs.Rsh, in.result.inputs.Rsh);
    expect_same(out->result.I0, in.result.I0);
    expect_same(out->result.a, in.result.a);
    EXPECT_EQ(bits(out->result.cell.a), bits(in.result.a.value));
    ASSERT_EQ(out->result.residuals.size(), 1u);
    for (std::size_t i = 0; i < in.result.residuals[0].size(); ++i) {
        EXPECT_EQ(bits(out->result.residuals[0][i]), bits(in.result.residuals[0][i]));
    }
    EXPECT_EQ(bits(out->result.rms), bits(in.result.rms));
    EXPECT_EQ(out->result.iterations, 17);
    EXPECT_EQ(out->result.warnings, in.result.warnings);
}

// The run holds one of the fitted cells in series, and what the main window shows for it.
TEST(FitRecord, RunTakesTheFittedInputs) {
    const Record in = sample();
    const NotebookRun run = fitted_run(in);
    EXPECT_EQ(read_parameter(run.inputs[0]), in.conditions.area);
    EXPECT_EQ(read_parameter(run.inputs[1]), in.result.inputs.Jph.value);
    // Rs and Rsh of the two cells together are shared out: 0.506559 becomes 0.2532795 for one
    // cell. n goes in undivided, so it already counts for one cell.
    EXPECT_EQ(read_parameter(run.inputs[2]), in.result.inputs.Rs.value / 2);
    EXPECT_EQ(read_parameter(run.inputs[3]), in.result.inputs.Rsh.value / 2);
    EXPECT_EQ(read_parameter(run.inputs[5]), in.result.inputs.n.value);
    EXPECT_EQ(read_parameter(run.inputs[6]), 298.15);
    EXPECT_TRUE(run.exact.Voc);
}

// The fitted values go into the parameters over what was typed: T stays, and S stays as typed
// unless the fit was made on another area.
TEST(FitRecord, TypedTextsTakeTheFittedValues) {
    const Record in = sample();
    const ParameterTexts fitted = fitted_texts(in.result, in.conditions);
    const ParameterTexts typed = {"0.333", "1", "2", "3", "4", "5", "310"};
    ParameterTexts sameArea = typed;
    sameArea[0] = fitted[0];
    // A typed area of another value, the fitted text itself and a text that is no number all end
    // as the fitted area.
    for (const auto& [given, area] : {std::pair{typed, fitted[0]}, std::pair{sameArea, fitted[0]},
                                      std::pair{ParameterTexts{"S?", "", "", "", "", "", "310"},
                                                fitted[0]}}) {
        const ParameterTexts texts = texts_with_fit(given, in.result, in.conditions);
        EXPECT_EQ(texts[0], area);
        for (int box = 1; box < 6; ++box) EXPECT_EQ(texts[box], fitted[box]) << box;
        EXPECT_EQ(texts[6], "310");
    }
    ParameterTexts sameValue = typed;
    // Another spelling of the double nearest 1/3: areas are compared by value, so the user's own
    // text is kept although it differs from fitted[0].
    sameValue[0] = "3.33333333333333314830e-1";
    ASSERT_EQ(read_parameter(sameValue[0]), in.conditions.area);
    EXPECT_EQ(texts_with_fit(sameValue, in.result, in.conditions)[0], sameValue[0]);
}

TEST(FitRecord, RefusesWhatIsNoRecord) {
    EXPECT_FALSE(read_record(nullptr));
    EXPECT_FALSE(read_record(nlohmann::json::parse(R"({"source": "a"})")));
    // One field of the wrong type refuses the whole record, and by an empty result, since an
    // exception would fail the test.
    nlohmann::json damaged = write_record(sample());
    damaged["inputs"]["n"]["value"] = "many";
    EXPECT_FALSE(read_record(damaged));
}

}  // namespace
}  // namespace helvarin::fit
