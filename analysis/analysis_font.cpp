/*
 * Builds a font from families tried in order, with a sans-serif hint for when none of them is
 * installed.
 */
#include "analysis_font.h"

#include <QStringList>

namespace helvarin::analysis {

QFont analysisFont(int pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
                      QStringLiteral("Droid Sans Fallback")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace helvarin::analysis
