/*
 * Supplies the words the windows share, from two sources. Some are Japanese source texts looked up
 * in Qt's translators under the context "WindowTexts"; the others come from the core as UTF-8 and
 * are converted here. Each call looks its text up again, so the language must be set before a
 * window asks for its texts.
 */
#include "window_texts.h"

#include <QCoreApplication>

#include "common/command_words.h"
#include "conditions/condition_words.h"
#include "module/module_words.h"
#include "text/language.h"

namespace helvarin::kit {

QString fileMenuText() { return QCoreApplication::translate("WindowTexts", "ファイル(&F)"); }

QString viewMenuText() { return QCoreApplication::translate("WindowTexts", "表示(&V)"); }

QString exportCommandText() {
    // The context and the source text together are the lookup key, so changing either one loses
    // its translation, and the Japanese source is then shown.
    return QCoreApplication::translate("WindowTexts", "エクスポート(&E)...");
}

QString handoutCommandText() {
    return QCoreApplication::translate("WindowTexts", "配布資料(&H)...");
}

QString closeCommandText() { return QCoreApplication::translate("WindowTexts", "閉じる(&W)"); }

QString undoCommandText() { return coreText(common::undo_command()); }

QString replaceButtonText() { return QCoreApplication::translate("WindowTexts", "置き換える(&R)"); }

QString cancelButtonText() { return QString::fromUtf8(text::cancel_caption()); }

QString moduleLayoutTitle() { return coreText(module::module_layout_title()); }

QString coreText(std::string_view text) {
    // A string_view need not end in a null character, so its length is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString lightAndTemperatureTitle() { return coreText(conditions::light_and_temperature_title()); }

QString materialCaption() { return coreText(conditions::material_caption()); }

QString voltageAxisTitle() { return coreText(conditions::voltage_axis_title()); }

QString listSeparator() { return QCoreApplication::translate("WindowTexts", "、"); }

QString handoutCellLine(const QString& inputs) {
    return QCoreApplication::translate("WindowTexts", "セル: %1").arg(inputs);
}

QString savedMessage(const QString& path) {
    // A translation must keep the %1, or the path has no place to go.
    return QCoreApplication::translate("WindowTexts", "%1 に保存しました").arg(path);
}

QString exportedMessage(const QString& path) {
    return QCoreApplication::translate("WindowTexts", "%1 に書き出しました").arg(path);
}

QString cellAtConditionsProblem(const QString& field, const QString& reason) {
    // The core composes the sentence, so both parts go to it as UTF-8 and the result comes back
    // the same way.
    return QString::fromStdString(
        conditions::cell_at_conditions_problem(field.toStdString(), reason.toStdString()));
}

}  // namespace helvarin::kit
