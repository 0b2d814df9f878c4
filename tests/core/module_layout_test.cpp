// Reading module layouts: defaults, and every refusal naming its field.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "conditions/conditions.h"
#include "module/layout_json.h"
#include "module/layout_writer.h"

namespace {

using namespace helvarin::module;

const std::string kCell =
    R"("cell": {"S": 243.36, "Jph": 0.0375, "Rs": 0.004, "Rsh": 500, "Jo": 1e-12, "n": 1.2, "T": 298.15})";

std::string with_cell(const std::string& rest) { return "{" + kCell + ", " + rest + "}"; }

TEST(LayoutReading, DefaultsAndShade) {
    const LayoutReading r = read_layout("{" + kCell + R"(, "cells": 4, "breakdown": {"voltage": -10},
        "strings": 2, "shade": [{"cell": 2, "light": 0.25}, {"string": 1, "cell": 3, "light": 0}]})");
    ASSERT_TRUE(r.layout) << r.problem.field << ": " << r.problem.message;
    const Layout& l = *r.layout;
    EXPECT_EQ(l.modules, 1);
    EXPECT_EQ(l.strings, 2);
    EXPECT_TRUE(l.bypass.empty());
    EXPECT_EQ(l.bypass_drop, 0.5);
    EXPECT_EQ(l.cell.breakdown.voltage, -10);
    EXPECT_EQ(l.cell.breakdown.factor, kLiteratureBreakdown.factor);
    EXPECT_EQ(l.cell.breakdown.exponent, kLiteratureBreakdown.exponent);
    EXPECT_EQ(l.light, (std::vector<double>{1, 1, 0.25, 1, 1, 1, 1, 0}));
}

TEST(LayoutReading, WithoutBreakdownThereIsNone) {
    const LayoutReading r = read_layout("{" + kCell + R"(, "cells": 1})");
    ASSERT_TRUE(r.layout);
    EXPECT_EQ(r.layout->cell.breakdown.factor, 0);
}

// The layout's light, temperature and material translate the cell before anything else: its
// cell is the exact cell of the translated inputs, bit for bit.
TEST(LayoutReading, ConditionsTranslateTheCell) {
    using helvarin::conditions::kMaterials;
    using helvarin::conditions::translate;
    const helvarin::InputValues inputs = {243.36, 0.0375, 0.004, 500, 1e-12, 1.2, 298.15};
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
    const LayoutReading silicon = read_layout(with_cell(R"("cells": 60, "material": "silicon")"));
    ASSERT_TRUE(plain.layout && silicon.layout);
    EXPECT_EQ(plain.layout->cell.cell.I0, silicon.layout->cell.cell.I0);
    EXPECT_EQ(plain.layout->cell.cell.IL, silicon.layout->cell.cell.IL);
    EXPECT_NE(plain.layout->cell.cell.IL,
              read_layout(with_cell(R"("cells": 60, "light": 999)")).layout->cell.cell.IL);
}

// What the module window keeps in a notebook run reads back to the same layout, bit for bit.
TEST(LayoutWriting, ReadsBackTheSameLayout) {
    const std::array<double, 7> inputs{243.36, 0.0375, 0.004, 500, 1e-12, 1.2, 298.15};
    const ModuleCell cell{helvarin::exact::cell_from_inputs(243.36, 0.0375, 0.004, 500, 1e-12,
                                                            1.2, 298.15),
                          {0.002, -15.000000000000002, 3}};
    Layout written = uniform_layout(cell, 6, {2, 4}, 0.7, 2, 3);
    written.light[written.index(0, 0, 1)] = 0.1;
    written.light[written.index(2, 1, 5)] = 1.0 / 3;
    written.light[written.index(1, 1, 0)] = 0;
    const LayoutReading r = read_layout(write_layout(inputs, written));
    ASSERT_TRUE(r.layout) << r.problem.field << ": " << r.problem.message;
    const Layout& l = *r.layout;
    EXPECT_EQ(l.cells, 6);
    EXPECT_EQ(l.bypass, written.bypass);
    EXPECT_EQ(l.bypass_drop, 0.7);
    EXPECT_EQ(l.modules, 2);
    EXPECT_EQ(l.strings, 3);
    EXPECT_EQ(l.light, written.light);
    EXPECT_EQ(l.cell.breakdown.voltage, -15.000000000000002);
    EXPECT_EQ(l.cell.breakdown.factor, 0.002);
    EXPECT_EQ(l.cell.breakdown.exponent, 3);
    EXPECT_EQ(l.cell.cell.I0, written.cell.cell.I0);
    EXPECT_EQ(l.cell.cell.a, written.cell.cell.a);
}

struct Refused {
    std::string name, layout, field;
};

class LayoutRefusal : public testing::TestWithParam<Refused> {};

