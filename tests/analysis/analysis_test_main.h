#pragma once

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>

// Settings (the windows' remembered layouts) in a folder of this run's own, so that no other
// run's leave anything behind.
inline void useFreshSettings(const QTemporaryDir& folder) {
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, folder.path());
}

// Offscreen unless QT_QPA_PLATFORM names a display, and numbers read with ".": QApplication
// adopts the environment's locale, so it is set back afterwards.
#define HELVARIN_ANALYSIS_TEST_MAIN(TestObject)             \
    int main(int argc, char** argv) {                       \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) \
            qputenv("QT_QPA_PLATFORM", "offscreen");        \
        QApplication app(argc, argv);                       \
        std::setlocale(LC_ALL, "C");                        \
        const QTemporaryDir settings;                       \
        useFreshSettings(settings);                         \
        TestObject test;                                    \
        return QTest::qExec(&test, argc, argv);             \
    }
