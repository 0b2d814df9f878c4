/*
 * Follows a link's conditions and sweep one step past the link's own reader. read_lesson_link
 * turns the fragment into texts, and lesson_setting turns those into numbers, a material's values
 * and a sweep, or into a refusal. The fragments here all pass the first step, so a refusal comes
 * from the second, which judges whether the values are ones the panels allow.
 */
#include "notebook/lesson_setting.h"

#include <gtest/gtest.h>

#include <string>

#include "classic/lesson_link.h"

namespace helvarin {
namespace {

using classic::read_lesson_link;
using notebook::lesson_setting;
using quantities::ResultBox;

// A fatal ASSERT needs a function that returns nothing, so this one uses EXPECT_TRUE and its
// fragments have to be ones read_lesson_link accepts.
notebook::LessonSettingReading setting_of(const char* fragment) {
    const auto link = read_lesson_link(fragment);
    EXPECT_TRUE(link.lesson) << fragment << ": " << link.refusal;
    return lesson_setting(*link.lesson);
}

TEST(LessonSetting, TakesTheLinksConditionsAndSweep) {
    const auto reading =
        setting_of("G=200&TC=320&material=cdte&sweep=light:100:1000:10:log&plot=Isc");
    ASSERT_TRUE(reading.setting) << reading.refusal;
    const notebook::LessonSetting& s = *reading.setting;
    EXPECT_EQ(s.conditions.at.light, 200);
    EXPECT_EQ(s.conditions.at.temperature, 320);
    EXPECT_EQ(s.conditions.material, "cdte");
    // Naming a material has to bring its values along, not just its name.
    EXPECT_EQ(s.conditions.values.band_gap, conditions::find_material("cdte")->values.band_gap);
    ASSERT_TRUE(s.sweep);
    EXPECT_EQ(s.sweep->parameter, notebook::sweep_parameter(quantities::Condition::Light));
    EXPECT_EQ(s.sweep->from, 100);
    EXPECT_EQ(s.sweep->to, 1000);
    EXPECT_EQ(s.sweep->steps, 10);
    EXPECT_TRUE(s.sweep->logarithmic);
    EXPECT_EQ(s.plotted, ResultBox::Isc);
}

TEST(LessonSetting, WithoutThemTheCellIsSeenAsTyped) {
    const auto reading = setting_of("Edit1=0.5");
    ASSERT_TRUE(reading.setting);
    EXPECT_EQ(reading.setting->conditions.at.light, quantities::kReferenceLight);
    // Zero here means that the link gave no temperature; it is not a temperature to compute with,
    // and even TC=0.5 is refused below.
    EXPECT_EQ(reading.setting->conditions.at.temperature, 0);
    EXPECT_EQ(reading.setting->conditions.material, conditions::kMaterials[0].name);
    EXPECT_FALSE(reading.setting->sweep);
}

// Each refusal names the piece and gives the reason the panels would give for it.
TEST(LessonSetting, RefusesWhatThePanelsWouldNot) {
    struct Case {
        const char* fragment;
        const char* piece;
        // Taken from the same functions that judge the values, so rewording a message does not
        // break the cases. With nullopt only the quoted piece is checked.
        std::optional<std::string> reason;
    };
    // The first number given to the sweep checks is the parameter's index: 2 for Rs, and -1 for a
    // name such as Vx that matches none. A sweep's ends also answer to the condition they vary, so
    // light from 0 fails for the same reason as G=0.
    for (const Case& c : {
             Case{"G=1e9", "G=1e9", conditions::light_problem(1e9)},
             Case{"G=0", "G=0", conditions::light_problem(0)},
             Case{"TC=0.5", "TC=0.5", conditions::temperature_problem(0.5)},
             Case{"material=unobtainium", "material=unobtainium", std::nullopt},
             Case{"sweep=Rs:0:50:1", "sweep=Rs:0:50:1", notebook::sweep_problem({2, 0, 50, 1})},
             // a link's sweep is one a panel could make, which the page makes at once
             Case{"sweep=Rs:0:50:5000", "sweep=Rs:0:50:5000",
                  notebook::panel_sweep_problem({2, 0, 50, 5000})},
             Case{"sweep=Vx:0:50:5", "sweep=Vx:0:50:5", notebook::sweep_problem({-1, 0, 50, 5})},
             Case{"sweep=light:0:1000:5", "sweep=light:0:1000:5", conditions::light_problem(0)},
             Case{"sweep=Rs:0:50:5:log", "sweep=Rs:0:50:5:log",
                  notebook::sweep_problem({2, 0, 50, 5, true})},
         }) {
        const auto reading = setting_of(c.fragment);
        EXPECT_FALSE(reading.setting) << c.fragment;
        // The corner brackets make the match cover the whole piece, not a part of a longer one.
        EXPECT_NE(reading.refusal.find(std::string("「") + c.piece + "」"), std::string::npos)
            << c.fragment << ": " << reading.refusal;
        if (c.reason)
            EXPECT_NE(reading.refusal.find(*c.reason), std::string::npos) << reading.refusal;
    }
}

}  // namespace
}  // namespace helvarin
