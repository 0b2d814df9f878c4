/*
 * Builds the cell's inputs as one line of text, each quantity giving its name, the text as typed
 * and its unit, in the order of kInputQuantities.
 */
#include "inputs_line.h"

#include <QStringList>

using helvarin::quantities::InputQuantity;
using helvarin::quantities::kInputQuantities;
using helvarin::quantities::kInputs;
using helvarin::quantities::ParameterTexts;

namespace helvarin::handout {

QString inputsLine(const ParameterTexts& texts) {
    QStringList parts;
    for (int k = 0; k < kInputs; ++k) {
        const InputQuantity& q = kInputQuantities[k];
        QString part =
            QString::fromUtf8(q.name) + QLatin1Char(' ') + QString::fromStdString(texts[k]);
        // An input without a unit has an empty string, which would otherwise leave a trailing
        // space.
        if (*q.unit != '\0') part += QLatin1Char(' ') + QString::fromUtf8(q.unit);
        parts << part;
    }
    return parts.join(QStringLiteral("   "));
}

}  // namespace helvarin::handout
