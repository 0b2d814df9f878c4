#pragma once

#include <QCoreApplication>

#include "text/language.h"

// The language of the windows: HELVARIN_LANGUAGE, else the one chosen in the program, else
// Japanese.
helvarin::text::Language chosenLanguage();
// The language the program will start in next time, chosen in its menu.
void rememberLanguage(helvarin::text::Language language);

// Sets the core's language and gives Qt the English of the program's texts, or Qt's own
// dialogs and buttons in Japanese. Call once, before the first window.
void installTranslations(QCoreApplication& app, helvarin::text::Language language);
// The same in the chosen language; after the settings' place is known.
inline void installLanguage(QCoreApplication& app) { installTranslations(app, chosenLanguage()); }
