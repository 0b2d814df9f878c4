#!/usr/bin/env bash
# Opening a notebook loses no run: the real program under Xvfb records a run with "記録" in the
# analysis window, then Ctrl+O opens a saved notebook; the program asks, "保存しない" is chosen,
# and the recorded run is kept aside, reachable from 最近使ったノート, which brings it back.
#   notebook_open_keeps_runs.sh <helvarin executable>
set -euo pipefail
program=$(realpath "$1")
name=notebook_open_keeps_runs
screen=1280x1024x24
source "$(dirname "$0")/private_display.sh"
source "$here/program_steps.sh"
autosave="$XDG_DATA_HOME/helvarin/notebook.helvarin"
saved="$work/saved.helvarin"
printf '{"format": "helvarin-notebook", "version": 1, "runs": []}\n' > "$saved"
# The file dialog opens in the program's working folder, so only the file's name is typed.
cd "$work"

start_program
runs_in() { grep -c '"inputs"' "$1" || true; }
runs_saved() { [ -f "$autosave" ] && [ "$(runs_in "$autosave")" -eq "$1" ]; }
open_analysis
move_to "$analysis" 0 0

# 記録 (Ctrl+Enter): one run in the autosave
keys_in "$analysis" ctrl+Return || fail "the analysis window took no focus"
poll 60 runs_saved 1 || fail "記録 did not add a run"

# Ctrl+O, the saved notebook's name typed into the file dialog
keys_in "$analysis" ctrl+o
dialog=$(wait_dialog "$window" "$analysis") || fail "Ctrl+O opened no file dialog"
choose_file "$dialog" "$(basename "$saved")" || fail "the file dialog took no name"
question=$(wait_dialog "$window" "$analysis" "$dialog") || fail "the unsaved run was not asked about"
keys_in "$question" alt+n || fail "the question took no focus"
poll 60 runs_saved 0 || fail "the saved notebook was not opened"

# the recorded run was kept aside whole and is listed among the recent notebooks
kept=$(ls "$XDG_DATA_HOME"/helvarin/kept/*.helvarin 2>/dev/null | head -n 1)
[ -n "$kept" ] || fail "nothing kept aside in $XDG_DATA_HOME/helvarin/kept"
[ "$(runs_in "$kept")" -eq 1 ] || fail "$kept does not hold the recorded run"
grep -q "kept/" "$XDG_CONFIG_HOME/Helvarin/helvarin.conf" || fail "the kept notebook is not listed"

# ファイル → 最近使ったノート → 2 (1 is the notebook just opened): the run comes back
choose_from_menu "$analysis" 30 10 r 2 || fail "the recent notebooks are not in the File menu"
poll 60 runs_saved 1 || fail "the kept notebook did not open from the recent list"

# the analysis window, at 90 % of the screen, covers the main window's 閉じる
analysis=$(xdotool search --onlyvisible --name ' - Helvarin$' | head -n 1)
close_analysis
close_program
echo "$name: the recorded run was kept aside on opening another notebook and came back"
