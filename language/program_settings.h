#pragma once

#include <QSettings>

// Where every window remembers what the user chose: its layout, the notebook, the language.
inline QSettings programSettings() {
    return QSettings(QStringLiteral("Helvarin"), QStringLiteral("helvarin"));
}
