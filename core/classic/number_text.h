#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/extended.h"

namespace helvarin::classic {

// The first character of the current LC_NUMERIC locale's decimal symbol, in UTF-8 ("." when it
// names none). Read afresh on every call, so a locale change while the program runs takes effect
// at once. It may take several bytes: ps_AF's is U+066B.
std::string decimal_separator();
// Makes decimal_separator() answer `separator` instead of the locale, for a front end whose C
// library has no locales and which knows its reader's separator otherwise (the page, from the
// browser's language); an empty text gives the locale back. Called before any run starts.
void use_decimal_separator(std::string separator);

// Reads a number the way the input boxes accept it: blanks around an optionally signed
// mantissa with at most one separator (a non-empty text), and an optional exponent whose digits
// may be missing. The value is formed in extended precision. Throws EConvertError for anything
// else and for numbers beyond the extended range.
common::Extended StrToFloat(std::string_view text, std::string_view separator);
common::Extended StrToFloat(std::string_view text);

// StrToFloat rounded to the double a parameter is stored in; EOverflow beyond the double range.
double read_parameter(std::string_view text);
// read_parameter's value, or nothing for a text it does not read.
std::optional<double> parameter_value(std::string_view text);

// The text of a value that the input boxes read back as exactly that double in the current
// locale: its shortest round-trip form with the locale's decimal mark, longer only where
// reading in extended precision would round it elsewhere.
std::string exact_parameter_text(double value);

// Formats a figure with the result boxes' pattern ("#0.###" and "##0.###" agree on every value):
// at most three decimals, halves away from zero, "0" for anything that rounds to zero, and the
// exponent form from 1e18 on.
std::string FormatFloat(common::Extended value, std::string_view separator);
std::string FormatFloat(common::Extended value);

}  // namespace helvarin::classic
