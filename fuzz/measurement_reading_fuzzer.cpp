// Any bytes as a measurement file: either a curve of at least five finite points whose skipped
// lines come in order and whose stated area, temperature and light lie in their ranges, or a
// refusal for one of the reader's reasons, with fewer than five points behind a "too few" refusal;
// the same text with CRLF line ends (unless it is UTF-16) reads the same. The same bytes as an
// ivcurves file give finite curves, with cells, temperature and irradiance in range, or a refusal.
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>

#include "measurement/ivcurves.h"
#include "measurement/measurement.h"

namespace {

using helvarin::measurement::EMeasurementError;
using helvarin::measurement::MeasuredCurve;
using helvarin::measurement::MeasuredPoint;

// Turns a refusal into a value, so that two readings can be compared by variant index and then by
// content. An exception of another type is not caught and ends the process, which the fuzzer
// reports as a failure.
std::variant<MeasuredCurve, EMeasurementError> read(const std::string& text,
                                                    std::optional<double> area) {
    try {
        return helvarin::measurement::read_measurement(text, area);
    } catch (const EMeasurementError& e) {
        return e;
    }
}

bool finite(const MeasuredPoint& p) { return std::isfinite(p.V) && std::isfinite(p.I); }

// A value the reader keeps lies in its range; one it cannot keep says why.
void check_stated(helvarin::measurement::Stated what, std::optional<double> value) {
    if (value && helvarin::measurement::check_stated(what, *value)) std::abort();
}

void check_statements(const MeasuredCurve& curve) {
    using helvarin::measurement::Stated;
    check_stated(Stated::Area, curve.format.declared_area);
    check_stated(Stated::Temperature, curve.temperature);
    check_stated(Stated::Light, curve.light);
    for (const auto& u : curve.unusable) {
        if (u.reason.empty()) std::abort();
    }
}

void check(const MeasuredCurve& curve) {
    check_statements(curve);
    if (curve.points.size() < static_cast<std::size_t>(helvarin::measurement::minimum_points)) {
        std::abort();
    }
    for (const MeasuredPoint& p : curve.points) {
        if (!finite(p)) std::abort();
    }
    int previous = 0;
    for (const auto& skipped : curve.skipped) {
        if (skipped.line <= previous) std::abort();
        previous = skipped.line;
    }
}

// Holds each refusal code against what was passed in or found, so a refusal with the wrong code is
// caught too: "area-required" may come only when no area was given. A code outside these four
// aborts, so a new one in the reader has to be added here.
void check(const EMeasurementError& e, std::optional<double> area) {
    if (e.Code == "too-few-points") {
        if (e.PointsFound >= helvarin::measurement::minimum_points) std::abort();
    } else if (e.Code == "area-required") {
        if (area) std::abort();
    } else if (e.Code != "no-data" && e.Code != "area-invalid") {
        std::abort();
    }
}

bool same(const MeasuredCurve& a, const MeasuredCurve& b) {
    if (a.points.size() != b.points.size() || a.skipped.size() != b.skipped.size()) return false;
    for (std::size_t k = 0; k < a.points.size(); ++k) {
        // Compares bit patterns because == would take 0.0 and -0.0 for equal; the two readings
        // must agree to the last bit.
        if (std::bit_cast<std::uint64_t>(a.points[k].V) !=
                std::bit_cast<std::uint64_t>(b.points[k].V) ||
            std::bit_cast<std::uint64_t>(a.points[k].I) !=
                std::bit_cast<std::uint64_t>(b.points[k].I)) {
            return false;
        }
    }
    for (std::size_t k = 0; k < a.skipped.size(); ++k) {
        if (a.skipped[k].line != b.skipped[k].line || a.skipped[k].text != b.skipped[k].text) {
            return false;
        }
    }
    return a.format.separator == b.format.separator &&
           a.format.decimal_mark == b.format.decimal_mark &&
           a.format.header_lines == b.format.header_lines &&
           a.format.sign_flipped == b.format.sign_flipped;
}

void check_ivcurves(const std::string& text) {
    try {
        for (const auto& curve : helvarin::measurement::read_ivcurves(text)) {
            if (curve.points.size() <
                static_cast<std::size_t>(helvarin::measurement::minimum_points)) {
                std::abort();
            }
            for (const MeasuredPoint& p : curve.points) {
                if (!finite(p)) std::abort();
            }
            using helvarin::measurement::Stated;
            check_stated(Stated::Cells, curve.cells_in_series);
            check_stated(Stated::Temperature, curve.temperature);
            check_stated(Stated::Light, curve.irradiance);
        }
    } catch (const EMeasurementError& e) {
        if (e.Code != "ivcurves-invalid") std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Sets the C library's decimal point to '.' before the first input, so that number conversions
    // that follow the locale give the same result on every machine.
    std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // no area, a usual one, and one that overflows every density
    const std::optional<double> areas[] = {std::nullopt, 0.25, 1e300};
    // The input's length picks the area, so the same bytes meet the same case again: 7 bytes give
    // 7 % 3 = 1, the area 0.25.
    const std::optional<double> area = areas[size % 3];
    const auto result = read(text, area);
    if (const auto* curve = std::get_if<MeasuredCurve>(&result)) {
        check(*curve);
    } else {
        check(std::get<EMeasurementError>(result), area);
    }
    // In UTF-16 a character takes at least two bytes, so putting in a single '\r' byte would shift
    // all that follows. A text that already holds '\r' is left out as well, since its "\r\n" would
    // become "\r\r\n".
    const bool utf16 = text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
    if (!utf16 && text.find('\r') == std::string::npos) {
        std::string crlf;
        for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        // The area chosen for the original text is passed again. Picking it anew from the longer
        // text could change the case and make the readings differ for that reason alone.
        const auto again = read(crlf, area);
        // Both must be curves or both refusals; the std::get calls on the second reading below
        // rely on this.
        if (result.index() != again.index()) std::abort();
        if (const auto* curve = std::get_if<MeasuredCurve>(&result)) {
            if (!same(*curve, std::get<MeasuredCurve>(again))) std::abort();
        } else if (std::get<EMeasurementError>(result).Message !=
                   std::get<EMeasurementError>(again).Message) {
            std::abort();
        }
    }
    check_ivcurves(text);
    return 0;
}
