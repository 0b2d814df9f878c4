/*
 * Builds the Japanese explanation of why the grid could not give a figure. A first sentence is
 * chosen by the cause and filled with grid edges, band values or figure names. It then becomes %1
 * of a second template, which adds the exact figure or says that the cell has none; without an
 * exact solution the first sentence stands alone. Templates are translated before their
 * placeholders are filled, so the numbers are formatted apart from the translated text.
 */
#include "classic/shortfall_reason.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "common/std_compat.h"
#include "text/translate.h"

using helvarin::quantities::display_scale;
using helvarin::quantities::figure_name;
using helvarin::quantities::grid_edge_in_mA;
using helvarin::quantities::kHighestCurrent;
using helvarin::quantities::kLastVoltage;
using helvarin::quantities::kLowestCurrent;
using helvarin::quantities::kVoltageEdge;
using helvarin::quantities::quantity;
using helvarin::quantities::ResultBox;
using helvarin::quantities::Shortfall;

namespace helvarin::classic {
namespace {

// A number as the reasons print it: locale-free, with a true minus sign, three decimals, and a
// power of ten for the very small and the very large (the shunt of an almost ideal cell).
std::string number(double value) {
    // a figure near the top of the double range leaves it in the box's unit (mA, mW)
    if (std::isinf(value)) return value < 0 ? "\u2212∞" : "∞";
    // Ample for both formats: the fixed one is used only below 1e5, and the scientific one keeps
    // two decimals, so the conversions cannot run out of room and ec needs no check.
    char digits[64];
    const double magnitude = std::fabs(value);
    // The sign is written here and the digits come from the magnitude, so to_chars never adds an
    // ASCII hyphen. Negative zero is not below 0 and prints as 0.000.
    std::string text = value < 0 ? "\u2212" : "";
    // Zero is kept out of the scientific form and prints as 0.000. As anything else below 0.001
    // does go there, a nonzero value never shows as 0.000: 0.0005 becomes 5.00×10^-4.
    if (magnitude != 0 && (magnitude < 0.001 || magnitude >= 1e5)) {
        const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, magnitude,
                                             std::chars_format::scientific, 2);
        const std::string_view scientific(digits, end - digits);
        const auto e = scientific.find('e');
        text += scientific.substr(0, e);
        text += "×10^";
        // to_chars writes the exponent with a sign and at least two digits; the trip through stoi
        // drops the plus and the leading zero. 123456 gives 1.23e+05, whose "+05" becomes 5, hence
        // 1.23×10^5.
        text += std::to_string(std::stoi(std::string(scientific.substr(e + 1))));
        return text;
    }
    const auto [end, ec] =
        std::to_chars(digits, digits + sizeof digits, magnitude, std::chars_format::fixed, 3);
    text.append(digits, end);
    return text;
}

// A grid edge as the reasons name it: the shortest text that reads back, with a true minus sign.
std::string edge(double value) {
    // The shortest form of a double takes at most 24 characters. Unlike number(), it pads nothing:
    // 0.5 gives 0.5, not 0.500.
    char digits[32];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, std::fabs(value));
    return (value < 0 ? "\u2212" : "") + std::string(digits, end);
}

// Scales the figure first, so that number() picks fixed or scientific form from the value the
// reader sees. The unit must not be null; an empty one adds no trailing space.
std::string in_display_unit(ResultBox box, double figure) {
    const char* unit = quantity(box).unit;
    return number(figure * display_scale(box)) + (*unit ? std::string(" ") + unit : "");
}

// "Voc・Pmax" for the figures among `boxes` that the grid left undetermined.
std::string missing(std::initializer_list<ResultBox> boxes, const ReasonFacts& facts) {
    // Names come out in the order of `boxes`, with the separator only between two of them. The
    // result is empty when none of the boxes has a shortfall recorded in `facts`.
    std::string names;
    for (ResultBox box : boxes) {
        if (!facts.shortfalls[static_cast<int>(box)]) continue;
        if (!names.empty()) names += text::translate("classic", "・");
        names += figure_name(box);
    }
    return names;
}