TEST_P(LayoutRefusal, NamesTheField) {
    const LayoutReading r = read_layout(GetParam().layout);
    ASSERT_FALSE(r.layout);
    EXPECT_EQ(r.problem.field, GetParam().field);
    EXPECT_FALSE(r.problem.message.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutRefusal,
    testing::Values(
        Refused{"Malformed", "{\"cells\": ", "JSON"},
        Refused{"NumberBeyondDoubles", "{\"cells\": 1e400}", "JSON"},
        Refused{"NotAnObject", "[1, 2]", "layout"},
        Refused{"NoCell", R"({"cells": 60})", "cell"},
        Refused{"CellInputMissing", R"({"cell": {"S": 1}, "cells": 1})", "cell.Jph"},
        Refused{"CellInputNotANumber",
                R"({"cell": {"S": "1", "Jph": 0.03, "Rs": 0, "Rsh": 1, "Jo": 1e-12, "n": 1, "T": 300}, "cells": 1})",
                "cell.S"},
        Refused{"NegativeRs",
                R"({"cell": {"S": 1, "Jph": 0.03, "Rs": -1, "Rsh": 1, "Jo": 1e-12, "n": 1, "T": 300}, "cells": 1})",
                "cell.Rs"},
        Refused{"ZeroTemperature",
                R"({"cell": {"S": 1, "Jph": 0.03, "Rs": 0, "Rsh": 1, "Jo": 1e-12, "n": 1, "T": 0}, "cells": 1})",
                "cell.T"},
        Refused{"UnknownCellInput",
                R"({"cell": {"S": 1, "Jph": 0.03, "Rs": 0, "Rsh": 1, "Jo": 1e-12, "n": 1, "T": 300, "x": 1}, "cells": 1})",
                "cell.x"},
        Refused{"NoCells", with_cell(R"("cells": 0)"), "cells"},
        Refused{"CellsMissing", with_cell(R"("modules": 2)"), "cells"},
        Refused{"FractionalCells", with_cell(R"("cells": 2.5)"), "cells"},
        Refused{"TooManyCells", with_cell(R"("cells": 100, "modules": 1000, "strings": 1000)"),
                "strings"},
        Refused{"BypassNotAdding", with_cell(R"("cells": 60, "bypass": [20, 20])"), "bypass"},
        Refused{"EmptyBypassGroup", with_cell(R"("cells": 60, "bypass": [30, 0, 30])"),
                "bypass[1]"},
        Refused{"BypassDropZero", with_cell(R"("cells": 2, "bypass": [2], "bypass_drop": 0)"),
                "bypass_drop"},
        Refused{"BreakdownVoltagePositive", with_cell(R"("cells": 2, "breakdown": {"voltage": 5})"),
                "breakdown.voltage"},
        Refused{"BreakdownFactorNegative",
                with_cell(R"("cells": 2, "breakdown": {"factor": -1})"), "breakdown.factor"},
        Refused{"BreakdownExponentZero",
                with_cell(R"("cells": 2, "breakdown": {"exponent": 0})"), "breakdown.exponent"},
        Refused{"LightAboveOne", with_cell(R"("cells": 2, "shade": [{"cell": 1, "light": 1.5}])"),
                "shade[0].light"},
        Refused{"LightMissing", with_cell(R"("cells": 2, "shade": [{"cell": 1}])"),
                "shade[0].light"},
        Refused{"CellOutsideModule",
                with_cell(R"("cells": 2, "shade": [{"cell": 0, "light": 0}, {"cell": 2, "light": 0}])"),
                "shade[1].cell"},
        Refused{"ModuleOutsideString",
                with_cell(R"("cells": 2, "shade": [{"module": 1, "cell": 0, "light": 0}])"),
                "shade[0].module"},
        Refused{"StringOutsideArray",
                with_cell(R"("cells": 2, "strings": 2, "shade": [{"string": 2, "cell": 0, "light": 0}])"),
                "shade[0].string"},
        Refused{"DarkLight", with_cell(R"("cells": 2, "light": 0)"), "light"},
        Refused{"LightAsText", with_cell(R"("cells": 2, "light": "800")"), "light"},
        Refused{"NegativeTemperature", with_cell(R"("cells": 2, "temperature": -5)"),
                "temperature"},
        Refused{"UnknownMaterial", with_cell(R"("cells": 2, "material": "Si")"), "material"},
        Refused{"CustomMaterialByName", with_cell(R"("cells": 2, "material": "custom")"),
                "material"},
        Refused{"MaterialNeitherNameNorObject", with_cell(R"("cells": 2, "material": [1.1])"),
                "material"},
        Refused{"MaterialNumberMissing",
                with_cell(R"("cells": 2, "material": {"band_gap": 1.1, "band_gap_slope": 0})"),
                "material.jsc_coefficient"},
        Refused{"MaterialZeroBandGap",
                with_cell(R"("cells": 2, "material": {"band_gap": 0, "band_gap_slope": 0,
                    "jsc_coefficient": 0})"),
                "material.band_gap"},
        Refused{"MaterialUnknownKey",
                with_cell(R"("cells": 2, "material": {"band_gap": 1.1, "band_gap_slope": 0,
                    "jsc_coefficient": 0, "eg": 1})"),
                "material.eg"},
        Refused{"TranslationBeyondDoubles",
                with_cell(R"("cells": 2, "temperature": 1e200)"), "cell.Jo"},
        Refused{"UnknownKey", with_cell(R"("cells": 2, "celss": 3)"), "celss"},
        Refused{"EmptyKey", with_cell(R"("cells": 2, "": 3)"), R"("")"},
        // no diode current and a shunt of 1e308 Ω: each cell's open-circuit voltage passes 1e309 V
        Refused{"PowerBeyondDoubles",
                R"({"cell": {"S": 100, "Jph": 1, "Rs": 0, "Rsh": 1e308, "Jo": 0, "n": 1, "T": 300},
                    "cells": 2})",
                "cell"}),
    [](const testing::TestParamInfo<Refused>& info) { return info.param.name; });

}  // namespace
