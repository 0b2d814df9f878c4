#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cell_conditions.h"
#include "classic/run.h"
#include "notebook/sweep.h"
#include "run_json.h"

namespace helvarin_scan {

// How each of many runs is made and printed.
struct ManyRuns {
    JsonOptions json;
    helvarin::classic::ScanMethod method = helvarin::classic::ScanMethod::Fast;
    // Without the grid: the exact figures alone, for studies of many cells.
    bool exact_only = false;
    ConditionOptions conditions;
};

// The fields of one line of a batch file: separated by commas or semicolons (CSV, quotes around
// a field allowed) or else by blanks. A comma that is the locale's decimal mark separates
// nothing.
std::vector<std::string> batch_line_fields(std::string_view line);

// Prints the sweep's runs over `base`, computed on every core: one JSON array of run objects
// with `json`, else a tab-separated table. Returns the exit status: 1 if a run ended in a fault.
// Expects conditions that translate every swept cell.
int print_sweep(const helvarin::notebook::Sweep& sweep,
                const helvarin::quantities::ParameterTexts& base, bool json, const ManyRuns& runs,
                std::ostream& out);

// Runs every line of a batch file on every core and prints one JSON object per line, in order.
// A line holds the seven values, optionally followed by the light and the cell temperature.
// Blank lines, lines starting with '#' and a header line of the names are passed over; a line
// that is not seven to nine values, or whose conditions cannot translate it, gets an object with
// its error and the others go on. Returns the exit status: 1 if any line was bad or its run ended
// in a fault.
int print_batch(std::istream& in, const ManyRuns& runs, std::ostream& out);

}  // namespace helvarin_scan
