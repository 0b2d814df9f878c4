/*
 * Reads one header field by trying splits in order: at a bracket, else at the first slash, at the
 * last space, then the whole text as a name and finally as a unit. Each attempt hands a name and a
 * unit text to heading, which weighs quantity_named against unit_named and gives an unrecognised
 * result when they disagree. Both compare with lower-case text and ASCII units, so normalised has
 * to run first. merge_heading then combines what several header lines say about one column.
 */
#include "measurement/column_heading.h"

#include <array>
#include <string>
#include <utility>

#include "measurement/field_number.h"

namespace helvarin::measurement {
namespace {

// quantity tells which of the two units counts; the other just keeps its default.
struct Unit {
    Quantity quantity;
    VoltageUnit voltage = VoltageUnit::V;
    CurrentUnit current = CurrentUnit::A;
};

// The search goes on behind the inserted text, so a replacement is not itself replaced: "///"
// shrinks to "//" when "//" becomes "/". `from` must not be empty.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string without(std::string text, std::string_view removed) {
    std::erase_if(text, [&](char c) { return removed.find(c) != std::string_view::npos; });
    return text;
}

// Lower-case ASCII, and the few non-ASCII characters headers use in units and brackets
// written as their ASCII counterparts.
std::string normalised(std::string_view field) {
    std::string text(unquoted(field));
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> replacements{{
        {"\xC2\xB5", "u"},      // µ micro sign
        {"\xCE\xBC", "u"},      // μ Greek mu
        {"\xC2\xB2", "2"},      // ²
        {"\xC2\xB7", ""},       // ·
        {"\xE3\x83\xBB", ""},   // ・
        {"\xEF\xBC\x88", "("},  // full-width brackets
        {"\xEF\xBC\x89", ")"},
        {"\xEF\xBC\xBB", "["},
        {"\xEF\xBC\xBD", "]"},
    }};
    for (const auto& [from, to] : replacements) replace_all(text, from, to);
    return text;
}

std::optional<Unit> unit_named(std::string_view text) {
    // Dropping blanks and exponent signs lets spellings meet: "ma cm^-2" becomes "macm-2" and then
    // "ma/cm2", while "ma/cm-2" passes through "ma//cm2".
    std::string unit = without(std::string(text), " \t^*.");
    replace_all(unit, "cm-2", "/cm2");
    replace_all(unit, "//", "/");
    static constexpr std::array<std::pair<std::string_view, CurrentUnit>, 11> currents{{
        {"a", CurrentUnit::A},
        {"amp", CurrentUnit::A},
        {"amps", CurrentUnit::A},
        {"ampere", CurrentUnit::A},
        {"amperes", CurrentUnit::A},
        {"ma", CurrentUnit::mA},
        {"ua", CurrentUnit::uA},
        {"na", CurrentUnit::nA},
        {"a/cm2", CurrentUnit::A_per_cm2},
        {"ma/cm2", CurrentUnit::mA_per_cm2},
        {"ua/cm2", CurrentUnit::uA_per_cm2},
    }};
    if (unit == "v" || unit == "volt" || unit == "volts") return Unit{Quantity::Voltage};
    if (unit == "mv") return Unit{Quantity::Voltage, VoltageUnit::mV};
    for (const auto& [name, current] : currents) {
        if (unit == name) return Unit{Quantity::Current, VoltageUnit::V, current};
    }
    return std::nullopt;
}

bool any_of(std::string_view name, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names) {
        if (name == n) return true;
    }
    return false;
}

// A column name, with `density` set for the names of a current density.
std::optional<Quantity> quantity_named(std::string_view text, bool& density) {
    const std::string name = without(std::string(text), " \t_-.:");
    const auto has = [&](std::string_view part) { return name.find(part) != std::string::npos; };
    // Tested before the plain current, since "currentdensity" also starts with "curr" and "電流密度"
    // contains "電流".
    density = any_of(name, {"j", "jmeas"}) || has("density") || has("電流密度");
    if (density) return Quantity::Current;
    // Names as short as "v" and "u" must match whole, as they occur inside many other words.
    if (any_of(name, {"v", "u", "bias", "vbias", "vmeas", "vsrc", "vset", "vcell", "vout"}) ||
        name.starts_with("volt") || has("電圧")) {
        return Quantity::Voltage;
    }
    if (any_of(name, {"i", "imeas", "isrc", "iset", "icell", "iout"}) || name.starts_with("curr") ||
        name.starts_with("amp") || has("電流")) {
        return Quantity::Current;
    }
    return std::nullopt;
}

ColumnHeading heading(std::string_view name, std::string_view unit_text) {
    ColumnHeading result;
    bool density = false;
    const std::optional<Quantity> named = quantity_named(name, density);
    const std::optional<Unit> unit = unit_named(unit_text);
    // an unknown unit or one of the other quantity leaves the column unrecognised: its scale
    // would be a guess
    if (!without(std::string(unit_text), " \t").empty() && !unit) return result;
    if (named && unit && *named != unit->quantity) return result;
    // The name decides and the unit only stands in for a missing one; with neither, the field
    // stays unrecognised.
    result.quantity = named ? named : unit ? std::optional(unit->quantity) : std::nullopt;
    result.named_density = density;
    if (unit && unit->quantity == Quantity::Voltage) result.voltage_unit = unit->voltage;
    if (unit && unit->quantity == Quantity::Current) result.current_unit = unit->current;
    return result;
}

}  // namespace

ColumnHeading recognise_heading(std::string_view field) {
    const std::string text = normalised(field);
    const std::size_t bracket = text.find_first_of("([");
    if (bracket != std::string::npos) {
        const std::size_t close = text.find_first_of(")]", bracket);
        // Without a closing bracket the rest of the field is the unit, so "i (ma" still gives
        // "ma".
        const std::size_t end = close == std::string::npos ? text.size() : close;
        return heading(std::string_view(text).substr(0, bracket),
                       std::string_view(text).substr(bracket + 1, end - bracket - 1));
    }
    // "I/mA", "Current mA": a known name, then its unit
    for (const std::size_t split : {text.find('/'), text.rfind(' ')}) {
        if (split == std::string::npos) continue;
        bool density = false;
        // "ma/cm2" must not split at its slash: "ma" is no quantity name, so the text stays whole
        // for the last attempt.
        if (!quantity_named(std::string_view(text).substr(0, split), density)) continue;
        const ColumnHeading named = heading(std::string_view(text).substr(0, split),
                                            std::string_view(text).substr(split + 1));
        // "current density" fails here, as "density" is no unit, and is then recognised as a whole
        // name.
        if (named.recognised()) return named;
    }
    // A lone "v" ends here as a voltage of unstated unit; "mv" is no name and goes on to be read
    // as a unit.
    const ColumnHeading whole = heading(text, "");
    if (whole.recognised()) return whole;
    return heading("", text);
}

void merge_heading(ColumnHeading& earlier, const ColumnHeading& later) {
    // An unrecognised later field is empty throughout and changes nothing; "mV" under "Voltage"
    // keeps the quantity and adds the unit.
    if (later.quantity) {
        earlier.quantity = later.quantity;
        earlier.named_density = later.named_density;
    }
    if (later.voltage_unit) earlier.voltage_unit = later.voltage_unit;
    if (later.current_unit) earlier.current_unit = later.current_unit;
}

}  // namespace helvarin::measurement
