#pragma once

#include <cmath>
#include <limits>

namespace helvarin::common {

#if defined(__EMSCRIPTEN__)
// WebAssembly has no 80-bit type; its long double is the wider binary128. A test compares the
// grid's outcome with the native build's: it is the same, only the figures' last digits differ.
static_assert(std::numeric_limits<long double>::digits == 113,
              "the WebAssembly build expects long double to be IEEE binary128");
#else
static_assert(std::numeric_limits<long double>::digits == 64,
              "Helvarin's results depend on 80-bit extended intermediates: long double must have "
              "a 64-bit significand (x86 extended precision)");
#endif

// Intermediate results live in extended precision and are rounded to double where stored.
using Extended = long double;

// The floating-point faults that end a run; underflow and inexact results pass silently.
enum class Fault { None, ZeroDivide, InvalidOp, Overflow };

// Throws the exception that stands for a fault (EZeroDivide, EInvalidOp, EOverflow).
[[noreturn]] void raise(Fault fault);

// Rounds an intermediate to the double it is stored in. A finite value beyond the double
// range is an overflow; an infinity that is already there is stored as it is.
inline Fault try_store(Extended x, double& stored) {
    stored = static_cast<double>(x);
    return (std::isinf(stored) && !std::isinf(x)) ? Fault::Overflow : Fault::None;
}

// A zero divisor fails: 0/0 is an invalid operation, anything else a division by zero.
inline Fault try_divide(Extended dividend, Extended divisor, Extended& quotient) {
    if (divisor == 0) return dividend == 0 ? Fault::InvalidOp : Fault::ZeroDivide;
    quotient = dividend / divisor;
    return Fault::None;
}

inline double store(Extended x) {
    double stored;
    if (const Fault f = try_store(x, stored); f != Fault::None) raise(f);
    return stored;
}

inline Extended divide(Extended dividend, Extended divisor) {
    Extended quotient;
    if (const Fault f = try_divide(dividend, divisor, quotient); f != Fault::None) raise(f);
    return quotient;
}

}  // namespace helvarin::common
