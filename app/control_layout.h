#pragma once

#include <QColor>
#include <QFont>
#include <span>

#include "classic/window_layout.h"

class QWidget;

using helvarin::classic::ControlClass;
using helvarin::classic::ControlFont;
using helvarin::classic::FontFace;
using helvarin::classic::kWindowFont;
using helvarin::classic::LayoutEntry;
using helvarin::classic::TextColor;

QFont layoutFont(const ControlFont& font);
QColor layoutColor(TextColor color);

// Creates the controls of a layout on `client`, each under its layout name, and links the
// tab stops in the layout's tab order, descending into group boxes and panels.
void buildLayout(QWidget* client, std::span<const LayoutEntry> layout);

inline std::span<const LayoutEntry> form1Layout() { return helvarin::classic::classic_window_layout(); }
std::span<const LayoutEntry> aboutBoxLayout();
