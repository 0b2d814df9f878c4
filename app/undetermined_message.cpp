#include "undetermined_message.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "application.h"
#include "message_box.h"

namespace {

QString undeterminedFiguresText(const helvarin::RunResult& result) {
    QStringList lines;
    QString names;
    const auto& figures = result.undetermined;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        if (!names.isEmpty()) names += QStringLiteral("・");
        names += QString::fromUtf8(helvarin::figure_name(figures[i].box));
        if (i + 1 < figures.size() && figures[i + 1].reason == figures[i].reason) continue;
        lines.append(names + QStringLiteral(": ") + QString::fromStdString(figures[i].reason));
        names.clear();
    }
    return QStringLiteral("格子では、次の値を決められませんでした（結果の欄は「－」です）。\n\n") +
           lines.join(QLatin1Char('\n'));
}

}  // namespace

bool showUndeterminedFigures(const helvarin::RunResult& result) {
    if (result.undetermined.empty()) return false;
    return showMessageBoxWithButton(applicationTitle(QCoreApplication::applicationFilePath()),
                                    undeterminedFiguresText(result), QMessageBox::Information,
                                    QStringLiteral("解析ウィンドウで見る"));
}
