#include "classic/number_text.h"

#include <bit>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <utility>

#include "common/exceptions.h"
#include "common/std_compat.h"

using helvarin::common::EConvertError;
using helvarin::common::Exception;
using helvarin::common::Extended;
using helvarin::common::store;

namespace helvarin::classic {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The length of the UTF-8 sequence that starts with this byte; 0 for a byte that starts none.
std::size_t utf8_length(unsigned char lead) {
    // Bytes 0x80 to 0xC1 and those above 0xF4 cannot begin a valid sequence, so they fall through
    // to 0.
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// strtold in the "C" locale, whatever LC_NUMERIC says, for the canonical text built below. Where
// long double holds more than the 64 significant bits of the x87 format (WebAssembly's holds
// 113), the value is rounded to 64 bits too, so that it then rounds to the same double.
Extended parse_canonical(const std::string& canonical) {
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
    const Extended x = strtold_l(canonical.c_str(), nullptr, c_locale);
#if LDBL_MANT_DIG > 64
    if (!std::isfinite(x) || x == 0) return x;
    int exponent = 0;
    const Extended fraction = std::frexp(x, &exponent);
    return std::ldexp(std::nearbyint(std::ldexp(fraction, 64)), exponent - 64);
#else
    return x;
#endif
}

// Adds one to a string of decimal digits.
void increment(std::string& digits) {
    // Carries from the right: "199" becomes "200", while "999" grows to "1000", so callers must
    // allow for one more digit.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The value as 18 significant digits (ties to even) and the power of ten of the first one.
struct Decimal18 {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

Decimal18 to_decimal18(Extended value) {
    char text[64];
    // One digit before the point and 17 after it. Only digits are copied below, so the locale's
    // decimal symbol drops out: 1234.5 gives "123450000000000000" with exponent 3.
    std::snprintf(text, sizeof text, "%.17Le", value);
    Decimal18 d;
    const char* p = text;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p) {
        if (is_digit(*p)) d.digits += *p;
    }
    d.exponent = std::atoi(p + 1);
    return d;
}

std::string exponent_form(const Decimal18& d, std::string_view separator) {
    std::string digits = d.digits.substr(0, 15);
    int exponent = d.exponent;
    // Keeps 15 digits and rounds on the sixteenth.
    if (d.digits[15] >= '5') {
        increment(digits);
        // A carry out of fifteen nines leaves a 1 and fifteen zeros; dropping the last zero and
        // raising the exponent keeps the value.
        if (digits.size() > 15) {
            digits.pop_back();
            ++exponent;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string text = d.negative ? "-" : "";
    text += digits[0];
    if (digits.size() > 1) {
        text += separator;
        text += digits.substr(1);
    }
    return text + "E" + std::to_string(exponent);
}

bool reads_as(const std::string& text, double value) {
    try {
        return std::bit_cast<std::uint64_t>(read_parameter(text)) ==
               std::bit_cast<std::uint64_t>(value);
    } catch (const Exception&) {
        return false;
    }
}

std::string with_separator(const char* first, const char* last) {
    std::string text(first, last);
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, decimal_separator());
    }
    return text;
}

std::string& chosen_separator() {
    static std::string separator;
    return separator;
}

}  // namespace

void use_decimal_separator(std::string separator) { chosen_separator() = std::move(separator); }

// nl_langinfo only reads the locale, where localeconv fills one shared structure: runs on
// several threads read their texts at the same time.
std::string decimal_separator() {
    if (!chosen_separator().empty()) return chosen_separator();
    const char* point = nl_langinfo(RADIXCHAR);
    if (point == nullptr || point[0] == '\0') return ".";
    const std::size_t length = utf8_length(static_cast<unsigned char>(point[0]));
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(point[i]) & 0xC0) != 0x80) return ".";
    }
    return length == 0 ? "." : std::string(point, length);
}

