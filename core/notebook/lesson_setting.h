#pragma once

#include <optional>
#include <string>

#include "classic/lesson_link.h"
#include "conditions/translated_cell.h"
#include "notebook/sweep.h"

namespace helvarin::notebook {

// What a lesson link sets beside the inputs: where the cell is seen, and the sweep shown with the
// figure its chart plots.
struct LessonSetting {
    conditions::RunConditions conditions;  // a temperature of 0 follows the cell's T
    std::optional<Sweep> sweep;
    quantities::ResultBox plotted = quantities::ResultBox::FF;
};

// Either the setting or the message that refuses the link for its first value out of place.
struct LessonSettingReading {
    std::optional<LessonSetting> setting;
    std::string refusal;
};

// The link's light, temperature, material and sweep checked as the light and sweep panels check
// what is typed into them.
LessonSettingReading lesson_setting(const classic::LessonLink& link);

}  // namespace helvarin::notebook
