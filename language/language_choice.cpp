#include "language_choice.h"

#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "program_settings.h"

using helvarin::text::Language;

namespace {
const QString kLanguageKey = QStringLiteral("language");
}

Language chosenLanguage() {
    if (auto language = helvarin::text::language_from_environment()) return *language;
    const QString name = programSettings().value(kLanguageKey).toString();
    return helvarin::text::language_named(name.toStdString()).value_or(Language::Japanese);
}

void rememberLanguage(Language language) {
    programSettings().setValue(kLanguageKey,
                               QString::fromLatin1(helvarin::text::language_name(language)));
}

void installTranslations(QCoreApplication& app, Language language) {
    helvarin::text::use_language(language);
    QStringList files;
    if (language == Language::English) {
        // every window's folder brings its own translation
        for (const QString& name : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("*_en.qm")}))
            files << QStringLiteral(":/i18n/") + name;
    } else {
        files << QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm");
    }
    for (const QString& file : files) {
        auto* translator = new QTranslator(&app);
        if (translator->load(file)) {
            app.installTranslator(translator);
        } else {
            delete translator;
        }
    }
}
