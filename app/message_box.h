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

// A box like showMessageBox with one more button beside OK; true when the user chose that
// button. Under a hook the box is recorded as usual and the answer set below decides.
bool showMessageBoxWithButton(const QString& caption, const QString& text, QMessageBox::Icon icon,
                              const QString& button);
// Whether a hooked box's extra button counts as chosen; returns the answer it replaces.
bool setHookedButtonAnswer(bool chosen);

// The mathematics run time's report of a faulty argument, such as "exp: OVERFLOW error",
// captioned with the executable file's name.
void reportMathError(const QString& report);
