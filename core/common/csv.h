#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace helvarin::common {

// One field of a CSV file: quoted, with its quotes doubled, when it holds a comma, a quote or a
// line break; as it is otherwise.
inline std::string csv_field(std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
    std::string quoted = "\"";
    for (char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// One line of a CSV file, ended as spreadsheets expect: CR LF.
inline std::string csv_line(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0) line += ',';
        line += csv_field(fields[k]);
    }
    return line + "\r\n";
}

}  // namespace helvarin::common
