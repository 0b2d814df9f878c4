/*
 * Pairs the Japanese and English texts for translating a cell to another light and temperature:
 * the refusals, the materials' names and the example cells' names. Limits come in through %1 and
 * %2, so the sentences hold no bounds that could drift from the checks, apart from the fixed 0 eV.
 * Formulas stand in the text as they are calculated, with the same symbols in both languages.
 */
#include "text/catalogue.h"

namespace helvarin::text {

namespace {
// The light and temperature a cell is translated to, and the materials.
constexpr Entry kEntries[] = {
    {"光の強さは %1 W/m² 以上 %2 W/m² 以下の数です (暗いセルは Jph 0 で表します)。",
     "The irradiance is a number from %1 to %2 W/m² (a dark cell has Jph 0)."},
    {"セル温度は %1 K 以上 %2 K 以下の数です。", "The cell temperature is from %1 K to %2 K."},
    {"バンドギャップ Eg は 0 eV より大きく %1 eV 以下の数です。",
     "The band gap Eg is above 0 eV and at most %1 eV."},
    {"バンドギャップの温度係数 s は %1 /K 以上 %2 /K 以下の数です (変換の式が成り立つ範囲)。",
     "The band gap's temperature coefficient s is a number from %1 to %2 /K (where the "
     "translation holds)."},
    {"光電流の温度係数 α は %1 /K 以上 %2 /K 以下の数です (変換の式が成り立つ範囲)。",
     "The photocurrent's temperature coefficient α is a number from %1 to %2 /K (where the "
     "translation holds)."},
    {"セル温度 %1 K ではバンドギャップ Eg·(1 + s·(TC − %2)) が 0 以下になります。",
     "At a cell temperature of %1 K the band gap Eg·(1 + s·(TC − %2)) is 0 or below."},
    {"変換するセルの T は %1 K 以上 %2 K 以下の数です。",
     "The T of a cell to translate is from %1 K to %2 K."},
    {"セルの T %1 K ではバンドギャップ Eg·(1 + s·(T − %2)) が 0 以下になります。",
     "At the cell's T of %1 K the band gap Eg·(1 + s·(T − %2)) is 0 or below."},
    {"セル温度 %1 K では光電流が 0 以下になります: 1 + α·(TC − T) = %2 (α %3 /K、T %4 K)。",
     "At a cell temperature of %1 K the photocurrent is 0 or below: 1 + α·(TC − T) = %2 "
     "(α %3 /K, T %4 K)."},
    {"光 %1 W/m²、セル温度 %2 K へ変換した %3 は数の範囲を超えます。",
     "The %3 translated to %1 W/m² and %2 K lies beyond the range of numbers."},
    {"光 %1 W/m²、セル温度 %2 K へ変換した %3 は数の範囲を下回り、0 と区別できません。",
     "The %3 translated to %1 W/m² and %2 K falls below the range of numbers and cannot be told "
     "from 0."},
    {"シリコン (Si)", "Silicon (Si)"},
    {"ガリウムヒ素 (GaAs)", "Gallium arsenide (GaAs)"},
    {"テルル化カドミウム (CdTe)", "Cadmium telluride (CdTe)"},
    {"鉛ハライドペロブスカイト", "Lead halide perovskite"},
    {"カスタム", "custom"},
    {"メイン画面の既定のセル", "The main window's default cell"},
    {"結晶シリコンセル (4 cm²、PERL)", "Crystalline silicon cell (4 cm², PERL)"},
    {"60 セルモジュールの 1 セル (多結晶 Si)", "One cell of a 60-cell module (multicrystalline Si)"},
    {"GaAs 薄膜セル (1 cm²)", "GaAs thin-film cell (1 cm²)"},
    {"ペロブスカイトセル (1 cm²)", "Perovskite cell (1 cm²)"},
};
}  // namespace

// The band gap refusal in numbers: with s = −0.004 /K, a reference of 298 K and TC = 560 K, 1 +
// s·262 is −0.048, so the gap is below 0. The photocurrent's works alike: α = −0.01 /K from 300 K
// to 400 K gives exactly 0, which is refused too. In the last two refusals %3 is the quantity's
// name, which English moves to the front, so places must be matched by number and not by position.
const std::span<const Entry> kConditionsEnglish = kEntries;

}  // namespace helvarin::text
