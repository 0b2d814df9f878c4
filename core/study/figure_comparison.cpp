/*
 * Sets the exact figures of a cell beside the ones its grid run wrote in the result boxes, and
 * supplies the words a table of them needs. compare_figures takes the exact side as numbers and
 * the grid side as text, which box_value turns back into a number. Impossible figures are removed
 * before the difference is taken, so a difference has a real value on both sides.
 */
#include "study/figure_comparison.h"

#include "classic/number_text.h"
#include "common/exceptions.h"
#include "exact/exact_solution.h"
#include "text/translate.h"

using helvarin::quantities::kResultBoxes;
using helvarin::quantities::physical_figure;
using helvarin::quantities::ResultBox;
using helvarin::text::translate;

namespace helvarin::study {
namespace {

std::optional<double> box_value(const std::string& text) {
    try {
        return static_cast<double>(classic::StrToFloat(text));
    } catch (const common::Exception&) {
        // A box whose text is no number has no grid value. Faults of other types pass through to
        // the caller.
        return std::nullopt;
    }
}

}  // namespace

std::array<FigureComparison, kResultBoxes> compare_figures(const CellAnalysis& analysis) {
    std::array<FigureComparison, kResultBoxes> figures;
    for (int box = 0; box < kResultBoxes; ++box) {
        // The box number serves both as the ResultBox and as the index into the grid's texts and
        // the returned array, so all three must keep one order.
        const auto kind = static_cast<ResultBox>(box);
        FigureComparison& f = figures[box];
        f.exact = exact::box_figure(analysis.figures, kind);
        f.grid = box_value(analysis.grid.texts[box]);
        // The flags must be set while the values are still there, and the resets must come before
        // the difference. An exact η of 104 beside a grid η of 98 leaves the exact side empty and
        // marked, the grid at 98 and no difference; 19.8 beside 20.1 gives −0.3.
        f.exact_impossible = f.exact && !physical_figure(kind, *f.exact);
        f.grid_impossible = f.grid && !physical_figure(kind, *f.grid);
        if (f.exact_impossible) f.exact.reset();
        if (f.grid_impossible) f.grid.reset();
        if (f.exact && f.grid) f.difference = *f.exact - *f.grid;
    }
    return figures;
}

std::string_view impossible_figure_note() { return translate("FigureRows", "ありえない値"); }

// η divides the cell's power by light times area: 150 mW entered with S = 1 cm² at 1000 W/m²
// stands against 100 mW of light and comes out as 150 %.
std::string_view impossible_figure_reason() {
    return translate("FigureRows",
                     "100 % を超える効率は、S がこの電流を出した電池の面積でないときに出ます");
}

// The order is that of the table's columns, and the last header states the sign compare_figures
// uses.
std::array<std::string_view, 5> figure_headers() {
    return {translate("FigureRows", "特性値"), translate("FigureRows", "単位"),
            translate("FigureRows", "厳密解"), translate("FigureRows", "メイン画面の格子"),
            translate("FigureRows", "差（厳密解－格子）")};
}

}  // namespace helvarin::study
