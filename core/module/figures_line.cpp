/*
 * Builds the summary in three steps: the power maxima are joined into one string, the template's
 * two-digit places are replaced directly, and text::arg fills the nine that remain. Voltages,
 * currents and powers all go through the caller's `figure`, also inside the hot spot's sentence.
 */
#include "module/figures_line.h"

#include <string_view>
#include <utility>

#include "module/module_csv.h"
#include "text/translate.h"

namespace helvarin::module {

std::string figures_line(const ArrayFigures& figures, const OperatingState& state,
                         const std::optional<HotSpot>& hot,
                         const std::function<std::string(double)>& figure) {
    std::string maxima;
    for (const PowerPoint& m : figures.maxima) {
        // The first place is the separator, empty while the list is still empty, so none leads or
        // trails.
        maxima += text::arg(
            text::translate("module", "%1%2 W（%3 V）"),
            {maxima.empty() ? "" : text::translate("module", "、"), figure(m.P), figure(m.V)});
    }
    std::string line(
        text::translate("module",
                        "Voc %1 V、Isc %2 A、最大電力 %3 W（%4 V）。電力の極大 %5 個: %6\n"
                        "動作点 %7 V、%8 A、%9 W。%10（%11）"));
    // the two-digit places first, so that "%1" does not take the start of "%10"
    for (const auto& [place, value] :
         {std::pair{std::string_view("%11"), std::string(current_convention())},
          std::pair{std::string_view("%10"), hot_spot_sentence(hot, figure)}}) {
        // A translation without this place just goes without the value.
        if (const auto at = line.find(place); at != std::string::npos)
            line.replace(at, place.size(), value);
    }
    return text::arg(line, {figure(figures.Voc), figure(figures.Isc), figure(figures.mpp.P),
                            figure(figures.mpp.V), std::to_string(figures.maxima.size()),
                            maxima.empty() ? text::translate("module", "なし") : maxima,
                            figure(state.point.V), figure(state.point.I), figure(state.point.P)});
}

}  // namespace helvarin::module
