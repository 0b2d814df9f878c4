/*
 * Checks a parsed lesson link and builds the setting from it. Light, temperature, material and
 * sweep are taken in that order, and the first value out of place ends the reading, so one refusal
 * is reported at most. What the link leaves out keeps its default. On a refusal the partly filled
 * setting is dropped.
 */
#include "notebook/lesson_setting.h"

#include <algorithm>

#include "classic/number_text.h"
#include "conditions/conditions.h"
#include "text/translate.h"

using helvarin::classic::lesson_link_refusal;
using helvarin::classic::LessonLink;
using helvarin::classic::parameter_value;
using helvarin::quantities::kFigureQuantities;
using helvarin::quantities::ResultBox;

namespace helvarin::notebook {
namespace {

LessonSettingReading refused(std::string_view key, std::string_view value,
                             std::string_view reason) {
    return {std::nullopt, lesson_link_refusal(std::string(key) + '=' + std::string(value), reason)};
}

}  // namespace

LessonSettingReading lesson_setting(const LessonLink& link) {
    LessonSetting setting;
    // A reference, so the values read below land in setting itself.
    conditions::Conditions& at = setting.conditions.at;
    // a box text the link reader took reads as a number
    if (link.light) {
        at.light = *parameter_value(*link.light);
        if (auto problem = conditions::light_problem(at.light))
            return refused("G", *link.light, *problem);
    }
    if (link.temperature) {
        at.temperature = *parameter_value(*link.temperature);
        if (auto problem = conditions::temperature_problem(at.temperature))
            return refused("TC", *link.temperature, *problem);
    }
    if (!link.material.empty()) {
        const conditions::Material* material = conditions::find_material(link.material);
        if (!material) {
            std::string names;
            for (const conditions::Material& m : conditions::kMaterials)
                names += (names.empty() ? "" : ", ") + std::string(m.name);
            return refused(
                "material", link.material,
                text::arg(text::translate("notebook", "材料は %1 のどれかにしてください。"),
                          {names}));
        }
        setting.conditions.material = material->name;
        setting.conditions.values = material->values;
    }
    if (link.sweep) {
        const classic::LinkSweep& given = *link.sweep;
        // Joins the sweep into one text for the refusal, for example Rs:0:5:11:log for 11 steps
        // with the logarithmic flag set.
        const std::string shown = given.parameter + ':' + given.from + ':' + given.to + ':' +
                                  std::to_string(given.steps) + (given.logarithmic ? ":log" : "");
        Sweep sweep;
        const auto parameter = parameter_index(given.parameter);
        // A name that parameter_index does not find becomes -1; panel_sweep_problem gets it with
        // the other members before the sweep is kept.
        sweep.parameter = parameter.value_or(-1);
        sweep.from = *parameter_value(given.from);
        sweep.to = *parameter_value(given.to);
        sweep.steps = given.steps;
        sweep.logarithmic = given.logarithmic;
        if (auto problem = panel_sweep_problem(sweep)) return refused("sweep", shown, *problem);
        setting.sweep = sweep;
    }
    if (!link.plotted.empty()) {
        const auto found =
            std::find_if(kFigureQuantities.begin(), kFigureQuantities.end(),
                         [&link](const auto& f) { return link.plotted == f.ascii_name; });
        // The position in kFigureQuantities is used as the ResultBox value, so the table and the
        // enumeration must keep the same order.
        setting.plotted = static_cast<ResultBox>(found - kFigureQuantities.begin());
    }
    return {setting, {}};
}

}  // namespace helvarin::notebook
