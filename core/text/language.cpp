/*
 * Holds the language chosen for the whole process and converts it to and from its short names. The
 * captions go through translate(), which reads that same choice, so they follow it at the moment
 * of the call.
 */
#include "text/language.h"

#include <atomic>
#include <cstdlib>

#include "text/translate.h"

namespace helvarin::text {

namespace {
std::atomic<Language> chosen{Language::Japanese};
}

// The match is exact: "EN" or "en_US" gives nothing.
std::optional<Language> language_named(std::string_view name) {
    if (name == "ja") return Language::Japanese;
    if (name == "en") return Language::English;
    return std::nullopt;
}

std::string_view language_name(Language language) {
    return language == Language::English ? "en" : "ja";
}

std::string_view own_name(Language language) {
    return language == Language::English ? "English" : "日本語";
}

std::string_view language_choice_caption() {
    return translate("LanguageMenu", "言語 / Language");
}

std::string_view cancel_caption() { return translate("WindowTexts", "キャンセル"); }

std::optional<Language> language_from_environment() {
    const char* name = std::getenv("HELVARIN_LANGUAGE");
    // The null test comes first because a string_view must not be built from a null pointer.
    return name == nullptr ? std::nullopt : language_named(name);
}

void use_language(Language language) { chosen.store(language, std::memory_order_relaxed); }

Language language() { return chosen.load(std::memory_order_relaxed); }

}  // namespace helvarin::text
