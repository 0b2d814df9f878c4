#pragma once

#include <vector>

#include "module/module_layout.h"

// A plain solution of a module layout for the tests, sharing nothing with the product's solver:
// plain bisection in long double for every root (cell, string, array) and a dense voltage grid
// with golden-section refinement for the power's maxima. Slow, and meant to be.
namespace module_reference {

struct Maximum {
    long double V, I, P;  // I in the generator convention
};

class Reference {
public:
    explicit Reference(const helvarin::module::Layout& layout);

    long double string_voltage(int string, long double I) const;
    long double array_current(long double V) const;  // generator convention
    long double open_circuit_voltage() const;
    std::vector<Maximum> maxima(int grid_points) const;

private:
    long double cell_current(long double light, long double vd) const;
    long double cell_voltage(long double light, long double i) const;
    long double string_current(int string, long double V) const;

    helvarin::module::Layout layout_;
};

}  // namespace module_reference
