#pragma once

#include <QColor>

namespace helvarin {

inline constexpr QColor clBlack{0, 0, 0};
inline constexpr QColor clWhite{255, 255, 255};
inline constexpr QColor clRed{255, 0, 0};
inline constexpr QColor clBlue{0, 0, 255};
inline constexpr QColor clNavy{0, 0, 128};

// The system colours follow the running application's palette, so they are read when used.
QColor clBtnFace();
QColor clWindowText();

}  // namespace helvarin
