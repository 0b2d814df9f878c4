/*
 * Pairs the Japanese and English refusals for a module layout given as JSON: values of the wrong
 * kind, missing items, cell inputs out of range, shading, breakdown, bypass diodes and the size of
 * the array. The sentences stay short and do not say where the value stood, since the prefix does
 * that. Key names such as band_gap and material names such as silicon are what the user types, so
 * they stay the same in both languages; the list of materials is written out and must be kept in
 * step in both texts.
 */
#include "text/catalogue.h"

namespace helvarin::text {

namespace {
// The module layout's refusals; each names its field in the message's prefix.
constexpr Entry kEntries[] = {
    {"数ではありません。", "Not a number."},
    {"有限の数ではありません。", "Not a finite number."},
    {"0 以上の整数ではありません。", "Not a whole number of 0 or more."},
    {"JSON のオブジェクトではありません。", "Not a JSON object."},
    {"この項目は知りません。", "Unknown item."},
    {"custom は {\"band_gap\", \"band_gap_slope\", \"jsc_coefficient\"} の 3 つの数で与えます。",
     "custom is given as three numbers: {\"band_gap\", \"band_gap_slope\", "
     "\"jsc_coefficient\"}."},
    {"知らない材料です（silicon, gaas, cdte, cigs, perovskite）。",
     "Unknown material (silicon, gaas, cdte, cigs, perovskite)."},
    {"材料の名前でも、3 つの数のオブジェクトでもありません。",
     "Neither a material's name nor an object of three numbers."},
    {"材料の数がありません。", "This number of the material is missing."},
    {"バンドギャップは正の数です。", "The band gap is a positive number."},
    {"光の強さは正の数です（暗いセルは Jph 0 で表します）。",
     "The irradiance is a positive number (a dark cell has Jph 0)."},
    {"セル温度は正の数です。", "The cell temperature is a positive number."},
    {"この光と温度に換算すると数の範囲を超えます。",
     "Translated to this irradiance and temperature, it leaves the range of numbers."},
    {"セルの 7 つの入力がありません。", "The cell's seven inputs are missing."},
    {"セルの入力がありません。", "This input of the cell is missing."},
    {"面積は正の数です。", "The cell area is a positive number."},
    {"光電流密度が負です。", "The photocurrent density is negative."},
    {"直列抵抗が負です。", "The series resistance is negative."},
    {"並列抵抗は正の数です。", "The shunt resistance is a positive number."},
    {"飽和電流密度が負です。", "The saturation current density is negative."},
    {"理想因子は正の数です。", "The ideality factor is a positive number."},
    {"温度は正の数です。", "The temperature is a positive number."},
    {"モジュールのセル数がありません。", "The number of cells in a module is missing."},
    {"グループごとのセル数の配列ではありません。",
     "Not an array of the number of cells in each group."},
    {"影のかかったセルの配列ではありません。", "Not an array of shaded cells."},
    {"セルの番号がありません。", "The cell's number is missing."},
    {"ストリングの番号は 0 から %1 までです。", "The string's number is from 0 to %1."},
    {"モジュールの番号は 0 から %1 までです。", "The module's number is from 0 to %1."},
    {"セルの番号は 0 から %1 までです。", "The cell's number is from 0 to %1."},
    {"光の割合がありません。", "The share of light is missing."},
    {"光の割合は 0 から 1 までです。", "The share of light is from 0 to 1."},
    {"JSON として読めません（%1 バイト目）。", "Cannot be read as JSON (at byte %1)."},
    {"JSON の数が倍精度の範囲を超えています。",
     "A JSON number lies beyond the range of double precision."},
    {"光電流が負です。", "The photocurrent is negative."},
    {"飽和電流が 0 で並列抵抗もなく、電流が電圧によりません。",
     "With no saturation current and no shunt resistance, the current does not depend on the "
     "voltage."},
    {"降伏の係数は 0 以上の有限の数です。", "The breakdown factor is a finite number of 0 or more."},
    {"降伏電圧は負の有限の数です。", "The breakdown voltage is a negative finite number."},
    {"降伏の指数は正の有限の数です。", "The breakdown exponent is a positive finite number."},
    {"モジュールのセル数は 1 から %1 までの整数です。",
     "The number of cells in a module is a whole number from 1 to %1."},
    {"ストリングのモジュール数は 1 から %1 までの整数です。",
     "The number of modules in a string is a whole number from 1 to %1."},
    {"ストリング数は 1 から %1 までの整数です。",
     "The number of strings is a whole number from 1 to %1."},
    {"アレイのセルが多すぎます（%1 個まで）。", "Too many cells in the array (at most %1)."},
    {"バイパスダイオードのグループには 1 個以上のセルが要ります。",
     "A bypass diode's group needs one cell or more."},
    {"バイパスダイオードのグループのセル数の和がセル数と違います。",
     "The cells of the bypass diodes' groups do not add up to the cells of the module."},
    {"バイパスダイオードの電圧降下は正の有限の数です。",
     "The bypass diode's voltage drop is a positive finite number."},
    {"セルの開放電圧と光電流からアレイの電力が 1e300 W を超えます。",
     "The cell's open-circuit voltage and photocurrent take the array's power beyond 1e300 W."},
    {"セルごとの光の数がアレイのセル数と違います。",
     "The number of the cells' shares of light differs from the number of cells in the array."},
};
}  // namespace

// Amounts start at 1 but the numbers of strings, modules and cells at 0, so %1 is the last valid
// number there: 59 in a module of 60 cells. Groups of 20, 20 and 20 cells add up to such a module;
// 20, 20 and 18 are refused. Shares of light go cell by cell, 1200 of them for 2 strings of 10
// such modules. Without saturation current and shunt resistance, a photocurrent of 8 A would flow
// at any voltage, so no voltage could be found from the current. The 1e300 W limit lies below the
// largest double, about 1.8e308.
const std::span<const Entry> kModuleEnglish = kEntries;

}  // namespace helvarin::text
