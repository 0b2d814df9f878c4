#include "window_texts.h"

#include <QCoreApplication>

#include "text/language.h"

namespace helvarin::kit {

QString fileMenuText() { return QCoreApplication::translate("WindowTexts", "ファイル(&F)"); }

QString viewMenuText() { return QCoreApplication::translate("WindowTexts", "表示(&V)"); }

QString exportCommandText() {
    return QCoreApplication::translate("WindowTexts", "エクスポート(&E)...");
}

QString handoutCommandText() {
    return QCoreApplication::translate("WindowTexts", "配布資料(&H)...");
}

QString closeCommandText() { return QCoreApplication::translate("WindowTexts", "閉じる(&W)"); }

QString undoCommandText() { return QCoreApplication::translate("WindowTexts", "元に戻す(&U)"); }

QString replaceButtonText() { return QCoreApplication::translate("WindowTexts", "置き換える(&R)"); }

QString cancelButtonText() { return QString::fromUtf8(text::cancel_caption()); }

QString moduleLayoutTitle() {
    return QCoreApplication::translate("WindowTexts", "モジュールの配置");
}

QString lightAndTemperatureTitle() {
    return QCoreApplication::translate("WindowTexts", "光と温度");
}

QString materialCaption() { return QCoreApplication::translate("WindowTexts", "材料"); }

QString voltageAxisTitle() { return QCoreApplication::translate("WindowTexts", "電圧 V [V]"); }

QString listSeparator() { return QCoreApplication::translate("WindowTexts", "、"); }

QString handoutCellLine(const QString& inputs) {
    return QCoreApplication::translate("WindowTexts", "セル: %1").arg(inputs);
}

QString savedMessage(const QString& path) {
    return QCoreApplication::translate("WindowTexts", "%1 に保存しました").arg(path);
}

QString exportedMessage(const QString& path) {
    return QCoreApplication::translate("WindowTexts", "%1 に書き出しました").arg(path);
}

QString cellAtConditionsProblem(const QString& field, const QString& reason) {
    return QCoreApplication::translate("WindowTexts", "この光と温度のセル: %1: %2")
        .arg(field, reason);
}

}  // namespace helvarin::kit
