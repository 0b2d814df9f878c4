/*
 * Puts into words how a text file was read and which lines were skipped. describe_format starts
 * with a sentence on separator, decimal mark, columns and units, then appends a clause for each
 * optional finding that is present, so the order of the checks is the order of the text. Indices
 * kept from 0 are shown from 1.
 */
#include <charconv>
#include <string>

#include "common/std_compat.h"
#include "measurement/measurement.h"
#include "text/translate.h"

namespace helvarin::measurement {

const char* unit_symbol(VoltageUnit unit) { return unit == VoltageUnit::mV ? "mV" : "V"; }

// The switch has no default, so compilers that check enum switches can point out a unit added
// later; until it has a case, such a unit would read as "A".
const char* unit_symbol(CurrentUnit unit) {
    switch (unit) {
        case CurrentUnit::mA:
            return "mA";
        case CurrentUnit::uA:
            return "µA";
        case CurrentUnit::nA:
            return "nA";
        case CurrentUnit::A_per_cm2:
            return "A/cm²";
        case CurrentUnit::mA_per_cm2:
            return "mA/cm²";
        case CurrentUnit::uA_per_cm2:
            return "µA/cm²";
        case CurrentUnit::A:
            break;
    }
    return "A";
}

bool is_current_density(CurrentUnit unit) {
    return unit == CurrentUnit::A_per_cm2 || unit == CurrentUnit::mA_per_cm2 ||
           unit == CurrentUnit::uA_per_cm2;
}

std::string describe_format(const TextFormat& format) {
    // Any separator other than the three tested is described as a comma.
    const std::string_view separator =
        format.separator == ';'    ? text::translate("measurement", "セミコロン")
        : format.separator == '\t' ? text::translate("measurement", "タブ")
        : format.separator == ' '  ? text::translate("measurement", "空白")
                                   : text::translate("measurement", "カンマ");
    std::string out =
        text::arg(text::translate("measurement",
                                  "区切り: %1、小数点: %2、電圧: %3 列目 [%4]、電流: %5 列目 [%6]"),
                  {separator,
                   format.decimal_mark == ',' ? text::translate("measurement", "カンマ")
                                              : text::translate("measurement", "ピリオド"),
                   std::to_string(format.voltage_column + 1), unit_symbol(format.voltage_unit),
                   std::to_string(format.current_column + 1), unit_symbol(format.current_unit)});
    // This S was multiplied into a current density, so it follows directly on the current's unit;
    // the area the header declares is a separate clause further down.
    if (format.area) {
        char area[32];
        // Without a precision, to_chars writes the shortest digits that read back as the same
        // double, at most 24 characters, so 32 are enough. It writes no terminating null, hence
        // the string built from two pointers.
        const auto end = std::to_chars(area, area + sizeof area, *format.area).ptr;
        out += " × S = " + std::string(area, end) + " cm²";
    }
    if (format.header_lines.empty()) out += text::translate("measurement", "、見出しなし");
    if (format.sign_flipped)
        out += text::translate("measurement", "、電流の符号を反転 (発電を正とするファイル)");
    if (format.second_sweep) {
        // The index counts from 0: a second sweep that starts at index 101 is announced as point
        // 102.
        out += text::arg(text::translate("measurement", "、往復 2 回の掃引 (2 回目は %1 点目から)"),
                         {std::to_string(*format.second_sweep + 1)});
    }
    const auto shortest = [](double x) {
        char digits[32];
        return std::string(digits, std::to_chars(digits, digits + sizeof digits, x).ptr);
    };
    if (format.declared_area) {
        out += text::arg(text::translate("measurement", "、見出しの面積 %1 cm²"),
                         {shortest(*format.declared_area)});
    }
    if (format.declared_temperature) {
        out += text::arg(text::translate("measurement", "、見出しの温度 %1 K"),
                         {shortest(*format.declared_temperature)});
    }
    if (format.declared_light) {
        out += text::arg(text::translate("measurement", "、見出しの光 %1 W/m²"),
                         {shortest(*format.declared_light)});
    }
    return out;
}

// `line` already counts from 1, so nothing is added here, unlike the columns and the sweep index
// above.
std::string describe_skipped(const SkippedLine& skipped) {
    return text::arg(
        text::translate("measurement", "%1 行目はデータではないので読み飛ばしました: %2"),
        {std::to_string(skipped.line), skipped.text});
}

}  // namespace helvarin::measurement
