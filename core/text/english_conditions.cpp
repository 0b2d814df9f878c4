#include "text/catalogue.h"

namespace helvarin::text {

namespace {
// The light and temperature a cell is translated to, and the materials.
constexpr Entry kEntries[] = {
    {"光の強さは正の有限の数です (暗いセルは Jph 0 で表します)。",
     "The irradiance is a positive finite number (a dark cell has Jph 0)."},
    {"セル温度は正の有限の数です。", "The cell temperature is a positive finite number."},
    {"バンドギャップは正の有限の数です。", "The band gap is a positive finite number."},
    {"バンドギャップの温度係数が有限の数ではありません。",
     "The temperature coefficient of the band gap is not a finite number."},
    {"光電流の温度係数が有限の数ではありません。",
     "The temperature coefficient of the photocurrent is not a finite number."},
    {"シリコン (Si)", "Silicon (Si)"},
    {"ガリウムヒ素 (GaAs)", "Gallium arsenide (GaAs)"},
    {"テルル化カドミウム (CdTe)", "Cadmium telluride (CdTe)"},
    {"鉛ハライドペロブスカイト", "Lead halide perovskite"},
};
}  // namespace

const std::span<const Entry> kConditionsEnglish = kEntries;

}  // namespace helvarin::text
