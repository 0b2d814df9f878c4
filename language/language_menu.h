#pragma once

#include <QMenu>

// "言語 / Language" with 日本語 and English under `view`. Choosing one remembers it for the
// next start and says so; the open windows keep their language.
QMenu* addLanguageMenu(QMenu* view);
