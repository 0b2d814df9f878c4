#pragma once

#include <QFont>

namespace helvarin::analysis {

// The main window's IPA P Gothic at the given pixel height, with the same fallbacks.
QFont analysisFont(int pixelSize);

}  // namespace helvarin::analysis
