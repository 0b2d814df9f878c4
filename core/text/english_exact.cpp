/*
 * Gives the English for the reasons a cell is refused by the exact solution, parameter by
 * parameter: first a value that is no usable number, then one with the wrong sign.
 */
#include "text/catalogue.h"

namespace helvarin::text {

namespace {
// Why a cell lies outside the exact solution's domain.
constexpr Entry kEntries[] = {
    {"直列抵抗 Rs が有限の数ではありません。", "The series resistance Rs is not a finite number."},
    {"直列抵抗 Rs が負です。", "The series resistance Rs is negative."},
    {"並列抵抗 Rsh が数ではありません。", "The shunt resistance Rsh is not a number."},
    {"並列抵抗 Rsh が正ではありません。", "The shunt resistance Rsh is not positive."},
    {"飽和電流 I0 が有限の数ではありません。", "The saturation current I0 is not a finite number."},
    {"飽和電流 I0 が負です。", "The saturation current I0 is negative."},
    {"熱電圧 n·k·T/q が有限の数ではありません。",
     "The thermal voltage n·k·T/q is not a finite number."},
    {"熱電圧 n·k·T/q が正ではありません（n·T ≤ 0）。",
     "The thermal voltage n·k·T/q is not positive (n·T ≤ 0)."},
    {"光電流 IL が有限の数ではありません。", "The photocurrent IL is not a finite number."},
};
}  // namespace

// The wordings differ on purpose of the limits: Rs and I0 may be 0, while Rsh and n·k·T/q must be
// above it. Rsh is refused as "not a number" and not as "not finite", which leaves room for an
// infinite one, a cell without leakage. IL has no entry about its sign.
const std::span<const Entry> kExactEnglish = kEntries;

}  // namespace helvarin::text
