/*
 * Holds the about box as a constant table for buildLayout.
 */
#include "control_layout.h"

namespace {

using enum ControlClass;

// Panel1 must precede the rows that name it as parent. Its tab number 0 yields no stop, as its
// children are all -1, which leaves OKButton alone.
constexpr LayoutEntry kLayout[] = {
    {"Panel1", Panel, nullptr, 8, 8, 281, 161, nullptr, kWindowFont, 0},
    {"ProgramIcon", Image, "Panel1", 8, 8, 65, 57, nullptr, kWindowFont, -1},
    {"ProductName", Label, "Panel1", 88, 16, 152, 12, "Helvarin (Helvarin team)", kWindowFont, -1},
    {"Version", Label, "Panel1", 88, 40, 57, 12, "Version 1.1", kWindowFont, -1},
    {"Copyright", Label, "Panel1", 8, 80, 166, 12, "Copyright (C) the Helvarin team", kWindowFont,
     -1},
    {"Comments", Label, "Panel1", 8, 104, 54, 12, "Comments", kWindowFont, -1},
    {"OKButton", Button, nullptr, 111, 180, 75, 25, "OK", kWindowFont, 1},
};

}  // namespace

std::span<const LayoutEntry> aboutBoxLayout() { return kLayout; }
