#pragma once

#include <QString>
#include <string_view>

namespace helvarin::analysis {

// A material as the windows name it: "シリコン (Si)" for "silicon", "カスタム" for any other.
QString materialLabel(std::string_view name);

}  // namespace helvarin::analysis
