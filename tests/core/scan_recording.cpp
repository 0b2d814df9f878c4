#include "scan_recording.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "helvarin/diode_model.h"
#include "helvarin/exceptions.h"

namespace helvarin {
namespace {

std::string bits(double x) {
    char text[24];
    std::snprintf(text, sizeof text, "%016llx",
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(x)));
    return text;
}

struct StoppedBySink {};

class Recorder final : public ScanSink {
public:
    Recorder(CalculationState& state, ScanRecord& record, bool audit, int stop_at)
        : state_(state), record_(record), audit_(audit), stop_at_(stop_at) {}

    void exp_overflow() override {
        if (audit_ && !evaluate_model(state_, state_.V, state_.I).exp_overflow) {
            ++record_.stray_overflow_calls;
        }
        if (told_) return;
        told_ = true;
        note("exp overflow");
    }

    void accepted() override {
        note("accepted");
        if (++accepted_ == stop_at_) throw StoppedBySink{};
    }

private:
    void note(const char* what) {
        record_.events.push_back(std::string(what) + " V=" + bits(state_.V) +
                                 " I=" + bits(state_.I) + " Vd=" + bits(state_.Vd) +
                                 " I0=" + bits(state_.I0) + " Id=" + bits(state_.Id));
    }

    CalculationState& state_;
    ScanRecord& record_;
    const bool audit_;
    const int stop_at_;
    bool told_ = false;
    int accepted_ = 0;
};

}  // namespace

ScanRecord record_scan(CalculationState state, const Scan& scan, bool audit, int stop_at) {
    ScanRecord record;
    Recorder recorder(state, record, audit, stop_at);
    try {
        scan(state, recorder);
    } catch (const Exception& e) {
        record.ending = e.ClassName();
    } catch (const StoppedBySink&) {
        record.ending = "stopped by the sink";
    }
    static_assert(sizeof(CalculationState) == 37 * sizeof(double));
    std::array<double, 37> members;
    std::memcpy(members.data(), &state, sizeof state);
    for (const double m : members) record.state += bits(m) + " ";
    return record;
}

CalculationState cell_state(double S, double Jph, double Rs, double Rsh, double Jo, double n,
                            double T) {
    CalculationState s;
    s.S = S;
    s.Jph = Jph;
    s.Rs = Rs;
    s.Rsh = Rsh;
    s.Jo = Jo;
    s.n = n;
    s.T = T;
    s.V = 11;
    s.I = 12;
    s.Vd = 13;
    s.Id = 14;
    s.I0 = 15;
    return s;
}

std::string first_difference(const ScanRecord& expected, const ScanRecord& actual) {
    const std::size_t common = std::min(expected.events.size(), actual.events.size());
    for (std::size_t k = 0; k < common; ++k) {
        if (expected.events[k] != actual.events[k]) {
            return "event " + std::to_string(k) + ": expected " + expected.events[k] + ", got " +
                   actual.events[k];
        }
    }
    if (expected.events.size() != actual.events.size()) {
        const bool missing = expected.events.size() > actual.events.size();
        return "event " + std::to_string(common) + (missing ? " missing: " : " extra: ") +
               (missing ? expected.events[common] : actual.events[common]);
    }
    if (expected.ending != actual.ending) {
        return "ending: expected '" + expected.ending + "', got '" + actual.ending + "'";
    }
    if (expected.state != actual.state) {
        return "state: expected " + expected.state + ", got " + actual.state;
    }
    if (actual.stray_overflow_calls != 0) {
        return std::to_string(actual.stray_overflow_calls) + " overflow calls without overflow";
    }
    return "";
}

}  // namespace helvarin
