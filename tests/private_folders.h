#pragma once

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

// Points the folders a program keeps things in — data (the runs notebook), settings, cache,
// runtime and temporary files — into `folder`, so that a test shares none of them with another
// test running beside it or with the user's own. Called before the application is made.
inline bool usePrivateFolders(const QTemporaryDir& folder) {
    const QDir root(folder.path());
    const auto place = [&root](const char* variable, const QString& name) {
        if (!root.mkpath(name)) return false;
        qputenv(variable, root.filePath(name).toLocal8Bit());
        return true;
    };
    if (!place("XDG_DATA_HOME", QStringLiteral("data")) ||
        !place("XDG_CONFIG_HOME", QStringLiteral("config")) ||
        !place("XDG_CACHE_HOME", QStringLiteral("cache")) ||
        !place("XDG_RUNTIME_DIR", QStringLiteral("runtime")) ||
        !place("TMPDIR", QStringLiteral("tmp")))
        return false;
    // Qt ignores a runtime folder that others may read
    const QFileDevice::Permissions owner =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    if (!QFile::setPermissions(root.filePath(QStringLiteral("runtime")), owner)) return false;
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, root.filePath(QStringLiteral("config")));
    return true;
}
