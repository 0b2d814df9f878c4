#pragma once

#include <QApplication>
#include <QtTest>
#include <clocale>

// Offscreen unless QT_QPA_PLATFORM names a display, and numbers read with ".": QApplication
// adopts the environment's locale, so it is set back afterwards.
#define HELVARIN_ANALYSIS_TEST_MAIN(TestObject)             \
    int main(int argc, char** argv) {                       \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) \
            qputenv("QT_QPA_PLATFORM", "offscreen");        \
        QApplication app(argc, argv);                       \
        std::setlocale(LC_ALL, "C");                        \
        TestObject test;                                    \
        return QTest::qExec(&test, argc, argv);             \
    }
