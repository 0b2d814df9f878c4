#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "quantities/quantities.h"

namespace helvarin::classic {

// Which of the page's views a link opens.
enum class LessonView { Classic, Analysis, Module };

// A lesson as a link carries it in its fragment:
// "Edit1=…&…&Edit7=…&lang=en&hide=figures&view=analysis", each key at most once and each
// optional; without "view" (or with "view=classic") it opens the classic window. "view=module"
// opens the module view, "layout=" gives it the module's layout as helvarin-module reads it. Numbers are
// written with "." whatever the reader's separator, so that a link works in every browser
// language.
struct LessonLink {
    // The inputs' texts as the boxes show them, with the current decimal separator.
    std::array<std::optional<std::string>, quantities::kInputs> texts;
    std::string language;  // empty when the link names none
    bool hide_figures = false;
    LessonView view = LessonView::Classic;
    std::optional<std::string> layout;  // the layout's JSON text
};

// Either the lesson or the message that says which part of the fragment was refused.
struct LessonLinkReading {
    std::optional<LessonLink> lesson;
    std::string refusal;
};

// Why a layout's JSON text cannot be opened, or nothing: the module topic's reader, which this
// topic does not link, handed in by the front end.
using LayoutProblem = std::function<std::optional<std::string>(std::string_view)>;

// Reads `fragment` (without its "#"): every input must read as the boxes read typed input, the
// language must be one the program speaks, a layout must be one `layout_problem` finds nothing
// in (without it no layout is taken), and no other key or value is taken.
LessonLinkReading read_lesson_link(std::string_view fragment,
                                   const LayoutProblem& layout_problem = {});

// The fragment of a link that opens `lesson`, its texts taken as the boxes show them.
std::string lesson_link(const LessonLink& lesson);

// The caption of the button that shows the figures a link hid.
std::string_view show_answers_caption();

}  // namespace helvarin::classic
