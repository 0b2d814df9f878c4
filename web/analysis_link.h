#pragma once

#include <nlohmann/json.hpp>

#include "classic/lesson_link.h"
#include "notebook/lesson_setting.h"

namespace helvarin::page {

// What a link sets of the analysis, as its panels show it: the chart's view, the light panel's
// boxes and material, the sweep's boxes and the figure plotted (null where the link sets none).
nlohmann::ordered_json link_analysis(const classic::LessonLink& lesson,
                                     const notebook::LessonSetting& setting);

// The analysis of a link request's "analysis", as link_analysis gives it, into the lesson.
void put_analysis(const nlohmann::ordered_json& request, classic::LessonLink& lesson);

}  // namespace helvarin::page
