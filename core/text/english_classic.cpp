/*
 * Pairs the Japanese sentences about a grid run's figures with their English. Most explain why a
 * box has no figure; those that begin with %1 take such a reason first and add where the exact
 * figure lies, so two entries can make up one note. The tolerances are written out in both
 * languages: ±0.1 mA around zero current, 10 % for Voc, ±0.01 V around 0 V and rows of 0.0001 mA.
 * They are not filled in, so a change to the grid's rules has to be made in both texts of an
 * entry.
 */
#include "text/catalogue.h"

namespace helvarin::text {

namespace {
// Why the grid could not give a figure, and where the exact figure lies.
constexpr Entry kEntries[] = {
    {"・", " and "},
    {"電流が 0 以上の点が格子に見つからないまま、右端の %1 V に達しました。",
     "The grid reached its right edge at %1 V without finding a point with a current of 0 or "
     "above."},
    {"電流 0 の近く（±0.1 mA 以内）に、曲線上と認められた格子点がありませんでした。",
     "No grid point accepted as on the curve lies near zero current (within ±0.1 mA)."},
    {"±0.1 mA の帯が %1 V から %2 V まで広がり、格子の Voc %3 V は"
     "厳密な Voc から 10 % より離れています。",
     "The ±0.1 mA band spreads from %1 V to %2 V, and the grid's Voc of %3 V lies more than "
     "10 % from the exact Voc."},
    {"0 V の列に、曲線上と認められた格子点がありませんでした。",
     "No grid point accepted as on the curve lies in the 0 V column."},
    {"Isc が求まらないので、最大電力点を探せません。",
     "Without Isc, the maximum power point cannot be searched for."},
    {"電力を取り出せる点（V > 0, I < 0）が格子にありませんでした。",
     "The grid has no point that delivers power (V > 0, I < 0)."},
    {"格子の右端 %1 V まで電力が増え続け、最大電力点は格子の外にあります。",
     "The power keeps rising up to the grid's right edge at %1 V: the maximum power point lies "
     "outside the grid."},
    {"%1 が求まらないので、FF も出せません。", "Without %1, FF cannot be given either."},
    {"Pmax が求まらないので、η も出せません。", "Without Pmax, η cannot be given either."},
    {"格子で得た Voc・Isc・Pmax からは、0 より大きく 1 以下の FF になりません。",
     "The grid's Voc, Isc and Pmax give no FF above 0 and at most 1."},
    {"面積 S が 0 以下か小さすぎて、η を出せません。",
     "The cell area S is 0 or less, or too small, to give η."},
    {"電流が負の点が格子になく、電流 0 の両側で傾きをとれません。",
     "The grid has no point with a negative current, so the slope cannot be taken on both sides "
     "of zero current."},
    {"−0.01 V 付近に曲線上と認められた格子点がなく、0 V の両側で傾きをとれません。",
     "No grid point accepted as on the curve lies near −0.01 V, so the slope cannot be taken on "
     "both sides of 0 V."},
    {"電流が正の点が格子になく、電流 0 の両側で傾きをとれません。",
     "The grid has no point with a positive current, so the slope cannot be taken on both sides "
     "of zero current."},
    {"+0.01 V 付近に曲線上と認められた格子点がなく、0 V の両側で傾きをとれません。",
     "No grid point accepted as on the curve lies near +0.01 V, so the slope cannot be taken on "
     "both sides of 0 V."},
    {"−0.01 V と +0.01 V の電流が格子の同じ行（0.0001 mA 刻み）に入り、傾きが出ません。",
     "The currents at −0.01 V and +0.01 V fall in the same row of the grid (0.0001 mA steps), so "
     "there is no slope."},
    {"%1厳密な %2 は %3 で、格子の下端 %4 mA より下にあります。",
     "%1 The exact %2 is %3, below the grid's lower edge of %4 mA."},
    {"%1厳密な %2 は %3 で、格子の上端 %4 mA より上にあります。",
     "%1 The exact %2 is %3, above the grid's upper edge of %4 mA."},
    {"%1厳密な %2 は %3 で、格子の右端より先にあります。",
     "%1 The exact %2 is %3, beyond the grid's right edge."},
    {"%1厳密な %2 は %3 です。", "%1 The exact %2 is %3."},
    {"%1厳密解でも、このセルに %2 はありません。",
     "%1 Even the exact solution gives this cell no %2."},
    {"格子の計算は「%1」で止まりました。この値はその時点のものです。",
     "The grid run stopped with \"%1\". This value is the one it had reached by then."},
};
}  // namespace

// The span takes its length from the array, so a new entry needs no count changed. The first entry
// joins names: "Voc・Isc" becomes "Voc and Isc" where the FF message lists what it lacks. English
// puts a space after a leading %1, which Japanese does without. The message about one row stands
// for a division by zero: 0.02 V over a current difference of 0 has no slope.
const std::span<const Entry> kClassicEnglish = kEntries;

}  // namespace helvarin::text
