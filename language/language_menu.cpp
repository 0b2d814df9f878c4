#include "language_menu.h"

#include <QActionGroup>
#include <QMessageBox>

#include "language_choice.h"

using helvarin::text::Language;

namespace {

// In the language chosen, so that whoever chose it can read it.
QString nextStartNote(Language language) {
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
    QMenu* menu = view->addMenu(QCoreApplication::translate("LanguageMenu", "言語 / Language"));
    auto* group = new QActionGroup(menu);
    const Language current = helvarin::text::language();
    for (Language language : {Language::Japanese, Language::English}) {
        // each language under its own name, so that a reader of either finds it
        QAction* action = menu->addAction(language == Language::English
                                              ? QStringLiteral("English")
                                              : QStringLiteral("日本語"));
        action->setCheckable(true);
        action->setChecked(language == current);
        action->setData(QString::fromLatin1(helvarin::text::language_name(language)));
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, menu, [menu, language] {
            rememberLanguage(language);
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
