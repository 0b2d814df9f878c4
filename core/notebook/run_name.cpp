/*
 * Composes a run's displayed name from its RunNameParts. name_text chooses the form by kind and
 * appends a number from 2 upwards, while phrase_name and values_name build the parts it reads.
 * digits_apart tests candidate precisions with the same number_text that name_text uses, so values
 * it finds distinct also read as distinct in the names.
 */
#include "notebook/run_name.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <set>
#include <utility>

#include "common/std_compat.h"
#include "quantities/quantities.h"
#include "text/translate.h"

using helvarin::quantities::kConditionQuantities;
using helvarin::quantities::kInputQuantities;
using helvarin::quantities::kInputs;

namespace helvarin::notebook {
namespace {

// The value rounded to `digits` significant digits, in the shorter of its plain and its
// exponent form: "1000", "2.08", "3.16e-13".
std::string number_text(double value, int digits) {
    // to_chars writes no terminator, so the first call leaves one byte free for the '\0' that
    // strtod needs.
    char text[48];
    *std::to_chars(text, text + sizeof text - 1, value, std::chars_format::general, digits).ptr =
        '\0';
    const double rounded = std::strtod(text, nullptr);
    // Writing the rounded value again in its shortest form drops a needless exponent: 1000 at
    // three digits is first "1e+03", is read back as 1000 and comes out as "1000".
    const auto end = std::to_chars(text, text + sizeof text, rounded).ptr;
    return std::string(text, end);
}

const char* quantity_name(int quantity) {
    // Quantities are numbered through: inputs come first and conditions follow from kInputs, so
    // kInputs + 1 is entry 1 of the condition table.
    return quantity < kInputs ? kInputQuantities[quantity].name
                              : kConditionQuantities[quantity - kInputs].name;
}

const char* quantity_unit(int quantity) {
    return quantity < kInputs ? kInputQuantities[quantity].unit
                              : kConditionQuantities[quantity - kInputs].unit;
}

std::string part_text(const RunNameParts::Part& part, RunNameParts::Kind kind, int digits) {
    std::string text = quantity_name(part.quantity);
    // A change shows both values without a unit, as in "n 1 → 1.5".
    if (kind == RunNameParts::Kind::Changes) {
        return text + " " + number_text(part.before, digits) + " → " +
               number_text(part.value, digits);
    }
    text += " = " + number_text(part.value, digits);
    if (*quantity_unit(part.quantity)) text += std::string(" ") + quantity_unit(part.quantity);
    return text;
}

}  // namespace

std::string name_text(const RunNameParts& parts) {
    std::string text;
    switch (parts.kind) {
    // Returns at once, so a typed name gets no number here either.
    case RunNameParts::Kind::Typed: return {};
    case RunNameParts::Kind::Initial:
        text = text::translate("run name", "初期値");
        break;
    case RunNameParts::Kind::Unchanged:
        text = text::translate("run name", "変更なし");
        break;
    case RunNameParts::Kind::Phrase: {
        text = text::arg(text::translate("run name", parts.phrase), {parts.argument});
        // a phrase is numbered where unused_name numbers its text: "フィット 2: a.csv"
        if (parts.number >= 2) {
            // Without a ": " in the text, find gives npos and min turns it into the end, so the
            // number is appended.
            const std::size_t colon = std::min(text.find(": "), text.size());
            text.insert(colon, " " + std::to_string(parts.number));
        }
        return text;
    }
    case RunNameParts::Kind::Changes:
    case RunNameParts::Kind::Values:
        for (const RunNameParts::Part& part : parts.parts) {
            if (!text.empty()) text += ", ";
            text += part_text(part, parts.kind, parts.digits);
        }
        break;
    }
    if (parts.number >= 2) text += " (" + std::to_string(parts.number) + ")";
    return text;
}

int digits_apart(const std::vector<double>& values) {
    const std::set<double> distinct(values.begin(), values.end());
    int digits = RunNameParts::kFewestDigits;
    // Counting distinct values keeps repeated ones from forcing more digits. 1.001 and 1.002 both
    // read "1" at three digits and part at four. The search stops at kMostDigits even if some
    // texts still coincide.
    for (; digits < RunNameParts::kMostDigits; ++digits) {
        std::set<std::string> texts;
        for (const double value : distinct) texts.insert(number_text(value, digits));
        if (texts.size() == distinct.size()) break;
    }
    return digits;
}

RunNameParts phrase_name(std::string phrase, std::string argument) {
    RunNameParts name;
    name.kind = RunNameParts::Kind::Phrase;
    name.phrase = std::move(phrase);
    name.argument = std::move(argument);
    return name;
}

RunNameParts values_name(std::vector<RunNameParts::Part> parts) {
    RunNameParts name;
    name.kind = RunNameParts::Kind::Values;
    name.parts = std::move(parts);
    return name;
}

}  // namespace helvarin::notebook
