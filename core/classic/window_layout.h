#pragma once

#include <span>
#include <string_view>

namespace helvarin::classic {

// The faces of the layouts' fonts: ＭＳ Ｐゴシック, ＭＳ ゴシック and ＭＳ Ｐ明朝.
enum class FontFace { PGothic, Gothic, PMincho };

// The text colours of the layouts; WindowText is the system's window-text colour.
enum class TextColor { WindowText, Black, Navy, Red };

struct ControlFont {
    FontFace face;
    int height;  // negative: the character height in pixels
    TextColor color;
};

inline constexpr ControlFont kWindowFont = {FontFace::PGothic, -12, TextColor::WindowText};

enum class ControlClass { PaintBox, Label, Image, Panel, GroupBox, Edit, Button };

// One control of a window's stored layout. A layout lists its controls in creation order, so
// a control listed later is drawn above the earlier ones it overlaps.
struct LayoutEntry {
    const char* name;
    ControlClass kind;
    const char* parent;            // nullptr: the window's client area
    int left, top, width, height;  // in the parent's coordinates
    const char* caption;           // nullptr: none; an edit's layout text is its name
    ControlFont font;
    int tabOrder;  // among the parent's controls; -1 for controls that take no focus
};

// The program's title, the classic window's caption and heading.
inline constexpr const char* kProgramTitle = "Helvarin";

// The context the layouts' captions are translated in.
inline constexpr std::string_view kLayoutContext = "Layout";

// The classic window's client area, under its menu bar.
inline constexpr int kClassicClientWidth = 717;
inline constexpr int kClassicClientHeight = 601;

// The classic window's controls, every front end's one source of them.
std::span<const LayoutEntry> classic_window_layout();

// An entry of the classic window's menus: its name and its caption, translated in the window
// class's context, "&" marking the access key.
struct MenuEntry {
    const char* name;
    const char* caption;
};

inline constexpr std::string_view kClassicMenuContext = "TForm1";

std::span<const MenuEntry> classic_window_menu();
// The caption of the menu entry `name`; the entry must be listed.
const char* classic_menu_caption(std::string_view name);

}  // namespace helvarin::classic
