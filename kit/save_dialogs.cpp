/*
 * Asks for save paths through Qt's file dialog.
 */
#include "save_dialogs.h"

#include <QFileDialog>

namespace helvarin::kit {

QString SaveDialogs::exportPath(QWidget* parent, const QString& suggested, const QString& csvFilter) {
    // Qt separates filters with ";;", so `csvFilter` must be a complete filter such as "CSV
    // (*.csv)". It comes last, which leaves PNG as the filter selected at first.
    return QFileDialog::getSaveFileName(parent, tr("エクスポート"), suggested,
                                        tr("PNG 画像 (*.png);;SVG 画像 (*.svg)") + QStringLiteral(";;") +
                                            csvFilter);
}

QString SaveDialogs::handoutPath(QWidget* parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(parent, tr("配布資料"), suggested,
                                        tr("PDF（A4 1 ページ） (*.pdf);;PNG 画像 (*.png)"));
}

}  // namespace helvarin::kit
