/*
 * Brings the two kinds of measurement file into one MeasurementFile, choosing the reader by the
 * file's extension. An ivcurves file may give many curves, any other file gives one, and what was
 * stated about the cell is copied up to the file level. unusable_statements later gathers the
 * refused statements from all the curves.
 */
#include "measurement/measurement_file.h"

#include <algorithm>
#include <cctype>

#include "measurement/ivcurves.h"
#include "text/translate.h"

namespace helvarin::measurement {

MeasurementFile read_measurement_source(const std::filesystem::path& path,
                                        std::optional<double> area) {
    std::string extension = path.extension().string();
    // Lower-cased so that ".JSON" matches too. The unsigned char parameter matters because tolower
    // is undefined for negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    MeasurementFile file;
    if (extension == ".json") {
        file.ivcurves = true;
        for (IvcurvesCurve& c : read_ivcurves_file(path)) {
            MeasuredCurve curve;
            curve.points = std::move(c.points);
            curve.temperature = c.temperature;
            curve.light = c.irradiance;
            // Must be found before `c.unusable` is moved away below. It keeps the substitute count
            // of 1 from passing as the file's own.
            const bool cells_unusable =
                std::any_of(c.unusable.begin(), c.unusable.end(),
                            [](const Unusable& u) { return u.what == Stated::Cells; });
            curve.unusable = std::move(c.unusable);
            file.curves.push_back(std::move(curve));
            if (!cells_unusable) file.cells = c.cells_in_series;
            // Curves may differ in temperature; the file keeps that of the last curve that has
            // one, while each curve keeps its own.
            if (c.temperature) file.temperature = c.temperature;
        }
        file.description = text::translate("measurement", "ivcurves JSON、曲線 %n 本", nullptr,
                                           file.curves.size());
        return file;
    }
    MeasuredCurve curve = read_measurement_file(path, area);
    // The format is read here, before the curve is moved into the file.
    file.description = describe_format(curve.format);
    file.area = curve.format.declared_area;
    file.temperature = curve.format.declared_temperature;
    file.curves.push_back(std::move(curve));
    return file;
}

// Lists each reason once, in the order first met: an unusable cell count repeated on three curves
// gives one entry.
std::vector<Unusable> unusable_statements(const MeasurementFile& file, Stated what) {
    std::vector<Unusable> found;
    for (const MeasuredCurve& curve : file.curves) {
        for (const Unusable& u : curve.unusable) {
            const bool known = std::any_of(found.begin(), found.end(),
                                           [&](const Unusable& f) { return f.reason == u.reason; });
            if (u.what == what && !known) found.push_back(u);
        }
    }
    return found;
}

}  // namespace helvarin::measurement
