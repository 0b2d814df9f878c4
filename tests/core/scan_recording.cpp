/*
 * Runs a scan and turns what it reports and leaves behind into text that two scans can be compared
 * by. record_scan gives the scan and a Recorder the same state object: the scan stores the current
 * point there and calls the sink, which reads the point back. Recorder gathers accepted points on
 * consecutive rows into one run and writes it out when the run breaks, when the first overflow
 * arrives or when the scan ends. first_difference then compares two such records.
 */
#include "scan_recording.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "classic/diode_model.h"
#include "classic/grid.h"
#include "classic/scan_fast.h"
#include "common/exceptions.h"
#include "common/std_compat.h"

using helvarin::classic::CalculationState;
using helvarin::classic::current_grid;
using helvarin::classic::evaluate_model;
using helvarin::classic::scan_fast;
using helvarin::classic::ScanSink;
using helvarin::common::Exception;
using helvarin::quantities::kRows;

namespace helvarin {
namespace {

// Comparing bit patterns tells 0 from −0, and lets equal NaNs match, which == would not. 1.0 gives
// 3ff0000000000000.
std::string bits(double x) {
    char text[24];
    std::snprintf(text, sizeof text, "%016llx",
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(x)));
    return text;
}

// Not derived from Exception, so record_scan can tell a stop by the sink from a fault raised by
// the scan.
struct StoppedBySink {};

// Holds references to the state and the record, so both must outlive it, and the state must be the
// very object the scan works on.
class Recorder final : public ScanSink {
public:
    Recorder(CalculationState& state, ScanRecord& record, bool audit, int stop_at)
        : state_(state), record_(record), audit_(audit), stop_at_(stop_at) {}

    void exp_overflow() override {
        // Stands before the early return, so that calls after the first are audited too.
        if (audit_ && !evaluate_model(state_, state_.V, state_.I).exp_overflow) {
            ++record_.stray_overflow_calls;
        }
        if (told_) return;
        told_ = true;
        // Writes the pending run first, so the events keep the order in which the scan reported
        // them.
        flush();
        record_.events.push_back("exp overflow V=" + bits(state_.V) + " I=" + bits(state_.I) +
                                 " Vd=" + bits(state_.Vd) + " I0=" + bits(state_.I0) +
                                 " Id=" + bits(state_.Id));
    }

    void accepted() override {
        // continues_run has already added the point when it returns true; otherwise the old run is
        // written out and a new one begins with this point.
        if (!continues_run()) {
            flush();
            run_ = {state_.V, state_.I, row_of(state_.I), 1};
        }
        // The point joins the run before the throw, so the stopping point is recorded. Counting
        // starts at 1, so a stop_at of 0 never matches.
        if (++accepted_ == stop_at_) throw StoppedBySink{};
    }

    // Writes out the run of accepted points in hand.
    void flush() {
        // With no run in hand this does nothing, so it can be called at any time.
        if (run_.points == 0) return;
        std::string event = "accepted V=" + bits(run_.V) + " I=" + bits(run_.first_I);
        if (run_.points > 1) {
            event += " to I=" + bits(current_grid()[run_.last_row]) + " (" +
                     std::to_string(run_.points) + " points)";
        }
        record_.events.push_back(event);
        run_ = {};
    }

private:
    // Accepted points on consecutive rows of one column, as the scans give them by the million.
    struct AcceptedRun {
        double V = 0;
        double first_I = 0;
        int last_row = -1;  // −1 when I is no grid current
        int points = 0;
    };

    // The binary search relies on the grid currents being in ascending order. A current between
    // two grid values, beyond the last one or NaN gives −1.
    static int row_of(double I) {
        const auto currents = current_grid();
        const auto found = std::lower_bound(currents.begin(), currents.end(), I);
        return found != currents.end() && *found == I ? static_cast<int>(found - currents.begin())
                                                      : -1;
    }

    // Whether the point in V and I is the row after the last of the run in hand, in its column.
    bool continues_run() {
        // A run that began off the grid cannot be extended, and one at the last row has no next
        // current to look up.
        if (run_.points == 0 || run_.last_row < 0 || run_.last_row + 1 >= kRows) return false;
        if (std::bit_cast<std::uint64_t>(state_.V) != std::bit_cast<std::uint64_t>(run_.V) ||
            std::bit_cast<std::uint64_t>(state_.I) !=
                std::bit_cast<std::uint64_t>(current_grid()[run_.last_row + 1])) {
            return false;
        }
        // Extends the run as well as answering: at row 10 with 1 point, a match with row 11 leaves
        // last_row 11 and 2 points.
        ++run_.last_row;
        ++run_.points;
        return true;
    }

    CalculationState& state_;
    ScanRecord& record_;
    const bool audit_;
    const int stop_at_;
    bool told_ = false;
    int accepted_ = 0;
    AcceptedRun run_;
};

}  // namespace

// Takes the state by value, so the caller's cell stays as it was and can start a second scan.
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
    // After the handlers, so the last run is recorded however the scan ended.
    recorder.flush();
    // Keeps the copy below the exact size of the array; a member added to the state stops the
    // build here until the count is changed.
    static_assert(sizeof(CalculationState) == 37 * sizeof(double));
    std::array<double, 37> members;
    std::memcpy(members.data(), &state, sizeof state);
    for (const double m : members) record.state += bits(m) + " ";
    return record;
}

void fast(CalculationState& state, ScanSink& sink) { scan_fast(state, sink); }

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
    // Distinct values, so a member the scan left alone can be recognised: an untouched Id still
    // reads 14.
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
    // The shared part agrees here, so the first surplus event is the difference: 3 expected and 2
    // actual events report "event 2 missing".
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
    // Looks at the actual record alone, and last, so a difference in the events, ending or state
    // is reported in preference.
    if (actual.stray_overflow_calls != 0) {
        return std::to_string(actual.stray_overflow_calls) + " overflow calls without overflow";
    }
    return "";
}

}  // namespace helvarin
