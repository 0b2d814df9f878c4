/*
 * Evaluates the diode equation for one voltage and current pair and tells whether the current fits
 * it. Each step works in extended precision but stores its result as a double, and later steps
 * read that rounded value. The first fault ends the evaluation, keeping the values stored so far.
 */
#include "classic/diode_model.h"

#include <cmath>

using helvarin::common::Extended;
using helvarin::common::Fault;
using helvarin::common::try_divide;
using helvarin::common::try_store;
using helvarin::quantities::kBoltzmann;
using helvarin::quantities::kElementaryCharge;

namespace helvarin::classic {

// Only ever sets the flag, so the caller passes it in as false.
Extended runtime_exp(double x, bool& overflowed) {
    if (x >= 709.7822265625) {
        overflowed = true;
        return std::numeric_limits<Extended>::infinity();
    }
    if (x <= -708.39599609375) return 0;
    return expl(x);
}

PointEvaluation evaluate_model(const CalculationState& cell, double V, double I) {
    PointEvaluation r;
    const auto fail = [&r](Fault fault, int step) {
        r.fault = fault;
        r.fault_step = step;
        return r;
    };
    const Extended q = kElementaryCharge;
    const Extended k = kBoltzmann;

    if (Fault f = try_store(V - cell.Rs * static_cast<Extended>(I), r.Vd); f != Fault::None) {
        return fail(f, 1);
    }

    Extended arg;
    const Extended thermal = (cell.n * k) * cell.T;
    if (Fault f = try_divide(q * r.Vd, thermal, arg); f != Fault::None) return fail(f, 2);
    if (Fault f = try_store(arg, r.DiodeArg); f != Fault::None) return fail(f, 2);

    if (Fault f = try_store(cell.Jo * static_cast<Extended>(cell.S), r.I0); f != Fault::None) {
        return fail(f, 3);
    }

    // An overflow is only flagged here, so no fault carries step 4.
    const Extended e = runtime_exp(r.DiodeArg, r.exp_overflow);

    const Extended diode = (e - 1) * r.I0;
    // With an infinite exponential and I0 of 0 the product is NaN, which ends here as InvalidOp.
    if (std::isnan(diode)) return fail(Fault::InvalidOp, 5);
    if (Fault f = try_store(diode, r.Id); f != Fault::None) return fail(f, 5);

    Extended shunt;
    if (Fault f = try_divide(r.Vd, cell.Rsh, shunt); f != Fault::None) return fail(f, 6);
    const Extended model = (r.Id - cell.Jph * static_cast<Extended>(cell.S)) + shunt;
    if (Fault f = try_store(model, r.Imodel); f != Fault::None) return fail(f, 6);

    if (Fault f = try_store(I - static_cast<Extended>(r.Imodel), r.d); f != Fault::None) {
        return fail(f, 7);
    }
    // The bound is inclusive, and a faulted point keeps accepted false because it returned
    // earlier.
    r.accepted = std::fabs(r.d) <= kTolerance;
    return r;
}

}  // namespace helvarin::classic
