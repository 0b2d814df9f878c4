/*
 * Gives the English of the basic number faults: a text that does not convert, and three floating
 * point errors.
 */
#include "text/catalogue.h"

namespace helvarin::text {

namespace {
// The first entry quotes the offending text as %1; the others take nothing.
constexpr Entry kEntries[] = {
    {"'%1' は浮動小数点数ではありません", "'%1' is not a valid floating point value"},
    {"0 による浮動小数点数除算", "Floating point division by zero"},
    {"不正な浮動小数点数演算命令", "Invalid floating point operation"},
    {"浮動小数点数のオーバーフロー", "Floating point overflow"},
};
}

const std::span<const Entry> kCommonEnglish = kEntries;

}  // namespace helvarin::text
