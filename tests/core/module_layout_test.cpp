// Reading module layouts: defaults, the limits, and every refusal naming its field and why.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "conditions/conditions.h"
#include "module/layout_json.h"
#include "module/layout_writer.h"
#include "text/translate.h"

namespace {

using namespace helvarin::module;
namespace conditions = helvarin::conditions;
namespace text = helvarin::text;

// A bare member without the outer braces, so that tests can put other keys beside it. Its T is
// 298.15 K, which the tests of conditions rely on when they leave the temperature out.
const std::string kCell =
    R"("cell": {"S": 243.36, "Jph": 0.0375, "Rs": 0.004, "Rsh": 500, "Jo": 1e-12, "n": 1.2, "T": 298.15})";

// Puts a comma after the cell, so rest must hold at least one member: "cells": 2 gives an object
// with the keys cell and cells.
std::string with_cell(const std::string& rest) { return "{" + kCell + ", " + rest + "}"; }

TEST(LayoutReading, DefaultsAndShade) {
    // Gives the breakdown voltage alone and leaves out modules, bypass and bypass_drop, so that
    // their defaults show. One shade entry names no string and the other does.
    const LayoutReading r = read_layout("{" + kCell + R"(, "cells": 4, "breakdown": {"voltage": -10},
        "strings": 2, "shade": [{"cell": 2, "light": 0.25}, {"string": 1, "cell": 3, "light": 0}]})");
    // Fatal, because the next line dereferences the optional. On failure the streamed problem
    // tells which field was refused.
    ASSERT_TRUE(r.layout) << r.problem.field << ": " << r.problem.message;
    const Layout& l = *r.layout;
    EXPECT_EQ(l.modules, 1);
    EXPECT_EQ(l.strings, 2);
    EXPECT_TRUE(l.bypass.empty());
    EXPECT_EQ(l.bypass_drop, 0.5);
    EXPECT_EQ(l.cell.breakdown.voltage, -10);
    // A breakdown object with a missing key takes that value from kLiteratureBreakdown, while the
    // voltage given stays -10.
    EXPECT_EQ(l.cell.breakdown.factor, kLiteratureBreakdown.factor);
    EXPECT_EQ(l.cell.breakdown.exponent, kLiteratureBreakdown.exponent);
    // One flat list, string after string, with 1 for full light. With 4 cells in 1 module, cell 2
    // of string 0 is entry 2, and cell 3 of string 1 is entry 4 + 3 = 7.
    EXPECT_EQ(l.light, (std::vector<double>{1, 1, 0.25, 1, 1, 1, 1, 0}));
}

TEST(LayoutReading, WithoutBreakdownThereIsNone) {
    const LayoutReading r = read_layout("{" + kCell + R"(, "cells": 1})");
    ASSERT_TRUE(r.layout);
    // A factor of 0 stands for no breakdown. Leaving out the whole object therefore differs from
    // giving one with some keys missing, which fills in the literature values.
    EXPECT_EQ(r.layout->cell.breakdown.factor, 0);
}

