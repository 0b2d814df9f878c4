/*
 * Exercises the notebook as an ordered list of runs: how a new run gets its name and colour, how
 * line styles are shared out, and how edits and undo change the list. The runs are built by hand
 * with inputs and a group, so nothing here depends on a calculation. The naming table adds runs in
 * sequence and checks the last name, since a name depends on what came before. The `Edits` fixture
 * starts each test from the same five runs, and most of its checks compare the whole list of
 * names, which shows order and content at once.
 */
#include "notebook/notebook.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using helvarin::notebook::kRunColours;
using helvarin::notebook::line_styles;
using helvarin::notebook::LineStyle;
using helvarin::notebook::Notebook;
using helvarin::notebook::NotebookRun;
using helvarin::notebook::shown_input;
using helvarin::notebook::unused_name;
using helvarin::quantities::kDefaultTexts;
using helvarin::quantities::ParameterTexts;

namespace helvarin {
namespace {

// Name and colour stay as a new `NotebookRun` has them, which leaves `add` to supply both. A test
// that needs fixed ones sets them before adding.
NotebookRun run_with(const ParameterTexts& inputs, int group = 0) {
    NotebookRun run;
    run.inputs = inputs;
    run.group = group;
    return run;
}

// Calls nest to change several boxes: `with(6, "350", with(2, "30"))` sets box 2 to 30 in the
// defaults, then box 6 to 350.
ParameterTexts with(std::size_t box, std::string text, ParameterTexts texts = kDefaultTexts) {
    texts[box] = std::move(text);
    return texts;
}

std::vector<std::string> names(const Notebook& notebook) {
    std::vector<std::string> out;
    for (const NotebookRun& r : notebook.runs()) out.push_back(r.name);
    return out;
}

struct NamingCase {
    const char* label;
    std::vector<ParameterTexts> runs;
    const char* last_name;
};

class Naming : public testing::TestWithParam<NamingCase> {};

// A run is compared with the one before it, and the first run with the defaults: Rs 20 alone in
// the notebook is already "Rs 10 → 20". The number in brackets appears when a different cell holds
// the same name. In "change_another_cell_had" the second run (Rs 20, T 350) took "T 300 → 350", so
// the fourth (Rs 10, T 350) gets "(2)". In "unchanged_same_cell_again" the fifth run is the same
// default cell as the second, so it shares the plain name.
TEST_P(Naming, NamesTheLastRunByWhatChanged) {
    Notebook notebook;
    for (const ParameterTexts& texts : GetParam().runs) notebook.add(run_with(texts));
    EXPECT_EQ(notebook.runs().back().name, GetParam().last_name);
}

// Inputs are compared as numbers, so "1e1" after "10" is no change. Values are shortened to three
// digits unless that would make both sides look alike: 2.0831 and 2.0833 would both read 2.08, so
// they keep more digits. Text that is not a number is shown as typed.
INSTANTIATE_TEST_SUITE_P(
    Runs, Naming,
    testing::Values(NamingCase{"first_default", {kDefaultTexts}, "初期値"},
                    NamingCase{"first_changed", {with(2, "20")}, "Rs 10 → 20"},
                    NamingCase{"one_change", {kDefaultTexts, with(2, "20")}, "Rs 10 → 20"},
                    NamingCase{"two_changes",
                               {with(2, "20"), with(6, "350", with(2, "30"))},
                               "Rs 20 → 30, T 300 → 350"},
                    NamingCase{
                        "same_number_other_text", {kDefaultTexts, with(2, "1e1")}, "変更なし"},
                    NamingCase{"repeated", {kDefaultTexts, kDefaultTexts}, "変更なし"},
                    NamingCase{"unreadable", {kDefaultTexts, with(5, "x")}, "n 1 → x"},
                    NamingCase{"seventeen_digits",
                               {kDefaultTexts, with(2, "2.0833333333333335")},
                               "Rs 10 → 2.08"},
                    NamingCase{"close_values",
                               {with(2, "2.0831"), with(2, "2.0833")},
                               "Rs 2.0831 → 2.0833"},
                    NamingCase{"unchanged_other_cell",
                               {kDefaultTexts, kDefaultTexts, with(2, "20"), with(2, "20")},
                               "変更なし (2)"},
                    NamingCase{"unchanged_same_cell_again",
                               {kDefaultTexts, kDefaultTexts, with(2, "20"), kDefaultTexts,
                                kDefaultTexts},
                               "変更なし"},
                    NamingCase{"change_another_cell_had",
                               {with(2, "20"), with(2, "20", with(6, "350")), kDefaultTexts,
                                with(6, "350")},
                               "T 300 → 350 (2)"}),
    [](const auto& info) { return info.param.label; });

// The six digits are significant ones, so leading zeros do not count: 0.03499832568914282 keeps
// 349983. A large number turns to exponent form, and unreadable text passes through whole,
// whatever its length.
TEST(Notebook, ShowsLongInputsToSixDigits) {
    const std::pair<const char*, const char*> cases[] = {
        {"0.01", "0.01"},
        {"5000", "5000"},
        {"0.03499832568914282", "0.0349983"},
        {"1.0000000000000002e-13", "1e-13"},
        {"123456789012345", "1.23457e+14"},
        {"not a number at all", "not a number at all"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(shown_input(text), shown) << text;
}

TEST(Notebook, KeepsAGivenNameAndColour) {
    Notebook notebook;
    NotebookRun run = run_with(kDefaultTexts);
    run.name = "基準";
    run.colour = "#000000";
    notebook.add(run);
    EXPECT_EQ(notebook.runs()[0].name, "基準");
    EXPECT_EQ(notebook.runs()[0].colour, "#000000");
}

// The number goes before the colon where the name has one, and at the end otherwise. With the
// plain name and number 2 both taken, the next free one is 3. The part after the colon counts too,
// so another file's name starts unnumbered.
TEST(Notebook, UnusedNameNumbersATakenOne) {
    Notebook notebook;
    EXPECT_EQ(unused_name(notebook, "フィット: keithley.csv"), "フィット: keithley.csv");
    for (const char* name : {"フィット: keithley.csv", "フィット 2: keithley.csv", "基準"}) {
        NotebookRun run = run_with(kDefaultTexts);
        run.name = name;
        notebook.add(run);
    }
    EXPECT_EQ(unused_name(notebook, "フィット: keithley.csv"), "フィット 3: keithley.csv");
    EXPECT_EQ(unused_name(notebook, "フィット: other.csv"), "フィット: other.csv");
    EXPECT_EQ(unused_name(notebook, "基準"), "基準 2");
}

TEST(Notebook, HandsOutTheLeastUsedColour) {
    Notebook notebook;
    for (std::size_t k = 0; k < kRunColours.size(); ++k) {
        notebook.add(run_with(kDefaultTexts));
        EXPECT_EQ(notebook.runs()[k].colour, kRunColours[k]);
    }
    // Every colour is now used once, and the tie goes to the first in the palette.
    notebook.add(run_with(kDefaultTexts));
    EXPECT_EQ(notebook.runs().back().colour, kRunColours[0]);
    // Run 3 was the only holder of colour 3, so its use drops to zero while the others stay at one
    // or two. The choice therefore follows the runs now in the notebook, not a counter of
    // additions.
    notebook.remove(3);
    notebook.add(run_with(kDefaultTexts));
    EXPECT_EQ(notebook.runs().back().colour, kRunColours[3]);
}

// Twenty-five runs from a fresh notebook: no two share both colour and line style.
TEST(Notebook, KeepsTwentyFiveRunsApart) {
    Notebook notebook;
    for (int k = 0; k < 25; ++k) notebook.add(run_with(kDefaultTexts));
    const std::vector<LineStyle> styles = line_styles(notebook.runs());
    // The set drops duplicates, so it reaches 25 only if each pair of colour and style is unique.
    std::set<std::pair<std::string, LineStyle>> looks;
    for (std::size_t k = 0; k < styles.size(); ++k)
        looks.insert({notebook.runs()[k].colour, styles[k]});
    EXPECT_EQ(looks.size(), std::size_t(25));
    EXPECT_EQ(styles[0], LineStyle::Solid);
    EXPECT_EQ(styles[kRunColours.size()], LineStyle::Dashed);
    // The style changes once per pass through the palette. This index needs a third pass within 25
    // runs, so the palette may have at most 12 colours.
    EXPECT_EQ(styles[2 * kRunColours.size()], LineStyle::Dotted);
}

// Five runs named a…e, c and e in group 1.
class Edits : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            NotebookRun run = run_with(kDefaultTexts, (*name == 'c' || *name == 'e') ? 1 : 0);
            run.name = name;
            notebook.add(run);
        }
    }
    using Names = std::vector<std::string>;
    Notebook notebook;
};

TEST_F(Edits, RenamesRecoloursAndMoves) {
    notebook.rename(1, "B");
    notebook.recolour(1, "#123456");
    // Moving the first run up or the last one down changes nothing.
    notebook.move_up(0);
    notebook.move_down(4);
    EXPECT_EQ(names(notebook), (Names{"a", "B", "c", "d", "e"}));
    // Run 2 (c) goes above B, giving a c B d e; then run 3 (d) goes below e. The new colour
    // travels with B to index 2.
    notebook.move_up(2);
    notebook.move_down(3);
    EXPECT_EQ(names(notebook), (Names{"a", "c", "B", "e", "d"}));
    EXPECT_EQ(notebook.runs()[2].colour, "#123456");
    notebook.rename(9, "x");  // no such run
    EXPECT_EQ(names(notebook), (Names{"a", "c", "B", "e", "d"}));
}

TEST_F(Edits, UndoesDeletionsInTurn) {
    EXPECT_FALSE(notebook.can_undo_removal());
    notebook.remove(1);
    // Indices refer to the list as it is now: with b gone, index 3 is e. Undo works backwards, so
    // e returns before b.
    notebook.remove(3);
    EXPECT_EQ(names(notebook), (Names{"a", "c", "d"}));
    ASSERT_TRUE(notebook.undo_removal());
    EXPECT_EQ(names(notebook), (Names{"a", "c", "d", "e"}));
    ASSERT_TRUE(notebook.undo_removal());
    EXPECT_EQ(names(notebook), (Names{"a", "b", "c", "d", "e"}));
    EXPECT_FALSE(notebook.undo_removal());
}

TEST_F(Edits, UndoneRunKeepsEverything) {
    notebook.set_shown(2, false);
    notebook.recolour(2, "#abcdef");
    notebook.remove(2);
    notebook.undo_removal();
    EXPECT_EQ(notebook.runs()[2].name, "c");
    EXPECT_FALSE(notebook.runs()[2].shown);
    EXPECT_EQ(notebook.runs()[2].colour, "#abcdef");
    EXPECT_EQ(notebook.runs()[2].group, 1);
}

TEST_F(Edits, ShowsHidesAndDeletesAGroupAsOne) {
    // The fixture uses group 1, so the next free number is 2.
    EXPECT_EQ(notebook.new_group(), 2);
    notebook.set_group_shown(1, false);
    for (const NotebookRun& r : notebook.runs()) EXPECT_EQ(r.shown, r.group != 1) << r.name;
    notebook.set_group_shown(0, false);  // ungrouped runs are no group
    EXPECT_TRUE(notebook.runs()[0].shown);

    notebook.remove_group(1);
    EXPECT_EQ(names(notebook), (Names{"a", "b", "d"}));
    notebook.remove(0);
    // The first undo returns a alone, the second c and e together: deleting a group is one step,
    // and both runs go back to their own places.
    notebook.undo_removal();
    ASSERT_TRUE(notebook.undo_removal());
    EXPECT_EQ(names(notebook), (Names{"a", "b", "c", "d", "e"}));
    EXPECT_FALSE(notebook.can_undo_removal());
}

// The run returns to index 1, where it was removed, and the run added in between stays at the end.
TEST_F(Edits, UndoAfterAnAddPutsTheRunBackAtItsPlace) {
    notebook.remove(1);
    NotebookRun f = run_with(kDefaultTexts);
    f.name = "f";
    notebook.add(f);
    ASSERT_TRUE(notebook.undo_removal());
    EXPECT_EQ(names(notebook), (Names{"a", "b", "c", "d", "e", "f"}));
}

}  // namespace
}  // namespace helvarin
