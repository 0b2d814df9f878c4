#pragma once

#include <QColor>
#include <QFont>
#include <span>

class QWidget;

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

QFont layoutFont(const ControlFont& font);
QColor layoutColor(TextColor color);

// Creates the controls of a layout on `client`, each under its layout name, and links the
// tab stops in the layout's tab order, descending into group boxes and panels.
void buildLayout(QWidget* client, std::span<const LayoutEntry> layout);

std::span<const LayoutEntry> form1Layout();
std::span<const LayoutEntry> aboutBoxLayout();
