#pragma once

#include <optional>
#include <string>
#include <vector>

namespace helvarin::measurement {

// What a measurement file may state of its cell and of the conditions a curve was measured
// under, in the program's units: cm², K, W/m² and a count.
enum class Stated { Area, Temperature, Light, Cells };

// A statement that cannot be right, and so is not used: what it was about, and why, naming the
// value and the range allowed, in Japanese.
struct Unusable {
    Stated what;
    std::string reason;
};

// Why a value the file states cannot be right (outside its range), or nothing.
std::optional<Unusable> check_stated(Stated what, double value);
// A file that states one thing twice, with different values.
Unusable conflicting(Stated what, double first, double second);

// Where a value the fit uses came from: the user's for this file, the user's for every file, the
// file's own statement, or the program's default.
enum class Source { Given, Standing, File, Default };
struct Chosen {
    double value;
    Source from;
};

// The value of one condition a curve is fitted with: `given` (the user's, for this file) over
// what the file states, then `standing` (the user's, for files that state nothing), then
// `fallback`. A statement that cannot be right (`unusable`, the reasons about `what`) is not
// used: with a value of the user's the fit goes on with it and `warnings` gets the reason, once;
// without one, EMeasurementError "unusable-statement" refuses with the reason.
Chosen choose_condition(Stated what, std::optional<double> stated,
                        const std::vector<Unusable>& unusable, std::optional<double> given,
                        std::optional<double> standing, double fallback,
                        std::vector<std::string>& warnings);

}  // namespace helvarin::measurement
