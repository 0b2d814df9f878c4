/*
 * Reads an ivcurves JSON file into curves in the program's sign convention and attaches the true
 * parameters from the CSV table. read_ivcurves settles the cell count and parses the table before
 * it turns to the curves, which read_curve builds one by one. Faults of structure go through
 * refuse and end the whole read, whereas a temperature, irradiance or cell count that fails
 * check_stated is set aside in the curve's `unusable` and reading goes on.
 */
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>

#include "measurement/field_number.h"
#include "measurement/ivcurves.h"
#include "measurement/text_decoding.h"
#include "quantities/physical_constants.h"
#include "text/translate.h"

namespace helvarin::measurement {
namespace {

using nlohmann::json;

// [[noreturn]] lets callers end a path with it where a value would otherwise have to be returned,
// as the `column` lambda in parameter_rows does.
[[noreturn]] void refuse(const std::string& reason) {
    throw EMeasurementError(
        "ivcurves-invalid",
        text::arg(text::translate("measurement", "ivcurves のファイルとして読めません: %1"),
                  {reason}));
}

// The test sets write numbers as strings to keep all their digits, or as JSON numbers.
std::optional<double> number(const json& value) {
    if (value.is_number()) {
        const double x = value.get<double>();
        return std::isfinite(x) ? std::optional(x) : std::nullopt;
    }
    if (value.is_string()) return read_field_number(value.get_ref<const std::string&>(), '.');
    return std::nullopt;
}

// A missing member and one that holds no finite number both give nothing; callers that must have
// the value refuse on their own.
std::optional<double> member(const json& object, const char* name) {
    const auto found = object.find(name);
    return found == object.end() ? std::nullopt : number(*found);
}

// Refuses at the first bad entry instead of skipping it, because voltages and currents are paired
// by index and a gap would shift all later pairs. The position in the message counts from 1: after
// two good values, a bad third is reported as 2 + 1 = 3.
std::vector<double> numbers(const json& curve, const char* name, int index) {
    const auto found = curve.find(name);
    if (found == curve.end() || !found->is_array()) {
        refuse(text::arg(text::translate("measurement", "曲線 %1 に \"%2\" の配列がありません"),
                         {std::to_string(index), name}));
    }
    std::vector<double> values;
    for (const json& value : *found) {
        const std::optional<double> x = number(value);
        if (!x) {
            refuse(text::arg(
                text::translate("measurement", "曲線 %1 の \"%2\" の %3 番目が数値ではありません"),
                {std::to_string(index), name, std::to_string(values.size() + 1)}));
        }
        values.push_back(*x);
    }
    return values;
}

// The parameter table: a header line naming the columns, then one line per curve.
std::map<int, IvcurvesParameters> parameter_rows(std::string_view csv) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t at = 0; at < csv.size();) {
        // A last line without a line feed makes find return npos, which min turns into the end of
        // the text; `at` then lies past the end and the loop stops.
        const std::size_t end = std::min(csv.find('\n', at), csv.size());
        std::string_view line = csv.substr(at, end - at);
        if (line.ends_with('\r')) line.remove_suffix(1);
        at = end + 1;
        if (line.empty()) continue;
        std::vector<std::string>& row = rows.emplace_back();
        // Runs once more after the last comma, so "a,b," gives three fields, the last one empty,
        // and later fields keep their column numbers.
        for (std::size_t start = 0;;) {
            const std::size_t comma = std::min(line.find(',', start), line.size());
            row.emplace_back(unquoted(line.substr(start, comma - start)));
            if (comma == line.size()) break;
            start = comma + 1;
        }
    }
    std::map<int, IvcurvesParameters> parameters;
    // An empty table is no fault: the curves just get no parameters. A table with any line must
    // have all six columns.
    if (rows.empty()) return parameters;
    // Finds columns by the exact name in the header, so their order is free and extra columns are
    // ignored.
    const auto column = [&](const char* name) {
        for (std::size_t i = 0; i < rows[0].size(); ++i) {
            if (rows[0][i] == name) return i;
        }
        refuse(text::arg(text::translate("measurement", "パラメータの表に列 \"%1\" がありません"),
                         {name}));
    };
    const std::size_t index = column("Index"), il = column("photocurrent"),
                      i0 = column("saturation_current"), rs = column("resistance_series"),
                      rsh = column("resistance_shunt"), n = column("n");
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // A row too short to reach column `c` is refused just like a field that is not a number.
        const auto value = [&](std::size_t c) {
            const auto x = c < rows[r].size() ? read_field_number(rows[r][c], '.') : std::nullopt;
            if (!x) {
                refuse(text::arg(
                    text::translate("measurement", "パラメータの表の %1 行目が読めません"),
                    {std::to_string(r + 1)}));
            }
            return *x;
        };
        // When two rows have the same Index, the later one replaces the earlier.
        parameters[static_cast<int>(value(index))] = {value(il), value(i0), value(rs), value(rsh),
                                                      value(n)};
    }
    return parameters;
}

