/*
 * Builds the whole table as one string, row after row through csv_line. The curve, the maxima and
 * the two named points go through one lambda that leaves the place and light columns empty; the
 * cell rows follow and fill them from the layout. The state must belong to this layout:
 * state.cells and layout.light are read with the same index.
 */
#include "module/module_csv.h"

#include <charconv>

#include "common/csv.h"
#include "common/std_compat.h"
#include "module/cell_place.h"
#include "text/translate.h"

using helvarin::common::csv_line;

namespace helvarin::module {
namespace {

// Without a precision, to_chars writes the shortest digits that read back to the same double, and
// no locale can turn the decimal point into a comma. The longest such text has 24 characters, so
// the buffer suffices; a failure would leave the field empty.
std::string number(double x) {
    char digits[32];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, x);
    return ec == std::errc() ? std::string(digits, end) : std::string();
}

}  // namespace

std::string_view current_convention() {
    return text::translate("module", "電流は発電中が負、電力は発電する向きが正");
}

std::string_view maximum_power_point_name() { return text::translate("module", "最大電力点"); }

std::string_view operating_point_name() { return text::translate("module", "動作点"); }

std::string module_csv(const Layout& layout, const std::vector<exact::CurvePoint>& curve,
                       const ArrayFigures& figures, const OperatingState& state) {
    std::string out = "\xEF\xBB\xBF";
    out += csv_line({std::string(text::translate("module", "点")),
                     std::string(text::translate("module", "ストリング")),
                     std::string(text::translate("module", "モジュール")),
                     std::string(text::translate("module", "セル")),
                     std::string(text::translate("module", "光")), "V [V]",
                     std::string(text::translate("module", "I [A]（発電中は負）")),
                     std::string(text::translate("module", "P [W]（発電中は正）"))});
    auto point = [&out](std::string_view what, double V, double I, double P) {
        out += csv_line({std::string(what), "", "", "", "", number(V), number(I), number(P)});
    };
    // A curve point has no power of its own, so it is taken here with the sign turned: 30 V at −8
    // A gives 240 W delivered.
    for (const exact::CurvePoint& p : curve)
        point(text::translate("module", "曲線"), p.V, p.I, -p.V * p.I);
    for (const PowerPoint& m : figures.maxima)
        point(text::translate("module", "極大"), m.V, m.I, m.P);
    point(maximum_power_point_name(), figures.mpp.V, figures.mpp.I, figures.mpp.P);
    point(operating_point_name(), state.point.V, state.point.I, state.point.P);
    for (std::size_t k = 0; k < state.cells.size(); ++k) {
        // k counts through the array from 0, string by string; the row shows the place from 1, so
        // k = 0 is string 1, module 1, cell 1.
        const Place p = counted_from_one(cell_place(layout, k));
        const CellState& c = state.cells[k];
        out += csv_line({std::string(text::translate("module", "セル")), std::to_string(p.string),
                         std::to_string(p.module), std::to_string(p.index), number(layout.light[k]),
                         number(c.V), number(c.I), number(c.P)});
    }
    return out;
}

}  // namespace helvarin::module
