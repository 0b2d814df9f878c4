/*
 * Checks how typed text becomes a number: which spellings are read, which are refused and with
 * what error, and which decimal separator applies. `read_parameter` yields a double using the
 * separator in force, while `StrToFloat` is given one and yields an `Extended`. The separator
 * comes from LC_NUMERIC unless `use_decimal_separator` has set another. Both are state of the
 * whole process, so the tests that change them gather their results first, put the state back, and
 * only then compare. The tables that spell numbers with a dot rely on that.
 */
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "classic/number_text.h"
#include "common/exceptions.h"
#include "common/std_compat.h"

using helvarin::classic::decimal_separator;
using helvarin::classic::exact_parameter_text;
using helvarin::classic::FormatFloat;
using helvarin::classic::read_parameter;
using helvarin::classic::StrToFloat;
using helvarin::classic::use_decimal_separator;
using helvarin::common::EConvertError;
using helvarin::common::EOverflow;
using helvarin::common::Extended;

namespace helvarin {
namespace {

// Comparing bits tells -0.0 from 0.0, which `==` treats as equal; the "-0" and "-." cases depend
// on it.
std::uint64_t bits(double d) { return std::bit_cast<std::uint64_t>(d); }

struct Readable {
    // Used as the test's suffix, so it must be unique within its table and contain only characters
    // GoogleTest accepts in a name.
    const char* name;
    std::string text;
    double value;
};

class ReadsAs : public testing::TestWithParam<Readable> {};

TEST_P(ReadsAs, StoresTheNearestDouble) {
    EXPECT_EQ(bits(read_parameter(GetParam().text)), bits(GetParam().value));
}

// Spaces around the number are dropped. An exponent mark without digits counts as no exponent, so
// "1e+" is 1, and a lone separator is zero with its sign kept. Values too small to hold become
// zero without an error, whether they are below the double's range (1e-400) or even the `Extended`
// one (1e-99999).
INSTANTIATE_TEST_SUITE_P(
    NumberSyntax, ReadsAs,
    testing::Values(Readable{"Plain", "0.5", 0.5}, Readable{"SpacesAround", "  0.5   ", 0.5},
                    Readable{"PlusSign", "+0.5", 0.5}, Readable{"LeadingSeparator", ".5", 0.5},
                    Readable{"TrailingSeparator", "5.", 5.0},
                    Readable{"UpperExponent", "5E-1", 0.5}, Readable{"LowerExponent", "5e-1", 0.5},
                    Readable{"ExponentWithoutDigits", "1e", 1.0},
                    Readable{"ExponentSignWithoutDigits", "1e+", 1.0},
                    Readable{"LoneSeparator", ".", 0.0}, Readable{"SignedLoneSeparator", "-.", -0.0},
                    Readable{"NegativeZero", "-0", -0.0}, Readable{"DefaultJo", "1e-13", 1e-13},
                    Readable{"DefaultJph", "0.01", 0.01}, Readable{"DefaultT", "300", 300.0},
                    Readable{"BelowTheDoubleRange", "1e-400", 0.0},
                    Readable{"Subnormal", "4.9406564584124654e-324", 4.9406564584124654e-324},
                    Readable{"LargestDouble", "1.7976931348623157e308", 1.7976931348623157e308},
                    Readable{"BeyondTheExtendedRangeDownward", "1e-99999", 0.0},
                    Readable{"LongMantissa", "0.50000000000000000000000000001", 0.5},
                    // 2^-1 + 2^-54 + 2^-70 lies just above the double midpoint, but rounding
                    // through the 64-bit significand first lands on it exactly, and the tie
                    // then goes to even.
                    Readable{"RoundsThroughExtended",
                             "0.5000000000000000555119982642050813215206517270416952669620513916015625",
                             0.5}),
    [](const auto& info) { return std::string(info.param.name); });

struct Unreadable {
    const char* name;
    std::string text;
};

class Rejects : public testing::TestWithParam<Unreadable> {};

TEST_P(Rejects, WithTheConversionErrorQuotingTheText) {
    // The exception is caught by hand because its message matters as well as its type. The text is
    // quoted exactly as given, including surrounding spaces or tabs.
    try {
        read_parameter(GetParam().text);
        FAIL() << "read " << GetParam().text;
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, "'" + GetParam().text + "' は浮動小数点数ではありません");
    }
}

// Several of these are forms that C's `strtod` takes: hexadecimal, INF, NAN and a leading tab.
// Unlike spaces, tabs are not trimmed. Text with a valid start is refused as a whole, so "1x" does
// not read as 1. A number too large even for `Extended`, such as 1e99999, gives this conversion
// error and not an overflow.
INSTANTIATE_TEST_SUITE_P(
    NumberSyntax, Rejects,
    testing::Values(Unreadable{"Empty", ""}, Unreadable{"OnlySpaces", "   "},
                    Unreadable{"CommaWithDotLocale", "0,5"}, Unreadable{"ThousandsGap", "1 000"},
                    Unreadable{"Word", "abc"}, Unreadable{"LeadingTab", "\t0.5"},
                    Unreadable{"TrailingTab", "0.5\t"}, Unreadable{"TwoSeparators", "1.2.3"},
                    Unreadable{"LoneSign", "-"}, Unreadable{"TwoSigns", "+-1"},
                    Unreadable{"ExponentAlone", "e5"}, Unreadable{"Hex", "0x10"},
                    Unreadable{"Infinity", "INF"}, Unreadable{"NotANumber", "NAN"},
                    Unreadable{"FractionalExponent", "1e2.5"}, Unreadable{"TrailingWord", "1x"},
                    Unreadable{"BeyondTheExtendedRange", "1e99999"},
                    Unreadable{"FullWidthDigit", "１"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberReading, BeyondTheDoubleRangeIsAnOverflow) {
    // 1e400 fits an `Extended` but not a double, so it is well-formed text whose value overflows,
    // hence the different exception from 1e99999. The small end is not symmetrical: 1e-400 reads
    // as zero.
    EXPECT_THROW(read_parameter("1e400"), EOverflow);
    EXPECT_THROW(read_parameter("-1e400"), EOverflow);
}

struct WithSeparator {
    const char* name;
    std::string separator;
    std::string text;
    Extended value;  // NaN: the text is rejected
};

class ReadsWithSeparator : public testing::TestWithParam<WithSeparator> {};

TEST_P(ReadsWithSeparator, AcceptsOnlyThatSeparator) {
    const WithSeparator& c = GetParam();
    // NaN equals nothing, itself included, so the marker has to be tested with `isnan`. It cannot
    // clash with a real result, as the text "NAN" is itself refused.
    if (std::isnan(c.value)) {
        EXPECT_THROW(StrToFloat(c.text, c.separator), EConvertError);
    } else {
        // Plain equality is enough here because 0.5, 0.25, 25 and 0 are exact in binary.
        EXPECT_EQ(StrToFloat(c.text, c.separator), c.value);
    }
}

// U+066B, the Arabic decimal separator, is two bytes in UTF-8 (D9 AB).
const std::string kArabicSeparator = "\u066B";
constexpr Extended kRejected = std::numeric_limits<Extended>::quiet_NaN();

// The given separator replaces the dot instead of joining it, so "0.5" fails under a comma. A
// separator of several bytes must match whole: `substr(0, 1)` leaves the byte D9 alone, which is
// refused. The rules for a leading, lone or repeated separator are the same as for the dot.
INSTANTIATE_TEST_SUITE_P(
    Separators, ReadsWithSeparator,
    testing::Values(WithSeparator{"Comma", ",", "0,5", 0.5L},
                    WithSeparator{"DotUnderComma", ",", "0.5", kRejected},
                    WithSeparator{"Arabic", kArabicSeparator, "0" + kArabicSeparator + "25", 0.25L},
                    WithSeparator{"ArabicLeading", kArabicSeparator, kArabicSeparator + "5", 0.5L},
                    WithSeparator{"ArabicLone", kArabicSeparator, kArabicSeparator, 0.0L},
                    WithSeparator{"ArabicWithExponent", kArabicSeparator,
                                  "2" + kArabicSeparator + "5e1", 25.0L},
                    WithSeparator{"ArabicFirstByteOnly", kArabicSeparator,
                                  "0" + kArabicSeparator.substr(0, 1) + "25", kRejected},
                    WithSeparator{"ArabicTwice", kArabicSeparator,
                                  "1" + kArabicSeparator + "2" + kArabicSeparator, kRejected},
                    WithSeparator{"DotUnderArabic", kArabicSeparator, "0.5", kRejected}),
    [](const auto& info) { return std::string(info.param.name); });

struct LocaleReading {
    const char* name;
    const char* locale;
    std::string separator;
    std::string text;
    double value;
};

class ReadsUnderLocale : public testing::TestWithParam<LocaleReading> {};

TEST_P(ReadsUnderLocale, SeparatorFollowsLcNumeric) {
#if defined(__EMSCRIPTEN__)
    GTEST_SKIP() << "WebAssembly's C library (musl) has no locales";
#endif
    const LocaleReading& c = GetParam();
    // `setlocale` returns null and changes nothing when the system lacks the locale, so skipping
    // here leaves nothing to restore.
    if (std::setlocale(LC_NUMERIC, c.locale) == nullptr) GTEST_SKIP() << "no " << c.locale;
    const std::string separator = decimal_separator();
    const double value = read_parameter(c.text);
    // Both readings above must come before this line, since they depend on the locale. Going back
    // to "C" gives later tests the dot again.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(separator, c.separator);
    EXPECT_EQ(value, c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ReadsUnderLocale,
    testing::Values(LocaleReading{"C", "C", ".", "0.25", 0.25},
                    LocaleReading{"German", "de_DE.UTF-8", ",", "0,25", 0.25},
                    LocaleReading{"Pashto", "ps_AF.UTF-8", kArabicSeparator,
                                  "0" + kArabicSeparator + "25", 0.25}),
    [](const auto& info) { return std::string(info.param.name); });

// A front end without locales names the separator; reading, the figures and the exact texts all
// take it, and an empty one gives the locale's back.
TEST(ChosenSeparator, ReplacesTheLocalesUntilCleared) {
    use_decimal_separator(",");
    const std::string separator = decimal_separator();
    const double value = read_parameter("0,25");
    // This has to run while the comma is in force; once it is cleared, "0.25" is readable again.
    EXPECT_THROW(read_parameter("0.25"), EConvertError);
    // Writing follows the same choice as reading, so text produced under the comma can be read
    // back under it.
    const std::string figure = FormatFloat(Extended{1.5});
    const std::string exact = exact_parameter_text(0.1);
    use_decimal_separator("");
    EXPECT_EQ(separator, ",");
    EXPECT_EQ(value, 0.25);
    EXPECT_EQ(figure, "1,5");
    EXPECT_EQ(exact, "0,1");
    // The dot is expected because LC_NUMERIC is "C" at this point, which `ReadsUnderLocale`
    // restores after each locale it tries.
    EXPECT_EQ(decimal_separator(), ".");
}

}  // namespace
}  // namespace helvarin
