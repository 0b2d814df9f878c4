#pragma once

#include <vector>

#include "module/module_layout.h"

namespace helvarin::module {

// The colour scale of the cells' power, in W taken up by a cell (negative while it delivers):
// from −delivering through 0 to +dissipating. Both ends come from the layout's cell and shape,
// never from its light, so one shading compares with another.
struct PowerScale {
    double delivering;   // > 0: a fully lit cell's maximum power
    double dissipating;  // > 0: about the most one cell can take up in this layout
};

// The dissipating end: the other cells of the largest group that one cell can be driven by
// (its bypass group, else its whole string) delivering their maximum power into it, plus the
// bypass diode's drop at the cell's short-circuit current; with breakdown no more than the
// short-circuit current at the breakdown voltage.
PowerScale power_scale(const Layout& layout);

struct Rgb {
    int red, green, blue;
};

// The scale stretched to one operating point instead: its ends are the most any cell of the
// array delivers and takes up there; an end no cell reaches stays the layout's.
PowerScale relative_power_scale(const PowerScale& absolute, const std::vector<double>& delivered);

// One diverging scale: blue for a delivering cell, white at 0 W, red for a dissipating one,
// saturated beyond the scale's ends.
Rgb power_colour(double dissipated, const PowerScale& scale);

}  // namespace helvarin::module
