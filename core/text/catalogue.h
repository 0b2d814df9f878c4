#pragma once

#include <span>

#include "text/translate.h"

namespace helvarin::text {

// The English of each topic's texts, one file a topic in this folder.
extern const std::span<const Entry> kCommonEnglish;

}  // namespace helvarin::text
