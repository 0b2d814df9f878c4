#pragma once

#include <optional>
#include <string_view>

namespace helvarin::measurement {

// A field without its surrounding blanks and one pair of double quotes.
std::string_view unquoted(std::string_view field);

// The finite number a field of a data file holds, with `decimal_mark` ('.' or ',') as its
// decimal separator: an optional sign, digits with at most one mark, an optional exponent.
// Nothing for anything else, including the other mark, infinities and numbers out of range.
std::optional<double> read_field_number(std::string_view field, char decimal_mark);

}  // namespace helvarin::measurement
