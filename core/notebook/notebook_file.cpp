#include "notebook/notebook_file.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "common/json_number.h"
#include "notebook/sweep.h"
#include "text/translate.h"

namespace helvarin {
namespace {

using nlohmann::json;

json conditions_to_json(const RunConditions& c) {
    return {{"light", json_number(c.at.light)},
            {"temperature", json_number(c.at.temperature)},
            {"material", c.material},
            {"bandGap", json_number(c.values.band_gap)},
            {"bandGapSlope", json_number(c.values.band_gap_slope)},
            {"jscCoefficient", json_number(c.values.jsc_coefficient)}};
}

json run_to_json(const NotebookRun& run) {
    json inputs = json::object();
    for (int k = 0; k < kInputs; ++k) inputs[kInputQuantities[k].name] = run.inputs[k];
    json results = json::object();
    json reasons = json::object();
    json exact = json::object();
    for (int k = 0; k < kResultBoxes; ++k) {
        const char* name = kFigureQuantities[k].ascii_name;
        results[name] = run.results[k];
        if (!run.reasons[k].empty()) reasons[name] = run.reasons[k];
        const std::optional<double>& figure = run.exact.*exact::kFigureMembers[k];
        exact[name] = figure ? json_number(*figure) : json(nullptr);
    }
    json out = {{"name", run.name},   {"time", run.time},   {"colour", run.colour},
                {"shown", run.shown}, {"group", run.group}, {"inputs", inputs},
                {"results", results}, {"reasons", reasons}, {"exact", exact},
                {"conditions", conditions_to_json(run.conditions)}};
    out["error"] = run.error.empty() ? json(nullptr) : json(run.error);
    if (!run.exact_outside.empty()) out["exactOutside"] = run.exact_outside;
    if (!run.fit.is_null()) out["fit"] = run.fit;
    if (!run.module.is_null()) out["module"] = run.module;
    return out;
}

// Why a file is refused; the message is complete.
struct Refusal {
    std::string message;
};

[[noreturn]] void damaged(const std::string& where) {
    throw Refusal{
        text::arg(text::tr("ファイルが壊れています（%1 が正しくありません）。"), {where})};
}

const json& member(const json& object, const char* key, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) damaged(where.empty() ? key : where + "." + key);
    return *it;
}

std::string text(const json& value, const std::string& where) {
    if (!value.is_string()) damaged(where);
    return value.get<std::string>();
}

std::optional<double> number(const json& value, const std::string& where) {
    if (value.is_null()) return std::nullopt;
    if (const auto x = number_from_json(value)) return x;
    damaged(where);
}

bool is_colour(const std::string& colour) {
    if (colour.size() != 7 || colour[0] != '#') return false;
    for (std::size_t k = 1; k < colour.size(); ++k) {
        if (!std::isxdigit(static_cast<unsigned char>(colour[k]))) return false;
    }
    return true;
}

// Nesting deeper than this in the parts kept as they are (fit, module) could exhaust the stack
// when it is written again.
constexpr int kFitDepth = 32;

bool shallow(const json& value, int depth) {
    if (!value.is_structured()) return true;
    if (depth == 0) return false;
    for (const json& item : value) {
        if (!shallow(item, depth - 1)) return false;
    }
    return true;
}

double required_number(const json& object, const char* key, const std::string& where) {
    const auto x = number(member(object, key, where), where + "." + key);
    if (!x) damaged(where + "." + key);
    return *x;
}

RunConditions conditions_from_json(const json& in, const std::string& where) {
    if (!in.is_object()) damaged(where);
    RunConditions c;
    c.at.light = required_number(in, "light", where);
    c.at.temperature = required_number(in, "temperature", where);
    c.material = text(member(in, "material", where), where + ".material");
    c.values.band_gap = required_number(in, "bandGap", where);
    c.values.band_gap_slope = required_number(in, "bandGapSlope", where);
    c.values.jsc_coefficient = required_number(in, "jscCoefficient", where);
    return c;
}

NotebookRun run_from_json(const json& in, int version, const std::string& where) {
    if (!in.is_object()) damaged(where);
    NotebookRun run;
    run.name = text(member(in, "name", where), where + ".name");
    run.time = text(member(in, "time", where), where + ".time");
    run.colour = text(member(in, "colour", where), where + ".colour");
    if (!is_colour(run.colour)) damaged(where + ".colour");
    const json& shown = member(in, "shown", where);
    if (!shown.is_boolean()) damaged(where + ".shown");
    run.shown = shown.get<bool>();
    const json& group = member(in, "group", where);
    if (!group.is_number_integer() || group < 0 || group > INT_MAX) damaged(where + ".group");
    run.group = group.get<int>();

    const json& inputs = member(in, "inputs", where);
    if (!inputs.is_object()) damaged(where + ".inputs");
    for (int k = 0; k < kInputs; ++k) {
        const std::string at = where + ".inputs";
        const char* name = kInputQuantities[k].name;
        run.inputs[k] = text(member(inputs, name, at), at + "." + name);
    }
    const json& results = member(in, "results", where);
    const json& reasons = member(in, "reasons", where);
    const json& exact = member(in, "exact", where);
    if (!results.is_object()) damaged(where + ".results");
    if (!reasons.is_object()) damaged(where + ".reasons");
    if (!exact.is_object()) damaged(where + ".exact");
    for (int k = 0; k < kResultBoxes; ++k) {
        const char* name = kFigureQuantities[k].ascii_name;
        run.results[k] =
            text(member(results, name, where + ".results"), where + ".results." + name);
        if (reasons.contains(name))
            run.reasons[k] = text(reasons[name], where + ".reasons." + name);
        run.exact.*exact::kFigureMembers[k] =
            number(member(exact, name, where + ".exact"), where + ".exact." + name);
    }
    const json& error = member(in, "error", where);
    if (!error.is_null()) run.error = text(error, where + ".error");
    if (in.contains("exactOutside")) {
        run.exact_outside = text(in["exactOutside"], where + ".exactOutside");
    }
    if (in.contains("fit")) {
        run.fit = in["fit"];
        if (!shallow(run.fit, kFitDepth)) damaged(where + ".fit");
    }
    if (in.contains("module")) {
        run.module = in["module"];
        if (!shallow(run.module, kFitDepth)) damaged(where + ".module");
    }
    // Runs of the first version were all of the cell as typed.
    run.conditions = version >= 2
                         ? conditions_from_json(member(in, "conditions", where), where + ".conditions")
                         : translated_cell(run.inputs).conditions;
    return run;
}

Notebook notebook_from_json(const json& in) {
    const auto format = in.is_object() ? in.find("format") : in.end();
    if (!in.is_object() || format == in.end() || *format != kNotebookFormat) {
        throw Refusal{std::string(text::tr("Helvarin のノートのファイルではありません。"))};
    }
    const json& version = member(in, "version", "");
    if (!version.is_number_integer() || version < 1) damaged("version");
    if (version > kNotebookVersion) {
        throw Refusal{text::arg(text::tr("このファイルは新しい版の Helvarin で保存されています"
                                         "（形式の版 %1、この版が読めるのは %2 まで）。"),
                                {version.dump(), std::to_string(kNotebookVersion)})};
    }
    const json& runs = member(in, "runs", "");
    if (!runs.is_array()) damaged("runs");
    std::vector<NotebookRun> read;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        read.push_back(
            run_from_json(runs[k], version.get<int>(), "runs[" + std::to_string(k) + "]"));
    }
    return Notebook(std::move(read));
}

}  // namespace

std::string write_notebook(const Notebook& notebook) {
    json runs = json::array();
    for (const NotebookRun& run : notebook.runs()) runs.push_back(run_to_json(run));
    const json out = {{"format", kNotebookFormat}, {"version", kNotebookVersion}, {"runs", runs}};
    // A name that is no valid UTF-8 cannot come from a file; its bad bytes become U+FFFD.
    return out.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
}

NotebookReading read_notebook(std::string_view contents) {
    const json in = json::parse(contents, nullptr, false);
    if (in.is_discarded()) {
        return {std::nullopt,
                std::string(text::tr("Helvarin のノートとして読めません。ファイルが壊れているか、"
                                     "途中で切れているか、別のプログラムのファイルです。"))};
    }
    try {
        return {notebook_from_json(in), ""};
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.message};
    }
}

}  // namespace helvarin
