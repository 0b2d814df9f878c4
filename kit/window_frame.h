#pragma once

#include <QRect>

class QWidget;

namespace helvarin::kit {

// Where a window first opens on a screen whose free area is `available`: nine tenths of it, in
// its middle.
QRect openingGeometry(const QRect& available);
// Gives `window` its opening geometry on the screen it is on (the primary one before it has any).
void placeOnItsScreen(QWidget* window);

// Every command works wherever the focus is in the window; a text box keeps the keys it edits
// with (Ctrl+C, Ctrl+Z, Delete, …).
void keepShortcutsInWindow(QWidget* window);

}  // namespace helvarin::kit
