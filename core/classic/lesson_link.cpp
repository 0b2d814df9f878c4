/*
 * Turns a link's fragment into a lesson and a lesson back into a fragment. Reading cuts the
 * fragment at each "&", undoes the escapes of the value and hands key and value to a chain of
 * checks that fill one lesson. The first piece that fails ends the reading with a message and no
 * lesson, so a link is taken whole or not at all. Writing uses the same keys and leaves out
 * whatever still has its default. Numbers change between the link's "." and the current decimal
 * separator on the way in and out.
 */
#include "classic/lesson_link.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "classic/number_text.h"
#include "text/language.h"
#include "text/translate.h"

namespace helvarin::classic {

namespace {

constexpr std::string_view kHideFigures = "figures";
constexpr std::string_view kClassicView = "classic";
constexpr std::string_view kAnalysisView = "analysis";
constexpr std::string_view kModuleView = "module";
constexpr std::string_view kChartViews[] = {"iv", "pv", "log"};
constexpr std::string_view kLogarithmic = "log";

// Inputs count from 0 and the keys from 1, so input 0 is "Edit1".
std::string input_key(int input) { return "Edit" + std::to_string(input + 1); }

// Goes from left to right and never looks again at text it has put in. `from` must not be empty,
// since an empty match would not move `at` forward.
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
        // Both digits must still be there: "%4" at the end of the text is refused, while "%41"
        // just fits.
        if (at + 2 >= text.size()) return std::nullopt;
        const int high = hex_digit(text[at + 1]);
        const int low = hex_digit(text[at + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // For "%2C" this is 2 * 16 + 12 = 44, the comma. The loop's own step passes the "%", so
        // only the two digits are skipped below.
        out += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return out;
}

// Works byte by byte, so a UTF-8 character of several bytes becomes several escapes. "&", "=" and
// "%" are escaped too, which lets a value hold them without breaking the fragment apart.
std::string percent_encoded(std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // A plain char may be negative, which isalnum does not accept and which would give a wrong
        // index after the shift.
        const auto byte = static_cast<unsigned char>(c);
        // a colon may stand in a fragment as it is, and keeps a sweep readable
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~' || c == ':') {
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
    // Where the separator is a comma, "1,5" is refused although the boxes would read it: a link
    // that worked for one reader only would not be portable.
    if (separator != "." && value.find(separator) != std::string_view::npos) return std::nullopt;
    std::string text = separator == "." ? std::string(value) : replaced(value, ".", separator);
    // The number is read only as a check; the lesson keeps the text, so "1.50" stays "1.50" in the
    // box.
    if (!parameter_value(text)) return std::nullopt;
    return text;
}

std::optional<LessonView> view_named(std::string_view name) {
    if (name == kClassicView) return LessonView::Classic;
    if (name == kAnalysisView) return LessonView::Analysis;
    if (name == kModuleView) return LessonView::Module;
    return std::nullopt;
}

bool is_word(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// "PARAMETER:FROM:TO:STEPS" or "…:log", its ends read as box texts.
std::optional<LinkSweep> link_sweep(std::string_view value) {
    std::vector<std::string_view> fields;
    // Cuts a field off the front at each colon; what is left after the last colon is the final
    // field, possibly empty.
    for (auto colon = value.find(':'); colon != std::string_view::npos; colon = value.find(':')) {
        fields.push_back(value.substr(0, colon));
        value.remove_prefix(colon + 1);
    }
    fields.push_back(value);
    // "light:100:1000:10" gives four fields and a linear sweep, and a fifth field makes it
    // logarithmic, provided it is exactly "log".
    if (fields.size() != 4 && fields.size() != 5) return std::nullopt;
    LinkSweep sweep;
    sweep.logarithmic = fields.size() == 5;
    if (sweep.logarithmic && fields[4] != kLogarithmic) return std::nullopt;
    const auto from = box_text(fields[1]);
    const auto to = box_text(fields[2]);
    const std::string_view steps = fields[3];
    // from_chars stops at the first character that is no part of the number, so `end` must be
    // compared with the end of the field: "10x" parses as 10 but is refused below.
    const auto [end, error] = std::from_chars(steps.data(), steps.data() + steps.size(), sweep.steps);
    if (!is_word(fields[0]) || !from || !to || error != std::errc() ||
        end != steps.data() + steps.size()) {
        return std::nullopt;
    }
    sweep.parameter = fields[0];
    sweep.from = *from;
    sweep.to = *to;
    return sweep;
}

// A number's text as the boxes show it, into a link: with ".".
std::string link_number(const std::string& text) {
    const std::string separator = decimal_separator();
    return separator == "." ? text : replaced(text, separator, ".");
}

// Puts one decoded value into the lesson and returns false for an unknown key, a repeated key or a
// value that does not fit. After false the lesson may be half filled, and the caller drops it.
bool take(LessonLink& lesson, bool& seen_view, std::string_view key, const std::string& value) {
    for (int input = 0; input < quantities::kInputs; ++input) {
        if (key != input_key(input)) continue;
        if (lesson.texts[input]) return false;
        // A text that cannot be read leaves the entry empty, which the next line reports as a
        // refusal.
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
        // The view needs a flag of its own because Classic is also the default: the field alone
        // could not show that "view=classic" had already been given.
        if (seen_view || !view) return false;
        seen_view = true;
        lesson.view = *view;
        return true;
    }
    if (key == "chart") {
        const bool known = std::find(std::begin(kChartViews), std::end(kChartViews), value) !=
                           std::end(kChartViews);
        if (!lesson.chart.empty() || !known) return false;
        lesson.chart = value;
        return true;
    }
    // Both keys follow the same rules, so the loop pairs each name with a pointer to the field it
    // fills.
    for (auto [name, field] : {std::pair{"G", &lesson.light}, std::pair{"TC", &lesson.temperature}}) {
        if (key != name) continue;
        if (*field) return false;
        *field = box_text(value);
        return field->has_value();
    }
    if (key == "material") {
        if (!lesson.material.empty() || !is_word(value)) return false;
        lesson.material = value;
        return true;
    }
    if (key == "sweep") {
        if (lesson.sweep) return false;
        lesson.sweep = link_sweep(value);
        return lesson.sweep.has_value();
    }
    if (key == "plot") {
        // The value must equal a figure's ASCII name exactly, including case.
        const auto& figures = quantities::kFigureQuantities;
        const bool known = std::any_of(figures.begin(), figures.end(), [&value](const auto& f) {
            return value == f.ascii_name;
        });
        if (!lesson.plotted.empty() || !known) return false;
        lesson.plotted = value;
        return true;
    }
    return false;
}

// The view a fragment asks for, read before the rest, so that a refusal is said in it.
LessonView asked_view(std::string_view fragment) {
    // The added "&" lets a key at the very start match as well, while "preview=analysis" does not
    // count as a view.
    const std::string whole = "&" + std::string(fragment);
    const std::size_t key = whole.find("&view=");
    if (key == std::string::npos) return LessonView::Classic;
    // Skips the 6 characters of "&view=".
    const std::string_view rest = std::string_view(whole).substr(key + 6);
    return view_named(rest.substr(0, rest.find('&'))).value_or(LessonView::Classic);
}

}  // namespace

LessonLinkReading read_lesson_link(std::string_view fragment, const LayoutProblem& layout_problem) {
    // Taken before the loop, since the piece that gets refused may stand ahead of the view.
    const LessonView asked = asked_view(fragment);
    LessonLink lesson;
    bool seen_view = false;
    while (!fragment.empty()) {
        const std::size_t end = fragment.find('&');
        // The cut comes before the escapes are undone, so a "%26" inside a value does not end the
        // piece.
        const std::string_view piece = fragment.substr(0, end);
        fragment = end == std::string_view::npos ? std::string_view() : fragment.substr(end + 1);
        // Doubled, leading or trailing "&" are passed over without a refusal.
        if (piece.empty()) continue;
        const std::size_t equals = piece.find('=');
        // A piece without "=" has no value and is refused below, just like one with a broken
        // escape.
        const std::optional<std::string> value =
            equals == std::string_view::npos ? std::nullopt : percent_decoded(piece.substr(equals + 1));
        // The layout is handled here because checking it needs the caller's function. Without that
        // function, or for a second layout, the piece goes on to take(), which does not know the
        // key and so refuses it.
        if (value && layout_problem && piece.substr(0, equals) == "layout" && !lesson.layout) {
            if (const std::optional<std::string> problem = layout_problem(*value)) {
                return {std::nullopt,
                        text::arg(text::translate("LessonLink",
                                                  "リンクのモジュールの配置は読めません（%1）。"
                                                  "リンクを使わずに開きます。"),
                                  {*problem}),
                        asked};
            }
            lesson.layout = *value;
            continue;
        }
        if (!value || !take(lesson, seen_view, piece.substr(0, equals), *value)) {
            // Shows the piece with its escapes undone, or as it came when they are broken.
            const std::string shown = percent_decoded(piece).value_or(std::string(piece));
            return {std::nullopt,
                    text::arg(text::translate("LessonLink", "リンクの「%1」は読めません。リンクを使わずに開きます。"),
                              {shown}),
                    asked};
        }
    }
    return {lesson, {}, lesson.view};
}

std::string lesson_link_refusal(std::string_view piece, std::string_view reason) {
    return text::arg(
        text::translate("LessonLink", "リンクの「%1」は使えません。%2 リンクを使わずに開きます。"),
        {piece, reason});
}

std::string_view show_answers_caption() { return text::translate("LessonLink", "答えを見る"); }

std::string lesson_link(const LessonLink& lesson) {
    const std::string separator = decimal_separator();
    std::string fragment;
    // Escapes the value only; the keys are plain letters and digits.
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
    // The classic view is not written, since a link without "view" opens it anyway.
    if (lesson.view == LessonView::Analysis) add("view", kAnalysisView);
    if (lesson.view == LessonView::Module) add("view", kModuleView);
    if (!lesson.chart.empty()) add("chart", lesson.chart);
    if (lesson.light) add("G", link_number(*lesson.light));
    if (lesson.temperature) add("TC", link_number(*lesson.temperature));
    if (!lesson.material.empty()) add("material", lesson.material);
    if (lesson.sweep) {
        const LinkSweep& sweep = *lesson.sweep;
        // Each end is converted by itself before joining, and the colons survive the escaping, so
        // the result looks like "light:100:1000:10".
        std::string value = sweep.parameter + ':' + link_number(sweep.from) + ':' +
                            link_number(sweep.to) + ':' + std::to_string(sweep.steps);
        if (sweep.logarithmic) value += ':' + std::string(kLogarithmic);
        add("sweep", value);
    }
    if (!lesson.plotted.empty()) add("plot", lesson.plotted);
    if (lesson.layout) add("layout", *lesson.layout);
    return fragment;
}

}  // namespace helvarin::classic
