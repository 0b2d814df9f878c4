/*
 * Solves one cell exactly and lays its figures out in result-box order, once the cell has passed
 * the domain check.
 */
#include "exact_column.h"

#include "exact/exact_solution.h"

namespace helvarin_scan {

ExactColumn exact_column(const helvarin::classic::CalculationState& s, double light) {
    namespace exact = helvarin::exact;
    ExactColumn column;
    const exact::DiodeCell cell = exact::cell_from_inputs(s.S, s.Jph, s.Rs, s.Rsh, s.Jo, s.n, s.T);
    column.outside = exact::domain_violation(cell);
    // The figures stay empty here, so outside must be read before an absent figure is taken to
    // mean anything.
    if (column.outside) return column;
    const exact::Figures f = exact::exact_figures(cell, s.S, light);
    for (int box = 0; box < helvarin::quantities::kResultBoxes; ++box) {
        column.figures[box] =
            exact::box_figure(f, static_cast<helvarin::quantities::ResultBox>(box));
    }
    return column;
}

}  // namespace helvarin_scan
