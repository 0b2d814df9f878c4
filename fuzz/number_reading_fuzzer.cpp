// Any byte string either reads as a finite double or fails with exactly one of the two
// reading errors; a text that reads, reads the same with blanks around it.
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "classic/number_text.h"
#include "common/exceptions.h"

namespace {

enum class Outcome { Value, ConvertError, Overflow };

Outcome read(const std::string& text, double& value) {
    try {
        value = helvarin::classic::read_parameter(text);
        return Outcome::Value;
    } catch (const helvarin::common::EConvertError& e) {
        if (e.Message != "'" + text + "' は浮動小数点数ではありません") std::abort();
        return Outcome::ConvertError;
    } catch (const helvarin::common::EOverflow&) {
        return Outcome::Overflow;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    double value = 0;
    const Outcome outcome = read(text, value);
    if (outcome != Outcome::Value) return 0;
    if (!std::isfinite(value)) std::abort();
    double padded = 0;
    if (read("  " + text + " ", padded) != Outcome::Value) std::abort();
    if (std::bit_cast<std::uint64_t>(padded) != std::bit_cast<std::uint64_t>(value)) std::abort();
    return 0;
}
