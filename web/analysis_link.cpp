// The analysis's part of the page's address: the chart's view, the light and temperature, and
// the sweep, beside the inputs the classic window's link holds.
#include "analysis_link.h"

#include "classic/number_text.h"
#include "notebook/sweep.h"

using nlohmann::ordered_json;

namespace helvarin::page {

// The material and the plotted figure come from the setting, so they are there even when the link
// names neither. The setting must hold a sweep whenever the lesson does, since its parameter is
// read without a check.
ordered_json link_analysis(const classic::LessonLink& lesson,
                           const notebook::LessonSetting& setting) {
    ordered_json sweep = nullptr;
    if (lesson.sweep) {
        sweep = {{"parameter", setting.sweep->parameter},
                 {"from", lesson.sweep->from},
                 {"to", lesson.sweep->to},
                 {"steps", lesson.sweep->steps},
                 {"logarithmic", lesson.sweep->logarithmic}};
    }
    return {{"chart", lesson.chart.empty() ? ordered_json(nullptr) : ordered_json(lesson.chart)},
            {"light", lesson.light ? ordered_json(*lesson.light) : nullptr},
            {"temperature", lesson.temperature ? ordered_json(*lesson.temperature) : nullptr},
            {"material", setting.conditions.material},
            {"sweep", sweep},
            {"plotted", static_cast<int>(setting.plotted)}};
}

// Writes into the lesson only what differs from the defaults, which keeps the link short; a field
// left out keeps what the lesson already held. An "analysis" without "conditions" makes at()
// throw.
void put_analysis(const ordered_json& request, classic::LessonLink& lesson) {
    if (!request.contains("analysis")) return;
    const ordered_json& analysis = request.at("analysis");
    const std::string chart = analysis.value("chart", "iv");
    if (chart != "iv") lesson.chart = chart;
    const ordered_json& at = analysis.at("conditions");
    const std::string light = at.at("light").get<std::string>();
    // Compared as a number, so another spelling of the reference light is left out too.
    if (classic::parameter_value(light) != quantities::kReferenceLight) lesson.light = light;
    if (!at.at("temperature").is_null())
        lesson.temperature = at.at("temperature").get<std::string>();
    const std::string material = at.at("material").get<std::string>();
    // The first material is also the one read_conditions takes when none is named.
    if (material != conditions::kMaterials[0].name) lesson.material = material;
    if (analysis.contains("sweep") && !analysis.at("sweep").is_null()) {
        const ordered_json& sweep = analysis.at("sweep");
        const int parameter = sweep.at("parameter").get<int>();
        // Leaves the function with neither sweep nor figure set, but the chart, light, temperature
        // and material written above stay in the lesson.
        if (parameter < 0 || parameter >= notebook::kSweepParameters) return;
        lesson.sweep = classic::LinkSweep{
            notebook::sweep_parameter_name(parameter), sweep.at("from").get<std::string>(),
            sweep.at("to").get<std::string>(), sweep.at("steps").get<int>(),
            sweep.at("logarithmic").get<bool>()};
        // The figure is read only along with a sweep. An index out of range drops the figure and
        // keeps the sweep.
        const int plotted = analysis.at("plotted").get<int>();
        if (plotted >= 0 && plotted < quantities::kResultBoxes)
            lesson.plotted = quantities::kFigureQuantities[plotted].ascii_name;
    }
}

}  // namespace helvarin::page
