#pragma once

#include <array>
#include <cmath>
#include <string>

namespace helvarin::quantities {

// The seven inputs, in the order of the main window's boxes Edit1 to Edit7.
enum class Input { S, Jph, Rs, Rsh, Jo, n, T };
inline constexpr int kInputs = 7;

struct InputQuantity {
    const char* name;          // "Jph"
    const char* unit;          // "A/cm²"; empty for n
    const char* default_text;  // what a fresh window's box holds
    // The slider's range in the analysis window, one a teacher would use; the boxes accept any
    // readable value.
    double slider_low, slider_high;
    bool slider_logarithmic;
};

inline constexpr std::array<InputQuantity, kInputs> kInputQuantities = {{
    {"S", "cm²", "0.5", 0.1, 20, false},
    {"Jph", "A/cm²", "0.01", 1e-5, 0.1, true},
    {"Rs", "Ω", "10", 0, 50, false},
    {"Rsh", "Ω", "5000", 10, 1e7, true},
    {"Jo", "A/cm²", "1e-13", 1e-16, 1e-6, true},
    {"n", "", "1", 0.5, 3, false},
    {"T", "K", "300", 200, 400, false},
}};

constexpr const InputQuantity& quantity(Input input) {
    return kInputQuantities[static_cast<int>(input)];
}
constexpr int index(Input input) { return static_cast<int>(input); }

// The seven input texts, Edit1 to Edit7, and the values read from them.
using ParameterTexts = std::array<std::string, kInputs>;
using InputValues = std::array<double, kInputs>;
inline const ParameterTexts kDefaultTexts = [] {
    ParameterTexts texts;
    for (int k = 0; k < kInputs; ++k) texts[k] = kInputQuantities[k].default_text;
    return texts;
}();

// The conditions a cell is translated to: the light and the cell's temperature. The seven
// inputs describe the cell at the reference light and at its own temperature T.
enum class Condition { Light, Temperature };
inline constexpr int kConditions = 2;
inline constexpr double kReferenceLight = 1000;  // W/m²
// 25 °C, where the materials' band gaps are given and a fit reckons its reference cell. The
// translation computes in extended precision from the long double; both round alike.
inline constexpr long double kReferenceTemperatureExtended = 298.15L;           // K
inline constexpr double kReferenceTemperature = kReferenceTemperatureExtended;  // K
static_assert(kReferenceTemperature == 298.15);

// The power density [W/cm²] a light [W/m²] brings to the cell, which η is reckoned against. The
// reference light gives 1000/10000, which rounds to the same double as 0.1: the main window's
// 100 mW/cm², exactly.
constexpr double light_power_density(double light) { return light / 10000; }
static_assert(light_power_density(kReferenceLight) == 0.1);

struct ConditionQuantity {
    const char* name;        // "G"
    const char* ascii_name;  // in files and on the command line: "light"
    const char* unit;        // "W/m²"
    double slider_low, slider_high;
    bool slider_logarithmic;
};

inline constexpr std::array<ConditionQuantity, kConditions> kConditionQuantities = {{
    {"G", "light", "W/m²", 1, 2000, true},
    {"TC", "temperature", "K", 200, 400, false},
}};

constexpr const ConditionQuantity& quantity(Condition condition) {
    return kConditionQuantities[static_cast<int>(condition)];
}

// The nine figures, in the order of the result boxes Edit8 to Edit16.
enum class ResultBox { Voc, Isc, Pmax, Vmax, Imax, FF, Eta, Roc, Rsc };
inline constexpr int kResultBoxes = 9;

struct FigureQuantity {
    const char* name;        // as the box's caption shows it: "η"
    const char* ascii_name;  // in files and on the command line: "Eta"
    const char* unit;        // the box's unit: "mA"; empty for FF
    double scale;            // from SI units (V, A, W, Ω, a fraction) to the box's unit
};

inline constexpr std::array<FigureQuantity, kResultBoxes> kFigureQuantities = {{
    {"Voc", "Voc", "V", 1},
    {"Isc", "Isc", "mA", 1000},
    {"Pmax", "Pmax", "mW", 1000},
    {"Vmax", "Vmax", "V", 1},
    {"Imax", "Imax", "mA", 1000},
    {"FF", "FF", "", 1},
    {"η", "Eta", "%", 100},
    {"Roc", "Roc", "Ω", 1},
    {"Rsc", "Rsc", "Ω", 1},
}};

constexpr const FigureQuantity& quantity(ResultBox box) {
    return kFigureQuantities[static_cast<int>(box)];
}
constexpr const char* figure_name(ResultBox box) { return quantity(box).name; }
constexpr double display_scale(ResultBox box) { return quantity(box).scale; }

// No cell turns into power more light than it gets: an η above this fraction comes from an area
// that is not the cell's, and is shown as not physical rather than as a figure.
inline constexpr double kMostEfficiency = 1;
// Whether a figure in its box's unit (η in %) is one a cell can have.
constexpr bool physical_figure(ResultBox box, double value) {
    return box != ResultBox::Eta || !(value > kMostEfficiency * display_scale(box));
}

// A name with its unit in brackets, as table headers show it: "Isc [mA]", "FF".
inline std::string with_unit(const char* name, const char* unit) {
    return *unit ? std::string(name) + " [" + unit + "]" : std::string(name);
}

// The text of a result box whose figure the grid could not determine.
inline constexpr const char* kUndeterminedText = "\uFF0D";  // －

// Why the grid could not give a figure.
enum class Shortfall {
    NoZeroCurrent,         // Voc: the curve never reached zero current inside the grid
    ZeroCurrentSkipped,    // Voc: it crossed zero current with no point within ±0.1 mA
    VocFarFromExact,       // Voc: the ±0.1 mA band is so wide that its point lies >10 % off
    NoShortCircuitPoint,   // Isc: no accepted point in the 0 V column
    NeedsIsc,              // Pmax, Vmax, Imax: without Isc there is no power quadrant
    NoPowerDelivered,      // Pmax, Vmax, Imax: no accepted point delivers power
    MaxPowerBeyondGrid,    // Pmax, Vmax, Imax: the power still rises at the grid's edge
    NeedsFigures,          // FF, Eta: a figure they are formed from is undetermined
    FillFactorOutOfRange,  // FF: the grid's figures give no value in (0, 1]
    AreaTooSmall,          // Eta: S is not positive, or too small for a number
    NoSampleBelow,         // Roc: no negative current; Rsc: no point near −0.01 V
    NoSampleAbove,         // Roc: no positive current; Rsc: no point near +0.01 V
    EqualCurrents,         // Rsc: both sides lie on the same current row
};

// The grid: voltages from the first column upward in steps while below the edge, currents from
// the lowest row upward while below the highest.
inline constexpr int kColumns = 1000;
inline constexpr int kRows = 151001;
inline constexpr double kFirstVoltage = -0.2;    // V
inline constexpr double kVoltageStep = 0.001;    // V
inline constexpr double kLastVoltage = 0.799;    // V, the last column
inline constexpr double kVoltageEdge = 0.8;      // V, where the voltages end
inline constexpr double kLowestCurrent = -0.0051;  // A
inline constexpr double kCurrentStep = 1e-7;       // A
inline constexpr double kHighestCurrent = 0.01;    // A, where the currents end

// A current at the grid's edge [A] in mA, as charts and messages give it. The edges are whole µA:
// rounding there reads −0.0051 A as −5.1 mA, not as the −5.1000000000000005 of a bare product.
inline double grid_edge_in_mA(double amperes) { return std::round(amperes * 1e6) / 1000; }

// The side of the main window's chart box, in pixels; a run's pixels depend on it.
inline constexpr int kChartSize = 313;

}  // namespace helvarin::quantities
