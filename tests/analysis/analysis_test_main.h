#pragma once

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>

#include "../private_folders.h"
#include "language_choice.h"

// Offscreen unless QT_QPA_PLATFORM names a display, with folders of this run's own, and numbers
// read with ".": QApplication adopts the environment's locale, so it is set back afterwards.
#define HELVARIN_ANALYSIS_TEST_MAIN(TestObject)             \
    int main(int argc, char** argv) {                       \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) \
            qputenv("QT_QPA_PLATFORM", "offscreen");        \
        const QTemporaryDir folder;                         \
        if (!usePrivateFolders(folder)) return 2;           \
        QApplication app(argc, argv);                       \
        std::setlocale(LC_ALL, "C");                        \
        installLanguage(app);                               \
        TestObject test;                                    \
        return QTest::qExec(&test, argc, argv);             \
    }

// The offscreen platform's one screen at the size HELVARIN_SCREEN gives ("1366x768" unless set),
// unless QT_QPA_PLATFORM names a display; its description is written into `folder`.
inline bool useOffscreenScreen(const QTemporaryDir& folder) {
    const QString size = qEnvironmentVariable("HELVARIN_SCREEN", QStringLiteral("1366x768"));
    const QStringList sides = size.split(QLatin1Char('x'));
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || sides.size() != 2) return true;
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(QStringLiteral("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, "
                              "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                              "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(sides[0], sides[1])
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    return true;
}

// The screen as above; folders and numbers as in HELVARIN_ANALYSIS_TEST_MAIN.
#define HELVARIN_SCREEN_TEST_MAIN(TestObject)                                    \
    int main(int argc, char** argv) {                                            \
        const QTemporaryDir folder;                                              \
        if (!useOffscreenScreen(folder) || !usePrivateFolders(folder)) return 2; \
        QApplication app(argc, argv);                                            \
        std::setlocale(LC_ALL, "C");                                             \
        installLanguage(app);                                                    \
        TestObject test;                                                         \
        return QTest::qExec(&test, argc, argv);                                  \
    }
