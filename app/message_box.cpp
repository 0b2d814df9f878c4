#include "message_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <utility>

namespace {

MessageBoxHook& installedHook() {
    static MessageBoxHook hook;
    return hook;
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

void reportMathError(const QString& function, const QString& kind) {
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    showMessageBox(exe, QStringLiteral("%1: %2 error").arg(function, kind), QMessageBox::Critical);
}
