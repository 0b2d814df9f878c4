#include "classic/run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "classic/number_text.h"
#include "classic/scan.h"
#include "classic/scan_fast.h"
#include "classic/shortfall_reason.h"
#include "common/exceptions.h"
#include "common/extended.h"
#include "exact/exact_solution.h"

using helvarin::common::divide;
using helvarin::common::Exception;
using helvarin::common::Extended;
using helvarin::common::Fault;
using helvarin::common::store;
using helvarin::common::try_store;
using helvarin::quantities::InputValues;
using helvarin::quantities::kResultBoxes;
using helvarin::quantities::kUndeterminedText;
using helvarin::quantities::kVoltageStep;
using helvarin::quantities::light_power_density;
using helvarin::quantities::ParameterTexts;
using helvarin::quantities::ResultBox;
using helvarin::quantities::Shortfall;

namespace helvarin::classic {
namespace {

// A secant resistance ΔV/ΔI between the latest accepted points of this run on either side of
// a line; it is formed only once both sides hold a point.
struct Secant {
    double BelowV = 0, BelowI = 0, AboveV = 0, AboveI = 0;
    bool below = false, above = false;

    void take_below(double V, double I) {
        BelowV = V;
        BelowI = I;
        below = true;
    }
    void take_above(double V, double I) {
        AboveV = V;
        AboveI = I;
        above = true;
    }
    bool formed() const { return below && above; }
    // Two points on the same current row give no slope.
    bool resolvable() const { return AboveI != BelowI; }
    double resistance() const {
        return store(divide(AboveV - static_cast<Extended>(BelowV),
                            AboveI - static_cast<Extended>(BelowI)));
    }
};

// The accepted points of the ±0.1 mA band: the one closest to zero current (the later one on a
// tie) and the voltages the band spans.
struct NearestToZero {
    double V = 0, I = 0;
    double low = 0, high = 0;
    bool found = false;

    void offer(double pointV, double pointI) {
        if (!found) low = high = pointV;
        low = std::min(low, pointV);
        high = std::max(high, pointV);
        if (found && std::fabs(pointI) > std::fabs(I)) return;
        V = pointV;
        I = pointI;
        found = true;
    }
};

class Run final : public ScanSink {
public:
    Run(CalculationState& state, RunObserver& observer, double light)
        : s_(state), observer_(observer), light_(light) {}

    void start() {
        s_.Vmax = 0;
        s_.Imax = 0;
        s_.Pmax = 0;
        // every figure starts from zero so that a run depends only on its inputs
        s_.Voc = s_.Isc = s_.FF = s_.Eta = s_.Roc = s_.Rsc = 0;
        for (int box = 0; box < kResultBoxes; ++box) show(static_cast<ResultBox>(box), 0);
        s_.ScaleX = store(s_.ChartW * 0.05L);
        s_.ScaleY = store(s_.ChartH * 0.05L);
    }

    void exp_overflow() override {
        if (overflow_reported_) return;
        overflow_reported_ = true;
        flush_texts();  // the window can repaint while the report is on screen
        observer_.report_exp_overflow();
    }

    void accepted() override {
        plot();
        update_figures();
    }

    // Decides which figures the grid has determined, forms the fill factor and the efficiency
    // from those it has, and shows "－" for the rest.
    void finish() {
        if (isc_found_ && std::fabs(s_.Isc) <= 0.0001 && near_zero_current_.found) {
            // the band then holds the whole flat part of the curve, so its last point can lie
            // far from zero current
            s_.Voc = near_zero_current_.V;
            show(ResultBox::Voc, s_.Voc);
        }
        if (!reached_zero_current_) {
            undetermined(ResultBox::Voc, Shortfall::NoZeroCurrent);
        } else if (!near_zero_current_.found) {
            undetermined(ResultBox::Voc, Shortfall::ZeroCurrentSkipped);
        } else if (voc_far_from_exact()) {
            undetermined(ResultBox::Voc, Shortfall::VocFarFromExact);
        }
        if (!isc_found_) undetermined(ResultBox::Isc, Shortfall::NoShortCircuitPoint);
        if (const auto cause = max_power_shortfall()) {
            for (ResultBox box : {ResultBox::Pmax, ResultBox::Vmax, ResultBox::Imax}) {
                undetermined(box, *cause);
            }
        }
        form_fill_factor();
        s_.Pin = light_power_density(light_);
        form_efficiency();
        if (const auto cause = secant_shortfall(open_circuit_, true)) {
            undetermined(ResultBox::Roc, *cause);
        }
        if (const auto cause = secant_shortfall(short_circuit_, short_circuit_resolved_)) {
            undetermined(ResultBox::Rsc, *cause);
        }
    }

    const std::array<std::optional<Shortfall>, kResultBoxes>& shortfalls() const {
        return shortfalls_;
    }
    VocBand voc_band() const { return {s_.Voc, near_zero_current_.low, near_zero_current_.high}; }

