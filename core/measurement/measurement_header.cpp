/*
 * Recognises a header line that opens with a known English or Japanese word for area, temperature
 * or irradiance, and turns the first number after it into the program's units. The line is
 * lowercased once for matching the key and the unit, while the number is taken from the original
 * text at the same byte offset. Three helpers look for the unit, each with its own default when
 * none is written. A line without a known key, or with a key but no number, declares nothing.
 */
#include "measurement/measurement_header.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "measurement/field_number.h"

namespace helvarin::measurement {
namespace {

// Works byte by byte, so the length stays the same and an offset found in the result also fits the
// original text; read_declaration relies on this.
std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool has(const std::string& text, std::string_view what) {
    return text.find(what) != std::string::npos;
}

// cm² per unit of area: the unit written anywhere in the line, cm² unless another is.
double area_factor(const std::string& line) {
    // cm and mm have to be tried before m, because "cm2" and "mm2" both contain "m2". 25 mm² gives
    // 25 * 1e-2 = 0.25 cm².
    for (const char* cm : {"cm2", "cm²", "cm^2", "cm 2"}) {
        if (has(line, cm)) return 1;
    }
    for (const char* mm : {"mm2", "mm²", "mm^2"}) {
        if (has(line, mm)) return 1e-2;
    }
    for (const char* m : {"m2", "m²", "m^2"}) {
        if (has(line, m)) return 1e4;
    }
    return 1;
}

// Kelvin when the line says so, else degrees Celsius (°C, C, ℃ or no unit at all).
bool in_kelvin(const std::string& line, std::size_t after_key) {
    const std::string rest = line.substr(after_key);
    // A Celsius mark is looked for first and wins over the looser Kelvin tests below, where a mere
    // " k" is enough.
    if (has(rest, "°c") || has(rest, "℃") || has(rest, "degc") || has(rest, "(c)") ||
        has(rest, "[c]")) {
        return false;
    }
    return has(rest, "(k)") || has(rest, "[k]") || has(rest, " k") || has(rest, "kelvin") ||
           (!rest.empty() && rest.back() == 'k');
}

// W/m² per unit of light: W/m² unless the line says mW/cm², kW/m² or suns.
double light_factor(const std::string& line, std::size_t after_key) {
    const std::string rest = line.substr(after_key);
    // 1 mW/cm² is 10 W/m², so 100 mW/cm² becomes 1000 W/m², the same as 1 sun.
    if (has(rest, "mw/cm")) return 10;
    if (has(rest, "kw/m") || has(rest, "sun")) return 1000;
    return 1;
}

// The first field after the key that is a number.
std::optional<double> first_number(std::string_view rest, char decimal_mark) {
    // A comma that serves as decimal mark must not split the field, or "0,25" would be read as 0.
    const std::string separators = decimal_mark == ',' ? ";\t:= " : ",;\t:= ";
    std::size_t at = 0;
    while (at < rest.size()) {
        const std::size_t end = std::min(rest.find_first_of(separators, at), rest.size());
        if (end > at) {
            if (auto value = read_field_number(rest.substr(at, end - at), decimal_mark)) {
                return value;
            }
        }
        at = end + 1;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Declaration> read_declaration(std::string_view text, char decimal_mark) {
    const std::string line = lower(text);
    const std::size_t start = line.find_first_not_of(" \t\"#");
    if (start == std::string::npos) return std::nullopt;
    const std::string_view head = std::string_view(line).substr(start);
    struct Key {
        const char* word;
        Stated what;
    };
    static constexpr std::array<Key, 10> keys{{{"area", Stated::Area},
                                               {"面積", Stated::Area},
                                               {"temperature", Stated::Temperature},
                                               {"temp", Stated::Temperature},
                                               {"温度", Stated::Temperature},
                                               {"cell temperature", Stated::Temperature},
                                               {"irradiance", Stated::Light},
                                               {"放射照度", Stated::Light},
                                               {"照度", Stated::Light},
                                               {"日射強度", Stated::Light}}};
    for (const Key& key : keys) {
        if (!head.starts_with(key.word)) continue;
        const std::size_t after = start + std::string_view(key.word).size();
        const std::optional<double> value =
            first_number(std::string_view(text).substr(after), decimal_mark);
        // A key without a number, such as a column titled "Temperature", is no declaration, which
        // leaves the line free to be read as a heading.
        if (!value) return std::nullopt;
        if (key.what == Stated::Area) return Declaration{key.what, *value * area_factor(line)};
        if (key.what == Stated::Light) {
            return Declaration{key.what, *value * light_factor(line, after)};
        }
        // 25 without a unit becomes 25 + 273.15 = 298.15 K.
        return Declaration{key.what, in_kelvin(line, after) ? *value : *value + 273.15};
    }
    return std::nullopt;
}

}  // namespace helvarin::measurement