// The layout's light, temperature and material translate the cell before anything else: its
// cell is the exact cell of the translated inputs, bit for bit.
TEST(LayoutReading, ConditionsTranslateTheCell) {
    using helvarin::conditions::kMaterials;
    using helvarin::conditions::translate;
    // The same seven numbers as in kCell, in the order S, Jph, Rs, Rsh, Jo, n, T that
    // cell_from_inputs takes. The two have to be changed together, since the expected cell is
    // built from these and the read one from kCell.
    const helvarin::InputValues inputs = {243.36, 0.0375, 0.004, 500, 1e-12, 1.2, 298.15};
    // A key left out stands for 1000 as the light, the cell's own 298.15 K as the temperature and
    // kMaterials[0] as the material. Each row writes those defaults out in at and material.
    const struct {
        std::string keys;
        helvarin::conditions::Conditions at;
        helvarin::conditions::MaterialValues material;
    } cases[] = {
        {R"("light": 800, "temperature": 323.15)", {800, 323.15}, kMaterials[0].values},
        {R"("light": 200)", {200, 298.15}, kMaterials[0].values},
        {R"("temperature": 273.15, "material": "gaas")", {1000, 273.15}, kMaterials[1].values},
        {R"("temperature": 350, "material": {"band_gap": 1.5, "band_gap_slope": -0.0003,
            "jsc_coefficient": 0.001})",
         {1000, 350},
         {1.5, -0.0003, 0.001}},
        {R"("material": "cdte")", {1000, 298.15}, kMaterials[2].values},
    };
    for (const auto& c : cases) {
        const LayoutReading r = read_layout(with_cell(R"("cells": 60, )" + c.keys));
        ASSERT_TRUE(r.layout) << c.keys << ": " << r.problem.field << " " << r.problem.message;
        // The expected cell goes through the same two steps, translate and then cell_from_inputs.
        // The comparisons below can thus ask for equal doubles instead of close ones; a reader
        // that did the steps in another order could differ in the last bits.
        const helvarin::InputValues v = translate(inputs, c.at, c.material);
        const helvarin::exact::DiodeCell expected =
            helvarin::exact::cell_from_inputs(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
        const helvarin::exact::DiodeCell& cell = r.layout->cell.cell;
        EXPECT_EQ(cell.IL, expected.IL) << c.keys;
        EXPECT_EQ(cell.I0, expected.I0) << c.keys;
        EXPECT_EQ(cell.Rs, expected.Rs) << c.keys;
        EXPECT_EQ(cell.Rsh, expected.Rsh) << c.keys;
        EXPECT_EQ(cell.a, expected.a) << c.keys;
    }
    // a material alone, at the reference light and the cell's own T, leaves the cell as it is
    const LayoutReading plain = read_layout(with_cell(R"("cells": 60)"));
    // The first layout names no conditions and the second names a material. With the light and
    // temperature unchanged the material has nothing to shift, so both must give equal I0 and IL.
    const LayoutReading silicon = read_layout(with_cell(R"("cells": 60, "material": "silicon")"));
    ASSERT_TRUE(plain.layout && silicon.layout);
    EXPECT_EQ(plain.layout->cell.cell.I0, silicon.layout->cell.cell.I0);
    EXPECT_EQ(plain.layout->cell.cell.IL, silicon.layout->cell.cell.IL);
    // The counterpart of the two equalities: a light of 999 instead of 1000 must already change
    // IL, which shows that the comparison is fine enough to notice a small translation.
    EXPECT_NE(plain.layout->cell.cell.IL,
              read_layout(with_cell(R"("cells": 60, "light": 999)")).layout->cell.cell.IL);
}

// What the module window keeps in a notebook run reads back to the same layout, bit for bit.
TEST(LayoutWriting, ReadsBackTheSameLayout) {
    const std::array<double, 7> inputs{243.36, 0.0375, 0.004, 500, 1e-12, 1.2, 298.15};
    // The breakdown's members are in the order factor, voltage, exponent, unlike the JSON texts
    // here, which put the voltage first. -15.000000000000002 is the double next to -15 and takes
    // 17 significant digits to write, so a writer that rounds to fewer would lose it.
    const ModuleCell cell{helvarin::exact::cell_from_inputs(243.36, 0.0375, 0.004, 500, 1e-12,
                                                            1.2, 298.15),
                          {0.002, -15.000000000000002, 3}};
    // 6 cells to a module in bypass groups of 2 and 4, a drop of 0.7, 2 modules to a string and 3
    // strings: 36 cells, all at full light until the next lines shade three of them.
    Layout written = uniform_layout(cell, 6, {2, 4}, 0.7, 2, 3);
    // The index takes string, module and cell, in that order. The shaded cells include the second
    // of the array and the last one, (2, 1, 5), which catches an index that is off by one or has
    // its factors swapped.
    written.light[written.index(0, 0, 1)] = 0.1;
    // A third has no finite binary or decimal form, so it comes back equal only if the writer
    // gives enough digits.
    written.light[written.index(2, 1, 5)] = 1.0 / 3;
    written.light[written.index(1, 1, 0)] = 0;
    // The seven inputs are passed beside the layout, whose cell holds the values derived from
    // them, such as IL, I0 and a. The text contains the inputs, and the reader derives the cell
    // again.
    const LayoutReading r = read_layout(write_layout(inputs, written));
    ASSERT_TRUE(r.layout) << r.problem.field << ": " << r.problem.message;
    const Layout& l = *r.layout;
    EXPECT_EQ(l.cells, 6);
    EXPECT_EQ(l.bypass, written.bypass);
    EXPECT_EQ(l.bypass_drop, 0.7);
    EXPECT_EQ(l.modules, 2);
    EXPECT_EQ(l.strings, 3);
    // Covers the unshaded cells too: entries the writer leaves out of the shade list have to come
    // back as 1.
    EXPECT_EQ(l.light, written.light);
    EXPECT_EQ(l.cell.breakdown.voltage, -15.000000000000002);
    EXPECT_EQ(l.cell.breakdown.factor, 0.002);
    EXPECT_EQ(l.cell.breakdown.exponent, 3);
    EXPECT_EQ(l.cell.cell.I0, written.cell.cell.I0);
    EXPECT_EQ(l.cell.cell.a, written.cell.cell.a);
}

