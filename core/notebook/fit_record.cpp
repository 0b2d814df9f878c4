/*
 * Converts a curve fit between its record, the JSON a notebook run stores and the input texts of a
 * cell. write_record and read_record mirror each other and walk the same tables of names and
 * members, so a change of the format has to be made in both. fitted_run goes from the record
 * through the texts to a computed run that carries the record as JSON. texts_with_fit instead
 * merges the fitted values into texts that are already there.
 */
#include "notebook/fit_record.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "classic/number_text.h"
#include "common/exceptions.h"
#include "common/json_number.h"
#include "notebook/notebook_runs.h"
#include "notebook/sweep.h"
#include "text/translate.h"

namespace helvarin::fit {
namespace {

using nlohmann::json;

json number(double x) { return json_number(x); }

// Turns the reader's exception into an empty result, so that texts_with_fit can compare an
// unreadable S without failing.
std::optional<double> typed_number(const std::string& text) {
    try {
        return read_parameter(text);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

// Throws the JSON library's own exception type, so that a bad number ends in read_record's catch
// just as a missing member does.
double number_of(const json& value) {
    if (const auto x = number_from_json(value)) return *x;
    throw json::type_error::create(302, "not a number", &value);
}

json estimate(const Estimate& e) {
    return {{"value", number(e.value)}, {"error", number(e.error)}};
}

Estimate estimate_of(const json& value) {
    return {number_of(value.at("value")), number_of(value.at("error"))};
}

// The members of the five inputs and of the curve's own quantities, in the files' order.
constexpr const char* kInputNames[5] = {"Jph", "Jo", "n", "Rs", "Rsh"};
// Paired with kInputNames by position: one k picks both the name and the member, so the two tables
// must be reordered together. kCellNames and kCell are tied in the same way.
constexpr Estimate Inputs::*kInputs[5] = {&Inputs::Jph, &Inputs::Jo, &Inputs::n, &Inputs::Rs,
                                          &Inputs::Rsh};
constexpr const char* kCellNames[5] = {"IL", "I0", "Rs", "Rsh", "a"};
constexpr Estimate Result::*kCell[5] = {&Result::IL, &Result::I0, &Result::Rs, &Result::Rsh,
                                        &Result::a};

}  // namespace

json write_record(const Record& record) {
    json points = json::array();
    for (const exact::CurvePoint& p : record.curve) points.push_back({number(p.V), number(p.I)});
    json inputs, cell;
    for (int k = 0; k < 5; ++k) {
        inputs[kInputNames[k]] = estimate(record.result.inputs.*kInputs[k]);
        cell[kCellNames[k]] = estimate(record.result.*kCell[k]);
    }
    json residuals = json::array();
    for (const auto& curve : record.result.residuals) {
        json values = json::array();
        for (double r : curve) values.push_back(number(r));
        residuals.push_back(std::move(values));
    }
    const CurveConditions& c = record.conditions;
    return {
        {"source", record.source},
        {"conditions",
         {{"area", number(c.area)}, {"temperature", number(c.temperature)}, {"cells", c.cells}}},
        {"points", std::move(points)},
        {"inputs", std::move(inputs)},
        {"cell", std::move(cell)},
        {"residuals", std::move(residuals)},
        {"rms", number(record.result.rms)},
        {"iterations", record.result.iterations},
        {"warnings", record.result.warnings}};
}

// All or nothing: at() throws for a missing member and get() for a wrong type, and either ends the
// reading with an empty result, so no half-filled record is returned. Members that are not asked
// for are ignored.
std::optional<Record> read_record(const json& json) {
    if (!json.is_object()) return std::nullopt;
    try {
        Record record;
        record.source = json.at("source").get<std::string>();
        const auto& c = json.at("conditions");
        record.conditions = {number_of(c.at("area")), number_of(c.at("temperature")),
                             c.at("cells").get<int>()};
        for (const auto& p : json.at("points")) {
            record.curve.push_back({number_of(p.at(0)), number_of(p.at(1))});
        }
        Result& r = record.result;
        for (int k = 0; k < 5; ++k) {
            r.inputs.*kInputs[k] = estimate_of(json.at("inputs").at(kInputNames[k]));
            r.*kCell[k] = estimate_of(json.at("cell").at(kCellNames[k]));
        }
        // The plain cell is not stored on its own; it is rebuilt from the values of the five
        // estimates, without their errors.
        r.cell = {r.IL.value, r.I0.value, r.Rs.value, r.Rsh.value, r.a.value};
        for (const auto& curve : json.at("residuals")) {
            std::vector<double> values;
            for (const auto& v : curve) values.push_back(number_of(v));
            r.residuals.push_back(std::move(values));
        }
        r.rms = number_of(json.at("rms"));
        r.iterations = json.at("iterations").get<int>();
        r.warnings = json.at("warnings").get<std::vector<std::string>>();
        return record;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

ParameterTexts fitted_texts(const Result& result, const CurveConditions& conditions) {
    const Inputs& in = result.inputs;
    // Rs and Rsh of the whole curve are divided by this: 36 cells in series with a fitted Rs of
    // 0.72 give each cell about 0.02.
    const double cells = conditions.cells;
    return {exact_parameter_text(conditions.area),
            exact_parameter_text(in.Jph.value),
            exact_parameter_text(in.Rs.value / cells),
            exact_parameter_text(in.Rsh.value / cells),
            exact_parameter_text(in.Jo.value),
            exact_parameter_text(in.n.value),
            exact_parameter_text(conditions.temperature)};
}

ParameterTexts texts_with_fit(const ParameterTexts& typed, const Result& result,
                              const CurveConditions& conditions) {
    const ParameterTexts fitted = fitted_texts(result, conditions);
    ParameterTexts texts = typed;
    for (Input input : {Input::Jph, Input::Jo, Input::n, Input::Rs, Input::Rsh})
        texts[index(input)] = fitted[index(input)];
    // Compared as numbers, so a typed 1.0 stays when the area is 1. An S that cannot be read is an
    // empty optional, which equals no number, so the fit's area replaces it.
    if (typed_number(typed[index(Input::S)]) != conditions.area)
        texts[index(Input::S)] = fitted[index(Input::S)];
    return texts;
}

NotebookRun fitted_run(const Record& record) {
    NotebookRun run = compute_run(fitted_texts(record.result, record.conditions));
    // Only the last component of the path goes into the name: data/cell.csv gives cell.csv.
    run.name_parts = phrase_name(std::string(text::translate_noop("run name", "フィット: %1")),
                                 std::filesystem::path(record.source).filename().string());
    run.name = name_text(run.name_parts);
    run.fit = write_record(record);
    return run;
}

}  // namespace helvarin::fit
