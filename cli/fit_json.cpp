/*
 * Turns a finished fit into one JSON object. file_entries makes an entry for each file and counts
 * the chosen curves into it, add_file_conditions adds conditions and rms to the same entries, and
 * result_json sets them beside the fitted values. Entries and files are matched by index, so the
 * entries must keep the order of s.files. A failure gets an object of its own from refusal_json.
 */
#include "fit_json.h"

#include <cmath>

#include "quantities/quantities.h"

namespace helvarin_fit_json {

namespace fit = helvarin::fit;
namespace measurement = helvarin::measurement;
using Json = nlohmann::ordered_json;

// Given and Standing both read "option", so the JSON does not tell them apart.
const char* source_name(measurement::Source from) {
    switch (from) {
        case measurement::Source::Given:
        case measurement::Source::Standing:
            return "option";
        case measurement::Source::File:
            return "file";
        case measurement::Source::Default:
            break;
    }
    return "default";
}

namespace {

// Each file's entry: its name, the curves and points the fit takes of it, how it was read and
// the lines it skipped.
Json file_entries(const fit::GivenSession& s) {
    Json entries = Json::array();
    for (const fit::SessionFile& file : s.files) {
        Json entry = {{"name", file.name}, {"curves", 0}, {"points", 0}};
        entry["format"] = file.file.description;
        // Made an array at once, so that a file without skipped lines prints [] and not null.
        entry["skipped"] = Json::array();
        for (const auto& curve : file.file.curves) {
            for (const auto& s : curve.skipped) {
                entry["skipped"].push_back({{"line", s.line}, {"text", s.text}});
            }
        }
        entries.push_back(std::move(entry));
    }
    // The row leads from a chosen curve to its file: with rows[2] = 5 and s.rows[5].file = 1, the
    // points of curves[2] count towards entry 1. Curves that were not chosen add nothing.
    const fit::ChosenCurves& chosen = s.fit.chosen;
    for (std::size_t k = 0; k < chosen.curves.size(); ++k) {
        Json& entry = entries[s.rows[chosen.rows[k]].file];
        entry["curves"] = entry["curves"].get<int>() + 1;
        entry["points"] = entry["points"].get<int>() + static_cast<int>(chosen.curves[k].size());
    }
    return entries;
}

// Where each condition came from: "option", "file" or "default".
struct Sources {
    const char *area, *temperature, *cells;
};

// Each file's entry states the conditions of its curves and how far the fit misses them.
void add_file_conditions(Json& entries, const fit::GivenSession& s) {
    const fit::Result& r = s.fit.result;
    const fit::ChosenCurves& chosen = s.fit.chosen;
    for (std::size_t f = 0; f < s.files.size(); ++f) {
        Json under = Json::array();
        double squares = 0;
        std::size_t points = 0;
        for (std::size_t k = 0; k < chosen.curves.size(); ++k) {
            // The conditions are indexed by row but the residuals by chosen curve, so row and k
            // must not be swapped.
            const std::size_t row = chosen.rows[k];
            if (s.rows[row].file != f) continue;
            const fit::RowConditions& c = s.under[row];
            under.push_back({{"light", c.at.light},
                             {"temperature", c.at.temperature},
                             {"from",
                              {{"light", source_name(c.light_from)},
                               {"temperature", source_name(c.temperature_from)}}}});
            // Squares are pooled over points, not averaged by curve: residuals {0.01, 0.01} and
            // {0.04} give sqrt(0.0018 / 3), about 0.024.
            for (double x : r.residuals[k]) squares += x * x;
            points += r.residuals[k].size();
        }
        entries[f]["conditions"] = std::move(under);
        // A file without fitted points gets NaN, which the JSON library prints as null.
        entries[f]["rms"] = points > 0 ? std::sqrt(squares / points) : NAN;
    }
}

Json estimate(const fit::Estimate& e) { return {{"value", e.value}, {"error", e.error}}; }

Json result_json(const fit::Result& r, const Json& entries, const fit::CurveConditions& c,
                 const Sources& from, const MaterialUsed& material) {
    // An ordered_json prints its keys in the order they were added, so moving an assignment below
    // changes the output.
    Json out;
    out["files"] = entries;
    out["conditions"] = {{"area", c.area}, {"temperature", c.temperature}, {"cells", c.cells}};
    // A reader must expect light and material to be absent when nothing was translated.
    if (r.translated) {
        // the inputs are the reference cell's, at the reference light and this temperature
        out["conditions"]["light"] = helvarin::quantities::kReferenceLight;
        out["conditions"]["material"] = {{"name", material.name},
                                         {"band_gap", material.values.band_gap},
                                         {"band_gap_slope", material.values.band_gap_slope},
                                         {"jsc_coefficient", material.values.jsc_coefficient}};
    }
    out["conditions"]["from"] = {
        {"area", from.area}, {"temperature", from.temperature}, {"cells", from.cells}};
    out["inputs"] = {{"Jph", estimate(r.inputs.Jph)},
                     {"Jo", estimate(r.inputs.Jo)},
                     {"n", estimate(r.inputs.n)},
                     {"Rs", estimate(r.inputs.Rs)},
                     {"Rsh", estimate(r.inputs.Rsh)}};
    out["physical"] = {{"IL", estimate(r.IL)},
                       {"I0", estimate(r.I0)},
                       {"Rs", estimate(r.Rs)},
                       {"Rsh", estimate(r.Rsh)},
                       {"a", estimate(r.a)}};
    out["rms"] = r.rms;
    out["iterations"] = r.iterations;
    out["warnings"] = r.warnings;
    // The null lets a reader test the same key here and in the object of refusal_json.
    out["error"] = nullptr;
    return out;
}

}  // namespace

Json fit_json(const fit::GivenSession& s, bool reference_temperature_given,
              const MaterialUsed& material) {
    const fit::Result& result = s.fit.result;
    // The temperature's source is filled in below, because it depends on the kind of fit: a
    // translated fit states the reference cell's temperature, any other the measured one.
    Sources from{source_name(s.area.from), nullptr, source_name(s.cells.from)};
    if (result.translated) {
        from.temperature = reference_temperature_given ? "option" : "default";
    } else {
        // The first row speaks for all of them, and there must be at least one.
        from.temperature = source_name(s.under.front().temperature_from);
    }
    Json entries = file_entries(s);
    add_file_conditions(entries, s);
    return result_json(result, entries, s.fit.conditions, from, material);
}

Json refusal_json(const std::string& code, const std::string& message) {
    return {{"error", {{"code", code}, {"message", message}}}};
}

}  // namespace helvarin_fit_json
