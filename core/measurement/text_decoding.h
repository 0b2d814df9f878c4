#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "measurement/value_ranges.h"

namespace helvarin::measurement {

// The text of a file as UTF-8 without a byte order mark. Files that start with a UTF-16 mark
// (spreadsheets' "Unicode text") are converted; other bytes are kept as they are.
std::string utf8_text(std::string_view bytes);

// The bytes of a file; EMeasurementError "unreadable-file" when it cannot be read, and
// "file-too-large", before reading it, when it holds more than `most` bytes.
std::string file_bytes(const std::filesystem::path& path, std::uintmax_t most = kMostFileBytes);

}  // namespace helvarin::measurement
