#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "classic/run.h"
#include "notebook/sweep.h"
#include "run_json.h"

namespace helvarin_scan {

// The seven texts of one line of a batch file: fields separated by commas or semicolons (CSV,
// quotes around a field allowed) or else by blanks. A comma that is the locale's decimal mark
// separates nothing. Nothing, with `error` set, for a line without exactly seven fields.
std::optional<helvarin::ParameterTexts> batch_line_texts(std::string_view line, std::string& error);

// Prints the sweep's runs over `base`, computed on every core: one JSON array of run objects
// with `json`, else a tab-separated table. Returns the exit status: 1 if a run ended in a fault.
int print_sweep(const helvarin::Sweep& sweep, const helvarin::ParameterTexts& base, bool json,
                const JsonOptions& options, helvarin::ScanMethod method, std::ostream& out);

// Runs every line of a batch file on every core and prints one JSON object per line, in order.
// Blank lines, lines starting with '#' and a header line of the seven names are passed over; a
// line that is not seven values gets an object with its error and the others go on. Returns
// the exit status: 1 if any line was bad or its run ended in a fault.
int print_batch(std::istream& in, const JsonOptions& options, helvarin::ScanMethod method,
                std::ostream& out);

}  // namespace helvarin_scan
