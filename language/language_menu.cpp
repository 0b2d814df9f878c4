/*
 * Builds the language submenu and handles a choice in it. A choice goes to the settings through
 * rememberLanguage() and leaves the running language alone, so a note tells the user when it will
 * take effect.
 */
#include "language_menu.h"

#include <QActionGroup>
#include <QMessageBox>

#include "language_choice.h"

using helvarin::text::Language;

namespace {

// In the language chosen, so that whoever chose it can read it.
QString nextStartNote(Language language) {
    // While the variable is set, chosenLanguage() ignores the stored choice, so promising a change
    // at the next start would be wrong.
    if (helvarin::text::language_from_environment())
        return language == Language::English
                   ? QStringLiteral("HELVARIN_LANGUAGE is set: it chooses the language while it "
                                    "is set, and English from the next start without it.")
                   : QStringLiteral("HELVARIN_LANGUAGE が設定されています。設定がある間はそれが言語を"
                                    "決め、なくなると次の起動から日本語で表示します。");
    return language == Language::English
               ? QStringLiteral("The program will be in English from its next start.")
               : QStringLiteral("次の起動から日本語で表示します。");
}

}  // namespace

QMenu* addLanguageMenu(QMenu* view) {
    const std::string_view caption = helvarin::text::language_choice_caption();
    QMenu* menu =
        view->addMenu(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    // An action group is exclusive by default, so checking one language unchecks the other.
    auto* group = new QActionGroup(menu);
    const Language current = helvarin::text::language();
    for (Language language : {Language::Japanese, Language::English}) {
        const std::string_view name = helvarin::text::own_name(language);
        QAction* action =
            menu->addAction(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        action->setCheckable(true);
        // The first check mark shows the language now running, which can differ from the stored
        // one.
        action->setChecked(language == current);
        action->setData(QString::fromLatin1(helvarin::text::language_name(language)));
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, menu, [menu, language] {
            // Stored before the test below, so that going back to the running language also
            // replaces an earlier choice: with Japanese running, English and then Japanese leaves
            // Japanese stored.
            rememberLanguage(language);
            // Choosing the running language changes nothing at the next start and needs no note,
            // unless the environment decides, which the user should still be told.
            if (language == helvarin::text::language() &&
                !helvarin::text::language_from_environment())
                return;
            QMessageBox::information(menu->parentWidget() ? menu->parentWidget()->window()
                                                          : nullptr,
                                     QStringLiteral("Helvarin"), nextStartNote(language));
        });
    }
    return menu;
}
