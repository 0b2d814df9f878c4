#pragma once

namespace helvarin::quantities {

// The model's constants, as the classic program rounds them.
inline constexpr double kElementaryCharge = 1.602e-19;  // q, C
inline constexpr double kBoltzmann = 1.381e-23;         // k, J/K

// The exact SI values, for data published with them (the ivcurves reference curves): their
// thermal voltages must be reckoned as they were made.
inline constexpr double kCodataElementaryCharge = 1.602176634e-19;  // q, C
inline constexpr double kCodataBoltzmann = 1.380649e-23;            // k, J/K

// The diode's thermal voltage n·k·T/q [V], in the precision of its arguments and in that order,
// so that a caller keeps the rounding it had.
template <typename Real>
constexpr Real thermal_voltage(Real n, Real T, Real k = kBoltzmann, Real q = kElementaryCharge) {
    return n * k * T / q;
}

}  // namespace helvarin::quantities
