/*
 * Checks the sentences shortfall_reason gives when a result is missing because of an edge of the
 * grid. Every case is put into words twice, in Japanese and then in English, and compared with the
 * full expected text. The language is a setting that outlasts a call, so it is chosen before each
 * call to reason() and put back after each test.
 */
#include "classic/shortfall_reason.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "text/language.h"

using helvarin::classic::shortfall_reason;
using helvarin::quantities::kResultBoxes;
using helvarin::quantities::ResultBox;
using helvarin::quantities::Shortfall;

namespace helvarin {
namespace {

// A reason that names an edge of the grid, in either language, with the exact figure where the
// cell has one.
struct EdgeCase {
    const char* name;
    ResultBox box;
    Shortfall cause;
    // Without a value, reason() passes no figures at all, and the expected sentence speaks of the
    // grid alone.
    std::optional<double> exact;  // the exact figure in SI units
    const char* japanese;
    const char* english;
};

class EdgeReason : public testing::TestWithParam<EdgeCase> {
protected:
    // Runs even after a failed expectation, so a test never leaves English set for the next one.
    void TearDown() override { text::use_language(text::Language::Japanese); }

    static std::string reason() {
        const EdgeCase& c = GetParam();
        // Only the slot of the box under test is filled; the others stay empty.
        std::array<std::optional<Shortfall>, kResultBoxes> shortfalls{};
        shortfalls[static_cast<int>(c.box)] = c.cause;
        exact::Figures figures;
        // The box's number picks the member to set, so kFigureMembers must follow the order of
        // ResultBox.
        figures.*exact::kFigureMembers[static_cast<int>(c.box)] = c.exact;
        return shortfall_reason(c.box, c.cause, {shortfalls, c.exact ? &figures : nullptr, {}});
    }
};

TEST_P(EdgeReason, NamesTheEdgeAsTheGridHasIt) {
    text::use_language(text::Language::Japanese);
    EXPECT_EQ(reason(), GetParam().japanese);
    text::use_language(text::Language::English);
    EXPECT_EQ(reason(), GetParam().english);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, EdgeReason,
    testing::Values(
        EdgeCase{"RightEdge", ResultBox::Voc, Shortfall::NoZeroCurrent, std::nullopt,
                 "電流が 0 以上の点が格子に見つからないまま、右端の 0.8 V に達しました。",
                 "The grid reached its right edge at 0.8 V without finding a point with a "
                 "current of 0 or above."},
        EdgeCase{"PowerAtTheRightEdge", ResultBox::Pmax, Shortfall::MaxPowerBeyondGrid,
                 std::nullopt,
                 "格子の右端 0.8 V まで電力が増え続け、最大電力点は格子の外にあります。",
                 "The power keeps rising up to the grid's right edge at 0.8 V: the maximum power "
                 "point lies outside the grid."},
        EdgeCase{"BelowTheLowestCurrent", ResultBox::Isc, Shortfall::NoShortCircuitPoint, -0.00998,
                 "0 V の列に、曲線上と認められた格子点がありませんでした。"
                 "厳密な Isc は −9.980 mA で、格子の下端 −5.1 mA より下にあります。",
                 "No grid point accepted as on the curve lies in the 0 V column. The exact Isc is "
                 "−9.980 mA, below the grid's lower edge of −5.1 mA."},
        EdgeCase{"AboveTheHighestCurrent", ResultBox::Isc, Shortfall::NoShortCircuitPoint, 0.02,
                 "0 V の列に、曲線上と認められた格子点がありませんでした。"
                 "厳密な Isc は 20.000 mA で、格子の上端 10 mA より上にあります。",
                 "No grid point accepted as on the curve lies in the 0 V column. The exact Isc is "
                 "20.000 mA, above the grid's upper edge of 10 mA."}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace helvarin