    void flush_texts() {
        for (int box = 0; box < kResultBoxes; ++box) {
            if (!pending_[box]) continue;
            observer_.show_text(static_cast<ResultBox>(box), FormatFloat(*pending_[box]));
            pending_[box].reset();
        }
    }

private:
    void plot() {
        s_.PixelX = store(s_.ScaleX * static_cast<Extended>(s_.V) * 20 + s_.OriginX);
        s_.PixelY = store(s_.OriginY - s_.ScaleY * static_cast<Extended>(s_.I) * 1000);
        observer_.plot_point(s_.V, s_.I, static_cast<int>(std::trunc(s_.PixelX)),
                             static_cast<int>(std::trunc(s_.PixelY)));
    }

    void update_figures() {
        const double V = s_.V;
        const double I = s_.I;
        if (-0.0001 <= I && I <= 0.0001) {
            s_.Voc = V;
            show(ResultBox::Voc, s_.Voc);
            near_zero_current_.offer(V, I);
        }
        if (I >= 0) reached_zero_current_ = true;
        if (-0.00001 <= V && V <= 0.00001) {
            s_.Isc = I;
            show(ResultBox::Isc, s_.Isc * 1000.0L);
            isc_found_ = true;
        }
        if (I <= 0 && s_.Isc <= I) {
            TrackMaxPower();
            show(ResultBox::Pmax, s_.Pmax * 1000.0L);
            show(ResultBox::Vmax, s_.Vmax);
            show(ResultBox::Imax, s_.Imax * 1000.0L);
        }
        if (V > s_.Vmax && -(V * static_cast<Extended>(I)) < s_.Pmax) {
            power_falls_beyond_max_ = true;
        }
        if (-0.5 < I && I < 0) open_circuit_.take_below(V, I);
        if (0 < I && I < 0.5) open_circuit_.take_above(V, I);
        if (open_circuit_.formed()) {
            s_.Roc = open_circuit_.resistance();
            show(ResultBox::Roc, s_.Roc);
        }
        if (-0.011 < V && V < -0.009) short_circuit_.take_below(V, I);
        if (0.009 < V && V < 0.011) short_circuit_.take_above(V, I);
        if (short_circuit_.formed()) {
            short_circuit_resolved_ = short_circuit_.resolvable();
            if (short_circuit_resolved_) {
                s_.Rsc = short_circuit_.resistance();
                show(ResultBox::Rsc, s_.Rsc);
            }
        }
    }

    // Keeps the first point of greatest power.
    void TrackMaxPower() {
        s_.Vcand = s_.V;
        s_.Icand = s_.I;
        s_.Pcand = store(std::fabs(s_.Vcand * static_cast<Extended>(s_.Icand)));
        if (s_.Pmax < s_.Pcand) {
            s_.Pmax = s_.Pcand;
            s_.Vmax = s_.Vcand;
            s_.Imax = s_.Icand;
            power_falls_beyond_max_ = false;
        }
    }

    // In dim light the ±0.1 mA band spans much of the curve, and its point can lie far from the
    // open circuit. Nearer than the grid's voltage step counts as right (a dark cell's 0 V column
    // lies a rounding residue above 0); a cell outside the exact solution keeps the grid's Voc.
    bool voc_far_from_exact() const {
        const exact::DiodeCell cell =
            exact::cell_from_inputs(s_.S, s_.Jph, s_.Rs, s_.Rsh, s_.Jo, s_.n, s_.T);
        if (exact::domain_violation(cell)) return false;
        const double voc = exact::voltage_at(cell, 0);
        return std::isfinite(voc) &&
               std::fabs(s_.Voc - voc) > std::max(0.1 * std::fabs(voc), kVoltageStep);
    }

    // The maximum is inside the grid only once a point at a higher voltage delivers less.
    std::optional<Shortfall> max_power_shortfall() const {
        if (!isc_found_) return Shortfall::NeedsIsc;
        // the short-circuit column lies only a rounding residue above 0 V, so its power is no
        // power: the maximum must come from a later column
        if (!(s_.Pmax > 0) || !(s_.Vmax > 0.00001)) return Shortfall::NoPowerDelivered;
        if (!power_falls_beyond_max_) return Shortfall::MaxPowerBeyondGrid;
        return std::nullopt;
    }

    void form_fill_factor() {
        if (!determined(ResultBox::Voc) || !determined(ResultBox::Isc) ||
            !determined(ResultBox::Pmax)) {
            undetermined(ResultBox::FF, Shortfall::NeedsFigures);
            return;
        }
        const Extended product = std::fabs(s_.Isc) * static_cast<Extended>(s_.Voc);
        const double FF = product > 0 ? static_cast<double>(s_.Pmax / product) : 0;
        if (!(0 < FF && FF <= 1)) {
            undetermined(ResultBox::FF, Shortfall::FillFactorOutOfRange);
            return;
        }
        s_.FF = FF;
        show(ResultBox::FF, s_.FF);
    }

