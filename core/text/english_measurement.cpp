/*
 * Pairs the Japanese and English texts about reading measured curves: how a file was understood,
 * why it could not be read, and what became of the conditions it states. Many are pieces to be
 * joined. The separator names fill the layout sentence, and entries that begin with a comma are
 * appended to it, so they carry their own comma and no full stop. Likewise "curve %1 is not an
 * object" starts in lower case to follow "Cannot read as an ivcurves file:".
 */
#include "text/catalogue.h"

namespace helvarin::text {

namespace {
// Reading measured curves: a tracer's text files and the ivcurves sets.
constexpr Entry kEntries[] = {
    {"セミコロン", "semicolon"},
    {"タブ", "tab"},
    {"空白", "space"},
    {"カンマ", "comma"},
    {"ピリオド", "point"},
    {"区切り: %1、小数点: %2、電圧: %3 列目 [%4]、電流: %5 列目 [%6]",
     "separator: %1, decimal mark: %2, voltage: column %3 [%4], current: column %5 [%6]"},
    {"、見出しなし", ", no header"},
    {"、電流の符号を反転 (発電を正とするファイル)",
     ", current sign reversed (a file that counts generated current as positive)"},
    {"、往復 2 回の掃引 (2 回目は %1 点目から)",
     ", two sweeps, forward and back (the second from point %1)"},
    {"、見出しの面積 %1 cm²", ", area %1 cm² from the header"},
    {"、見出しの温度 %1 K", ", temperature %1 K from the header"},
    {"、見出しの光 %1 W/m²", ", irradiance %1 W/m² from the header"},
    {"%1 行目はデータではないので読み飛ばしました: %2", "Skipped line %1, which is not data: %2"},
    {"ファイル '%1' を読めません", "Cannot read the file '%1'"},
    {"ivcurves JSON、曲線 %1 本", "ivcurves JSON, %1 curves"},
    {"読み取れるデータがありません (電圧と電流の数値が並んだ行が見つかりません)",
     "No data to read (no lines with numbers for voltage and current)"},
    {"電流密度 (%1) の列を電流に換算するには、セルの面積 S が必要です",
     "Converting the current density column (%1) to a current needs the cell area S"},
    {"電流密度を換算するセルの面積 S が使えません。%1",
     "The cell area S to convert the current density with cannot be used. %1"},
    {"データ点が %1 個しかありません (少なくとも %2 個必要です)",
     "Only %1 data points (at least %2 are needed)"},
    {"ivcurves のファイルとして読めません: %1", "Cannot read as an ivcurves file: %1"},
    {"曲線 %1 に \"%2\" の配列がありません", "curve %1 has no \"%2\" array"},
    {"曲線 %1 の \"%2\" の %3 番目が数値ではありません",
     "value %3 of \"%2\" in curve %1 is not a number"},
    {"パラメータの表に列 \"%1\" がありません", "the parameter table has no column \"%1\""},
    {"パラメータの表の %1 行目が読めません", "line %1 of the parameter table cannot be read"},
    {"曲線 %1 がオブジェクトではありません", "curve %1 is not an object"},
    {"曲線 %1 の電圧と電流の数が違います",
     "curve %1 has different numbers of voltages and currents"},
    {"曲線 %1 のデータ点が %2 個しかありません", "curve %1 has only %2 data points"},
    {"JSON のオブジェクトではありません", "not a JSON object"},
    {"\"IV Curves\" の配列がありません", "no \"IV Curves\" array"},
    {"\"cells_in_series\" が正の整数ではありません",
     "\"cells_in_series\" is not a positive integer"},
    {"ファイル '%1' は測定データとして読める %2 バイトより大きいので読みません",
     "The file '%1' is larger than the %2 bytes a measurement may hold, and is not read"},
    {"セルの面積は %1 cm² から %2 cm² までの数です。",
     "The cell area is a number from %1 cm² to %2 cm²."},
    {"直列セル数は 1 から %1 までの整数です。",
     "The number of cells in series is a whole number from 1 to %1."},
    {"面積", "area"},
    {"セル温度", "cell temperature"},
    {"光の強さ", "irradiance"},
    {"直列セル数", "number of cells in series"},
    {"ファイルが示す%1 %2 は使えません。%3", "The %1 the file states, %2, cannot be used. %3"},
    {"ファイルが%1を %2 と %3 の 2 通りに示していて、どちらが正しいか分からないので使いません。",
     "The file states the %1 twice, as %2 and as %3; not knowing which is right, the fit uses "
     "neither."},
    {"%1セルの面積を指定してください。", "%1 Give the cell area."},
    {"%1セル温度を指定してください。", "%1 Give the cell temperature."},
    {"%1光の強さを指定してください。", "%1 Give the irradiance."},
    {"%1直列セル数を指定してください。", "%1 Give the number of cells in series."},
    {"%1代わりに指定の %2 を使いました。", "%1 The fit used the given %2 instead."},
};
}  // namespace

// Conditions from a file build up in steps. A bad area fills "The %1 the file states, %2, cannot
// be used. %3" with its name, its value and the sentence giving the allowed range; the whole then
// becomes %1 of "%1 Give the cell area." or of "%1 The fit used the given %2 instead." The entries
// that start with %1 therefore need a complete sentence there. Adjacent literals join with nothing
// between them, so a split English text needs its space before the closing quote.
const std::span<const Entry> kMeasurementEnglish = kEntries;

}  // namespace helvarin::text
