#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>
#include <utility>

#include "../analysis/analysis_test_main.h"
#include "application.h"
#include "language_choice.h"
#include "message_box.h"

// Runs a Qt Test object under the program's own application class, in the C locale, and
// offscreen unless QT_QPA_PLATFORM names a platform (so the tests can be watched on a display),
// on a screen of the size HELVARIN_SCREEN gives when it is set, with folders of this run's own.
template <class TestObject>
int runAppTest(int argc, char** argv) {
    const QTemporaryDir folder;
    if (qEnvironmentVariableIsSet("HELVARIN_SCREEN") && !useOffscreenScreen(folder)) return 2;
    if (!usePrivateFolders(folder)) return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C");
    TApplication app(argc, argv);
    installLanguage(app);
    TestObject test;
    return QTest::qExec(&test, argc, argv);
}

struct ShownBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
};

// Records the message boxes shown while it lives instead of showing them.
class MessageBoxRecorder {
public:
    MessageBoxRecorder()
        : previous_(setMessageBoxHook(
              [this](const QString& caption, const QString& text, QMessageBox::Icon icon) {
                  boxes.append({caption, text, icon});
              })) {}
    ~MessageBoxRecorder() { setMessageBoxHook(std::move(previous_)); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    QList<ShownBox> boxes;

private:
    MessageBoxHook previous_;
};
