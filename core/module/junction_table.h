#pragma once

#include <cstddef>
#include <vector>

#include "module/module_cell.h"

namespace helvarin::module {

// A module cell's diode voltage as a function of its excess current e = IL·L − i, the only place
// where the light enters: one table serves every cell of an array, whatever its light. Knots in
// vd carry e(vd) and the first two derivatives of vd(e), so that a quintic Hermite piece between
// two of them gives vd and dvd/de; knots are added until the piece's middle agrees with the
// model to a few units of the last place.
class JunctionTable {
public:
    // A table for excess currents from `least` to `most` (to the last places of their voltages); empty for a cell without a shunt
    // (whose voltage has a closed form) or where the model's voltage is not smooth enough.
    JunctionTable(const ModuleCell& cell, double least, double most);

    bool empty() const { return knots_.empty(); }
    // vd and dvd/de at e; false outside the table. `hint` is a piece near e, and becomes e's:
    // an excess current near the last one costs a step or two.
    bool at(double e, std::size_t& hint, double& vd, double& slope) const;
    // Whether e lies on the piece.
    bool holds(std::size_t piece, double e) const {
        return piece + 1 < knots_.size() && e >= knots_[piece].e && e <= knots_[piece + 1].e;
    }

private:
    struct Knot {
        double e, vd, slope, curvature;  // e, vd, dvd/de, d²vd/de²
    };
    Knot knot(double vd) const;
    bool refine(const Knot& a, const Knot& b, int depth);
    static void interpolate(const Knot& a, const Knot& b, double e, double& vd, double& slope);

    CellCurve curve_;
    double inverse_a_, I0_over_a2_, G_, b_, Vbr_, m_;
    std::vector<Knot> knots_;
};

}  // namespace helvarin::module
