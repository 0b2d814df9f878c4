#pragma once

#include <string>
#include <string_view>

#include "classic/run.h"

namespace helvarin::classic {

// What the window tells of a run that left figures undetermined: a heading, then a line for
// each figure with its reason, in the program's language. Nothing when every figure was found.
std::string undetermined_figures_message(const RunResult& result);

// The report the mathematics library gives when the exponential overflows, captioned with the
// program's executable name.
std::string_view exp_overflow_report();
inline constexpr std::string_view kExecutableName = "helvarin";

}  // namespace helvarin::classic
