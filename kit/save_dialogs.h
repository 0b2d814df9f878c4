#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace helvarin::kit {

// The file dialogs both windows ask with; each gives the chosen path, or an empty one when the
// user cancels.
class SaveDialogs {
    Q_DECLARE_TR_FUNCTIONS(SaveDialogs)
public:
    // A picture of the window's chart (PNG, SVG) or its data as CSV, which `csvFilter` names.
    static QString exportPath(QWidget* parent, const QString& suggested, const QString& csvFilter);
    // A lesson's handout page (PDF or PNG).
    static QString handoutPath(QWidget* parent, const QString& suggested);
};

}  // namespace helvarin::kit
