/*
 * Sizes windows for their screen and sets the reach of their shortcuts.
 */
#include "window_frame.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace helvarin::kit {

QRect openingGeometry(const QRect& available) {
    // A free area of 1000 by 800 gives a window of 900 by 720.
    QRect frame(QPoint(0, 0), available.size() * 0.9);
    frame.moveCenter(available.center());
    return frame;
}

void placeOnItsScreen(QWidget* window) {
    const QScreen* shown = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    window->setGeometry(openingGeometry(shown->availableGeometry()));
}

void keepShortcutsInWindow(QWidget* window) {
    // The search covers nested children but finds just the actions that exist now, so call this
    // after they are made.
    for (QAction* action : window->findChildren<QAction*>())
        action->setShortcutContext(Qt::WindowShortcut);
}

}  // namespace helvarin::kit
