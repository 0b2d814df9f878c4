/*
 * Reads one field of a data file as a number, strictly: either the whole field is a finite number
 * or the result is empty. read_field_number strips blanks and quotes through unquoted, rewrites
 * the decimal mark to the point that std::from_chars expects, and then requires the parse to reach
 * the end of the text.
 */
#include "measurement/field_number.h"

#include <charconv>
#include <cmath>
#include <string>

#include "common/std_compat.h"

namespace helvarin::measurement {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view unquoted(std::string_view field) {
    field = trimmed(field);
    // The size check keeps a lone quote from serving as both the opening and the closing one.
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
        field = trimmed(field.substr(1, field.size() - 2));
    }
    return field;
}

std::optional<double> read_field_number(std::string_view field, char decimal_mark) {
    field = unquoted(field);
    // from_chars accepts a leading minus but not a plus.
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    const std::size_t first = (!field.empty() && field.front() == '-') ? 1 : 0;
    // from_chars would also take "inf", "nan" and hexadecimal digits after a sign
    if (field.size() <= first || !(is_digit(field[first]) || field[first] == decimal_mark)) {
        return std::nullopt;
    }
    std::string text(field);
    for (char& c : text) {
        if (c == decimal_mark) {
            // With ',' as the mark, "1,5" becomes "1.5"; with '.' as the mark the same field is
            // refused below, not read as 1 or 15.
            c = '.';
        } else if (c == '.' || c == ',') {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A second mark stops the parse early: "1.2.3" ends after "1.2" and is refused.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace helvarin::measurement
