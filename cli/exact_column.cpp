#include "exact_column.h"

#include "exact/exact_solution.h"

namespace helvarin_scan {

ExactColumn exact_column(const helvarin::CalculationState& s) {
    namespace exact = helvarin::exact;
    ExactColumn column;
    const exact::DiodeCell cell = exact::cell_from_inputs(s.S, s.Jph, s.Rs, s.Rsh, s.Jo, s.n, s.T);
    column.outside = exact::domain_violation(cell);
    if (column.outside) return column;
    const exact::Figures f = exact::exact_figures(cell, s.S);
    const std::optional<double>* figures[helvarin::kResultBoxes] = {
        &f.Voc, &f.Isc, &f.Pmax, &f.Vmax, &f.Imax, &f.FF, &f.Eta, &f.Roc, &f.Rsc};
    for (int box = 0; box < helvarin::kResultBoxes; ++box) {
        if (*figures[box]) {
            column.figures[box] =
                **figures[box] * helvarin::display_scale(static_cast<helvarin::ResultBox>(box));
        }
    }
    return column;
}

}  // namespace helvarin_scan
