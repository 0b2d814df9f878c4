/*
 * Reads the table of reference fits together with the points of each curve it names, and measures
 * how far a given fit lies from those points. compare returns an RMS and a maximum power, which
 * can be held against the plain fit's figures from the table.
 */
#include "real_curves.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "measurement/measurement.h"

namespace helvarin::real_curves {

std::vector<RealCurve> load_real_curves() {
    const std::string folder = HELVARIN_REAL_CURVES_DIR;
    std::ifstream table(folder + "/plain_fit.csv");
    if (!table) throw std::runtime_error("no plain_fit.csv in " + folder);
    std::string line;
    std::getline(table, line);
    std::vector<RealCurve> curves;
    while (std::getline(table, line)) {
        std::istringstream row(line);
        RealCurve c;
        std::string field;
        std::getline(row, c.file, ',');
        std::getline(row, field, ',');
        c.cells = std::stoi(field);
        std::getline(row, field, ',');  // the number of points, for people reading the table
        // Reading a number stops at the comma, which ignore() then drops before the next one.
        row >> c.plain_rms;
        row.ignore();
        row >> c.plain_pmp;
        row.ignore();
        row >> c.measured_pmp;
        for (const auto& p : measurement::read_measurement_file(folder + "/" + c.file, {}).points) {
            c.points.push_back({p.V, p.I});
        }
        curves.push_back(std::move(c));
    }
    return curves;
}

Comparison compare(const RealCurve& curve, const fit::Result& result) {
    double squares = 0, nearest = HUGE_VAL, Isc = 0;
    for (const auto& p : curve.points) {
        const double miss = exact::current_at(result.cell, p.V) - p.I;
        squares += miss * miss;
        // The strict comparison keeps the earlier of two points equally far from 0 V.
        if (std::abs(p.V) < nearest) {
            nearest = std::abs(p.V);
            Isc = std::abs(p.I);
        }
    }
    // A fit without a maximum power gives NaN, which cannot be mistaken for a power of 0.
    const auto figures = exact::exact_figures(result.cell, 1);
    return {std::sqrt(squares / curve.points.size()), Isc, figures.Pmax.value_or(NAN)};
}

}  // namespace helvarin::real_curves
