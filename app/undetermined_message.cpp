#include "undetermined_message.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "application.h"
#include "message_box.h"

namespace {

QString undeterminedFiguresText(const helvarin::classic::RunResult& result) {
    QStringList lines;
    for (const helvarin::classic::UndeterminedFigure& figure : result.undetermined) {
        lines.append(QString::fromUtf8(helvarin::quantities::figure_name(figure.box)) +
                     QStringLiteral(": ") + QString::fromStdString(figure.reason));
    }
    return QCoreApplication::translate(
               "UndeterminedFigures",
               "格子では、次の値を決められませんでした（結果の欄は「－」です）。\n\n") +
           lines.join(QLatin1Char('\n'));
}

}  // namespace

bool showUndeterminedFigures(const helvarin::classic::RunResult& result) {
    if (result.undetermined.empty()) return false;
    return showMessageBoxWithButton(
        applicationTitle(QCoreApplication::applicationFilePath()), undeterminedFiguresText(result),
        QMessageBox::Information,
        QCoreApplication::translate("UndeterminedFigures", "解析ウィンドウで見る"));
}
