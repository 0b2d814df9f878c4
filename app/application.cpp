#include "application.h"

#include <QFileInfo>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <utility>

#include "common/exceptions.h"
#include "message_box.h"

QString applicationTitle(const QString& executablePath) {
    QString name = QFileInfo(executablePath).fileName();
    // The first dot counts, not the last: HELVARIN.v2.exe is cut to HELVARIN and then reads
    // Helvarin.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) name.truncate(dot);
    return name.left(1).toUpper() + name.mid(1).toLower();
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // only the main form's closing ends the run, whatever other windows are open
    setQuitOnLastWindowClosed(false);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/mainicon.png")));
}

// The forms go here, before the QApplication base is torn down, because widgets need a living
// application object.
TApplication::~TApplication() { DestroyForms(); }

void TApplication::adoptForm(std::unique_ptr<QWidget> form) {
    if (mainForm_ == nullptr) {
        mainForm_ = form.get();
        mainForm_->installEventFilter(this);
    }
    forms_.push_back(std::move(form));
}

int TApplication::Run() {
    if (mainForm_ == nullptr) return 0;
    mainForm_->show();
    return exec();
}

void TApplication::DestroyForms() {
    while (!forms_.empty()) forms_.pop_back();
    mainForm_ = nullptr;
}

QString TApplication::Title() const { return applicationTitle(applicationFilePath()); }

void TApplication::ShowException(const helvarin::common::Exception& e) {
    showMessageBox(Title(), QString::fromStdString(helvarin::common::displayed_message(e)),
                   QMessageBox::Critical);
}

void TApplication::RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const helvarin::common::Exception& e) {
        auto* app = qobject_cast<TApplication*>(QCoreApplication::instance());
        if (app == nullptr) throw;
        if (app->dispatchDepth_ > 0) {
            app->pendingException_ = std::current_exception();
        } else {
            app->ShowException(e);
        }
    }
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = true;
    ++dispatchDepth_;
    try {
        handled = QApplication::notify(receiver, event);
    } catch (const helvarin::common::Exception&) {
        pendingException_ = std::current_exception();
    }
    --dispatchDepth_;
    showPendingException();
    return handled;
}

// What the failed handler did before the fault stays done; the window goes on working.
void TApplication::showPendingException() {
    if (!pendingException_) return;
    try {
        std::rethrow_exception(std::exchange(pendingException_, nullptr));
    } catch (const helvarin::common::Exception& e) {
        ShowException(e);
    }
}

// The other windows are closed as the user would close them, so that each keeps what it keeps
// at its closing (its size, place and layout), then the run ends.
bool TApplication::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mainForm_ && event->type() == QEvent::Close) {
        QList<QPointer<QWidget>> windows;
        for (QWidget* window : topLevelWidgets()) windows.append(window);
        for (const QPointer<QWidget>& window : windows) {
            if (window && window != mainForm_ && window->isVisible()) window->close();
        }
        exit(0);
    }
    return QApplication::eventFilter(watched, event);
}
