#include "text/catalogue.h"

namespace helvarin::text {

namespace {
// The light and temperature a cell is translated to, and the materials.
constexpr Entry kEntries[] = {
    {"光の強さは 0 より大きく %1 W/m² 以下の数です (暗いセルは Jph 0 で表します)。",
     "The irradiance is above 0 and at most %1 W/m² (a dark cell has Jph 0)."},
    {"セル温度は 0 K より高く %1 K 以下の数です。",
     "The cell temperature is above 0 K and at most %1 K."},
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
