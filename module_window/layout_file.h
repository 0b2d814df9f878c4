#pragma once

#include <QString>
#include <optional>
#include <string>

namespace helvarin::modulewindow {

// A module layout file's text, or why it cannot be had (the system's reason, or the layout's
// limit: a file above it is refused from its size before anything of it is read).
struct LayoutFileText {
    std::string text;
    std::optional<QString> problem;
};
LayoutFileText readLayoutFile(const QString& path);

}  // namespace helvarin::modulewindow
