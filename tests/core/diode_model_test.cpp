/*
 * Checks the diode model's evaluation of a single (V, I) point at its numeric edges: the
 * exponential's cut-offs, the acceptance tolerance and the arithmetic faults. Each model test
 * starts from a fresh default state, changes a few parameters and passes it to evaluate_model. A
 * fault is checked as a kind together with the step that raised it, while an exponential past its
 * limit is reported through a separate flag.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "classic/diode_model.h"

using helvarin::classic::CalculationState;
using helvarin::classic::evaluate_model;
using helvarin::classic::PointEvaluation;
using helvarin::classic::runtime_exp;
using helvarin::common::Fault;

namespace helvarin {
namespace {

CalculationState defaults() {
    CalculationState s;
    s.S = 0.5;
    s.Jph = 0.01;
    s.Rs = 10;
    s.Rsh = 5000;
    s.Jo = 1e-13;
    s.n = 1;
    s.T = 300;
    return s;
}

// Both cut-offs are inclusive: the limit itself gives infinity and the floor itself gives exactly
// zero. nextafter supplies the neighbouring double on the finite, nonzero side.
TEST(RuntimeExp, OverflowsFromItsLimitAndVanishesBelowItsFloor) {
    bool overflowed = false;
    EXPECT_EQ(runtime_exp(std::nextafter(709.7822265625, 0.0), overflowed),
              expl(std::nextafter(709.7822265625, 0.0)));
    EXPECT_FALSE(overflowed);
    EXPECT_TRUE(std::isinf(runtime_exp(709.7822265625, overflowed)));
    EXPECT_TRUE(overflowed);
    // The flag is still set from the call above, so it must be cleared to show that tiny results
    // leave it alone.
    overflowed = false;
    EXPECT_EQ(runtime_exp(-708.39599609375, overflowed), 0.0L);
    EXPECT_GT(runtime_exp(std::nextafter(-708.39599609375, 0.0), overflowed), 0.0L);
    EXPECT_FALSE(overflowed);
}

// With no diode term and a 1 Ω shunt the model current is V itself, so d = I − V.
CalculationState linear_cell() {
    // Keeps n and T nonzero, so the exponent's division at step 2 cannot fault.
    CalculationState s = defaults();
    s.S = 0;
    s.Jph = 0;
    s.Rs = 0;
    s.Rsh = 1;
    return s;
}

// With V = 0, d equals I, so ±5e-8 sits exactly on the bound and the next double outwards fails.
TEST(Acceptance, ToleranceIsInclusive) {
    const CalculationState s = linear_cell();
    EXPECT_TRUE(evaluate_model(s, 0, 5e-8).accepted);
    EXPECT_TRUE(evaluate_model(s, 0, -5e-8).accepted);
    EXPECT_FALSE(evaluate_model(s, 0, std::nextafter(5e-8, 1.0)).accepted);
    EXPECT_FALSE(evaluate_model(s, 0, std::nextafter(-5e-8, -1.0)).accepted);
}

struct FaultCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*change)(CalculationState&);
    double V;
    double I;
    Fault fault;
    int step;
};

class FaultsAt : public testing::TestWithParam<FaultCase> {};

TEST_P(FaultsAt, TheStepThatFails) {
    const FaultCase& c = GetParam();
    CalculationState s = defaults();
    c.change(s);
    const PointEvaluation r = evaluate_model(s, c.V, c.I);
    EXPECT_EQ(r.fault, c.fault);
    EXPECT_EQ(r.fault_step, c.step);
    EXPECT_FALSE(r.exp_overflow);
}

// A nonzero value over zero is ZeroDivide, but 0/0 is InvalidOp, hence the rows with V = I = 0.
// For the products, 1e200 · 1e200 already overflows at step 3, whereas 0.5 · 1e300 = 5e299 fits
// and overflows only once multiplied by the exponential at step 5.
INSTANTIATE_TEST_SUITE_P(
    Model, FaultsAt,
    testing::Values(
        FaultCase{"IdealityZero", [](CalculationState& s) { s.n = 0; }, -0.2, -0.0051,
                  Fault::ZeroDivide, 2},
        FaultCase{"TemperatureZero", [](CalculationState& s) { s.T = 0; }, -0.2, -0.0051,
                  Fault::ZeroDivide, 2},
        FaultCase{"IdealityZeroAtZeroDiodeVoltage", [](CalculationState& s) { s.n = 0; }, 0, 0,
                  Fault::InvalidOp, 2},
        FaultCase{"ShuntZero", [](CalculationState& s) { s.Rsh = 0; }, -0.2, -0.0051,
                  Fault::ZeroDivide, 6},
        FaultCase{"ShuntZeroAtZeroDiodeVoltage", [](CalculationState& s) { s.Rsh = 0; }, 0, 0,
                  Fault::InvalidOp, 6},
        FaultCase{"ExponentBeyondTheDoubleRange", [](CalculationState& s) { s.n = 1e-310; }, 0.5,
                  -0.0051, Fault::Overflow, 2},
        FaultCase{"SaturationCurrentBeyondTheDoubleRange",
                  [](CalculationState& s) { s.Jo = s.S = 1e200; }, 0.5, -0.0051, Fault::Overflow,
                  3},
        FaultCase{"DiodeCurrentBeyondTheDoubleRange", [](CalculationState& s) { s.Jo = 1e300; },
                  0.5, -0.0051, Fault::Overflow, 5},
        FaultCase{"ModelCurrentBeyondTheDoubleRange", [](CalculationState& s) { s.Rsh = 1e-310; },
                  0.5, -0.0051, Fault::Overflow, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Model, ExponentOverflowIsInfiniteAndRejected) {
    CalculationState s = defaults();
    // At 1 K, kT/q is about 8.6e-5 V, so 0.5 V makes an exponent near 5800, far beyond 709.78.
    s.T = 1;
    const PointEvaluation r = evaluate_model(s, 0.5, 0.0);
    EXPECT_TRUE(r.exp_overflow);
    EXPECT_EQ(r.fault, Fault::None);
    EXPECT_EQ(r.Id, std::numeric_limits<double>::infinity());
    EXPECT_FALSE(r.accepted);
}

TEST(Model, ExponentOverflowTimesZeroSaturationCurrentIsInvalid) {
    CalculationState s = defaults();
    s.T = 1;
    // Zero area makes the saturation current zero, and zero times the infinite exponential is
    // undefined.
    s.S = 0;
    const PointEvaluation r = evaluate_model(s, 0.5, 0.0);
    EXPECT_TRUE(r.exp_overflow);
    EXPECT_EQ(r.fault, Fault::InvalidOp);
    EXPECT_EQ(r.fault_step, 5);
}

}  // namespace
}  // namespace helvarin
