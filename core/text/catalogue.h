#pragma once

#include <span>
#include <string_view>

namespace helvarin::text {

// One message of a language's catalogue: Japanese `source` in its `context` (a topic of the core,
// a tool or a window's class), told apart by `comment` where one context says the same thing
// twice, and its translation: one form, or the language's plural forms in their order.
struct Message {
    std::string_view context;
    std::string_view source;
    std::string_view comment;
    std::span<const std::string_view> forms;
};

// The English catalogue, made at build time from translations/helvarin_en.ts, the file Qt
// Linguist edits and the windows' translation is released from.
extern const std::span<const Message> kEnglishMessages;

}  // namespace helvarin::text
