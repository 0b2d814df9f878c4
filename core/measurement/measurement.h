#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/exceptions.h"
#include "measurement/stated_values.h"

namespace helvarin::measurement {

// One measured point in volts and amperes, in the program's convention: the current is
// negative while the cell delivers power.
struct MeasuredPoint {
    double V, I;
};

enum class VoltageUnit { V, mV };
enum class CurrentUnit { A, mA, uA, nA, A_per_cm2, mA_per_cm2, uA_per_cm2 };

const char* unit_symbol(VoltageUnit unit);
const char* unit_symbol(CurrentUnit unit);
bool is_current_density(CurrentUnit unit);

// How a text file was read.
struct TextFormat {
    char separator = ',';  // ',', ';', '\t', or ' ' for any run of blanks
    char decimal_mark = '.';
    std::vector<int> header_lines;  // line numbers (from 1) of the recognised header lines
    int voltage_column = 0;         // from 0
    int current_column = 1;
    VoltageUnit voltage_unit = VoltageUnit::V;
    CurrentUnit current_unit = CurrentUnit::A;
    std::optional<double> area;  // the S (cm²) a density was multiplied by
    bool sign_flipped = false;   // the file counted the delivered current as positive
    // A file that sweeps the voltage one way and then back holds two curves: the index of the
    // first point of the second sweep; nothing for a single sweep.
    std::optional<std::size_t> second_sweep;
    // What the header lines declare: the cell area in cm², the temperature in K and the light
    // (irradiance) in W/m², each only when it can be right (see MeasuredCurve::unusable).
    std::optional<double> declared_area, declared_temperature, declared_light;
};

// A line that is neither blank, a comment, a header nor data; reading went on without it.
struct SkippedLine {
    int line;          // from 1
    std::string text;  // as in the file, without its line end
};

struct MeasuredCurve {
    std::vector<MeasuredPoint> points;  // in the order of the file
    TextFormat format;
    std::vector<SkippedLine> skipped;
    // The light (W/m²) and the cell temperature (K) the file says the curve was measured under.
    std::optional<double> light, temperature;
    // What the file states of the cell or of the curve's conditions that cannot be right: out of
    // range, or stated twice with different values. Such a statement is not used.
    std::vector<Unusable> unusable;
};

// A file that gives no curve. `Code` names the reason for programs ("no-data",
// "too-few-points", "area-required", "area-invalid", "unreadable-file", "file-too-large",
// "ivcurves-invalid", "unusable-statement");
// `Message` says it in Japanese.
class EMeasurementError : public common::Exception {
public:
    EMeasurementError(std::string code, std::string message, int points_found = 0)
        : common::Exception(std::move(message)), Code(std::move(code)), PointsFound(points_found) {}
    const char* ClassName() const override { return "EMeasurementError"; }

    std::string Code;
    int PointsFound;  // data points read before the file was refused
};

// The fewest points a curve may have.
constexpr int minimum_points = 5;

// Reads a measured I–V curve from the text of a tracer's or a spreadsheet's export. `area` is
// the cell area S in cm², needed only when the current column is a current density (the area
// the header declares serves when it is not given). Header lines such as "Area (cm2),4",
// "面積: 25 mm²", "Temperature (C),25", "Temp = 298 K" or "Irradiance (W/m2),800" declare the area, the
// temperature and the light. Throws
// EMeasurementError when the text holds fewer than `minimum_points` data points, or a density
// column without a positive finite area.
MeasuredCurve read_measurement(std::string_view text, std::optional<double> area);
// A file larger than kMostFileBytes (value_ranges.h) is refused unread.
MeasuredCurve read_measurement_file(const std::filesystem::path& path, std::optional<double> area);

enum class SweepChoice { Both, Forward, Reverse };
// The points of the sweeps chosen, one curve each: Forward is the sweep of rising voltage. A
// single sweep is itself whatever the choice.
std::vector<std::vector<MeasuredPoint>> sweep_curves(const MeasuredCurve& curve, SweepChoice sweep);

// One line each, in Japanese, for the window and the command line.
std::string describe_format(const TextFormat& format);
std::string describe_skipped(const SkippedLine& skipped);

}  // namespace helvarin::measurement
