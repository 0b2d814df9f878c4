#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "quantities/quantities.h"

namespace helvarin::classic {

// Which of the page's views a link opens.
enum class LessonView { Classic, Analysis };

// A lesson as a link carries it in its fragment:
// "Edit1=…&…&Edit7=…&lang=en&hide=figures&view=analysis", each key at most once and each
// optional; without "view" (or with "view=classic") it opens the classic window. Numbers are
// written with "." whatever the reader's separator, so that a link works in every browser
// language.
struct LessonLink {
    // The inputs' texts as the boxes show them, with the current decimal separator.
    std::array<std::optional<std::string>, quantities::kInputs> texts;
    std::string language;  // empty when the link names none
    bool hide_figures = false;
    LessonView view = LessonView::Classic;
};

// Either the lesson or the message that says which part of the fragment was refused.
struct LessonLinkReading {
    std::optional<LessonLink> lesson;
    std::string refusal;
};

// Reads `fragment` (without its "#"): every input must read as the boxes read typed input, the
// language must be one the program speaks, and no other key or value is taken.
LessonLinkReading read_lesson_link(std::string_view fragment);

// The fragment of a link that opens `lesson`, its texts taken as the boxes show them.
std::string lesson_link(const LessonLink& lesson);

// The caption of the button that shows the figures a link hid.
std::string_view show_answers_caption();

}  // namespace helvarin::classic
