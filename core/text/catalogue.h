#pragma once

#include <span>

#include "text/translate.h"

namespace helvarin::text {

// The English catalogue, made at build time from translations/helvarin_en.ts, the file Qt
// Linguist edits and the windows' translation is released from.
extern const std::span<const Message> kEnglishMessages;

}  // namespace helvarin::text
