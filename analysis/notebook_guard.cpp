#include "notebook_guard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "notebook_store.h"

namespace helvarin::analysis {

NotebookGuard::NotebookGuard(NotebookStore* store, QWidget* mainWindow)
    : QObject(mainWindow), store_(store), mainWindow_(mainWindow) {
    connect(store_, &NotebookStore::autosaveFailed, this, &NotebookGuard::tell);
    mainWindow_->installEventFilter(this);
}

bool NotebookGuard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mainWindow_ && event->type() == QEvent::Close && store_->runsInNoFile() &&
        !mayEnd()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void NotebookGuard::tell(const QString& problem) {
    QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : mainWindow_;
    QMessageBox box(QMessageBox::Warning, tr("ノートを自動保存できません"), problem,
                    QMessageBox::Ok, parent);
    box.setInformativeText(
        tr("記録した実行は、ファイルに保存するまでこのプログラムの中にしかありません。"
           "解析ウィンドウの「ノートに名前を付けて保存」で、書き込める場所に保存してください。"));
    box.exec();
}

bool NotebookGuard::mayEnd() {
    QMessageBox box(QMessageBox::Warning, tr("どのファイルにもない実行"),
                    tr("ノートを自動保存できなかったため、%1 件の実行はどのファイルにもありません。"
                       "終了する前に保存しますか？")
                        .arg(store_->runs().size()),
                    QMessageBox::NoButton, mainWindow_);
    box.setInformativeText(store_->autosaveProblem());
    QPushButton* save = box.addButton(tr("保存(&S)..."), QMessageBox::AcceptRole);
    QPushButton* end = box.addButton(tr("保存せずに終了(&E)"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(tr("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == end) return true;
    if (box.clickedButton() != save) return false;
    QString path =
        QFileDialog::getSaveFileName(mainWindow_, tr("ノートに名前を付けて保存"),
                                     tr("ノート.helvarin"), tr("Helvarin ノート (*.helvarin)"));
    if (path.isEmpty()) return false;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".helvarin");
    const QString problem = store_->saveAs(path);
    if (problem.isEmpty()) return true;
    QMessageBox::warning(mainWindow_, tr("ノートを保存できません"), problem);
    return false;
}

}  // namespace helvarin::analysis
