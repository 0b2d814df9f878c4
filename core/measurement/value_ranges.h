#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace helvarin::measurement {

// The largest measurement file the program reads: a tracer's densest export of one curve is a
// small part of it. A larger file is refused before it is read.
inline constexpr std::uintmax_t kMostFileBytes = 10'000'000;

// The cell areas [cm²] a curve is converted and fitted with: from a microcell of 1 µm² to ten
// square metres, more than any module.
inline constexpr double kLeastArea = 1e-8;
inline constexpr double kMostArea = 1e5;

// The most cells in series a measured curve may span: far more than any module has, and few
// enough that the fit's numbers stay meaningful.
inline constexpr int kMostSeriesCells = 1000;

// The most photocurrent density [A/cm²] a sunlit cell gives: the whole AM1.5G photon flux above
// 1.1 eV carries 0.044 A/cm², and no cell delivers more than about 0.07. A curve whose |Isc|
// gives more on an area was measured on a larger one: a module, or cells in parallel.
inline constexpr double kMostPhotocurrentDensity = 0.1;

// Why an area [cm²] or a number of cells in series lies outside its range, or nothing. With
// conditions::light_problem and temperature_problem these check every value that comes from a
// file or from the user.
std::optional<std::string> area_problem(double cm2);
std::optional<std::string> cells_problem(double cells);

}  // namespace helvarin::measurement
