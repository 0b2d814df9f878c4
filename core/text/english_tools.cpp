/*
 * Pairs Japanese texts printed by the command-line tools with English ones and exposes them as one
 * span. Units stand in the texts themselves, so the values put in for the markers are bare
 * figures.
 */
#include "text/catalogue.h"

namespace helvarin::text {

namespace {
// The command-line tools' plain output.
constexpr Entry kEntries[] = {
    {"指定", "option"},
    {"ファイル", "file"},
    {"既定", "default"},
    {"光 %1 W/m² (%2), 温度 %3 K (%4)", "irradiance %1 W/m² (%2), temperature %3 K (%4)"},
    {"ほか %1 本は別の条件", "and %1 more curves under other conditions"},
    {"%1: %2 点, %3", "%1: %2 points, %3"},
    {"%1 行目を読み飛ばしました: %2", "skipped line %1: %2"},
    {"基準のセル: 光 %1 W/m², 材料 %2 (Eg %3 eV, s %4 /K, α %5 /K)",
     "Reference cell: irradiance %1 W/m², material %2 (Eg %3 eV, s %4 /K, α %5 /K)"},
    {"注意: %1", "Warning: %1"},
    {"最大電力点", "Maximum power point"},
    {"極大 %1:", "Local maximum %1:"},
    {"動作点", "Operating point"},
    {"最も電力を消費するセル: ストリング %1 モジュール %2 セル %3, %4 V, %5 W",
     "Cell dissipating the most power: string %1 module %2 cell %3, %4 V, %5 W"},
    {"導通中のバイパスダイオード: ストリング %1 モジュール %2 グループ %3, %4 A",
     "Conducting bypass diode: string %1 module %2 group %3, %4 A"},
    {"電力を消費しているセルはありません", "No cell dissipates power"},
    {"読めません。", "Cannot be read."},
    {"この動作点にはアレイが届きません。", "The array cannot reach this operating point."},
};
}  // namespace

// Only this span can be reached by name from outside: the array sits in an unnamed namespace, so
// another table may also be called kEntries without a clash.
const std::span<const Entry> kToolsEnglish = kEntries;

}  // namespace helvarin::text