// A module scenario's conditions read back as they were written, the reference ones as no key
// at all, and the cell read is the inputs seen at them.
TEST(LayoutWriting, ReadsBackTheConditions) {
    using helvarin::conditions::Conditions;
    // The same numbers stand here twice because write_layout is given the array, while the inputs
    // read back and inputs_at use InputValues.
    const std::array<double, 7> inputs{243.36, 0.0375, 0.004, 500, 1e-12, 1.2, 298.15};
    const helvarin::InputValues values{243.36, 0.0375, 0.004, 500, 1e-12, 1.2, 298.15};
    const Layout layout = uniform_layout(
        {helvarin::exact::cell_from_inputs(243.36, 0.0375, 0.004, 500, 1e-12, 1.2, 298.15), {}}, 4,
        {2, 2}, 0.5, 1, 1);
    // A light of 1000 and a temperature of 0 are the values that write no key; 0 here means that
    // the cell keeps its own T. A custom material carries its three numbers, and a named one the
    // values from the table.
    const struct {
        LayoutConditions at;
        std::vector<std::string> keys;
    } cases[] = {
        {{}, {}},
        {{Conditions{200, 330}}, {"light", "temperature"}},
        {{Conditions{1000, 0}, "gaas", helvarin::conditions::kMaterials[1].values}, {"material"}},
        {{Conditions{0.5, 0}, "custom", {1.5, -0.0003, 0.001}}, {"light", "material"}},
    };
    for (const auto& c : cases) {
        const std::string text = write_layout(inputs, layout, c.at);
        const nlohmann::json json = nlohmann::json::parse(text);
        // Checks absence as well as presence, so a default written out as a key fails although it
        // would read back the same.
        for (const char* key : {"light", "temperature", "material"}) {
            const bool expected = std::find(c.keys.begin(), c.keys.end(), key) != c.keys.end();
            EXPECT_EQ(json.contains(key), expected) << key << " in " << text;
        }
        const LayoutReading r = read_layout(text);
        ASSERT_TRUE(r.layout) << text << ": " << r.problem.field << " " << r.problem.message;
        // The inputs come back as they were written, not translated. The conditions are kept
        // beside them, and the translation shows in the layout's cell alone.
        EXPECT_EQ(r.inputs, values);
        EXPECT_TRUE(r.conditions == c.at) << text;
        // inputs_at applies the conditions to the inputs, and the cell built from its result has
        // to equal the one the reader made from the text. For the row without conditions the
        // inputs pass through unchanged.
        const helvarin::InputValues seen = inputs_at(values, c.at).values;
        const helvarin::exact::DiodeCell expected = helvarin::exact::cell_from_inputs(
            seen[0], seen[1], seen[2], seen[3], seen[4], seen[5], seen[6]);
        EXPECT_EQ(r.layout->cell.cell.IL, expected.IL) << text;
        EXPECT_EQ(r.layout->cell.cell.I0, expected.I0) << text;
        EXPECT_EQ(r.layout->cell.cell.Rsh, expected.Rsh) << text;
        EXPECT_EQ(r.layout->cell.cell.a, expected.a) << text;
    }
}

