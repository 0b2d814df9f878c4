#pragma once

#include <optional>
#include <string_view>

namespace helvarin::text {

// The language of every text the program shows. Japanese is the source language and the
// default, whatever the system's locale.
enum class Language { Japanese, English };

// "ja" or "en"; nothing for any other name.
std::optional<Language> language_named(std::string_view name);
// The short name back: "ja" or "en".
std::string_view language_name(Language language);

// The language's name in itself, "日本語" or "English", so that a reader of either finds it.
std::string_view own_name(Language language);
// The caption of the choice of language, in the program's language.
std::string_view language_choice_caption();
// The answer that leaves a question without doing anything, in the program's language.
std::string_view cancel_caption();

// HELVARIN_LANGUAGE's choice, or nothing when it is unset or names no language.
std::optional<Language> language_from_environment();

// The process's language; set once at start-up, before any text is made.
void use_language(Language language);
Language language();

}  // namespace helvarin::text
