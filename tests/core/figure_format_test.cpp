/*
 * Checks the text FormatFloat makes of an extended-precision number: at most three decimals
 * without trailing zeros, and an exponent form from 1e18 up. One suite varies the value with a
 * fixed dot, another the separator, including one of several bytes. The last passes no separator
 * and lets the C locale decide, which changes state shared by the whole process and so has to be
 * undone before the test ends.
 */
#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include "classic/number_text.h"

using helvarin::classic::FormatFloat;
using helvarin::common::Extended;

namespace helvarin {
namespace {

struct Formatted {
    const char* name;
    // A literal without the L suffix arrives as the nearest double, so only L literals carry
    // digits beyond double precision.
    Extended value;
    std::string text;
};

class FormatsAs : public testing::TestWithParam<Formatted> {};

TEST_P(FormatsAs, ResultBoxPattern) {
    EXPECT_EQ(FormatFloat(GetParam().value, "."), GetParam().text);
}

// The exponent form keeps 15 significant digits and writes no plus sign. A carry moves the
// exponent: 9.999999999999999e30 has sixteen nines, rounds up to 10 and becomes 1E31.
INSTANTIATE_TEST_SUITE_P(
    ResultBoxes, FormatsAs,
    testing::Values(
        Formatted{"Zero", 0, "0"}, Formatted{"NegativeZero", -0.0L, "0"},
        Formatted{"Half", 0.5, "0.5"}, Formatted{"TwoDecimals", 0.53, "0.53"},
        Formatted{"RoundsOnTheFourthDecimal", 12.34567, "12.346"},
        Formatted{"NegativeTwoDecimals", -4.99, "-4.99"},
        Formatted{"NegativeRoundsDown", -4.6452, "-4.645"},
        Formatted{"ExactTieGoesAwayFromZero", 0.0625, "0.063"},
        Formatted{"CarryIntoTheIntegerPart", 0.9995, "1"}, Formatted{"CarryToTen", 9.9996, "10"},
        Formatted{"EighteenDigitsFirst", 4999.99999998, "5000"},
        Formatted{"LongIntegerPart", 1234567.891, "1234567.891"},
        Formatted{"TinyPositiveIsZero", 0.0004, "0"}, Formatted{"TinyNegativeIsZero", -0.0004, "0"},
        Formatted{"NegativeHalfThousandth", -0.0005, "-0.001"},
        // Just below 0.0005 in binary, but 0.000500000000000000000 at 18 digits, which
        // then rounds away from zero.
        Formatted{"RoundedToEighteenDigitsFirst", 0.0004999999999999999999L, "0.001"},
        Formatted{"JustBelowTheExponentForm", 999999999999999999.0L, "999999999999999999"},
        Formatted{"ExponentForm", 1.5e20L, "1.5E20"}, Formatted{"ExponentFormWhole", 8e22L, "8E22"},
        Formatted{"ExponentFormNegative", -1.5e20L, "-1.5E20"},
        Formatted{"ExponentFormAtTheThreshold", 1e18L, "1E18"},
        Formatted{"ExponentFormFifteenDigits", 1.234567890123456789e25L, "1.23456789012346E25"},
        Formatted{"ExponentFormCarry", 9.999999999999999e30L, "1E31"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FormattedWithSeparator {
    const char* name;
    // A string rather than a char, because a separator can take more than one byte in UTF-8.
    std::string separator;
    Extended value;
    std::string text;
};

// U+066B, the Arabic decimal separator, is two bytes in UTF-8 (D9 AB).
const std::string kArabicSeparator = "\u066B";

class FormatsWithSeparator : public testing::TestWithParam<FormattedWithSeparator> {};

// Copying only the first byte would leave invalid UTF-8. The separator also goes into the exponent
// form, and a whole number such as 5000 gets none.
TEST_P(FormatsWithSeparator, PutsTheWholeSeparator) {
    EXPECT_EQ(FormatFloat(GetParam().value, GetParam().separator), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Separators, FormatsWithSeparator,
    testing::Values(FormattedWithSeparator{"Comma", ",", 0.53L, "0,53"},
                    FormattedWithSeparator{"CommaExponentForm", ",", 1.5e20L, "1,5E20"},
                    FormattedWithSeparator{"Arabic", kArabicSeparator, 0.53L,
                                           "0" + kArabicSeparator + "53"},
                    FormattedWithSeparator{"ArabicExponentForm", kArabicSeparator, 1.5e20L,
                                           "1" + kArabicSeparator + "5E20"},
                    FormattedWithSeparator{"ArabicWhole", kArabicSeparator, 5000.0L, "5000"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LocaleFormat {
    const char* name;
    const char* locale;
    std::string text;
};

class FormatsUnderLocale : public testing::TestWithParam<LocaleFormat> {};

TEST_P(FormatsUnderLocale, SeparatorFollowsLcNumeric) {
#if defined(__EMSCRIPTEN__)
    GTEST_SKIP() << "WebAssembly's C library (musl) has no locales";
#endif
    // setlocale returns null for a locale that is not installed and leaves the current one in
    // place, so skipping here needs no restoring.
    if (std::setlocale(LC_NUMERIC, GetParam().locale) == nullptr) {
        GTEST_SKIP() << "no " << GetParam().locale;
    }
    // The text is taken while the locale is active and compared only after LC_NUMERIC is back to
    // "C", so a failing check cannot leave a decimal comma behind for later tests.
    const std::string text = FormatFloat(12.34567L);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, FormatsUnderLocale,
    testing::Values(LocaleFormat{"German", "de_DE.UTF-8", "12,346"},
                    LocaleFormat{"Pashto", "ps_AF.UTF-8", "12" + kArabicSeparator + "346"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace helvarin
