#pragma once

namespace helvarin {

// The model's constants, as the classic program rounds them.
inline constexpr double kElementaryCharge = 1.602e-19;  // q, C
inline constexpr double kBoltzmann = 1.381e-23;          // k, J/K

}  // namespace helvarin
