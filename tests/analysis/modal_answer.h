#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <memory>

// Answers every modal dialog shown while it lives: a message box by its button whose text,
// without its access key, is `button` (or by accepting it when `button` is empty), any other
// dialog by cancelling it. Keeps the last message box's title and texts.
class ModalCloser {
public:
    explicit ModalCloser(QString button = {}) : button_(std::move(button)) { arm(); }
    ~ModalCloser() { *alive_ = false; }
    ModalCloser(const ModalCloser&) = delete;
    ModalCloser& operator=(const ModalCloser&) = delete;

    QString title;
    QString text;
    QString informative;
    int closed = 0;

private:
    void arm() {
        QTimer::singleShot(20, [this, alive = alive_] {
            if (!*alive) return;
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                text = box->text();
                informative = box->informativeText();
                ++closed;
                if (button_.isEmpty()) {
                    box->accept();
                } else {
                    for (QAbstractButton* b : box->buttons()) {
                        if (QString(b->text()).remove(QLatin1Char('&')) == button_) b->click();
                    }
                }
            } else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++closed;
                dialog->reject();
            }
            arm();
        });
    }

    QString button_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
