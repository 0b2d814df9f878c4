/*
 * Adds one action to a menu for each entry of the preset table and passes the chosen entry to the
 * caller's callback.
 */
#include "preset_menu.h"

#include <QMenu>

namespace helvarin::kit {

void addPresetActions(QMenu* menu, const std::function<void(const conditions::CellPreset&)>& chosen) {
    menu->setToolTipsVisible(true);
    for (std::size_t k = 0; k < conditions::kCellPresets.size(); ++k) {
        const conditions::CellPreset& preset = conditions::kCellPresets[k];
        const std::string_view label = conditions::preset_label(preset);
        QAction* action = menu->addAction(
            QStringLiteral("&%1 %2").arg(k + 1).arg(QString::fromUtf8(label.data(), label.size())));
        if (*preset.source != '\0') action->setToolTip(QString::fromUtf8(preset.source));
        // `chosen` is copied, but the preset is held by reference, so the table must outlive the
        // menu.
        QObject::connect(action, &QAction::triggered, menu, [chosen, &preset] { chosen(preset); });
    }
}

}  // namespace helvarin::kit
