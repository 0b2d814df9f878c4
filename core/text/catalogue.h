#pragma once

#include <span>

#include "text/translate.h"

namespace helvarin::text {

// The English of each topic's texts, one file a topic in this folder.
extern const std::span<const Entry> kClassicEnglish;
extern const std::span<const Entry> kCommonEnglish;
extern const std::span<const Entry> kConditionsEnglish;
extern const std::span<const Entry> kExactEnglish;
extern const std::span<const Entry> kFitEnglish;
extern const std::span<const Entry> kMeasurementEnglish;
extern const std::span<const Entry> kModuleEnglish;
extern const std::span<const Entry> kNotebookEnglish;
extern const std::span<const Entry> kToolsEnglish;

}  // namespace helvarin::text
