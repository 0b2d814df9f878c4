#pragma once

#include "quantities/quantities.h"

namespace helvarin::classic {

// The numeric state of the main window, in its fixed order: cell parameters, figures,
// maximum-power candidates, scan variables and intermediates, light power density, chart
// geometry. Everything starts at zero.
struct CalculationState {
    double S = 0, Jph = 0, Rs = 0, Rsh = 0, Jo = 0, n = 0, T = 0;
    double Voc = 0, Isc = 0, Pmax = 0, FF = 0, Eta = 0, Rsc = 0, Roc = 0;
    double Pcand = 0, Vmax = 0, Vcand = 0, Imax = 0, Icand = 0;
    double V = 0, I = 0, Vd = 0, Id = 0, I0 = 0;
    double Pin = 0;
    double ChartW = 0, ChartH = 0, GridX = 0, GridY = 0, GridStepX = 0, GridStepY = 0;
    double OriginX = 0, OriginY = 0, ScaleX = 0, ScaleY = 0, PixelX = 0, PixelY = 0;
};

// The seven parameters in the order of their input boxes, Edit1 to Edit7.
inline constexpr double CalculationState::*kParameters[quantities::kInputs] = {
    &CalculationState::S,  &CalculationState::Jph, &CalculationState::Rs, &CalculationState::Rsh,
    &CalculationState::Jo, &CalculationState::n,   &CalculationState::T};

}  // namespace helvarin::classic
