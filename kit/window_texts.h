#pragma once

#include <QString>
#include <string_view>

namespace helvarin::kit {

// The words the analysis and module windows say alike, each written once so that the two
// windows name a command, a button or a message the same way in every language.

// A text the core gave, in the language it speaks.
QString coreText(std::string_view text);

// Menus and commands.
QString fileMenuText();
QString viewMenuText();
QString exportCommandText();
QString handoutCommandText();
QString closeCommandText();
QString undoCommandText();

// The buttons of a question that would replace what the user made.
QString replaceButtonText();
QString cancelButtonText();

// Captions and titles.
QString moduleLayoutTitle();
QString lightAndTemperatureTitle();
QString materialCaption();
QString voltageAxisTitle();
// Between the items of a list in running text.
QString listSeparator();
// A handout's line that names the cell, `inputs` being its inputs in one line.
QString handoutCellLine(const QString& inputs);

// Status messages.
QString savedMessage(const QString& path);
QString exportedMessage(const QString& path);
// The cell at the chosen light and temperature has no valid `field`, for `reason`.
QString cellAtConditionsProblem(const QString& field, const QString& reason);

}  // namespace helvarin::kit
