/*
 * Pairs Japanese texts about notebook runs, sweeps and files with their English wording and
 * exposes the table as a span. The markers %1 and %2 are numbered, so a translation may move them
 * within the sentence but must keep the same numbers as its source.
 */
#include "text/catalogue.h"

namespace helvarin::text {

namespace {
// The notebook's runs, sweeps and files.
constexpr Entry kEntries[] = {
    {"初期値", "Initial values"},
    {"変更なし", "No change"},
    {"掃引する量が正しくありません。", "The swept quantity is not valid."},
    {"掃引の始めと終わりは有限の数にしてください。",
     "The sweep's start and end must be finite numbers."},
    {"掃引の段数は 2 から %1 までにしてください。",
     "The sweep's number of steps must be from 2 to %1."},
    {"対数の掃引では始めと終わりを正の数にしてください。",
     "A logarithmic sweep needs a positive start and end."},
    {"ファイルが壊れています（%1 が正しくありません）。", "The file is damaged (%1 is not valid)."},
    {"Helvarin のノートのファイルではありません。", "This is not a Helvarin notebook file."},
    {"このファイルは新しい版の Helvarin で保存されています（形式の版 %1、この版が読めるのは %2 "
     "まで）。",
     "This file was saved by a newer Helvarin (format version %1; this version reads up to %2)."},
    {"Helvarin のノートとして読めません。ファイルが壊れているか、途中で切れているか、"
     "別のプログラムのファイルです。",
     "This cannot be read as a Helvarin notebook. The file is damaged, cut short, or belongs to "
     "another program."},
    {"このノートは大きすぎます（%1 MB）。", "This notebook is too large (%1 MB). "},
    {"このノートには実行が %1 件より多くあります。",
     "This notebook holds more than %1 runs. "},
    {"開けるのは %1 MB、実行 %2 件までのノートです。",
     "Notebooks of up to %1 MB and %2 runs can be opened."},
    {"読み込みを取り消しました。", "Reading was cancelled."},
};
}  // namespace

// A namespace-scope const stays private to its file unless an earlier declaration makes it extern.
// The span owns nothing; it views the static array above, which lives as long as the program.
const std::span<const Entry> kNotebookEnglish = kEntries;

}  // namespace helvarin::text
