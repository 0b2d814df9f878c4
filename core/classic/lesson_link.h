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

// A sweep as a link carries it: "sweep=light:100:1000:10:log", what is swept as the command
// line names it, its ends as the boxes show them, its points, and "log" for a logarithmic one.
struct LinkSweep {
    std::string parameter;
    std::string from, to;
    int steps = 2;
    bool logarithmic = false;
};

// A lesson as a link carries it in its fragment:
// "Edit1=…&…&Edit7=…&lang=en&hide=figures&view=analysis", each key at most once and each
// optional; without "view" (or with "view=classic") it opens the classic window. "view=module"
// opens the module view, and "layout=" gives it the module's layout as helvarin-module reads it.
// Numbers are written with "." whatever the reader's separator, so that a link works in every
// browser language.
struct LessonLink {
    // The inputs' texts as the boxes show them, with the current decimal separator.
    std::array<std::optional<std::string>, quantities::kInputs> texts;
    std::string language;  // empty when the link names none
    bool hide_figures = false;
    LessonView view = LessonView::Classic;
    std::optional<std::string> layout;  // the module's layout, as JSON text
    // The analysis chart's view, "iv", "pv" or "log"; empty for the first.
    std::string chart;
    // The light [W/m²] and the cell temperature [K] the cell is seen at, as the light panel's
    // boxes show them, and its material's name: "G=500&TC=320&material=gaas". None for the
    // reference light, the cell's own T and the first material.
    std::optional<std::string> light, temperature;
    std::string material;
    // The sweep shown beside the cell, and the figure its chart plots ("plot=Voc", the figure's
    // name in files; empty for the default).
    std::optional<LinkSweep> sweep;
    std::string plotted;
};

// Either the lesson or the message that says which part of the fragment was refused.
struct LessonLinkReading {
    std::optional<LessonLink> lesson;
    std::string refusal;
    // The view the fragment asks for, refused or not, so that a refusal is said in that view.
    LessonView view = LessonView::Classic;
};

// Why a layout's JSON text cannot be opened, or nothing: the module topic's reader, which this
// topic does not link, handed in by the front end.
using LayoutProblem = std::function<std::optional<std::string>(std::string_view)>;

// Reads `fragment` (without its "#"): every input, light, temperature and sweep end must read as
// the boxes read typed input, the language must be one the program speaks, the views and the
// figure ones the page has, a layout one `layout_problem` finds nothing in (without it no layout
// is taken), and no other key or value is taken. What a value means beyond its form (a light in
// range, a material the program knows) is for the topics that know it.
LessonLinkReading read_lesson_link(std::string_view fragment,
                                   const LayoutProblem& layout_problem = {});

// The fragment of a link that opens `lesson`, its texts taken as the boxes show them.
std::string lesson_link(const LessonLink& lesson);

// The message that refuses a link for its piece "key=value" and the reason.
std::string lesson_link_refusal(std::string_view piece, std::string_view reason);

// The caption of the button that shows the figures a link hid.
std::string_view show_answers_caption();

}  // namespace helvarin::classic
