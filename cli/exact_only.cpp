/*
 * Computes a cell's exact figures from its typed texts and writes them as a JSON line or as
 * tab-separated columns. exact_only reads the texts, checks the domain and then solves, leaving at
 * the first obstacle, so at most one of error and outside is set and the figures are filled only
 * when neither is. The two writers take that result as it stands and rely on this.
 */
#include "exact_only.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <string_view>

#include "classic/number_text.h"
#include "common/exceptions.h"
#include "common/std_compat.h"
#include "exact/exact_solution.h"

namespace helvarin_scan {
namespace {

// Without a precision, std::to_chars writes the shortest text that reads back to the same double,
// in any locale: 0.1 stays "0.1". The longest such text has 24 characters, so the buffer suffices.
void append_number(std::string& out, double value) {
    char digits[32];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// Number texts need no escaping; anything else goes through the JSON library, which also
// replaces bytes that are not UTF-8.
void append_string(std::string& out, std::string_view text) {
    // Bytes from 128 up fail one of the two bounds whether char is signed (they are negative) or
    // unsigned (they are above 126).
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        return c >= ' ' && c < 127 && c != '"' && c != '\\';
    });
    if (plain) {
        out += '"';
        out += text;
        out += '"';
        return;
    }
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

ExactOnly exact_only(const helvarin::quantities::ParameterTexts& texts, double light) {
    namespace exact = helvarin::exact;
    ExactOnly out;
    helvarin::quantities::InputValues v;
    try {
        for (int k = 0; k < helvarin::quantities::kInputs; ++k)
            v[k] = helvarin::classic::read_parameter(texts[k]);
    } catch (const helvarin::common::Exception& e) {
        out.error = ExactOnly::Error{e.ClassName(), e.Message};
        return out;
    }
    // The inputs stand in the order S, Jph, Rs, Rsh, Jo, n, T, and S is passed on once more for
    // the figures.
    const exact::DiodeCell cell = exact::cell_from_inputs(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    out.outside = exact::domain_violation(cell);
    if (out.outside) return out;
    const exact::Figures f = exact::exact_figures(cell, v[0], light);
    for (int box = 0; box < helvarin::quantities::kResultBoxes; ++box) {
        out.figures[box] = exact::box_figure(f, static_cast<helvarin::quantities::ResultBox>(box));
    }
    return out;
}

std::string exact_only_object(const helvarin::quantities::ParameterTexts& texts,
                              const ExactOnly& exact, const std::string& conditions) {
    std::string out = "{";
    // The text goes in as it is, so it must already be valid JSON.
    if (!conditions.empty()) out += "\"conditions\":" + conditions + ",";
    out += "\"inputs\":{";
    for (int k = 0; k < helvarin::quantities::kInputs; ++k) {
        if (k > 0) out += ',';
        out += '"';
        out += helvarin::quantities::kInputQuantities[k].name;
        out += "\":";
        append_string(out, texts[k]);
    }
    out += "},";
    if (exact.error) {
        out += "\"error\":{\"class\":";
        append_string(out, exact.error->class_name);
        out += ",\"message\":";
        append_string(out, exact.error->message);
        return out + "}}";
    }
    out += "\"exact\":{";
    if (exact.outside) {
        out += "\"outside\":";
        append_string(out, *exact.outside);
        return out + "}}";
    }
    for (int box = 0; box < helvarin::quantities::kResultBoxes; ++box) {
        if (box > 0) out += ',';
        out += '"';
        out += helvarin::quantities::kFigureQuantities[box].ascii_name;
        out += "\":";
        if (exact.figures[box]) {
            append_number(out, *exact.figures[box]);
        } else {
            // The key stays with a null, so the lines of all solved cells have the same keys.
            out += "null";
        }
    }
    return out + "}}";
}

std::string exact_only_columns(const ExactOnly& exact) {
    std::string out;
    for (const std::optional<double>& figure : exact.figures) {
        out += '\t';
        // Columns are written even for a cell without figures, so that the reason after them keeps
        // its place.
        if (figure && !exact.outside && !exact.error) {
            append_number(out, *figure);
        } else {
            out += helvarin::quantities::kUndeterminedText;
        }
    }
    out += '\t';
    if (exact.error) out += exact.error->message;
    if (exact.outside) out += *exact.outside;
    return out;
}

}  // namespace helvarin_scan
