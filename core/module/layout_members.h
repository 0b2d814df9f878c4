#pragma once

#include <optional>
#include <string_view>

#include "module/module_layout.h"

namespace helvarin::module {

// The layout's JSON text gone through once, member by member, before it is read into a
// document: the first member given twice in its object, a nesting deeper than any layout's, an
// array longer than the largest array has cells, more values than such a layout holds, or text
// that is not JSON. Its memory stays of the order of the nesting, so whatever passes is small
// enough to hold as a document.
std::optional<Problem> members_problem(std::string_view text);

// A layout never nests deeper than its shade list's entries: {"shade": [{"cell": 3}]}.
constexpr int kMaxLayoutDepth = 3;
// The most values a layout holds: five for each entry of a shade list that names every cell (an
// object of four numbers), and room for the rest.
constexpr long kMaxLayoutValues = 5 * kMaxCellsInArray + 10000;

}  // namespace helvarin::module
