#pragma once

#include <QApplication>
#include <QFont>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>

#include "../private_folders.h"

namespace helvarin::test {

// Offscreen unless the developer points the tests at a display of their own.
inline void prefer_offscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The main window's font, which the chart box inherits.
inline QFont window_font() {
    QFont font("IPAPGothic");
    font.setPixelSize(12);
    return font;
}

}  // namespace helvarin::test

// QTEST_MAIN with the platform and folders of this run's own chosen first and the numbers read
// with ".": QApplication adopts the environment's locale, so it is set back afterwards.
#define HELVARIN_QTEST_MAIN(TestObject)           \
    int main(int argc, char** argv) {             \
        helvarin::test::prefer_offscreen();       \
        const QTemporaryDir folder;               \
        if (!usePrivateFolders(folder)) return 2; \
        QApplication app(argc, argv);             \
        std::setlocale(LC_ALL, "C");              \
        TestObject test;                          \
        return QTest::qExec(&test, argc, argv);   \
    }
