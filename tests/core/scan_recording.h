#pragma once

#include <functional>
#include <string>
#include <vector>

#include "classic/calculation_state.h"
#include "classic/scan.h"

namespace helvarin {

// What a scan told its sink and left in the state, as text that compares bit for bit.
struct ScanRecord {
    // "exp overflow" with the bit patterns of V, I, Vd, I0 and Id at the call, counted only the
    // first time, as the run reports it; "accepted" with those of V and I, the points on
    // consecutive rows of a column as one event. During accepted() a scan need not have stored
    // the point's Vd, I0 and Id; `state` shows them where the sink stops the scan.
    std::vector<std::string> events;
    std::string ending;            // the class of the exception that ended the scan, "" if none
    std::string state;             // every member's bit pattern after the scan
    int stray_overflow_calls = 0;  // overflow calls where the exponential did not overflow
};

using Scan = std::function<void(classic::CalculationState&, classic::ScanSink&)>;

// Runs a scan from `state` into a recording sink, which throws at its `stop_at`-th accepted
// point when that is positive. Auditing checks every overflow call against the model.
// scan_fast with its defaults, as a Scan.
void fast(classic::CalculationState& state, classic::ScanSink& sink);

ScanRecord record_scan(classic::CalculationState state, const Scan& scan, bool audit,
                       int stop_at = 0);

// The state with the seven parameters set and the members a scan stores given values of their
// own, so that a scan that leaves them alone shows it.
classic::CalculationState cell_state(double S, double Jph, double Rs, double Rsh, double Jo,
                                     double n, double T);

// Where two records first differ, "" if they agree.
std::string first_difference(const ScanRecord& expected, const ScanRecord& actual);

}  // namespace helvarin
