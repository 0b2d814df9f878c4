#include "helvarin/run.h"

#include <cmath>

#include "helvarin/extended.h"
#include "helvarin/number_text.h"
#include "helvarin/scan.h"
#include "helvarin/scan_fast.h"

namespace helvarin {
namespace {

// The V and I of the latest accepted point of this run that met each secant's condition.
struct SecantSamples {
    double OcBelowV = 0, OcBelowI = 0, OcAboveV = 0, OcAboveI = 0;
    double ScBelowV = 0, ScBelowI = 0, ScAboveV = 0, ScAboveI = 0;
    bool oc_below = false, oc_above = false, sc_below = false, sc_above = false;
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
        for (int box = 0; box < kResultBoxes; ++box) {
            observer_.show_text(static_cast<ResultBox>(box), "0");
        }
        s_.ScaleX = store(s_.ChartW * 0.05L);
        s_.ScaleY = store(s_.ChartH * 0.05L);
    }

    void exp_overflow() override {
        if (overflow_reported_) return;
        overflow_reported_ = true;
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
        if (-0.5 < I && I < 0) {
            samples_.OcBelowV = V;
            samples_.OcBelowI = I;
            samples_.oc_below = true;
        }
        if (0 < I && I < 0.5) {
            samples_.OcAboveV = V;
            samples_.OcAboveI = I;
            samples_.oc_above = true;
        }
        if (samples_.oc_below && samples_.oc_above) {
            s_.Roc = store(divide(samples_.OcAboveV - static_cast<Extended>(samples_.OcBelowV),
                                  samples_.OcAboveI - static_cast<Extended>(samples_.OcBelowI)));
            show(ResultBox::Roc, s_.Roc);
        }
        if (-0.011 < V && V < -0.009) {
            samples_.ScBelowV = V;
            samples_.ScBelowI = I;
            samples_.sc_below = true;
        }
        if (0.009 < V && V < 0.011) {
            samples_.ScAboveV = V;
            samples_.ScAboveI = I;
            samples_.sc_above = true;
        }
        if (samples_.sc_below && samples_.sc_above) {
            s_.Rsc = store(divide(samples_.ScAboveV - static_cast<Extended>(samples_.ScBelowV),
                                  samples_.ScAboveI - static_cast<Extended>(samples_.ScBelowI)));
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

    void show(ResultBox box, Extended value) { observer_.show_text(box, FormatFloat(value)); }

    CalculationState& s_;
    RunObserver& observer_;
    SecantSamples samples_;
    bool overflow_reported_ = false;
};

}  // namespace

void run_calculation(CalculationState& state, const ParameterTexts& texts, RunObserver& observer,
                     ScanMethod method) {
    for (std::size_t box = 0; box < texts.size(); ++box) {
        state.*kParameters[box] = read_parameter(texts[box]);
    }
    Run run(state, observer);
    run.start();
    if (method == ScanMethod::Exhaustive) {
        scan_exhaustive(state, run);
    } else {
        scan_fast(state, run);
    }
    run.finish();
}

}  // namespace helvarin
