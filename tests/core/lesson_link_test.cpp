/*
 * Exercises the round trip between the fragment of a page address and the lesson it stands for.
 * read_lesson_link splits and decodes the fragment and returns a reading that holds either a
 * lesson or a refusal naming the offending piece, while lesson_link writes a lesson back as text
 * in a fixed order of pieces. Both depend on the decimal separator, and the refusal's wording on
 * the chosen language. These settings live outside the values passed, so a case sets them before
 * its calls and the fixture puts them back afterwards.
 */
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "classic/lesson_link.h"
#include "classic/number_text.h"
#include "text/language.h"

namespace helvarin {
namespace {

using classic::lesson_link;
using classic::LessonLink;
using classic::read_lesson_link;

// Restores the separator and the language a case changed.
class LessonLinkTest : public ::testing::Test {
protected:
    // GoogleTest calls this even when an ASSERT has ended the case early, so a comma or English
    // set by one case cannot reach the next.
    void TearDown() override {
        classic::use_decimal_separator("");
        text::use_language(text::Language::Japanese);
    }
};

// Boxes are numbered from 1 but texts is indexed from 0, so Edit7 lands in texts[6]. The plus of
// the exponent travels as %2B and comes back decoded, giving 3E+2.
TEST_F(LessonLinkTest, ReadsInputsLanguageAndHiddenFigures) {
    const auto reading = read_lesson_link("Edit1=2.5&Edit7=3E%2B2&lang=en&hide=figures");
    ASSERT_TRUE(reading.lesson) << reading.refusal;
    EXPECT_EQ(reading.lesson->texts[0], "2.5");
    EXPECT_EQ(reading.lesson->texts[6], "3E+2");
    // Indices 1 to 5 are the inputs the fragment left out; they stay without a value.
    for (int input = 1; input < 6; ++input) EXPECT_FALSE(reading.lesson->texts[input]);
    EXPECT_EQ(reading.lesson->language, "en");
    EXPECT_TRUE(reading.lesson->hide_figures);
    EXPECT_EQ(reading.lesson->view, classic::LessonView::Classic);
}

TEST_F(LessonLinkTest, ReadsAndWritesTheView) {
    struct Case {
        const char* fragment;
        classic::LessonView view;
        // The classic view is the default and is left out. Pieces come out in one order however
        // they came in, so view=analysis&lang=en is written as lang=en&view=analysis.
        const char* written;
    };
    for (const Case& c : {Case{"view=analysis", classic::LessonView::Analysis, "view=analysis"},
                          Case{"view=classic", classic::LessonView::Classic, ""},
                          Case{"Edit2=0.1&view=analysis&lang=en", classic::LessonView::Analysis,
                               "Edit2=0.1&lang=en&view=analysis"},
                          Case{"hide=figures&view=analysis", classic::LessonView::Analysis,
                               "hide=figures&view=analysis"}}) {
        const auto reading = read_lesson_link(c.fragment);
        ASSERT_TRUE(reading.lesson) << c.fragment << ": " << reading.refusal;
        EXPECT_EQ(reading.lesson->view, c.view) << c.fragment;
        EXPECT_EQ(lesson_link(*reading.lesson), c.written) << c.fragment;
    }
}

TEST_F(LessonLinkTest, AnEmptyFragmentIsTheDefaultLesson) {
    // Splitting at & leaves nothing but empty pieces here, and those are passed over instead of
    // being refused as unknown names.
    for (const char* fragment : {"", "&", "&&"}) {
        const auto reading = read_lesson_link(fragment);
        ASSERT_TRUE(reading.lesson) << fragment;
        EXPECT_FALSE(reading.lesson->hide_figures);
        EXPECT_TRUE(reading.lesson->language.empty());
    }
}

TEST_F(LessonLinkTest, RefusesWhatTheBoxesOrThePageWouldNot) {
    struct Case {
        const char* fragment;
        // The piece as the refusal quotes it, decoded where decoding works: %3C is shown as the
        // character it stands for. A cut-off escape such as 1%2 is shown as it came.
        const char* shown;
    };
    // A repeated name is refused even when both values are good, and the later piece is the one
    // quoted, so Edit1=1&Edit1=2 names Edit1=2. 1e400 is well formed but larger than a double can
    // hold. View names are matched with their case, and a step count has to be whole, which rules
    // out 2.5.
    for (const Case& c : {Case{"Edit1=abc", "Edit1=abc"},
                          Case{"Edit1=1e400", "Edit1=1e400"},
                          Case{"Edit2=", "Edit2="},
                          Case{"Edit8=1", "Edit8=1"},
                          Case{"Edit1=1&Edit1=2", "Edit1=2"},
                          Case{"Edit3", "Edit3"},
                          Case{"Edit1=%3Cscript%3E", "Edit1=<script>"},
                          Case{"Edit1=1%2", "Edit1=1%2"},
                          Case{"lang=fr", "lang=fr"},
                          Case{"hide=answers", "hide=answers"},
                          Case{"view=iv", "view=iv"},
                          Case{"view=", "view="},
                          Case{"view=Analysis", "view=Analysis"},
                          Case{"view=analysis&view=classic", "view=classic"},
                          Case{"chart=xy", "chart=xy"},
                          Case{"chart=pv&chart=log", "chart=log"},
                          Case{"G=abc", "G=abc"},
                          Case{"G=1&G=2", "G=2"},
                          Case{"TC=1e400", "TC=1e400"},
                          Case{"material=", "material="},
                          Case{"material=si-1", "material=si-1"},
                          Case{"sweep=Rs:0:50", "sweep=Rs:0:50"},
                          Case{"sweep=Rs:0:x:5", "sweep=Rs:0:x:5"},
                          Case{"sweep=Rs:0:50:5:lin", "sweep=Rs:0:50:5:lin"},
                          Case{"sweep=:0:50:5", "sweep=:0:50:5"},
                          Case{"sweep=Rs:0:50:2.5", "sweep=Rs:0:50:2.5"},
                          Case{"plot=eta", "plot=eta"},
                          Case{"alert(1)", "alert(1)"}}) {
        const auto reading = read_lesson_link(c.fragment);
        EXPECT_FALSE(reading.lesson) << c.fragment;
        EXPECT_NE(reading.refusal.find(c.shown), std::string::npos) << c.fragment << ": " << reading.refusal;
    }
}

// A layout is taken only as far as the front end's reader of layouts finds nothing in it, and
// goes back into the link as it came.
TEST_F(LessonLinkTest, TakesTheModuleAndTheLayoutItsReaderAccepts) {
    // Returning nullopt accepts the layout; a text is the reason against it. The layout arrives
    // already decoded, so it is compared with plain quotes and braces.
    const classic::LayoutProblem reader = [](std::string_view layout) -> std::optional<std::string> {
        if (layout == R"({"cells":4})") return std::nullopt;
        return "cells: " + std::string(layout);
    };
    struct Case {
        const char* fragment;
        bool read;
        const char* written_or_refusal;
    };
    // A colon may arrive as %3A but is written bare, while braces and quotes are escaped again, so
    // the first case changes its spelling and not its layout. The reader's own reason appears in
    // round brackets; a repeated layout or a broken escape is quoted in corner brackets instead.
    for (const Case& c :
         {Case{"view=module&layout=%7B%22cells%22%3A4%7D", true, "view=module&layout=%7B%22cells%22:4%7D"},
          Case{"layout=%7B%22cells%22:4%7D&view=module&lang=en", true,
               "lang=en&view=module&layout=%7B%22cells%22:4%7D"},
          Case{"view=module", true, "view=module"},
          Case{"view=module&layout=%7B%22cells%22%3A0%7D", false, R"(（cells: {"cells":0}）)"},
          Case{"layout=%7B%22cells%22%3A4%7D&layout=%7B%22cells%22%3A4%7D", false,
               R"(「layout={"cells":4}」)"},
          Case{"layout=%7B", false, "（cells: {）"},
          Case{"layout=%7", false, "「layout=%7」"}}) {
        const auto reading = read_lesson_link(c.fragment, reader);
        ASSERT_EQ(reading.lesson.has_value(), c.read) << c.fragment << ": " << reading.refusal;
        if (c.read) {
            EXPECT_EQ(lesson_link(*reading.lesson), c.written_or_refusal) << c.fragment;
        } else {
            EXPECT_NE(reading.refusal.find(c.written_or_refusal), std::string::npos)
                << c.fragment << ": " << reading.refusal;
        }
    }
    // No reader is passed here, so even the layout that the cases above accept is refused.
    EXPECT_FALSE(read_lesson_link("layout=%7B%22cells%22%3A4%7D").lesson)
        << "a layout read without a reader of layouts";
}

// The analysis's chart view, conditions and sweep come back as they were written, their numbers
// with the reader's separator.
TEST_F(LessonLinkTest, ReadsAndWritesTheAnalysisSetting) {
    struct Case {
        const char* separator;
        const char* fragment;
        const char* light;
        const char* from;
    };
    for (const Case& c :
         {Case{".", "view=analysis&chart=pv&G=500&TC=320.5&material=gaas&sweep=light:100:1000:10:log&plot=Voc",
               "500", "100"},
          Case{",", "view=analysis&chart=log&G=31.6&sweep=Rs:0.5:50:11", "31,6", "0,5"},
          Case{".", "sweep=TC:273.15:348.15:6&plot=Eta", nullptr, "273.15"}}) {
        // The separator has to be in force before the read, which turns 31.6 into the text 31,6,
        // and has to stay in force until lesson_link has turned it back.
        classic::use_decimal_separator(c.separator);
        const auto reading = read_lesson_link(c.fragment);
        ASSERT_TRUE(reading.lesson) << c.fragment << ": " << reading.refusal;
        // A null light means the fragment has no G. Both sides then become the word none, because
        // a string cannot be compared with a null pointer.
        EXPECT_EQ(reading.lesson->light.value_or("none"), c.light ? c.light : "none") << c.fragment;
        ASSERT_TRUE(reading.lesson->sweep) << c.fragment;
        EXPECT_EQ(reading.lesson->sweep->from, c.from) << c.fragment;
        // The fragments already follow the order in which lesson_link writes, so the round trip
        // can be compared letter for letter.
        EXPECT_EQ(lesson_link(*reading.lesson), c.fragment);
    }
}

// A refused link still says which view it asked for, so that its message shows there.
TEST_F(LessonLinkTest, ARefusalKeepsTheViewAskedFor) {
    // The view sits on the reading itself, since a refused reading has no lesson to hold it. It is
    // found on either side of the bad piece: after Edit1=x here, before G=x in the next check.
    EXPECT_EQ(read_lesson_link("Edit1=x&view=analysis").view, classic::LessonView::Analysis);
    EXPECT_EQ(read_lesson_link("view=analysis&G=x").view, classic::LessonView::Analysis);
    EXPECT_EQ(read_lesson_link("Edit1=x&view=module").view, classic::LessonView::Module);
    EXPECT_EQ(read_lesson_link("Edit1=x").view, classic::LessonView::Classic);
}

TEST_F(LessonLinkTest, TheRefusalIsInTheChosenLanguage) {
    // Set before the read because the refusal comes back as finished text.
    text::use_language(text::Language::English);
    EXPECT_EQ(read_lesson_link("Edit1=x").refusal,
              "The link's “Edit1=x” cannot be read. The page opens without it.");
}

// The link writes numbers with "." and the boxes show them with the reader's separator.
TEST_F(LessonLinkTest, NumbersTravelBetweenSeparators) {
    classic::use_decimal_separator(",");
    LessonLink lesson;
    // Texts are held as the boxes show them, so the comma belongs here and lesson_link has to
    // rewrite it as 0.035.
    lesson.texts[1] = "0,035";
    lesson.texts[4] = "1e-12";
    lesson.language = "ja";
    lesson.hide_figures = true;
    const std::string fragment = lesson_link(lesson);
    EXPECT_EQ(fragment, "Edit2=0.035&Edit5=1e-12&lang=ja&hide=figures");
    // The comma is still the reader's separator at this point, yet a link that contains one is
    // refused: the form of a link does not follow the setting.
    EXPECT_FALSE(read_lesson_link("Edit2=0,035").lesson);

    classic::use_decimal_separator("");
    const auto reading = read_lesson_link(fragment);
    ASSERT_TRUE(reading.lesson) << reading.refusal;
    EXPECT_EQ(reading.lesson->texts[1], "0.035");
    EXPECT_EQ(lesson_link(*reading.lesson), fragment);
}

TEST_F(LessonLinkTest, EscapesWhatAnAddressCannotCarry) {
    LessonLink lesson;
    // lesson_link does not check that a text is a number, so only escaping keeps this value from
    // adding a second piece: its & and = become %26 and %3D.
    lesson.texts[0] = " 1e+2&x=#";
    EXPECT_EQ(lesson_link(lesson), "Edit1=%201e%2B2%26x%3D%23");
}

}  // namespace
}  // namespace helvarin
