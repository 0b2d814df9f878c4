#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "module/junction_table.h"
#include "module/module_cell.h"
#include "module/module_layout.h"

namespace helvarin::module {

// One string in the generator convention (its current positive while it delivers): the voltage
// at a current, each distinct light solved once, and the current at a voltage. The cells' last
// diode voltages are kept as the next solution's starting points, so one model serves one
// thread.
class StringModel {
public:
    struct Point {
        double V, dV_dI;
    };
    // A group of cells in series: how many cells of each light it holds, whether a bypass diode
    // bridges it and how many such groups the string holds.
    struct Group {
        std::vector<std::pair<int, int>> members;  // (light index, cells)
        bool bypassed = false;
        int count = 0;
    };

    // `junction`, if given, is the layout's cell tabulated over the excess currents the string
    // meets; the cells' voltages at a string current are read from it where it reaches.
    StringModel(const Layout& layout, int string,
                std::shared_ptr<const JunctionTable> junction = nullptr);

    Point at_current(double I) const;
    // The current at which the string's voltage is V; +inf below the voltage the bypass diodes
    // hold when they all conduct. `guess` is where the search starts.
    // dV/dI at the last point evaluated goes to dV_dI, if given.
    double current_at(double V, double guess, double* dV_dI = nullptr) const;
    // The current through the cells of a bypassed group when its diode conducts at the string
    // current I (their voltages then add up to −bypass_drop).
    double group_cells_current(const std::vector<std::pair<int, int>>& members, double I) const;

    // The cell at light index k, and the index of a light share.
    const CellCurve& cell(int k) const { return curves_[k]; }
    int light_index(double share) const;
    double current_scale() const { return scale_; }
    std::size_t group_count() const { return groups_.size(); }
    double bypass_drop() const { return drop_; }

private:
    std::vector<double> lights_;
    std::shared_ptr<const JunctionTable> junction_;
    std::vector<CellCurve> curves_;
    std::vector<Group> groups_;
    double drop_;
    double scale_;  // a current of the order of the string's short-circuit current
    // Each light's last solution: the next one starts from its tangent, bent by the curvature.
    struct Last {
        double i, vd, dvd_di, d2vd_di2;
    };
    double guess(int k, double i) const;
    void solve_lights(double I, std::size_t first, std::size_t end) const;
    static constexpr std::size_t kLightsPerBlock = 2048;
    mutable std::vector<Last> last_;
    mutable std::vector<std::size_t> piece_;  // each light's piece of the junction table
    mutable std::vector<double> v_, dv_;
    // The least current at which each bypassed group's diode was seen conducting; the lights
    // that some group not known to conduct holds.
    mutable std::vector<double> conducting_from_;
    mutable std::vector<char> wanted_;
    mutable std::vector<int> needed_;
};

}  // namespace helvarin::module