// Each cause gives a complete sentence with its full stop, so the caller can append another
// without a space. `box` changes the wording only for NeedsFigures, NoSampleBelow and
// NoSampleAbove.
std::string what_the_grid_met(ResultBox box, Shortfall cause, const ReasonFacts& facts) {
    // Roc is explained by the slope across zero current; any other box gets the wording for the
    // slope across 0 V.
    const bool open_circuit = box == ResultBox::Roc;
    switch (cause) {
        case Shortfall::NoZeroCurrent:
            return text::arg(
                text::translate(
                    "classic",
                    "電流が 0 以上の点が格子に見つからないまま、右端の %1 V に達しました。"),
                {edge(kVoltageEdge)});
        case Shortfall::ZeroCurrentSkipped:
            return std::string(text::translate(
                "classic",
                "電流 0 の近く（±0.1 mA 以内）に、曲線上と認められた格子点がありませんでした。"));
        // The one cause that reads facts.band, so the band must be filled in when this cause is
        // passed.
        case Shortfall::VocFarFromExact:
            return text::arg(
                text::translate("classic",
                                "±0.1 mA の帯が %1 V から %2 V まで広がり、格子の Voc %3 V は"
                                "厳密な Voc から 10 % より離れています。"),
                {number(facts.band.low), number(facts.band.high), number(facts.band.voc)});
        case Shortfall::NoShortCircuitPoint:
            return std::string(text::translate(
                "classic", "0 V の列に、曲線上と認められた格子点がありませんでした。"));
        case Shortfall::NeedsIsc:
            return std::string(
                text::translate("classic", "Isc が求まらないので、最大電力点を探せません。"));
        case Shortfall::NoPowerDelivered:
            return std::string(text::translate(
                "classic", "電力を取り出せる点（V > 0, I < 0）が格子にありませんでした。"));
        case Shortfall::MaxPowerBeyondGrid:
            return text::arg(
                text::translate(
                    "classic",
                    "格子の右端 %1 V まで電力が増え続け、最大電力点は格子の外にあります。"),
                {edge(kVoltageEdge)});
        // FF lists just those of its three inputs that are missing: with Voc found, the sentence
        // starts with "Isc・Pmax". Any other box gets the sentence about η.
        case Shortfall::NeedsFigures:
            return box == ResultBox::FF
                       ? text::arg(
                             text::translate("classic", "%1 が求まらないので、FF も出せません。"),
                             {missing({ResultBox::Voc, ResultBox::Isc, ResultBox::Pmax}, facts)})
                       : std::string(
                             text::translate("classic", "Pmax が求まらないので、η も出せません。"));
        case Shortfall::FillFactorOutOfRange:
            return std::string(text::translate(
                "classic",
                "格子で得た Voc・Isc・Pmax からは、0 より大きく 1 以下の FF になりません。"));
        case Shortfall::AreaTooSmall:
            return std::string(
                text::translate("classic", "面積 S が 0 以下か小さすぎて、η を出せません。"));
        case Shortfall::NoSampleBelow:
            return std::string(
                open_circuit
                    ? text::translate("classic",
                                      "電流が負の点が格子になく、電流 0 の両側で傾きをとれません。")
                    : text::translate("classic",
                                      "−0.01 V 付近に曲線上と認められた格子点がなく、0 V "
                                      "の両側で傾きをとれません。"));
        case Shortfall::NoSampleAbove:
            return std::string(
                open_circuit
                    ? text::translate("classic",
                                      "電流が正の点が格子になく、電流 0 の両側で傾きをとれません。")
                    : text::translate("classic",
                                      "+0.01 V 付近に曲線上と認められた格子点がなく、0 V "
                                      "の両側で傾きをとれません。"));
        case Shortfall::EqualCurrents:
            return std::string(
                text::translate("classic",
                                "−0.01 V と +0.01 V の電流が格子の同じ行（0.0001 mA 刻み）に"
                                "入り、傾きが出ません。"));
    }
    // The switch has no default, so a compiler can warn when a new Shortfall is left without a
    // sentence. A value outside the enumeration ends here with an empty text.
    return {};
}

// `reason` followed by where the exact figure lies, when the grid's edge kept the grid from it.
std::string beyond_the_edge(const std::string& reason, ResultBox box, double figure) {
    const std::string value = in_display_unit(box, figure);
    // The comparisons use the unscaled figure, in the unit of the grid constants; mA appears only
    // in the text.
    if (box == ResultBox::Isc && figure < kLowestCurrent) {
        return text::arg(
            text::translate("classic", "%1厳密な %2 は %3 で、格子の下端 %4 mA より下にあります。"),
            {reason, figure_name(box), value, edge(grid_edge_in_mA(kLowestCurrent))});
    }
    // A current equal to this edge already counts as beyond the grid, while one equal to the lower
    // edge does not.
    if (box == ResultBox::Isc && figure >= kHighestCurrent) {
        return text::arg(
            text::translate("classic", "%1厳密な %2 は %3 で、格子の上端 %4 mA より上にあります。"),
            {reason, figure_name(box), value, edge(grid_edge_in_mA(kHighestCurrent))});
    }
    if ((box == ResultBox::Voc || box == ResultBox::Vmax) && figure >= kLastVoltage) {
        return text::arg(
            text::translate("classic", "%1厳密な %2 は %3 で、格子の右端より先にあります。"),
            {reason, figure_name(box), value});
    }
    // The figure is within the grid's limits, or is one that has no edge to compare with, such as
    // FF or Rsc.
    return text::arg(text::translate("classic", "%1厳密な %2 は %3 です。"),
                     {reason, figure_name(box), value});
}

}  // namespace

// Two kinds of absence are kept apart: a null facts.exact means there is no exact solution to
// cite, so nothing is added, while an empty optional means that the solution exists but this cell
// has no such figure, which is said outright.
std::string shortfall_reason(ResultBox box, Shortfall cause, const ReasonFacts& facts) {
    std::string reason = what_the_grid_met(box, cause, facts);
    if (facts.exact == nullptr) return reason;
    const std::optional<double>& figure = exact::figure(*facts.exact, box);
    if (figure) return beyond_the_edge(reason, box, *figure);
    return text::arg(text::translate("classic", "%1厳密解でも、このセルに %2 はありません。"),
                     {reason, figure_name(box)});
}

}  // namespace helvarin::classic
