#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace helvarin::common {
class Exception;
}

// The title the program goes by, as its window reads: the executable's file name without its
// directory and without everything from the first dot on, the first letter in upper case and
// every one after it in lower case.
QString applicationTitle(const QString& executablePath);

// The application object: owns the forms, ends the run when the main form closes, and is the
// one place where a failed handler's exception is shown to the user.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Creates a form owned by the application; the first form created is the main form.
    template <class Form>
    Form* CreateForm() {
        auto form = std::make_unique<Form>();
        Form* created = form.get();
        adoptForm(std::move(form));
        return created;
    }

    QWidget* MainForm() const { return mainForm_; }

    // Shows the main form and dispatches events until the main form closes.
    int Run();

    // Destroys the forms, the last created first.
    void DestroyForms();

    QString Title() const;

    // The default error display: the message with its final "." rule, captioned with the title.
    void ShowException(const helvarin::common::Exception& e);

    // Runs an event handler. A failure ends the handler and is shown once the event's dispatch
    // is back in notify: Qt's own frames between the two are built without exception support
    // and would be left without their clean-up.
    static void RunHandler(const std::function<void()>& handler);

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void adoptForm(std::unique_ptr<QWidget> form);
    void showPendingException();

    std::vector<std::unique_ptr<QWidget>> forms_;
    QWidget* mainForm_ = nullptr;
    int dispatchDepth_ = 0;
    std::exception_ptr pendingException_;
};

// A handler of `receiver` to bind to a control's event.
template <class Receiver>
auto eventHandler(Receiver* receiver, void (Receiver::*handler)()) {
    return [receiver, handler] { TApplication::RunHandler([&] { (receiver->*handler)(); }); };
}
