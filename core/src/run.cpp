#include "helvarin/run.h"

#include <array>
#include <cmath>
#include <optional>

#include "helvarin/exceptions.h"
#include "helvarin/extended.h"
#include "helvarin/number_text.h"
#include "helvarin/scan.h"
#include "helvarin/scan_fast.h"

namespace helvarin {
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
    double resistance() const {
        return store(divide(AboveV - static_cast<Extended>(BelowV),
                            AboveI - static_cast<Extended>(BelowI)));
    }
};

class Run final : public ScanSink {
public:
    Run(CalculationState& state, RunObserver& observer) : s_(state), observer_(observer) {}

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

    void finish() {
        s_.FF = store(divide(s_.Pmax, std::fabs(s_.Isc) * static_cast<Extended>(s_.Voc)));
        show(ResultBox::FF, s_.FF);
        s_.Pin = 0.1;
        s_.Eta = store(divide(s_.Pmax, s_.Pin * static_cast<Extended>(s_.S)));
        show(ResultBox::Eta, s_.Eta * 100.0L);
    }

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
        }
        if (-0.00001 <= V && V <= 0.00001) {
            s_.Isc = I;
            show(ResultBox::Isc, s_.Isc * 1000.0L);
        }
        if (I <= 0 && s_.Isc <= I) {
            TrackMaxPower();
            show(ResultBox::Pmax, s_.Pmax * 1000.0L);
            show(ResultBox::Vmax, s_.Vmax);
            show(ResultBox::Imax, s_.Imax * 1000.0L);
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
            s_.Rsc = short_circuit_.resistance();
            show(ResultBox::Rsc, s_.Rsc);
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
        }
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
    Secant open_circuit_;   // across zero current
    Secant short_circuit_;  // across zero voltage
    bool overflow_reported_ = false;
    std::array<std::optional<Extended>, kResultBoxes> pending_;
};

}  // namespace

void run_calculation(CalculationState& state, const ParameterTexts& texts, RunObserver& observer,
                     ScanMethod method) {
    for (std::size_t box = 0; box < texts.size(); ++box) {
        state.*kParameters[box] = read_parameter(texts[box]);
    }
    Run run(state, observer);
    try {
        run.start();
        if (method == ScanMethod::Exhaustive) {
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
}

}  // namespace helvarin
