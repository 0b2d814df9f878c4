// Prints doubles the ways the core writes them with std::to_chars, and texts read back with
// std::from_chars: the WebAssembly build, whose library lacks both for doubles, must print
// exactly what the native build prints.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "common/std_compat.h"

namespace {

// std::to_chars writes no closing zero, so it is put here at the place where the writing stopped.
// That place may be the very end of the range given to std::to_chars, so the buffer must have one
// more byte behind it.
void print(std::to_chars_result result, char* text) {
    *result.ptr = '\0';
    std::printf(" %s", text);
}

const char* error_name(std::errc error) {
    if (error == std::errc{}) return "ok";
    if (error == std::errc::invalid_argument) return "invalid";
    if (error == std::errc::result_out_of_range) return "out of range";
    return "other";
}

}  // namespace

int main() {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1,
                                  100,
                                  1e5,
                                  123456,
                                  1234567,
                                  1e-5,
                                  1e-4,
                                  5e-324,
                                  1.7976931348623157e308,
                                  0.1,
                                  0.3,
                                  2.5,
                                  1e16,
                                  1e17,
                                  1e21,
                                  123456789012345680.0,
                                  1e-13,
                                  0.0625,
                                  INFINITY,
                                  -INFINITY};
    // The standard fixes what this engine yields for a given seed, but not what its distributions
    // yield. So the raw numbers are reduced with % below, and each draw has its own statement to
    // keep the order of the draws the same in both builds.
    std::mt19937_64 random(20270103);
    for (int i = 0; i < 20000; ++i) {
        // Raw bits reach every exponent, subnormals and infinities included; NaNs are dropped.
        const std::uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        if (!std::isnan(any)) values.push_back(any);
        // A whole number below 100000 times a power of two from -40 to 39: 3 with exponent -2
        // gives 0.75.
        const double mantissa = double(random() % 100000);
        const int exponent = int(random() % 80) - 40;
        values.push_back(std::ldexp(mantissa, exponent));
        values.push_back(double(random() % 10000) / 1000.0);
    }
    char text[512];
    // One byte is held back for the zero that print writes.
    char* const end = text + sizeof text - 1;
    for (const double v : values) {
        print(std::to_chars(text, end, v), text);
        print(std::to_chars(text, end, v, std::chars_format::general), text);
        print(std::to_chars(text, end, v, std::chars_format::scientific), text);
        print(std::to_chars(text, end, v, std::chars_format::general, 6), text);
        print(std::to_chars(text, end, v, std::chars_format::general, 17), text);
        // The limit spares the output hundreds of digits for huge values and leaves infinities
        // out. It also decides what is read back below: the text with three decimals under 1e30,
        // otherwise the general one with 17 digits.
        if (std::fabs(v) < 1e30) {
            print(std::to_chars(text, end, v, std::chars_format::fixed), text);
            print(std::to_chars(text, end, v, std::chars_format::fixed, 3), text);
        }
        double back = 0;
        const auto read = std::from_chars(text, text + std::strlen(text), back);
        // The last number tells whether the value read back has the same bits as v rounded to
        // three decimals; comparing bits keeps -0 apart from 0. For 2.5 the text is "2.500" and
        // the number 1. For 1.7976931348623157e308 v * 1000 overflows, so it is 0, which is no
        // failure: only equal output from both builds counts.
        std::printf(" | %s %d %d\n", error_name(read.ec), int(read.ptr - text),
                    std::bit_cast<std::uint64_t>(back) ==
                        std::bit_cast<std::uint64_t>(std::round(v * 1000) / 1000));
    }
    const char* texts[] = {"1e",    "1e+",    "-.5",      ".",   "-",         "+1",  " 1",
                           "1e400", "1e-400", "4.9e-324", "inf", "-Infinity", "nan", "0x10",
                           "12abc", "1.5e3x", "00012",    "1.",  "e5",        "-0",  ""};
    for (const char* t : texts) {
        // A starting value that no text here spells, so the output shows when nothing was stored:
        // "e5" is invalid, reads 0 characters and leaves -7, while "12abc" reads 2 characters and
        // gives 12.
        double v = -7;
        const auto read = std::from_chars(t, t + std::strlen(t), v);
        std::printf("'%s' -> %s %d %.17g\n", t, error_name(read.ec), int(read.ptr - t), v);
    }
}
