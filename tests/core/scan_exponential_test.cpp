#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "classic/diode_model.h"

using helvarin::classic::runtime_exp;
using helvarin::common::Extended;

namespace helvarin {
namespace {

// The fast scan bounds a range of rows by its ends; it relies on the exponential being 1 + x
// for |x| below 2^-40 and monotone elsewhere, but for two units in its last place.
Extended exp_of(double x) {
    bool overflowed = false;
    return runtime_exp(x, overflowed);
}

TEST(RuntimeExp, IsOnePlusXBelowTwoToTheMinusForty) {
#if defined(__EMSCRIPTEN__)
    GTEST_SKIP() << "WebAssembly's expl is the double exp: the grid's outcome is the same there "
                    "(web_same_outcome_as_native), not this property of its arithmetic";
#endif
    std::mt19937_64 random(7);
    for (int exponent = -1074; exponent < -40; ++exponent) {
        for (int k = 0; k < 20; ++k) {
            const double mantissa = std::uniform_real_distribution<double>(1, 2)(random);
            const double x = std::ldexp(k % 2 == 0 ? mantissa : -mantissa, exponent);
            ASSERT_EQ(exp_of(x), 1 + static_cast<Extended>(x)) << std::hexfloat << x;
        }
    }
}

// Runs of consecutive doubles at every scale, and across the points x = k·ln 2 where the
// result steps from one binade into the next.
TEST(RuntimeExp, RisesWithinTwoUnitsInTheLastPlace) {
    std::mt19937_64 random(11);
    const auto check_run = [](double x) {
        Extended highest = exp_of(x);
        for (int step = 0; step < 400; ++step) {
            x = std::nextafter(x, INFINITY);
            const Extended e = exp_of(x);
            ASSERT_GE(e * (1 + 0x1p-62L), highest) << std::hexfloat << x;
            highest = std::max(highest, e);
        }
    };
    for (int exponent = -41; exponent <= 9; ++exponent) {
        for (int k = 0; k < 40; ++k) {
            const double mantissa = std::uniform_real_distribution<double>(1, 2)(random);
            const double x = std::ldexp(k % 2 == 0 ? mantissa : -mantissa, exponent);
            if (std::fabs(x) < 709) check_run(x);
        }
    }
    for (int k = -1021; k <= 1023; k += 3) {
        double x = k * 0.6931471805599453;
        for (int step = 0; step < 200; ++step) x = std::nextafter(x, -INFINITY);
        check_run(x);
    }
}

}  // namespace
}  // namespace helvarin
