#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "classic/run.h"

namespace helvarin {

// One input stepped from `from` to `to` in `steps` values, both ends included.
struct Sweep {
    int parameter = 2;  // index into the seven inputs: S, Jph, Rs, Rsh, Jo, n, T
    double from = 0;
    double to = 0;
    int steps = 2;
    bool logarithmic = false;
};

inline constexpr int kMaxSweepSteps = 100000;

// The index of an input by its name ("Rs"); nothing for any other name.
std::optional<int> parameter_index(std::string_view name);

// Why a sweep cannot be made, as a short Japanese sentence; nothing when it can.
std::optional<std::string> sweep_problem(const Sweep& sweep);

// The swept values. The ends are exactly `from` and `to`. The values between are spaced equally
// (or equally in their logarithm) and rounded to 15 significant digits, so that a sweep from 0.1
// to 0.9 steps through 0.2, 0.3, … and not 0.30000000000000004. Expects no sweep_problem.
std::vector<double> sweep_values(const Sweep& sweep);

// The text of a value that the input boxes read back as exactly that double in the current
// locale: its shortest round-trip form with the locale's decimal mark, longer only where
// reading in extended precision would round it elsewhere.
std::string exact_parameter_text(double value);

// `base` with the swept input replaced by each value's exact text.
std::vector<ParameterTexts> sweep_texts(const ParameterTexts& base, const Sweep& sweep);

// Reads "PARAM=FROM:TO:STEPS" or "PARAM=FROM:TO:STEPS:log", FROM and TO as the input boxes read
// numbers. Nothing for a malformed text; sweep_problem judges the values.
std::optional<Sweep> parse_sweep(std::string_view text);

}  // namespace helvarin
