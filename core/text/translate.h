#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace helvarin::text {

// One text of the core in both languages. `japanese` is the text as the code writes it, and the
// key it is found by; "%1"…"%9" stand for values put in by `arg`, in either order.
struct Entry {
    std::string_view japanese;
    std::string_view english;
};

// The core's texts in the chosen language: `japanese` itself, or its English from the catalogue.
// Every Japanese text of the core and the command-line tools goes through here.
std::string_view tr(std::string_view japanese);

// A text of the catalogue kept by its key, to be translated where it is shown: the key itself.
constexpr std::string_view tr_noop(std::string_view japanese) { return japanese; }

// `pattern` with "%1"…"%9" replaced by `values`, in order.
std::string arg(std::string_view pattern, std::initializer_list<std::string_view> values);

// Every entry of the catalogue, for its tests.
std::span<const std::span<const Entry>> catalogue();

}  // namespace helvarin::text
