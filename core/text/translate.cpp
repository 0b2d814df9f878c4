/*
 * Looks up English wording for Japanese source texts and fills in their numbered markers. Both
 * translate() calls ask language() each time and fall back to the source when no English form is
 * found, so a missing entry shows Japanese. Markers such as %1 stay in the translated pattern
 * until arg() replaces them.
 */
#include "text/translate.h"

#include <algorithm>
#include <unordered_map>

#include "text/language.h"

namespace helvarin::text {

namespace {

// The separators keep the parts apart: "ab" with "c" and "a" with "bc" would otherwise give the
// same key.
std::string key(std::string_view context, std::string_view source, std::string_view comment) {
    std::string k;
    k.reserve(context.size() + source.size() + comment.size() + 2);
    k.append(context).append(1, '\x04').append(source).append(1, '\x04').append(comment);
    return k;
}

const Message* english(std::string_view context, std::string_view source,
                       std::string_view comment) {
    // Built once, on the first English lookup. It stores pointers into kEnglishMessages, and
    // emplace keeps the first of any entries with equal keys.
    static const auto table = [] {
        std::unordered_map<std::string, const Message*> t;
        for (const Message& m : kEnglishMessages)
            t.emplace(key(m.context, m.source, m.comment), &m);
        return t;
    }();
    const auto found = table.find(key(context, source, comment));
    return found == table.end() ? nullptr : found->second;
}

// English says one thing and other things.
std::size_t english_plural_form(long count) { return count == 1 ? 0 : 1; }

}  // namespace

std::string_view translate(std::string_view context, std::string_view source) {
    if (language() != Language::English) return source;
    const Message* m = english(context, source, {});
    // The view may be `source` itself, so the caller's text must outlive the result.
    return m == nullptr || m->forms.empty() ? source : m->forms.front();
}

std::string translate(std::string_view context, std::string_view source, const char* comment,
                      long count) {
    std::string_view pattern = source;
    if (language() == Language::English) {
        const Message* m = english(context, source, comment == nullptr ? "" : comment);
        // The empty test also keeps size() - 1 from wrapping round. With a single form, a count of
        // 5 asks for form 1 and is held to form 0.
        if (m != nullptr && !m->forms.empty())
            pattern = m->forms[std::min(english_plural_form(count), m->forms.size() - 1)];
    }
    std::string out;
    const std::string number = std::to_string(count);
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        if (pattern[k] == '%' && k + 1 < pattern.size() && pattern[k + 1] == 'n') {
            out += number;
            ++k;
        } else {
            out += pattern[k];
        }
    }
    return out;
}

std::string arg(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        const char next = k + 1 < pattern.size() ? pattern[k + 1] : '\0';
        // "%2" gives index 1. A character below '1' wraps to a huge index, which the range test
        // below refuses.
        const std::size_t index = static_cast<std::size_t>(next - '1');
        if (pattern[k] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            // An inserted value is not scanned again, so a "%1" inside it stays as it is. A marker
            // with no matching value is copied unchanged.
            out += values.begin()[index];
            ++k;
        } else {
            out += pattern[k];
        }
    }
    return out;
}

}  // namespace helvarin::text
