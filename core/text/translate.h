#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "text/catalogue.h"

namespace helvarin::text {

// The core's texts in the chosen language: `source` itself, or its translation from the
// catalogue. Every Japanese text of the core and the command-line tools goes through here, with
// the context it is listed under, so that Qt's lupdate finds it as it finds the windows' texts.
std::string_view translate(std::string_view context, std::string_view source);

// A text about `count` things, with "%n" standing for the count: the plural form the language
// uses for that count. The arguments are those of Qt's own call, in the order lupdate reads;
// `comment` may be null.
std::string translate(std::string_view context, std::string_view source, const char* comment,
                      long count);

// A text kept by its source, to be translated where it is shown, with the same context.
constexpr std::string_view translate_noop(std::string_view, std::string_view source) {
    return source;
}

// `pattern` with "%1"…"%9" replaced by `values`, in order.
std::string arg(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace helvarin::text
