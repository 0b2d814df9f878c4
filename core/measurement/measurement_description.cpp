/*
 * Puts a parsed text format and a skipped line into Japanese sentences for the user, and supplies
 * the unit symbols and the current density test. The main description is built left to right:
 * separator, decimal mark, columns with their units, then a clause for each optional finding that
 * is present, so an unset field leaves no trace in the text. The same unit symbols are used in the
 * error raised when a density column has no area.
 */
#include <charconv>
#include <string>

#include "measurement/measurement.h"

namespace helvarin::measurement {

const char* unit_symbol(VoltageUnit unit) { return unit == VoltageUnit::mV ? "mV" : "V"; }

// A leaves the switch by break, so the return after it also gives a result for a value outside the
// enumeration.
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
    const char* separator = format.separator == ';'    ? "セミコロン"
                            : format.separator == '\t' ? "タブ"
                            : format.separator == ' '  ? "空白"
                                                       : "カンマ";
    // Columns are stored counting from 0 and shown counting from 1, so voltage_column 0 reads as
    // column 1.
    std::string text = std::string("区切り: ") + separator +
                       "、小数点: " + (format.decimal_mark == ',' ? "カンマ" : "ピリオド") +
                       "、電圧: " + std::to_string(format.voltage_column + 1) + " 列目 [" +
                       unit_symbol(format.voltage_unit) +
                       "]、電流: " + std::to_string(format.current_column + 1) + " 列目 [" +
                       unit_symbol(format.current_unit) + "]";
    if (format.area) {
        char area[32];
        // to_chars writes no terminating zero, so the string is built from the end pointer.
        // Without a precision it gives the shortest digits that read back as the same double,
        // which fit well within 32 bytes.
        const auto end = std::to_chars(area, area + sizeof area, *format.area).ptr;
        text += " × S = " + std::string(area, end) + " cm²";
    }
    if (format.header_lines.empty()) text += "、見出しなし";
    if (format.sign_flipped) text += "、電流の符号を反転 (発電を正とするファイル)";
    if (format.second_sweep) {
        // second_sweep is the index of the first point of the second sweep, so index 20 is shown
        // as point 21.
        text += "、往復 2 回の掃引 (2 回目は " + std::to_string(*format.second_sweep + 1) +
                " 点目から)";
    }
    const auto shortest = [](double x) {
        char digits[32];
        return std::string(digits, std::to_chars(digits, digits + sizeof digits, x).ptr);
    };
    if (format.declared_area) text += "、見出しの面積 " + shortest(*format.declared_area) + " cm²";
    if (format.declared_temperature) {
        text += "、見出しの温度 " + shortest(*format.declared_temperature) + " K";
    }
    if (format.declared_light) {
        text += "、見出しの光 " + shortest(*format.declared_light) + " W/m²";
    }
    return text;
}

std::string describe_skipped(const SkippedLine& skipped) {
    return std::to_string(skipped.line) +
           " 行目はデータではないので読み飛ばしました: " + skipped.text;
}

}  // namespace helvarin::measurement
