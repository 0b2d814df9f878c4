/*
 * Decides which language the program runs in, stores the user's choice and loads the matching Qt
 * catalogue.
 */
#include "language_choice.h"

#include <QLibraryInfo>
#include <QTranslator>

#include "program_settings.h"

using helvarin::text::Language;

namespace {
const QString kLanguageKey = QStringLiteral("language");
}

Language chosenLanguage() {
    // The environment outranks the stored choice. A stored name that language_named() does not
    // recognise ends as Japanese.
    if (auto language = helvarin::text::language_from_environment()) return *language;
    const QString name = programSettings().value(kLanguageKey).toString();
    return helvarin::text::language_named(name.toStdString()).value_or(Language::Japanese);
}

void rememberLanguage(Language language) {
    // The name written here must be one that language_named() reads back in chosenLanguage().
    programSettings().setValue(kLanguageKey,
                               QString::fromLatin1(helvarin::text::language_name(language)));
}

void installTranslations(QCoreApplication& app, Language language) {
    helvarin::text::use_language(language);
    QStringList files;
    if (language == Language::English) {
        // one catalogue for every window, released into the resources
        files << QStringLiteral(":/i18n/helvarin_en.qm");
    } else {
        files << QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm");
    }
    for (const QString& file : files) {
        // installTranslator() takes no ownership, so the application is made the parent and keeps
        // the translator alive.
        auto* translator = new QTranslator(&app);
        if (translator->load(file)) {
            app.installTranslator(translator);
        } else {
            // A catalogue that fails to load is skipped, and its texts stay in their source
            // language.
            delete translator;
        }
    }
}