// Conditions no cell can be seen at are refused with the field a layout would name.
TEST(LayoutConditions, NameTheFieldOfTheirProblem) {
    const helvarin::InputValues cell{243.36, 0.0375, 0.004, 500, 1e-12, 1.2, 298.15};
    // The last row is 2 K, which is not refused as a temperature: it is the translated saturation
    // current that cannot be used, so the field is cell.Jo. The row at 300 K has a negative band
    // gap and is refused as a material.
    const struct {
        LayoutConditions at;
        std::string field;
    } cases[] = {
        {{helvarin::conditions::Conditions{0, 0}}, "light"},
        {{helvarin::conditions::Conditions{1000, 2000}}, "temperature"},
        {{helvarin::conditions::Conditions{1000, 300}, "custom", {-1, 0, 0}}, "material"},
        {{helvarin::conditions::Conditions{1000, 2}}, "cell.Jo"},
    };
    for (const auto& c : cases) {
        const auto seen = inputs_at(cell, c.at);
        // Fatal, since the problem is dereferenced on the next line.
        ASSERT_TRUE(seen.problem) << c.field;
        EXPECT_EQ(seen.problem->field, c.field);
    }
    // Default conditions are the case where nothing may change: no problem, and the seven values
    // equal to those passed in.
    EXPECT_FALSE(inputs_at(cell, {}).problem);
    EXPECT_EQ(inputs_at(cell, {}).values, cell);
}

struct Refused {
    // field is a path into the JSON such as shade[0].light, with list positions counted from 0;
    // JSON stands for a text that cannot be parsed, and layout for the text as a whole. message is
    // the complete sentence.
    std::string name, layout, field, message;
};

class LayoutRefusal : public testing::TestWithParam<Refused> {};

TEST_P(LayoutRefusal, NamesTheFieldAndWhy) {
    const LayoutReading r = read_layout(GetParam().layout);
    // Fatal: if a layout was read after all, there is no refusal for the next two lines to
    // compare.
    ASSERT_FALSE(r.layout);
    EXPECT_EQ(r.problem.field, GetParam().field);
    EXPECT_EQ(r.problem.message, GetParam().message);
}

// Looks the message up by its Japanese text, so an expected message follows the language in force
// when the table is built instead of being fixed to one.
std::string tr(std::string_view japanese) { return std::string(text::translate("module", japanese)); }

// T comes as text and goes into the JSON unchanged, so a row decides how the number is written, as
// with 1e10.
std::string cell_with_T(const std::string& T) {
    return R"({"cell": {"S": 1, "Jph": 0.03, "Rs": 0, "Rsh": 1, "Jo": 1e-12, "n": 1, "T": )" + T +
           "}, \"cells\": 1}";
}

// n copies of `item` joined by commas
std::string repeated(const std::string& item, long n) {
    std::string out;
    // The extra character for each item is room for its comma. The rows that test limits ask for
    // 100,001 items, and one reservation avoids growing the string again and again.
    out.reserve(static_cast<std::size_t>(n) * (item.size() + 1));
    // The comma goes before each item but the first: three times "0" gives "0,0,0", with no
    // trailing comma that would make the JSON malformed. An n of 0 gives an empty string.
    for (long k = 0; k < n; ++k) out += (k ? "," : "") + item;
    return out;
}

// A material whose band gap moves by 1e300 per kelvin: the conditions' own check speaks where
// it has a range for the slope; otherwise the translation leaves nothing of the diode.
Refused absurd_slope() {
    // The temperature of 350 K is needed for the slope to matter: it is 51.85 K away from the
    // cell's 298.15 K. At the cell's own temperature the band gap would not move.
    const std::string layout = with_cell(R"("cells": 2, "temperature": 350, "material":
        {"band_gap": 1.1, "band_gap_slope": 1e300, "jsc_coefficient": 0})");
    // Asks about the same conditions and material as the JSON above, so the numbers in both have
    // to be kept equal.
    if (auto problem = conditions::conditions_problem({1000, 350}, {1.1, 1e300, 0})) {
        return {"AbsurdBandGapSlope", layout, "material", *problem};
    }
    return {"AbsurdBandGapSlope", layout, "cell.Jo",
            tr("この温度に換算すると飽和電流密度が 0 になります。")};
}

