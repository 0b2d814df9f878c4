/*
 * Turns a run's undetermined figures into one information box and passes back whether its extra
 * button was chosen.
 */
#include "undetermined_message.h"

#include <QCoreApplication>
#include <QString>

#include "application.h"
#include "classic/run_messages.h"
#include "message_box.h"

bool showUndeterminedFigures(const helvarin::classic::RunResult& result) {
    // False also covers the case where no box appeared, so callers cannot tell it from OK.
    if (result.undetermined.empty()) return false;
    return showMessageBoxWithButton(
        applicationTitle(QCoreApplication::applicationFilePath()),
        QString::fromStdString(helvarin::classic::undetermined_figures_message(result)),
        QMessageBox::Information,
        QCoreApplication::translate("UndeterminedFigures", "解析ウィンドウで見る"));
}
