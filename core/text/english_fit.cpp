/*
 * Pairs the Japanese and English texts of the curve fit. The first entries refuse data that cannot
 * determine a cell, such as too few points or no point delivering power. Next come the names of
 * the five parameters, and then warnings about parameters at the end of their range, unlikely
 * values, and residuals that show the model does not follow the curve. The names begin in lower
 * case in English because they fill a place inside other sentences, as in "The photocurrent IL
 * (Jph) stopped at the end of its search range".
 */
#include "text/catalogue.h"

namespace helvarin::text {

namespace {
// The fit's refusals and warnings.
constexpr Entry kEntries[] = {
    {"測定点が %1 点しかありません。5 つのパラメータを決めるには 6 点以上が必要です。",
     "There are only %1 measured points. Determining the five parameters needs 6 points or "
     "more."},
    {"数でない値 (無限大や NaN) を含む測定点があります。",
     "Some measured points hold values that are not numbers (infinity or NaN)."},
    {"すべての測定点が同じ電圧です。電圧を変えて測ってください。",
     "All measured points have the same voltage. Measure at different voltages."},
    {"電池が電力を出している点 (電圧が正で電流が負の点) がありません。"
     "光を当てた電池の曲線を測ってください。",
     "No point delivers power (positive voltage and negative current). Measure the curve of an "
     "illuminated cell."},
    {"0 V 付近の電流が負ではありません。短絡電流が読み取れません。",
     "The current near 0 V is not negative, so the short-circuit current cannot be read."},
    {"測定点がほぼ一直線に並んでいて、ダイオードの曲がりが見えません。"
     "開放電圧の近くまで測ってください。",
     "The measured points lie almost on a straight line, with no diode knee. Measure up to near "
     "the open-circuit voltage."},
    {"光 %1 W/m²、温度 %2 K へはこの材料の値でセルを変換できません。"
     "条件と材料を確かめてください。",
     "With this material's values the cell cannot be translated to an irradiance of %1 W/m² and "
     "a temperature of %2 K. Check the conditions and the material."},
    {"曲線ごとに光と温度を指定してください。",
     "Give the irradiance and the temperature of each curve."},
    {"どの初期値からもフィットが収束しませんでした。測定データを確かめてください。",
     "The fit did not converge from any starting point. Check the measured data."},
    {"フィット: %1", "Fit: %1"},
    {"光電流 IL (Jph)", "photocurrent IL (Jph)"},
    {"飽和電流 I0 (Jo)", "saturation current I0 (Jo)"},
    {"理想因子 n", "ideality factor n"},
    {"直列抵抗 Rs", "series resistance Rs"},
    {"並列抵抗 Rsh", "shunt resistance Rsh"},
    {"直列抵抗 Rs がほぼ 0 Ω になりました。このデータでは Rs は 0 と区別できません。",
     "The series resistance Rs went to almost 0 Ω. With these data Rs cannot be told from 0."},
    {"理想因子 n が許される範囲の端 (%1) で止まりました。"
     "温度や直列セル数の指定が正しいか確かめてください。",
     "The ideality factor n stopped at the end of its allowed range (%1). Check that the "
     "temperature and the number of cells in series are right."},
    {"並列抵抗 Rsh が上限まで大きくなりました。漏れ電流が小さすぎて見えず、"
     "Rsh はとても大きいとしか言えません。",
     "The shunt resistance Rsh rose to its upper limit. The leakage current is too small to "
     "see; Rsh can only be said to be very large."},
    {"並列抵抗 Rsh が下限まで小さくなりました。測定データを確かめてください。",
     "The shunt resistance Rsh fell to its lower limit. Check the measured data."},
    {"%1 が探索範囲の端で止まりました。測定データを確かめてください。",
     "The %1 stopped at the end of its search range. Check the measured data."},
    {"理想因子 n = %1 はどの電池にもない 1 未満の値です。"
     "直列セル数 (%2) や温度 (%3 K) の指定が違っているかもしれません。",
     "An ideality factor n = %1 is below 1, which no cell has. The number of cells in series "
     "(%2) or the temperature (%3 K) may be wrong."},
    {"理想因子 n = %1 は 2 を超えていて、選んだ材料「%4」の電池 1 個には"
     "まずない値です。直列セル数 (%2) や温度 (%3 K) の指定が違っているかもしれません。",
     "An ideality factor n = %1 is above 2, which a single cell of the chosen material, %4, "
     "hardly ever has. The number of cells in series (%2) or the temperature (%3 K) may be "
     "wrong."},
    {"光電流密度 Jph = %1 A/cm² は、太陽光の下でどの電池も出せない値です "
     "(多くて約 0.07 A/cm²)。面積 S = %2 cm² は曲線を測った電池 1 個の面積では"
     "ありません。セル 1 個の面積を指定してフィットし直してください。",
     "A photocurrent density Jph = %1 A/cm² is more than any cell gives in sunlight (about "
     "0.07 A/cm² at most). The area S = %2 cm² is not that of the one cell the curve was "
     "measured on. Give the area of one cell and fit again."},
    {"セル 1 個の面積が分からないので、Jph と Jo は S = %1 cm² あたりの"
     "値です。セル 1 個の面積を指定してください。",
     "The area of one cell is not known, so Jph and Jo are per S = %1 cm². Give the area of "
     "one cell."},
    {"フィットした曲線の最大電力 %1 W は測定の最大電力 %2 W と %3 違います "
     "(%4 を超える差)。1 ダイオードモデルは最大電力点の付近の曲線を表しきれていません。"
     "最大電力と曲線因子は測定から読んでください。",
     "The fitted curve's maximum power of %1 W differs from the measured maximum power of %2 W "
     "by %3 (more than %4). The single-diode model does not follow the curve around its maximum "
     "power point: read the maximum power and the fill factor from the measurement."},
    {"曲線 %1: %2", "Curve %1: %2"},
    {"パラメータどうしの影響が区別できず、標準誤差を計算できません。"
     "短絡から開放電圧の先まで、曲線全体を測ってください。",
     "The parameters' effects cannot be told apart, so the standard errors cannot be computed. "
     "Measure the whole curve, from short circuit to beyond the open-circuit voltage."},
    {"%1 の標準誤差が値の %2 もあります。このデータでは %1 はほとんど決まりません。",
     "The standard error of the %1 is as large as %2 of its value. These data hardly determine "
     "the %1."},
    {"曲線の %1 V 付近に段があります。影やセルのばらつき (ミスマッチ) でバイパス"
     "ダイオードが働いた曲線で、1 ダイオードモデルでは表せません (残差 RMS %2)。",
     "The curve has a step near %1 V. A bypass diode turned on under shading or a mismatch "
     "between cells, which the single-diode model cannot describe (residual RMS %2)."},
    {"1 ダイオードモデルからの小さな系統的なずれ (Isc の %1) があります "
     "(符号の並びが %2 回しか変わらず、偶然なら約 %3 回)。"
     "値はこのずれの範囲で曲線を表しています。",
     "There is a small systematic deviation from the single-diode model (%1 of Isc): the "
     "residuals change sign only %2 times, against about %3 by chance. The values describe the "
     "curve to within this deviation."},
    {"残差が曲線に沿って長く同じ符号を続けています "
     "(符号の並びが %2 回しか変わらず、偶然なら約 %3 回)。"
     "曲線に 1 ダイオードモデルでは表せない形 (Isc の %1 のずれ) があり、"
     "フィットは信頼できません。",
     "The residuals keep the same sign along long stretches of the curve: they change sign only "
     "%2 times, against about %3 by chance. The curve has a shape the single-diode model cannot "
     "describe (a deviation of %1 of Isc), and the fit is not reliable."},
    {"残差 (RMS %1) が短絡電流の %2 を超えています。"
     "測定点のばらつきが大きすぎて、値は信頼できません。",
     "The residual (RMS %1) exceeds %2 of the short-circuit current. The measured points "
     "scatter too much for the values to be reliable."},
    {"残差 (RMS %1) が測定点ごとのばらつき (%2) よりずっと大きく、"
     "モデルが曲線に合っていません。",
     "The residual (RMS %1) is much larger than the scatter between measured points (%2): the "
     "model does not fit the curve."},
    {"ヒステリシス: 2 回の掃引の電流が Isc の %1 ずれています。"
     "1 本の曲線としてのフィットはその間を通ります。"
     "掃引を 1 つ選んでフィットし直してください。",
     "Hysteresis: the currents of the two sweeps differ by %1 of Isc. A fit as one curve passes "
     "between them. Choose one sweep and fit again."},
    {"測定点が多いので、%1 点から等間隔に選んだ %2 点でフィットしました。"
     "値と標準誤差はこの点からのものです。",
     "With so many points, the fit used %2 of the %1, evenly spread; its values and standard "
     "errors are those of these points."},
};
}  // namespace

// English often reorders the places, so they go by number: with 1000 measured and 200 chosen
// points, "%2 of the %1" reads "200 of the 1000". A place may also occur twice, as %1 does in the
// standard error message. Six points are asked for because five parameters would pass exactly
// through five and leave no residual to judge by. The area warning in numbers: 9 A entered with S
// = 1 cm² is 9 A/cm², far above 0.07, while the same current over 240 cm² is 0.0375 A/cm².
const std::span<const Entry> kFitEnglish = kEntries;

}  // namespace helvarin::text