// A cell at 1e-10 K: refused by the conditions' range where it has a lowest temperature, and
// otherwise by what the translation does to the saturation current (overflow on the way up to
// room temperature, 0 on the way down).
Refused colder_than_any_cell() {
    // The layout's 300 K lies far above the cell's own T, so a reader without a lower bound would
    // have to translate upwards, and the fallback below expects the message for numbers out of
    // range.
    const std::string layout =
        R"({"cell": {"S": 1, "Jph": 0.03, "Rs": 0, "Rsh": 1, "Jo": 1e-12, "n": 1, "T": 1e-10},
            "cells": 2, "temperature": 300})";
    // The message is taken from the check itself, so the row keeps to whatever range the check
    // states. The field is cell.T because the bad value is the cell's own.
    if (auto problem = conditions::temperature_problem(1e-10)) {
        return {"CellAlmostAtZeroKelvin", layout, "cell.T", *problem};
    }
    return {"CellAlmostAtZeroKelvin", layout, "cell.Jo",
            tr("この光と温度に換算すると数の範囲を超えます。")};
}
// The reverse of the row before: an ordinary cell seen at 1e-10 K. The bad value is the layout's
// temperature key, so that is the field named, and the fallback expects a saturation current of 0.
Refused translated_colder_than_any_cell() {
    const std::string layout = with_cell(R"("cells": 2, "temperature": 1e-10)");
    if (auto problem = conditions::temperature_problem(1e-10)) {
        return {"AlmostAtZeroKelvin", layout, "temperature", *problem};
    }
    return {"AlmostAtZeroKelvin", layout, "cell.Jo",
            tr("この温度に換算すると飽和電流密度が 0 になります。")};
}

// The length limit of a list. The rows that expect this message use 100,001 items, one more than
// it allows.
const std::string kTooLong = text::arg(tr("配列が長すぎます（%1 個まで）。"), {"100000"});
const std::string kTwice = tr("この項目が 2 度あります。");
const std::string kUnknown = tr("この項目は知りません。");
const std::string kNotNumber = tr("数ではありません。");

