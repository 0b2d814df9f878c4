/*
 * Looks each colour up in the application's palette on every call and stores nothing.
 */
#include "helvarin/colours.h"

#include <QGuiApplication>
#include <QPalette>

namespace helvarin {

QColor clBtnFace() { return QGuiApplication::palette().color(QPalette::Button); }

QColor clWindowText() { return QGuiApplication::palette().color(QPalette::WindowText); }

}  // namespace helvarin
