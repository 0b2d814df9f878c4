/*
 * Gathers the English tables of the separate topics into one list.
 */
#include "text/catalogue.h"

namespace helvarin::text {

std::span<const std::span<const Entry>> catalogue() {
    // Static, because the returned span only points at this array and must stay valid after the
    // call. A new topic's table has to be added here to be part of the list.
    static const std::span<const Entry> parts[] = {
        kClassicEnglish,     kCommonEnglish, kConditionsEnglish, kExactEnglish, kFitEnglish,
        kMeasurementEnglish, kModuleEnglish, kNotebookEnglish,   kToolsEnglish,
    };
    return parts;
}

}  // namespace helvarin::text