// Malformed ends after 10 bytes, so the error is at byte 11, counted from 1. In
// ShadeEntryNestedTooDeeply the layout, the shade list and its entry are the three levels allowed,
// and the list given as cell would be a fourth. In TooManyValues the containers count as well:
// 500,000 numbers in five full lists, 7 for the object and its six lists, and 9,994 numbers of f
// make 510,001, one past the limit, at f[9993].
INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutRefusal,
    testing::Values(
        Refused{"Malformed", "{\"cells\": ", "JSON",
                text::arg(tr("JSON として読めません（%1 バイト目）。"), {"11"})},
        Refused{"NumberBeyondDoubles", "{\"cells\": 1e400}", "JSON",
                tr("JSON の数が倍精度の範囲を超えています。")},
        Refused{"NotAnObject", "[1, 2]", "layout", tr("JSON のオブジェクトではありません。")},
        Refused{"TooLongToBeALayout", "[" + repeated("0", 100001) + "]", "layout", kTooLong},
        Refused{"NoCell", R"({"cells": 60})", "cell", tr("セルの 7 つの入力がありません。")},
        Refused{"CellInputMissing", R"({"cell": {"S": 1}, "cells": 1})", "cell.Jph",
                tr("セルの入力がありません。")},
        Refused{"CellInputNotANumber",
                R"({"cell": {"S": "1", "Jph": 0.03, "Rs": 0, "Rsh": 1, "Jo": 1e-12, "n": 1, "T": 300}, "cells": 1})",
                "cell.S", kNotNumber},
        Refused{"NegativeRs",
                R"({"cell": {"S": 1, "Jph": 0.03, "Rs": -1, "Rsh": 1, "Jo": 1e-12, "n": 1, "T": 300}, "cells": 1})",
                "cell.Rs", tr("直列抵抗が負です。")},
        Refused{"ZeroTemperature", cell_with_T("0"), "cell.T", *conditions::temperature_problem(0)},
        colder_than_any_cell(),
        Refused{"CellHotterThanAnyCell", cell_with_T("1e10"), "cell.T",
                *conditions::temperature_problem(1e10)},
        Refused{"UnknownCellInput",
                R"({"cell": {"S": 1, "Jph": 0.03, "Rs": 0, "Rsh": 1, "Jo": 1e-12, "n": 1, "T": 300, "x": 1}, "cells": 1})",
                "cell.x", kUnknown},
        Refused{"CellInputTwice",
                R"({"cell": {"S": 1, "Jph": 0.03, "Rs": 0, "Rsh": 1, "Jo": 1e-12, "n": 1, "T": 300, "S": 2}, "cells": 1})",
                "cell.S", kTwice},
        Refused{"NoCells", with_cell(R"("cells": 0)"), "cells",
                text::arg(tr("モジュールのセル数は 1 から %1 までの整数です。"), {"1000"})},
        Refused{"CellsMissing", with_cell(R"("modules": 2)"), "cells",
                tr("モジュールのセル数がありません。")},
        Refused{"CellsTwice", with_cell(R"("cells": 1000, "cells": 60)"), "cells", kTwice},
        Refused{"FractionalCells", with_cell(R"("cells": 2.5)"), "cells",
                tr("0 以上の整数ではありません。")},
        Refused{"TooManyCells", with_cell(R"("cells": 100, "modules": 1000, "strings": 1000)"),
                "strings", text::arg(tr("アレイのセルが多すぎます（%1 個まで）。"), {"100000"})},
        Refused{"OneCellPastTheLimit",
                with_cell(R"("cells": 1000, "modules": 100, "strings": 2, "bypass": [999, 1])"),
                "strings", text::arg(tr("アレイのセルが多すぎます（%1 個まで）。"), {"100000"})},
        Refused{"BypassNotAdding", with_cell(R"("cells": 60, "bypass": [20, 20])"), "bypass",
                tr("バイパスダイオードのグループのセル数の和がセル数と違います。")},
        Refused{"EmptyBypassGroup", with_cell(R"("cells": 60, "bypass": [30, 0, 30])"), "bypass[1]",
                tr("バイパスダイオードのグループには 1 個以上のセルが要ります。")},
        Refused{"BypassDropZero", with_cell(R"("cells": 2, "bypass": [2], "bypass_drop": 0)"),
                "bypass_drop", tr("バイパスダイオードの電圧降下は正の有限の数です。")},
        Refused{"NegativeDropWithoutDiodes", with_cell(R"("cells": 2, "bypass_drop": -0.5)"),
                "bypass_drop", tr("バイパスダイオードの電圧降下は正の有限の数です。")},
        Refused{"BypassListTooLong", with_cell(R"("cells": 2, "bypass": [)" + repeated("1", 100001) + "]"),
                "bypass", kTooLong},
        Refused{"BreakdownVoltagePositive", with_cell(R"("cells": 2, "breakdown": {"voltage": 5})"),
                "breakdown.voltage", tr("降伏電圧は負の有限の数です。")},
        Refused{"BreakdownFactorNegative", with_cell(R"("cells": 2, "breakdown": {"factor": -1})"),
                "breakdown.factor", tr("降伏の係数は 0 以上の有限の数です。")},
        Refused{"BreakdownExponentZero", with_cell(R"("cells": 2, "breakdown": {"exponent": 0})"),
                "breakdown.exponent", tr("降伏の指数は正の有限の数です。")},
        Refused{"BreakdownVoltageTwice",
                with_cell(R"("cells": 2, "breakdown": {"voltage": -5, "voltage": -15})"),
                "breakdown.voltage", kTwice},
        Refused{"LightAboveOne", with_cell(R"("cells": 2, "shade": [{"cell": 1, "light": 1.5}])"),
                "shade[0].light", tr("光の割合は 0 から 1 までです。")},
        Refused{"LightMissing", with_cell(R"("cells": 2, "shade": [{"cell": 1}])"),
                "shade[0].light", tr("光の割合がありません。")},
        Refused{"CellOutsideModule",
                with_cell(R"("cells": 2, "shade": [{"cell": 0, "light": 0}, {"cell": 2, "light": 0}])"),
                "shade[1].cell", text::arg(tr("セルの番号は 0 から %1 までです。"), {"1"})},
        Refused{"ModuleOutsideString",
                with_cell(R"("cells": 2, "shade": [{"module": 1, "cell": 0, "light": 0}])"),
                "shade[0].module", text::arg(tr("モジュールの番号は 0 から %1 までです。"), {"0"})},
        Refused{"StringOutsideArray",
                with_cell(R"("cells": 2, "strings": 2, "shade": [{"string": 2, "cell": 0, "light": 0}])"),
                "shade[0].string",
                text::arg(tr("ストリングの番号は 0 から %1 までです。"), {"1"})},
        Refused{"ShadeKeyTwice",
                with_cell(R"("cells": 2, "shade": [{"cell": 0, "light": 0}, {"cell": 1, "light": 0.5, "cell": 0}])"),
                "shade[1].cell", kTwice},
        Refused{"ShadeListTwice",
                with_cell(R"("cells": 2, "shade": [{"cell": 0, "light": 0}], "shade": [{"cell": 1, "light": 0}])"),
                "shade", kTwice},
        Refused{"OneCellShadedTwice",
                with_cell(R"("cells": 3, "shade": [{"cell": 2, "light": 0.2}, {"cell": 0, "light": 0}, {"cell": 2, "light": 0.9}])"),
                "shade[2]", text::arg(tr("このセルの光は shade[%1] で与えられています。"), {"0"})},
        Refused{"ShadeEntryNestedTooDeeply",
                with_cell(R"("cells": 2, "shade": [{"cell": [0], "light": 0}])"), "shade[0].cell",
                text::arg(tr("入れ子が深すぎます（レイアウトは %1 段まで）。"), {"3"})},
        Refused{"ShadeListLongerThanAnyArray",
                with_cell(R"("cells": 2, "shade": [)" + repeated("{}", 100001) + "]"), "shade",
                kTooLong},
        // six arrays of 100,000 numbers: past 510,000 values in the last one's 9,994th
        Refused{"TooManyValues",
                R"({"a": [)" + repeated("0", 100000) + R"(], "b": [)" + repeated("0", 100000) +
                    R"(], "c": [)" + repeated("0", 100000) + R"(], "d": [)" +
                    repeated("0", 100000) + R"(], "e": [)" + repeated("0", 100000) + R"(], "f": [)" +
                    repeated("0", 100000) + "]}",
                "f[9993]", text::arg(tr("レイアウトの値が多すぎます（%1 個まで）。"), {"510000"})},
        Refused{"LargerThanAnyLayout", with_cell(R"("cells": 2)") + std::string(10000000, ' '),
                "layout", text::arg(tr("レイアウトが大きすぎます（%1 バイトまで）。"), {"10000000"})},
        Refused{"DarkLight", with_cell(R"("cells": 2, "light": 0)"), "light",
                *conditions::light_problem(0)},
        Refused{"LightAsText", with_cell(R"("cells": 2, "light": "800")"), "light", kNotNumber},
        Refused{"LightTwice", with_cell(R"("cells": 2, "light": 800, "light": 200)"), "light", kTwice},
        Refused{"NegativeTemperature", with_cell(R"("cells": 2, "temperature": -5)"), "temperature",
                *conditions::temperature_problem(-5)},
        translated_colder_than_any_cell(),
        Refused{"HotterThanAnyCell", with_cell(R"("cells": 2, "temperature": 1e10)"), "temperature",
                *conditions::temperature_problem(1e10)},
        // from a cell at 1,000 K to one at 1 K the saturation current falls below every double
        Refused{"SaturationCurrentGoneToZero",
                R"({"cell": {"S": 1, "Jph": 0.03, "Rs": 0, "Rsh": 1, "Jo": 1e-12, "n": 1, "T": 1000},
                    "cells": 60, "temperature": 1})",
                "cell.Jo", tr("この温度に換算すると飽和電流密度が 0 になります。")},
        Refused{"UnknownMaterial", with_cell(R"("cells": 2, "material": "Si")"), "material",
                tr("知らない材料です（silicon, gaas, cdte, cigs, perovskite）。")},
        Refused{"CustomMaterialByName", with_cell(R"("cells": 2, "material": "custom")"), "material",
                tr("custom は {\"band_gap\", \"band_gap_slope\", \"jsc_coefficient\"} の 3 "
                         "つの数で与えます。")},
        Refused{"MaterialNeitherNameNorObject", with_cell(R"("cells": 2, "material": [1.1])"),
                "material", tr("材料の名前でも、3 つの数のオブジェクトでもありません。")},
        Refused{"MaterialNumberMissing",
                with_cell(R"("cells": 2, "material": {"band_gap": 1.1, "band_gap_slope": 0})"),
                "material.jsc_coefficient", tr("材料の数がありません。")},
        Refused{"MaterialZeroBandGap",
                with_cell(R"("cells": 2, "material": {"band_gap": 0, "band_gap_slope": 0,
                    "jsc_coefficient": 0})"),
                "material", *conditions::conditions_problem({1000, 298.15}, {0, 0, 0})},
        absurd_slope(),
        Refused{"MaterialUnknownKey",
                with_cell(R"("cells": 2, "material": {"band_gap": 1.1, "band_gap_slope": 0,
                    "jsc_coefficient": 0, "eg": 1})"),
                "material.eg", kUnknown},
        Refused{"TranslationBeyondDoubles",
                R"({"cell": {"S": 1, "Jph": 0.03, "Rs": 0, "Rsh": 1, "Jo": 1e300, "n": 1, "T": 300},
                    "cells": 2, "temperature": 1000})",
                "cell.Jo", tr("この光と温度に換算すると数の範囲を超えます。")},
        Refused{"UnknownKey", with_cell(R"("cells": 2, "celss": 3)"), "celss", kUnknown},
        Refused{"EmptyKey", with_cell(R"("cells": 2, "": 3)"), R"("")", kUnknown},
        Refused{"EmptyKeyTwice", with_cell(R"("cells": 2, "": 3, "": 4)"), R"("")", kTwice},
        // no diode current and a shunt of 1e308 Ω: each cell's open-circuit voltage passes 1e309 V
        Refused{"PowerBeyondDoubles",
                R"({"cell": {"S": 100, "Jph": 1, "Rs": 0, "Rsh": 1e308, "Jo": 0, "n": 1, "T": 300},
                    "cells": 2})",
                "cell",
                tr("セルの開放電圧と光電流からアレイの電力が 1e300 W を超えます。")}),
    [](const testing::TestParamInfo<Refused>& info) { return info.param.name; });

