#include "text/catalogue.h"

namespace helvarin::text {

std::span<const std::span<const Entry>> catalogue() {
    static const std::span<const Entry> parts[] = {kCommonEnglish};
    return parts;
}

}  // namespace helvarin::text