// `position` counts from 1 and names the curve in messages until its own Index is known.
IvcurvesCurve read_curve(const json& entry, int cells_in_series, int position) {
    if (!entry.is_object()) {
        refuse(text::arg(text::translate("measurement", "曲線 %1 がオブジェクトではありません"),
                         {std::to_string(position)}));
    }
    IvcurvesCurve curve;
    const std::optional<double> index = member(entry, "Index");
    // The Index is settled before the arrays are read because their error messages use it. A
    // missing, negative or huge one falls back to the position; the range check also keeps the
    // cast to int defined.
    curve.index = index && *index >= 0 && *index < 1e9 ? static_cast<int>(*index) : position;
    curve.cells_in_series = cells_in_series;
    const std::vector<double> V = numbers(entry, "Voltages", curve.index);
    const std::vector<double> I = numbers(entry, "Currents", curve.index);
    if (V.size() != I.size()) {
        refuse(text::arg(text::translate("measurement", "曲線 %1 の電圧と電流の数が違います"),
                         {std::to_string(curve.index)}));
    }
    if (V.size() < static_cast<std::size_t>(minimum_points)) {
        refuse(text::arg(text::translate("measurement", "曲線 %1 のデータ点が %n 個しかありません",
                                         nullptr, V.size()),
                         {std::to_string(curve.index)}));
    }
    // the test sets count the delivered current as positive
    for (std::size_t k = 0; k < V.size(); ++k) curve.points.push_back({V[k], 0.0 - I[k]});
    // Subtracting from 0.0 turns a zero current into +0.0, where a unary minus would give −0.0. An
    // absent value stays absent.
    const auto negated = [](std::optional<double> x) {
        return x ? std::optional(0.0 - *x) : std::nullopt;
    };
    // The tuples hold pointers to the curve's fields, so writing through `value` changes the curve
    // although the loop variable is a copy.
    for (auto [what, value, name] :
         {std::tuple{Stated::Temperature, &curve.temperature, "Temperature"},
          std::tuple{Stated::Light, &curve.irradiance, "Irradiance"}}) {
        *value = member(entry, name);
        // An absent condition is simply unknown and is not recorded as unusable; only a stated one
        // is checked.
        if (!*value) continue;
        if (auto unusable = check_stated(what, **value)) {
            curve.unusable.push_back(std::move(*unusable));
            // Cleared so that no later step takes the refused value for a real one; `unusable`
            // keeps the record.
            value->reset();
        }
    }
    curve.Voc = member(entry, "v_oc");
    curve.Isc = negated(member(entry, "i_sc"));
    curve.Vmp = member(entry, "v_mp");
    curve.Imp = negated(member(entry, "i_mp"));
    curve.Pmp = member(entry, "p_mp");
    return curve;
}

}  // namespace

std::vector<IvcurvesCurve> read_ivcurves(std::string_view text,
                                         std::optional<std::string_view> parameters_csv) {
    // The last argument turns off exceptions: a syntax error gives a discarded value, which the
    // next check refuses with this module's own error.
    const json file = json::parse(text, nullptr, false);
    if (file.is_discarded() || !file.is_object()) {
        refuse(std::string(text::translate("measurement", "JSON のオブジェクトではありません")));
    }
    const auto curves = file.find("IV Curves");
    if (curves == file.end() || !curves->is_array() || curves->empty()) {
        refuse(std::string(text::translate("measurement", "\"IV Curves\" の配列がありません")));
    }
    const std::optional<double> cells = member(file, "cells_in_series");
    if (!cells)
        refuse(std::string(
            text::translate("measurement", "\"cells_in_series\" が正の整数ではありません")));
    // A missing count has ended the read by now, but one that cannot be right does not: each curve
    // then gets 1 cell and its own copy of the statement.
    std::optional<Unusable> unusable_cells = check_stated(Stated::Cells, *cells);
    const std::map<int, IvcurvesParameters> parameters =
        parameters_csv ? parameter_rows(*parameters_csv) : std::map<int, IvcurvesParameters>{};
    std::vector<IvcurvesCurve> result;
    for (const json& entry : *curves) {
        IvcurvesCurve curve = read_curve(entry, unusable_cells ? 1 : static_cast<int>(*cells),
                                         static_cast<int>(result.size()) + 1);
        if (unusable_cells) curve.unusable.push_back(*unusable_cells);
        // A single row serves every curve whatever its Index. With more rows the Index must match,
        // and a curve without a row keeps `parameters` empty.
        const auto row = parameters.size() == 1 ? parameters.begin() : parameters.find(curve.index);
        if (row != parameters.end()) curve.parameters = row->second;
        result.push_back(std::move(curve));
    }
    return result;
}

std::vector<IvcurvesCurve> read_ivcurves_file(const std::filesystem::path& path) {
    const std::string json_text = utf8_text(file_bytes(path));
    std::filesystem::path table = path;
    table.replace_extension(".csv");
    // Passing an error code makes a failed lookup count as no table instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(table, error)) return read_ivcurves(json_text);
    return read_ivcurves(json_text, file_bytes(table));
}

// The table gives n per cell, so it is multiplied by the cells in series to describe the whole
// string: n = 1.1 with 60 cells enters the thermal voltage as 66.
exact::DiodeCell ivcurves_cell(const IvcurvesParameters& p, int cells_in_series,
                               double temperature) {
    return {p.photocurrent, p.saturation_current, p.resistance_series, p.resistance_shunt,
            thermal_voltage(p.n * cells_in_series, temperature, kCodataBoltzmann,
                            kCodataElementaryCharge)};
}

}  // namespace helvarin::measurement
