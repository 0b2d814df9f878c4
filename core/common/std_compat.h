#pragma once

// What the C++20 library of the WebAssembly build (emscripten's libc++ 13) lacks and the core
// uses: std::bit_cast, std::jthread and std::to_chars/std::from_chars for doubles. Elsewhere
// the standard library's own are used and this header adds nothing.

#include <bit>
#include <charconv>
#include <thread>

#if !defined(__cpp_lib_bit_cast)
#include <cstring>
#include <type_traits>
#endif

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#endif

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) To bit_cast(const From& from)
noexcept {
    To to;
    memcpy(&to, &from, sizeof to);
    return to;
}
#endif

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// A build without threads: the work runs at once, on the caller's thread, and is done when
// the constructor returns, which is all a caller that joins at the end can tell apart.
class jthread {
public:
    template <class F, class... Args>
    explicit jthread(F&& work, Args&&... args) {
        std::forward<F>(work)(std::forward<Args>(args)...);
    }
    jthread(jthread&&) noexcept = default;
    jthread& operator=(jthread&&) noexcept = default;
};
#endif

#if !defined(__cpp_lib_to_chars)
namespace compat_detail {

inline to_chars_result copy_out(char* first, char* last, const char* text, size_t size) {
    if (static_cast<size_t>(last - first) < size) return {last, errc::value_too_large};
    memcpy(first, text, size);
    return {first + size, errc{}};
}

inline to_chars_result print(char* first, char* last, const char* format, int precision,
                             double value) {
    char text[400];
    const int size = snprintf(text, sizeof text, format, precision, value);
    return copy_out(first, last, text, static_cast<size_t>(size));
}

// The fewest significant digits that read back as the value, with the decimal exponent of the
// first one: musl's printf rounds correctly, so the first precision that round-trips is it.
struct ShortestDigits {
    string digits;
    int exponent;
};

inline ShortestDigits shortest_digits(double magnitude) {
    char text[40];
    for (int precision = 0;; ++precision) {
        snprintf(text, sizeof text, "%.*e", precision, magnitude);
        if (strtod(text, nullptr) != magnitude && precision < 16) continue;
        const char* e = strchr(text, 'e');
        ShortestDigits result{{}, atoi(e + 1)};
        for (const char* c = text; c != e; ++c) {
            if (*c != '.') result.digits += *c;
        }
        return result;
    }
}

// A whole number longer than its shortest digits prints as its exact value: every such text
// has the same length, and the standard takes the one nearest to the value.
inline string fixed_text(const ShortestDigits& d, double magnitude) {
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent < 0) return "0." + string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
    if (count <= d.exponent + 1) {
        char text[400];
        snprintf(text, sizeof text, "%.0f", magnitude);
        return text;
    }
    return d.digits.substr(0, static_cast<size_t>(d.exponent + 1)) + "." +
           d.digits.substr(static_cast<size_t>(d.exponent + 1));
}

inline string scientific_text(const ShortestDigits& d) {
    string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    char exponent[8];
    snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', abs(d.exponent));
    return text + exponent;
}

inline to_chars_result shortest(char* first, char* last, double value, chars_format format) {
    string text = signbit(value) ? "-" : "";
    const double magnitude = fabs(value);
    if (isnan(value)) {
        text += "nan";
    } else if (isinf(value)) {
        text += "inf";
    } else if (magnitude == 0) {
        text += format == chars_format::scientific ? "0e+00" : "0";
    } else {
        const ShortestDigits d = shortest_digits(magnitude);
        const string fixed = fixed_text(d, magnitude);
        const string scientific = scientific_text(d);
        switch (format) {
            case chars_format::fixed:
                text += fixed;
                break;
            case chars_format::scientific:
                text += scientific;
                break;
            case chars_format::general:
                // printf's %g choice at its default precision of six, as GCC's library makes it
                text += (d.exponent < -4 || d.exponent >= 6) ? scientific : fixed;
                break;
            default:
                text += fixed.size() <= scientific.size() ? fixed : scientific;
                break;
        }
    }
    return copy_out(first, last, text.data(), text.size());
}

}  // namespace compat_detail

inline to_chars_result to_chars(char* first, char* last, double value) {
    return compat_detail::shortest(first, last, value, chars_format{});
}

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
    return compat_detail::shortest(first, last, value, format);
}

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
    const char* pattern = format == chars_format::fixed        ? "%.*f"
                          : format == chars_format::scientific ? "%.*e"
                          : format == chars_format::hex        ? "%.*a"
                                                               : "%.*g";
    return compat_detail::print(first, last, pattern, precision, value);
}

// The pattern of a decimal number in the general format (no leading blank or "+", no
// hexadecimal), or inf, infinity and nan in any case, read by strtod.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    const char* c = first;
    if (c != last && *c == '-') ++c;
    const auto word = [&](const char* w) {
        const size_t size = strlen(w);
        if (static_cast<size_t>(last - c) < size) return false;
        for (size_t k = 0; k < size; ++k) {
            if ((c[k] | 0x20) != w[k]) return false;
        }
        return true;
    };
    const char* end = nullptr;
    if (word("infinity")) {
        end = c + 8;
    } else if (word("inf") || word("nan")) {
        end = c + 3;
    } else {
        int digits = 0;
        while (c != last && *c >= '0' && *c <= '9') ++c, ++digits;
        if (c != last && *c == '.') {
            ++c;
            while (c != last && *c >= '0' && *c <= '9') ++c, ++digits;
        }
        if (digits == 0) return {first, errc::invalid_argument};
        if (c != last && (*c == 'e' || *c == 'E')) {
            const char* e = c + 1;
            if (e != last && (*e == '+' || *e == '-')) ++e;
            if (e != last && *e >= '0' && *e <= '9') {
                while (e != last && *e >= '0' && *e <= '9') ++e;
                c = e;
            }
        }
        end = c;
    }
    const string text(first, end);
    errno = 0;
    const double read = strtod(text.c_str(), nullptr);
    if (errno == ERANGE && (read == 0 || isinf(read))) return {end, errc::result_out_of_range};
    value = read;
    return {end, errc{}};
}
#endif

}  // namespace std
