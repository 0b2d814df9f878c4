/*
 * Keeps the window's controls and its menu in two compile-time tables and hands them out as spans,
 * with a lookup by name for menu captions. The tables have static storage, so the spans and
 * caption pointers stay valid for the whole run. Captions marked with translate_noop are held in
 * the source language, because a constexpr table cannot depend on a language chosen at run time.
 * Translating them is left to the code that shows them, under the context "Layout" for the
 * controls and "TForm1" for the menu.
 */
#include "classic/window_layout.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

#include "quantities/quantities.h"
#include "text/translate.h"

namespace helvarin::classic {

namespace {

using enum ControlClass;

// The magnitude of each font size equals the height of the labels that use the font: 32 for
// Label28, 27 for Label35, 15 for the captions in the group boxes. Changing a size here therefore
// means changing those heights in kLayout too.
constexpr ControlFont kHeading = {FontFace::PGothic, -32, TextColor::WindowText};
constexpr ControlFont kChartHeading = {FontFace::PGothic, -27, TextColor::Navy};
constexpr ControlFont kNote = {FontFace::PMincho, -12, TextColor::Red};
// Shared by the frame of GroupBox1 and the unit labels inside it, so a change here reaches both.
constexpr ControlFont kInputGroup = {FontFace::Gothic, -16, TextColor::Black};
// Shared by the frame of GroupBox2, its unit labels and its result boxes.
constexpr ControlFont kResultGroup = {FontFace::PGothic, -15, TextColor::Black};
constexpr ControlFont kCaption = {FontFace::PGothic, -15, TextColor::WindowText};
// Used for the Pmax, Vmax and Imax captions, which have to end before the result boxes that start
// at 48: Pmax runs from 8 to 38.
constexpr ControlFont kSmallCaption = {FontFace::PGothic, -13, TextColor::WindowText};
constexpr ControlFont kGoButton = {FontFace::PGothic, -24, TextColor::WindowText};

// The third field names the parent, null for the window, and positions count from that parent's
// corner. Label1 at 24 inside GroupBox1, itself at 64, lands at 88, level with Edit1, which is
// placed in the window directly; moving the group box therefore means moving Edit1 to Edit7 as
// well. A group box comes before the rows that name it. The last number is −1 for labels, the
// image and the paint box; for the others it restarts within each parent, 0 to 10 in the window
// and 0 to 8 in GroupBox2, without gaps or repeats.
constexpr LayoutEntry kLayout[] = {
    {"PaintBox1", PaintBox, nullptr, 320, 64, quantities::kChartSize, quantities::kChartSize, nullptr, kWindowFont, -1},
    {"Label28", Label, nullptr, 24, 8, 268, 32, kProgramTitle, kHeading, -1},
    {"Image1", Image, nullptr, 32, 368, 273, 161, nullptr, kWindowFont, -1},
    {"Label32", Label, nullptr, 32, 296, 125, 12,
     text::translate_noop("Layout", "数値を入力したら「Go!]を").data(), kWindowFont, -1},
    {"Label33", Label, nullptr, 32, 312, 38, 12, text::translate_noop("Layout", "クリック").data(),
     kWindowFont, -1},
    {"Label34", Label, nullptr, 88, 536, 156, 12,
     text::translate_noop("Layout", "理想の太陽電池の等価回路図").data(), kWindowFont, -1},
    {"Label35", Label, nullptr, 320, 16, 162, 27,
     text::translate_noop("Layout", "～数値結果～").data(), kChartHeading, -1},
    {"Label36", Label, nullptr, 504, 32, 163, 12,
     text::translate_noop("Layout", "注）100mW/ｃ㎡の光を照射したとき").data(), kNote, -1},
    {"Label37", Label, nullptr, 24, 344, 48, 12, text::translate_noop("Layout", "～参考～").data(),
     kWindowFont, -1},

    {"GroupBox1", GroupBox, nullptr, 32, 64, 249, 217,
     text::translate_noop("Layout", "数値入力").data(), kInputGroup, 7},
    {"Label1", Label, "GroupBox1", 16, 24, 19, 15, "S  ", kCaption, -1},
    {"Label2", Label, "GroupBox1", 8, 48, 28, 15, "Jph ", kCaption, -1},
    {"Label3", Label, "GroupBox1", 8, 72, 21, 15, "Rs ", kCaption, -1},
    {"Label4", Label, "GroupBox1", 8, 96, 29, 15, "Rsh ", kCaption, -1},
    {"Label5", Label, "GroupBox1", 8, 120, 21, 15, "Jo ", kCaption, -1},
    {"Label6", Label, "GroupBox1", 16, 144, 19, 15, text::translate_noop("Layout", "ｎ  ").data(),
     kCaption, -1},
    {"Label7", Label, "GroupBox1", 16, 168, 19, 15, "T  ", kCaption, -1},
    {"Label8", Label, "GroupBox1", 168, 24, 48, 16, text::translate_noop("Layout", "[ｃ㎡]").data(),
     kInputGroup, -1},
    {"Label9", Label, "GroupBox1", 168, 48, 56, 16,
     text::translate_noop("Layout", "[A/c㎡]").data(), kInputGroup, -1},
    {"Label10", Label, "GroupBox1", 168, 72, 32, 16, "[Ω]", kInputGroup, -1},
    {"Label11", Label, "GroupBox1", 168, 96, 32, 16, "[Ω]", kInputGroup, -1},
    {"Label12", Label, "GroupBox1", 168, 120, 56, 16,
     text::translate_noop("Layout", "[A/c㎡]").data(), kInputGroup, -1},
    {"Label13", Label, "GroupBox1", 168, 168, 24, 16, "[K]", kInputGroup, -1},

    // The input boxes belong to the window and lie above the group box that frames them.
    {"Edit1", Edit, nullptr, 80, 88, 105, 20, nullptr, kWindowFont, 0},
    {"Edit2", Edit, nullptr, 80, 112, 105, 20, nullptr, kWindowFont, 1},
    {"Edit3", Edit, nullptr, 80, 136, 105, 20, nullptr, kWindowFont, 2},
    {"Edit4", Edit, nullptr, 80, 160, 105, 20, nullptr, kWindowFont, 3},
    {"Edit5", Edit, nullptr, 80, 184, 105, 20, nullptr, kWindowFont, 4},
    {"Edit6", Edit, nullptr, 80, 208, 105, 20, nullptr, kWindowFont, 5},
    {"Edit7", Edit, nullptr, 80, 232, 105, 20, nullptr, kWindowFont, 6},

    {"GroupBox2", GroupBox, nullptr, 320, 392, 393, 169,
     text::translate_noop("Layout", "数値結果").data(), kResultGroup, 8},
    {"Label14", Label, "GroupBox2", 8, 24, 30, 15, "Voc ", kCaption, -1},
    {"Edit8", Edit, "GroupBox2", 48, 24, 105, 23, nullptr, kResultGroup, 0},
    {"Label23", Label, "GroupBox2", 160, 32, 19, 15, "[V]", kResultGroup, -1},
    {"Label15", Label, "GroupBox2", 8, 48, 29, 15, "Isc  ", kCaption, -1},
    {"Edit9", Edit, "GroupBox2", 48, 48, 105, 23, nullptr, kResultGroup, 1},
    {"Label24", Label, "GroupBox2", 160, 56, 30, 15, "[mA]", kResultGroup, -1},
    {"Label16", Label, "GroupBox2", 8, 96, 30, 13, "Pmax", kSmallCaption, -1},
    {"Edit10", Edit, "GroupBox2", 48, 88, 105, 23, nullptr, kResultGroup, 2},
    {"Label25", Label, "GroupBox2", 160, 96, 32, 15, "[mW]", kResultGroup, -1},
    {"Label17", Label, "GroupBox2", 8, 120, 30, 13, "Vmax", kSmallCaption, -1},
    {"Edit11", Edit, "GroupBox2", 48, 112, 105, 23, nullptr, kResultGroup, 3},
    {"Label26", Label, "GroupBox2", 160, 120, 19, 15, "[V]", kResultGroup, -1},
    {"Label18", Label, "GroupBox2", 8, 144, 29, 13, "Imax ", kSmallCaption, -1},
    {"Edit12", Edit, "GroupBox2", 48, 136, 105, 23, nullptr, kResultGroup, 4},
    {"Label27", Label, "GroupBox2", 160, 144, 30, 15, "[mA]", kResultGroup, -1},
    {"Label19", Label, "GroupBox2", 208, 32, 16, 15, "FF", kCaption, -1},
    {"Edit13", Edit, "GroupBox2", 240, 32, 105, 23, nullptr, kResultGroup, 5},
    {"Label20", Label, "GroupBox2", 208, 64, 20, 15, "η ", kCaption, -1},
    {"Edit14", Edit, "GroupBox2", 240, 64, 105, 23, nullptr, kResultGroup, 6},
    {"Label29", Label, "GroupBox2", 352, 72, 18, 15, "[%]", kResultGroup, -1},
    {"Label21", Label, "GroupBox2", 200, 96, 30, 15, "Roc ", kCaption, -1},
    {"Edit15", Edit, "GroupBox2", 240, 96, 105, 23, nullptr, kResultGroup, 7},
    {"Label30", Label, "GroupBox2", 352, 104, 25, 15, "[Ω]", kResultGroup, -1},
    {"Label22", Label, "GroupBox2", 200, 128, 29, 15, "Rsc ", kCaption, -1},
    {"Edit16", Edit, "GroupBox2", 240, 128, 105, 23, nullptr, kResultGroup, 8},
    {"Label31", Label, "GroupBox2", 352, 136, 25, 15, "[Ω]", kResultGroup, -1},

    {"Button1", Button, nullptr, 176, 296, 113, 33, "Go!", kGoButton, 9},
    {"Button2", Button, nullptr, 568, 568, 113, 25, text::translate_noop("Layout", "閉じる").data(),
     kWindowFont, 10},
};

// The names are the keys that classic_menu_caption looks up, so renaming one breaks the callers
// that ask for it. An & marks the letter after it as the access key; a translation needs its own,
// distinct among the entries shown together. The rows hold no nesting.
constexpr MenuEntry kMenu[] = {
    {"N1", text::translate_noop("TForm1", "ファイル(&F)").data()},
    {"ClearChart1", text::translate_noop("TForm1", "グラフ消去(&C)").data()},
    {"AnalysisWindow1", text::translate_noop("TForm1", "解析ウィンドウ(&A)...").data()},
    {"N2", text::translate_noop("TForm1", "終了？").data()},
    {"Exit1", text::translate_noop("TForm1", "終了(&X)").data()},
    {"View1", text::translate_noop("TForm1", "表示(&V)").data()},
};

}  // namespace

// A view of the table itself, not a copy, so the caller gets the rows in the order written above.
std::span<const LayoutEntry> classic_window_layout() { return kLayout; }

std::span<const MenuEntry> classic_window_menu() { return kMenu; }

// Finds the entry by an exact, case-sensitive comparison of the text and returns its caption
// untranslated, with the & still in it: "Exit1" gives "終了(&X)", while "exit1" throws. The result
// is never null for a listed name, and the caller must not free it.
const char* classic_menu_caption(std::string_view name) {
    const auto* entry = std::find_if(std::begin(kMenu), std::end(kMenu),
                                     [name](const MenuEntry& e) { return e.name == name; });
    // Has to come before the entry is read, since the end pointer refers to no element. A misspelt
    // name thus fails at once and is quoted in the message.
    if (entry == std::end(kMenu)) throw std::out_of_range("no menu entry " + std::string(name));
    return entry->caption;
}

}  // namespace helvarin::classic