Extended StrToFloat(std::string_view text, std::string_view separator) {
    const auto fail = [&] { throw EConvertError(std::string(text)); };
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && text[i] == ' ') ++i;

    std::string canonical;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') canonical += '-';
        ++i;
    }
    bool has_digit = false;
    bool has_separator = false;
    std::string mantissa;
    for (; i < end; ++i) {
        if (is_digit(text[i])) {
            mantissa += text[i];
            has_digit = true;
        } else if (!has_separator && text.substr(i).starts_with(separator)) {
            mantissa += '.';
            has_separator = true;
            // The loop's own increment takes the last byte, so a separator of several bytes is
            // skipped whole.
            i += separator.size() - 1;
        } else {
            break;
        }
    }
    // A lone separator passes and reads as 0, but an empty or blank text, or a sign alone, is
    // refused.
    if (!has_digit && !has_separator) fail();
    canonical += has_digit ? mantissa : "0";

    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        std::string exponent;
        if (i < end && (text[i] == '+' || text[i] == '-')) exponent += text[i++];
        std::string exponent_digits;
        while (i < end && is_digit(text[i])) exponent_digits += text[i++];
        // An exponent without digits is dropped: "5e" and "5e+" both read as 5.
        if (!exponent_digits.empty()) canonical += "e" + exponent + exponent_digits;
    }
    while (i < end && text[i] == ' ') ++i;
    // Whatever stopped the scan early ends up here, such as the second separator in "1.2.3".
    if (i != end) fail();

    const Extended value = parse_canonical(canonical);
    // Only overflow is refused, as with "1e5000"; a number too small to represent, such as
    // "1e-6000", comes back as 0.
    if (std::isinf(value)) fail();
    return value;
}

Extended StrToFloat(std::string_view text) { return StrToFloat(text, decimal_separator()); }

double read_parameter(std::string_view text) { return store(StrToFloat(text)); }

std::string FormatFloat(Extended value, std::string_view separator) {
    if (value == 0) return "0";
    const Decimal18 d = to_decimal18(value);
    if (d.exponent >= 18) return exponent_form(d, separator);

    // thousandths: the digits down to the third decimal, then rounded on the fourth
    const int last_kept = d.exponent + 3;
    std::string thousandths;
    for (int j = 0; j <= last_kept; ++j) {
        thousandths += j < static_cast<int>(d.digits.size()) ? d.digits[j] : '0';
    }
    if (thousandths.empty()) thousandths = "0";
    const int round_digit = last_kept + 1;
    // A negative index means the value is below 0.0001 and cannot round up. For 0.0005 the index
    // is 0, and its 5 turns "0" into "1", printed as "0.001".
    if (round_digit >= 0 && round_digit < static_cast<int>(d.digits.size()) &&
        d.digits[round_digit] >= '5') {
        increment(thousandths);
    }
    const auto first_nonzero = thousandths.find_first_not_of('0');
    // Returning before the sign is added keeps -0.0001 from printing as "-0".
    if (first_nonzero == std::string::npos) return "0";
    thousandths.erase(0, first_nonzero);
    // Four digits leave at least one in front of the three decimals: "1" becomes "0001".
    if (thousandths.size() < 4) thousandths.insert(0, 4 - thousandths.size(), '0');

    std::string text = d.negative ? "-" : "";
    text += thousandths.substr(0, thousandths.size() - 3);
    std::string fraction = thousandths.substr(thousandths.size() - 3);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    // A whole number has lost all its decimals by now and gets no separator.
    if (!fraction.empty()) {
        text += separator;
        text += fraction;
    }
    return text;
}

std::string FormatFloat(Extended value) { return FormatFloat(value, decimal_separator()); }

std::optional<double> parameter_value(std::string_view text) {
    try {
        return read_parameter(text);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

std::string exact_parameter_text(double value) {
    char text[64];
    const auto shortest = std::to_chars(text, text + sizeof text, value);
    std::string candidate = with_separator(text, shortest.ptr);
    // The boxes read in extended precision and round to double, which for a rare shortest form
    // lands on the neighbouring double; 21 significant digits always read back exactly.
    for (int precision = 16; !reads_as(candidate, value) && precision <= 20; ++precision) {
        const auto longer = std::to_chars(text, text + sizeof text, value,
                                          std::chars_format::scientific, precision);
        candidate = with_separator(text, longer.ptr);
    }
    return candidate;
}

}  // namespace helvarin::classic
