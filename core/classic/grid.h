#pragma once

#include <span>

#include "quantities/quantities.h"

namespace helvarin::classic {

// The scan voltages, −0.2 V upward in accumulated steps of 0.001 V, each step rounded to double.
std::span<const double> voltage_grid();
// The scan currents of every column, −5.1 mA upward in accumulated steps of 1e-7 A.
std::span<const double> current_grid();

// The values that end the two loops, left in V and I after a complete scan.
double voltage_after_grid();
double current_after_grid();

}  // namespace helvarin::classic
