#pragma once

#include <string_view>

namespace helvarin::common {

// The commands every window and view of the program names alike, in the process's language.
std::string_view undo_command();  // "元に戻す(&U)"

}  // namespace helvarin::common
