// The light and temperature panel of the page's analysis: the desktop light panel's checks and
// the core's translation of the cell to its conditions.
#include "condition_calls.h"

#include <cstdio>
#include <string>

#include "classic/number_text.h"
#include "common/exceptions.h"
#include "conditions/condition_words.h"
#include "conditions/conditions.h"
#include "conditions/light_slider.h"
#include "study/cell_analysis.h"

using helvarin::quantities::Condition;
using helvarin::quantities::index;
using helvarin::quantities::Input;
using helvarin::quantities::kInputQuantities;
using helvarin::quantities::kReferenceLight;
using nlohmann::ordered_json;

namespace helvarin::page {
namespace {

constexpr double kCelsiusZero = 273.15;

std::string celsius(double kelvin) {
    char text[48];
    // 298.15 K gives "25.00 °C". snprintf cuts a longer text to the buffer and still closes it.
    std::snprintf(text, sizeof text, "%.2f °C", kelvin - kCelsiusZero);
    return text;
}

ordered_json refused(std::string_view box, std::string_view reason) {
    return {{"box", box}, {"reason", reason}};
}

}  // namespace

ordered_json condition_texts() {
    ordered_json materials = ordered_json::array();
    for (const conditions::Material& m : conditions::kMaterials)
        materials.push_back({{"name", m.name}, {"label", conditions::material_label(m)}});
    ordered_json marks = ordered_json::array();
    // The marks get their positions from the same function as the slider in seen_cell, so a mark
    // and a slider at the same light coincide.
    for (const double mark : conditions::kLightMarks)
        marks.push_back({{"light", mark}, {"position", conditions::light_slider_position(mark)}});
    return {{"title", conditions::light_and_temperature_title()},
            {"light", conditions::light_caption()},
            {"lightUnit", quantities::quantity(Condition::Light).unit},
            {"temperature", conditions::cell_temperature_caption()},
            {"temperatureUnit", quantities::quantity(Condition::Temperature).unit},
            {"followsT", conditions::follows_cell_temperature()},
            {"material", conditions::material_caption()},
            {"materials", materials},
            {"reset", conditions::back_to_reference()},
            {"referenceLight", conditions::light_text(kReferenceLight)},
            {"lightMarks", marks}};
}

// Reads light, material and temperature in that order and stops at the first one refused. After a
// refusal `at` holds only what was accepted before it, so a caller must look at `problem` before
// relying on the conditions; `light_text` is filled in either case.
PageConditions read_conditions(const ordered_json& request) {
    PageConditions read;
    const ordered_json& given = request.at("conditions");
    read.light_text = given.at("light").get<std::string>();
    // The slider wins over the typed light. Its light is turned into text first and then read like
    // a typed one, so the value used is the one the box shows.
    if (request.contains("lightSlider")) {
        read.light_text = conditions::light_text(
            conditions::light_at_slider_position(request.at("lightSlider").get<int>()));
    }
    // Turns the exception of a text that is no number into a problem for the named box. An empty
    // result means that `problem` is already set and the caller only has to return.
    const auto number = [&read](std::string_view box,
                                const std::string& text) -> std::optional<double> {
        try {
            return classic::read_parameter(text);
        } catch (const common::Exception& e) {
            read.problem = refused(box, e.Message);
            return std::nullopt;
        }
    };
    const auto light = number("light", read.light_text);
    if (!light) return read;
    if (const auto problem = conditions::light_problem(*light)) {
        read.problem = refused("light", *problem);
        return read;
    }
    read.at.at.light = *light;
    const std::string material =
        given.value("material", std::string(conditions::kMaterials[0].name));
    // An unknown material is refused with its own name as the reason.
    const conditions::Material* known = conditions::find_material(material);
    if (!known) {
        read.problem = refused("material", material);
        return read;
    }
    read.at.material = known->name;
    read.at.values = known->values;
    // With no temperature given the field is left as it was; seen_cell takes 0 there to mean that
    // the cell's own T is followed.
    if (given.contains("temperature") && !given.at("temperature").is_null()) {
        const auto kelvin = number("temperature", given.at("temperature").get<std::string>());
        if (!kelvin) return read;
        // The check needs the light and the material's values as well, which is why the
        // temperature comes last.
        if (const auto problem =
                conditions::conditions_problem({*light, *kelvin}, read.at.values)) {
            read.problem = refused("temperature", *problem);
            return read;
        }
        read.at.at.temperature = *kelvin;
    }
    return read;
}

// Gives the typed values back unchanged at the reference conditions, translated ones at others,
// and nothing when a step refuses, with the reason then in `shown`. Without "conditions" in the
// request `shown` is not touched.
std::optional<SeenCell> seen_cell(const ordered_json& request,
                                  const quantities::ParameterTexts& texts,
                                  const quantities::InputValues& typed, ordered_json& shown) {
    SeenCell seen{typed};
    if (!request.contains("conditions")) return seen;
    const PageConditions read = read_conditions(request);
    const double T = typed[index(Input::T)];
    const double kelvin = read.at.at.temperature == 0 ? T : read.at.at.temperature;
    // Filled in before the problem is looked at, so the panel has its texts even when a box is
    // refused. After a refused light the text is still the typed one, while the position belongs
    // to the light that `at` started with.
    shown["conditions"] = {{"light", read.light_text},
                           {"lightPosition", conditions::light_slider_position(read.at.at.light)},
                           {"temperature", classic::exact_parameter_text(kelvin)},
                           {"celsius", celsius(kelvin)}};
    if (read.problem) {
        shown["conditions"]["problem"] = *read.problem;
        return std::nullopt;
    }
    // At the reference light, with the temperature unset or equal to T, the typed values are kept
    // as they are and never pass through texts; the material then plays no part. With T at 300, a
    // temperature of "300" ends here and "320" goes on to the translation.
    if (read.at.at.light == kReferenceLight &&
        (read.at.at.temperature == 0 || read.at.at.temperature == T))
        return seen;
    // through the texts a recorded run would hold, as the desktop's analysis draws the cell
    const conditions::TranslatedCell cell = conditions::translated_cell(texts, read.at);
    if (cell.problem) {
        shown["conditions"]["problem"] = refused("cell", *cell.problem);
        return std::nullopt;
    }
    // The translated texts pass the same reading as typed ones, so a translation can still be
    // refused for a single input; the reason then names that input but is reported under "cell".
    const study::InputReading translated = study::read_inputs(cell.texts);
    if (translated.problem) {
        shown["conditions"]["problem"] = refused(
            "cell",
            conditions::cell_at_conditions_problem(kInputQuantities[translated.problem->box].name,
                                                   translated.problem->reason));
        return std::nullopt;
    }
    // These change together: the efficiency is reckoned against `light`, which must belong to the
    // same conditions as the values.
    seen.values = translated.values;
    seen.light = read.at.at.light;
    seen.at_reference = false;
    return seen;
}

}  // namespace helvarin::page