// At each limit a layout is still read: the largest array, a text of the largest size and a
// shade list naming as many cells as the largest array has.
TEST(LayoutReading, AtEachLimit) {
    // 1000 cells in 100 modules of a single string are 100,000 cells, the number that the refusal
    // of a larger array states as its limit.
    const LayoutReading largest = read_layout(with_cell(R"("cells": 1000, "modules": 100)"));
    ASSERT_TRUE(largest.layout) << largest.problem.field << ": " << largest.problem.message;
    EXPECT_EQ(largest.layout->light.size(), 100000u);

    std::string full = with_cell(R"("cells": 2)");
    // White space after the closing brace is still valid JSON, so the padding brings the text to
    // exactly kMaxLayoutBytes without changing what it says.
    full += std::string(kMaxLayoutBytes - full.size(), ' ');
    EXPECT_TRUE(read_layout(full).layout);

    std::string every_cell = "{" + kCell + R"(, "cells": 1000, "modules": 100, "shade": [)";
    // k runs through the cells in the order of the light list: 1234 is cell 234 of module 1. Each
    // cell is named once, as a second entry for the same cell would be refused.
    for (int k = 0; k < 100000; ++k) {
        // An entry is at most 37 bytes and counts as 4 values, itself and its three numbers. The
        // list thus comes to about 3.7 million bytes and 400,000 values, below the limits for
        // both, so it is the length of the list that is tested.
        every_cell += (k ? ",{\"module\":" : "{\"module\":") + std::to_string(k / 1000) +
                      ",\"cell\":" + std::to_string(k % 1000) + ",\"light\":0.5}";
    }
    every_cell += "]}";
    const LayoutReading shaded = read_layout(every_cell);
    ASSERT_TRUE(shaded.layout) << shaded.problem.field << ": " << shaded.problem.message;
    // The list covers the whole array, so no entry may be left at the default of 1.
    EXPECT_EQ(shaded.layout->light, std::vector<double>(100000, 0.5));
}

}  // namespace
