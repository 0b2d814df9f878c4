#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "measurement/measurement.h"

namespace helvarin::measurement {

// Everything a measurement file gives, whatever its kind: a tracer's or a spreadsheet's text
// (one curve, perhaps of two sweeps) or an ivcurves JSON file (each of its curves).
struct MeasurementFile {
    std::vector<MeasuredCurve> curves;
    std::string description;  // how it was read, in Japanese
    bool ivcurves = false;
    // What the file says of the cell: cells in series (ivcurves), its temperature in K (ivcurves,
    // or a text's header) and its area in cm² (a text's header), each only when it can be right.
    std::optional<int> cells;
    std::optional<double> temperature, area;
};

// Reads a file the way the window and helvarin-fit both do: a name ending in .json as an
// ivcurves file, anything else as text. `area` as for read_measurement. Throws
// EMeasurementError.
MeasurementFile read_measurement_source(const std::filesystem::path& path,
                                        std::optional<double> area);

// What the file states of `what`, in any of its curves, that cannot be right; each reason once.
std::vector<Unusable> unusable_statements(const MeasurementFile& file, Stated what);

}  // namespace helvarin::measurement
