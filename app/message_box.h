#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

// Every message box of the program goes through here. Tests install a hook that records the
// boxes instead of showing them, so nothing waits for a click.
using MessageBoxHook =
    std::function<void(const QString& caption, const QString& text, QMessageBox::Icon icon)>;

// Installs `hook` (an empty one restores the modal box) and returns the one it replaces.
MessageBoxHook setMessageBoxHook(MessageBoxHook hook);

// A modal box with the given icon and one OK button; returns when the user closes it.
void showMessageBox(const QString& caption, const QString& text, QMessageBox::Icon icon);

// The mathematics run time's report of a faulty argument, such as "exp: OVERFLOW error",
// captioned with the executable file's name.
void reportMathError(const QString& function, const QString& kind);
