#pragma once

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace helvarin::common {

// JSON has no NaN or infinities; the program's files write them as the strings "NaN",
// "Infinity" and "-Infinity", so that every double reads back to itself.
inline nlohmann::json json_number(double x) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "Infinity" : "-Infinity";
    return x;
}

// The double a value written by json_number stands for; nothing for any other value.
inline std::optional<double> number_from_json(const nlohmann::json& value) {
    if (value.is_number()) return value.get<double>();
    if (value == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (value == "Infinity") return std::numeric_limits<double>::infinity();
    if (value == "-Infinity") return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

}  // namespace helvarin::common
