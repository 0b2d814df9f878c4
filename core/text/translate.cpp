#include "text/translate.h"

#include <unordered_map>

#include "text/language.h"

namespace helvarin::text {

namespace {

const std::unordered_map<std::string_view, std::string_view>& english() {
    static const auto table = [] {
        std::unordered_map<std::string_view, std::string_view> t;
        for (std::span<const Entry> part : catalogue())
            for (const Entry& e : part) t.emplace(e.japanese, e.english);
        return t;
    }();
    return table;
}

}  // namespace

std::string_view tr(std::string_view japanese) {
    if (language() != Language::English) return japanese;
    const auto& table = english();
    const auto found = table.find(japanese);
    return found == table.end() ? japanese : found->second;
}

std::string arg(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        const char next = k + 1 < pattern.size() ? pattern[k + 1] : '\0';
        const std::size_t index = static_cast<std::size_t>(next - '1');
        if (pattern[k] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            out += values.begin()[index];
            ++k;
        } else {
            out += pattern[k];
        }
    }
    return out;
}

}  // namespace helvarin::text
