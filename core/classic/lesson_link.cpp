#include "classic/lesson_link.h"

#include <cctype>
#include <cstddef>

#include "classic/number_text.h"
#include "text/language.h"
#include "text/translate.h"

namespace helvarin::classic {

namespace {

constexpr std::string_view kHideFigures = "figures";
constexpr std::string_view kClassicView = "classic";
constexpr std::string_view kAnalysisView = "analysis";
constexpr std::string_view kModuleView = "module";

std::string input_key(int input) { return "Edit" + std::to_string(input + 1); }

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, from.size()) == from) {
            out += to;
            at += from.size();
        } else {
            out += text[at++];
        }
    }
    return out;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%XX" escapes undone; nothing for a broken escape.
std::optional<std::string> percent_decoded(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            out += text[at];
            continue;
        }
        if (at + 2 >= text.size()) return std::nullopt;
        const int high = hex_digit(text[at + 1]);
        const int low = hex_digit(text[at + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return out;
}

std::string percent_encoded(std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

// The box's text of a number written with ".", or nothing when the boxes would not read it.
std::optional<std::string> box_text(std::string_view value) {
    const std::string separator = decimal_separator();
    if (separator != "." && value.find(separator) != std::string_view::npos) return std::nullopt;
    std::string text = separator == "." ? std::string(value) : replaced(value, ".", separator);
    if (!parameter_value(text)) return std::nullopt;
    return text;
}

std::optional<LessonView> view_named(std::string_view name) {
    if (name == kClassicView) return LessonView::Classic;
    if (name == kAnalysisView) return LessonView::Analysis;
    if (name == kModuleView) return LessonView::Module;
    return std::nullopt;
}

bool take(LessonLink& lesson, bool& seen_view, std::string_view key, const std::string& value) {
    for (int input = 0; input < quantities::kInputs; ++input) {
        if (key != input_key(input)) continue;
        if (lesson.texts[input]) return false;
        lesson.texts[input] = box_text(value);
        return lesson.texts[input].has_value();
    }
    if (key == "lang") {
        if (!lesson.language.empty() || !text::language_named(value)) return false;
        lesson.language = value;
        return true;
    }
    if (key == "hide") {
        if (lesson.hide_figures || value != kHideFigures) return false;
        lesson.hide_figures = true;
        return true;
    }
    if (key == "view") {
        const std::optional<LessonView> view = view_named(value);
        if (seen_view || !view) return false;
        seen_view = true;
        lesson.view = *view;
        return true;
    }
    return false;
}

}  // namespace

LessonLinkReading read_lesson_link(std::string_view fragment, const LayoutProblem& layout_problem) {
    LessonLink lesson;
    bool seen_view = false;
    while (!fragment.empty()) {
        const std::size_t end = fragment.find('&');
        const std::string_view piece = fragment.substr(0, end);
        fragment = end == std::string_view::npos ? std::string_view() : fragment.substr(end + 1);
        if (piece.empty()) continue;
        const std::size_t equals = piece.find('=');
        const std::optional<std::string> value =
            equals == std::string_view::npos ? std::nullopt : percent_decoded(piece.substr(equals + 1));
        if (value && layout_problem && piece.substr(0, equals) == "layout" && !lesson.layout) {
            if (const std::optional<std::string> problem = layout_problem(*value)) {
                return {std::nullopt,
                        text::arg(text::translate("LessonLink",
                                                  "リンクのモジュールの配置は読めません（%1）。"
                                                  "リンクを使わずに開きます。"),
                                  {*problem})};
            }
            lesson.layout = *value;
            continue;
        }
        if (!value || !take(lesson, seen_view, piece.substr(0, equals), *value)) {
            const std::string shown = percent_decoded(piece).value_or(std::string(piece));
            return {std::nullopt,
                    text::arg(text::translate("LessonLink", "リンクの「%1」は読めません。リンクを使わずに開きます。"),
                              {shown})};
        }
    }
    return {lesson, {}};
}

std::string_view show_answers_caption() { return text::translate("LessonLink", "答えを見る"); }

std::string lesson_link(const LessonLink& lesson) {
    const std::string separator = decimal_separator();
    std::string fragment;
    const auto add = [&fragment](std::string_view key, std::string_view value) {
        if (!fragment.empty()) fragment += '&';
        fragment += key;
        fragment += '=';
        fragment += percent_encoded(value);
    };
    for (int input = 0; input < quantities::kInputs; ++input) {
        if (lesson.texts[input])
            add(input_key(input), separator == "." ? *lesson.texts[input]
                                                   : replaced(*lesson.texts[input], separator, "."));
    }
    if (!lesson.language.empty()) add("lang", lesson.language);
    if (lesson.hide_figures) add("hide", kHideFigures);
    if (lesson.view == LessonView::Analysis) add("view", kAnalysisView);
    if (lesson.view == LessonView::Module) add("view", kModuleView);
    if (lesson.layout) add("layout", *lesson.layout);
    return fragment;
}

}  // namespace helvarin::classic
