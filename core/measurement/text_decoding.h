#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace helvarin::measurement {

// The text of a file as UTF-8 without a byte order mark. Files that start with a UTF-16 mark
// (spreadsheets' "Unicode text") are converted; other bytes are kept as they are.
std::string utf8_text(std::string_view bytes);

// The bytes of a file; EMeasurementError ("unreadable-file") when it cannot be read.
std::string file_bytes(const std::filesystem::path& path);

}  // namespace helvarin::measurement
