#pragma once

#include <cstddef>
#include <vector>

#include "exact/exact_solution.h"
#include "module/module_layout.h"
#include "module/string_model.h"

namespace helvarin::module {

// Currents in the program's convention (negative while the array delivers), powers delivered
// (positive while delivering).
struct PowerPoint {
    double V, I, P;
};

struct ArrayFigures {
    double Voc, Isc;
    PowerPoint mpp;                   // the global maximum; (0, Isc, 0) when nothing is delivered
    std::vector<PowerPoint> maxima;   // every local maximum of P(V) on 0…Voc, by voltage
};

struct CellState {
    double V, I, P;
};
struct BypassState {
    bool conducting;
    double I;  // the diode's current, ≥ 0 from the group's minus to its plus side
};
// Everything at one operating point of the array; cells as Layout::index orders them, bypass
// diodes string by string, module by module, group by group (none without bypass groups).
struct OperatingState {
    PowerPoint point;
    std::vector<CellState> cells;
    std::vector<BypassState> bypass;
    std::size_t hottest;  // the cell that delivers least, i.e. dissipates most
};

// A valid layout (layout_problem() says nothing) solved: equal strings are solved once.
class ArraySolver {
public:
    explicit ArraySolver(Layout layout);

    double current_at(double V) const;
    double voltage_at(double I) const;
    ArrayFigures figures() const;
    // `count` points equally spaced in voltage from 0 to Voc, both included.
    std::vector<exact::CurvePoint> curve(int count, double Voc) const;
    OperatingState state_at_voltage(double V) const;
    OperatingState state_at_current(double I) const;

    const Layout& layout() const { return layout_; }

private:
    struct Kind {
        StringModel model;
        int count;
        int first;  // a string of this kind
        mutable double guess = 0;
    };
    // In the generator convention: the array's current at V, and dI/dV if asked.
    double generator_current(double V, double* slope = nullptr) const;
    double generator_voltage(double I) const;
    // The curve sampled along its parameter t: the string current with one kind of string,
    // the voltage otherwise; dP/dt, dV/dt and dI/dt with each sample.
    struct Sample {
        double t, V, I, dP_dt, dV_dt, dI_dt;
    };
    Sample sample(double t) const;
    const std::vector<Sample>& samples(double Voc, double Isc) const;
    double power_at(double t) const;
    double maximum_between(const Sample& a, const Sample& b) const;
    std::vector<PowerPoint> local_maxima(double Voc, double Isc) const;
    double string_current_at(double V) const;
    OperatingState state(double V, const std::vector<double>& kind_currents) const;

    Layout layout_;
    std::vector<Kind> kinds_;
    std::vector<int> kind_of_;
    int steps_ = 0;  // distinct groups over all kinds: how many knees the curve can have
    mutable std::vector<Sample> samples_;
};

}  // namespace helvarin::module
