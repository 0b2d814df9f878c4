#include "application.h"

#include <QFileInfo>
#include <QIcon>

#include "helvarin/exceptions.h"
#include "message_box.h"

QString applicationTitle(const QString& executablePath) {
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // only the main form's closing ends the run, whatever other windows are open
    setQuitOnLastWindowClosed(false);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/mainicon.png")));
}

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

void TApplication::ShowException(const helvarin::Exception& e) {
    showMessageBox(Title(), QString::fromStdString(helvarin::displayed_message(e)),
                   QMessageBox::Critical);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const helvarin::Exception& e) {
        // the handler that failed is over; what it did before the fault stays done
        ShowException(e);
        return true;
    }
}

bool TApplication::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mainForm_ && event->type() == QEvent::Close) exit(0);
    return QApplication::eventFilter(watched, event);
}
