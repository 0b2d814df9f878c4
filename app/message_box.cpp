/*
 * Shows modal boxes, or passes caption, text and icon to a hook when one is installed. The hook
 * and the stored button answer last for the whole process. Both setters return the old value, so a
 * caller can put it back.
 */
#include "message_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>
#include <utility>

namespace {

MessageBoxHook& installedHook() {
    static MessageBoxHook hook;
    return hook;
}

bool& hookedButtonAnswer() {
    static bool chosen = false;
    return chosen;
}

}  // namespace

MessageBoxHook setMessageBoxHook(MessageBoxHook hook) {
    return std::exchange(installedHook(), std::move(hook));
}

void showMessageBox(const QString& caption, const QString& text, QMessageBox::Icon icon) {
    if (installedHook()) {
        installedHook()(caption, text, icon);
        return;
    }
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

bool showMessageBoxWithButton(const QString& caption, const QString& text, QMessageBox::Icon icon,
                              const QString& button) {
    // The hook is not given the button's label; the answer is what setHookedButtonAnswer last
    // stored, false at first.
    if (installedHook()) {
        installedHook()(caption, text, icon);
        return hookedButtonAnswer();
    }
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    QPushButton* extra = box.addButton(button, QMessageBox::ActionRole);
    // Enter then means OK, not the extra button.
    box.setDefaultButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return box.clickedButton() == extra;
}

bool setHookedButtonAnswer(bool chosen) { return std::exchange(hookedButtonAnswer(), chosen); }

void reportMathError(const QString& report) {
    // Extension and case stay: CELL.exe is captioned CELL.exe, where applicationTitle gives Cell.
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    showMessageBox(exe, report, QMessageBox::Critical);
}