    void form_efficiency() {
        if (!determined(ResultBox::Pmax)) {
            undetermined(ResultBox::Eta, Shortfall::NeedsFigures);
            return;
        }
        double Eta = 0;
        if (!(s_.S > 0) ||
            try_store(s_.Pmax / (s_.Pin * static_cast<Extended>(s_.S)), Eta) != Fault::None) {
            undetermined(ResultBox::Eta, Shortfall::AreaTooSmall);
            return;
        }
        s_.Eta = Eta;
        show(ResultBox::Eta, s_.Eta * 100.0L);
    }

    // Roc's two sides always differ in current, so only Rsc can stay unresolved.
    static std::optional<Shortfall> secant_shortfall(const Secant& secant, bool resolved) {
        if (!secant.below) return Shortfall::NoSampleBelow;
        if (!secant.above) return Shortfall::NoSampleAbove;
        if (!resolved) return Shortfall::EqualCurrents;
        return std::nullopt;
    }

    bool determined(ResultBox box) const { return !shortfalls_[static_cast<int>(box)]; }

    void undetermined(ResultBox box, Shortfall cause) {
        shortfalls_[static_cast<int>(box)] = cause;
        pending_[static_cast<int>(box)].reset();
        observer_.show_text(box, kUndeterminedText);
    }

    // A figure's text reaches its box when the run hands control back to the window: at its
    // end, at a fault, or before the overflow report, the only moments a student can see the
    // boxes. Formatting every intermediate figure would cost more than the scan when a run
    // accepts millions of points.
    void show(ResultBox box, Extended value) {
        pending_[static_cast<int>(box)] = value;
    }


    CalculationState& s_;
    RunObserver& observer_;
    double light_;          // W/m²
    Secant open_circuit_;   // across zero current
    Secant short_circuit_;  // across zero voltage
    bool short_circuit_resolved_ = false;
    NearestToZero near_zero_current_;
    bool reached_zero_current_ = false;
    bool isc_found_ = false;
    bool power_falls_beyond_max_ = false;
    std::array<std::optional<Shortfall>, kResultBoxes> shortfalls_;
    bool overflow_reported_ = false;
    std::array<std::optional<Extended>, kResultBoxes> pending_;
};

// Everything of a run after its texts are read.
RunResult scan_and_show(CalculationState& state, RunObserver& observer, const RunOptions& options) {
    observer.scan_started();
    Run run(state, observer, options.light);
    try {
        run.start();
        if (options.method == ScanMethod::Exhaustive) {
            scan_exhaustive(state, run);
        } else {
            scan_fast(state, run);
        }
        run.finish();
    } catch (const Exception&) {
        run.flush_texts();
        throw;
    }
    run.flush_texts();

    RunResult result;
    const auto& shortfalls = run.shortfalls();
    const auto undetermined = [](const std::optional<Shortfall>& s) { return s.has_value(); };
    if (std::none_of(shortfalls.begin(), shortfalls.end(), undetermined)) return result;
    const exact::DiodeCell cell = exact::cell_from_inputs(state.S, state.Jph, state.Rs, state.Rsh,
                                                          state.Jo, state.n, state.T);
    std::optional<exact::Figures> exact;
    if (!exact::domain_violation(cell)) exact = exact::exact_figures(cell, state.S, options.light);
    const ReasonFacts facts{shortfalls, exact ? &*exact : nullptr, run.voc_band()};
    for (int box = 0; box < kResultBoxes; ++box) {
        if (const auto& cause = shortfalls[box]) {
            const auto figure = static_cast<ResultBox>(box);
            result.undetermined.push_back(
                {figure, *cause, shortfall_reason(figure, *cause, facts)});
        }
    }
    return result;
}

}  // namespace

const UndeterminedFigure* RunResult::find(ResultBox box) const {
    for (const UndeterminedFigure& figure : undetermined) {
        if (figure.box == box) return &figure;
    }
    return nullptr;
}

RunResult run_calculation(CalculationState& state, const ParameterTexts& texts,
                          RunObserver& observer, const RunOptions& options) {
    // each box is stored as it is read: a text that is not a number leaves the ones before it
    for (std::size_t box = 0; box < texts.size(); ++box) {
        state.*kParameters[box] = read_parameter(texts[box]);
    }
    return scan_and_show(state, observer, options);
}

RunResult run_calculation(CalculationState& state, const InputValues& values, RunObserver& observer,
                          const RunOptions& options) {
    for (std::size_t box = 0; box < values.size(); ++box) state.*kParameters[box] = values[box];
    return scan_and_show(state, observer, options);
}

}  // namespace helvarin::classic
