/*
 * Evaluates each grid point, column by column, and reports the accepted ones to the sink; a fault
 * ends the scan by raising.
 */
#include "classic/diode_model.h"
#include "classic/grid.h"
#include "classic/scan.h"

using helvarin::common::Fault;
using helvarin::common::raise;

namespace helvarin::classic {

bool evaluate_point(CalculationState& state, ScanSink& sink) {
    const PointEvaluation r = evaluate_model(state, state.V, state.I);
    if (r.completed(1)) state.Vd = r.Vd;
    if (r.completed(3)) state.I0 = r.I0;
    // Reported between the stores of I0 and Id, so a sink that throws here leaves Id as it was
    // before this point.
    if (r.exp_overflow) sink.exp_overflow();
    if (r.completed(5)) state.Id = r.Id;
    if (r.fault != Fault::None) raise(r.fault);
    return r.accepted;
}

void scan_exhaustive(CalculationState& state, ScanSink& sink) {
    for (const double v : voltage_grid()) {
        state.V = v;
        for (const double i : current_grid()) {
            state.I = i;
            if (evaluate_point(state, sink)) sink.accepted();
        }
        state.I = current_after_grid();
    }
    state.V = voltage_after_grid();
}

}  // namespace helvarin::classic
