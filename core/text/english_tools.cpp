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
};
}  // namespace

const std::span<const Entry> kToolsEnglish = kEntries;

}  // namespace helvarin::text
