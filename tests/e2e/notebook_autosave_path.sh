#!/usr/bin/env bash
# The autosave file is never taken for a notebook's own file: the real program under Xvfb
# records a run in the analysis window, and Ctrl+O on the autosave file is refused. A second run,
# then Ctrl+S, asks for a file; the autosave file is refused again, in a box that says why. Ctrl+N
# then asks about both runs, and "保存しない" keeps them aside: no run is lost.
#   notebook_autosave_path.sh <helvarin> <clipboard_text>
set -euo pipefail
program=$(realpath "$1")
clipboard=$(realpath "$2")
name=notebook_autosave_path
screen=1280x1024x24
source "$(dirname "$0")/private_display.sh"
source "$here/program_steps.sh"
autosave="$XDG_DATA_HOME/helvarin/notebook.helvarin"
# The file dialogs open in the program's working folder, so only the file's name is typed.
mkdir -p "$(dirname "$autosave")"
cd "$(dirname "$autosave")"
# answers box $1 with the keys after it, once it says $2, and waits for it to go
answer() {
  local box=$1 says=$2
  shift 2
  poll 60 box_says "$box" "$says" || fail "the box does not say \"$says\""
  keys_in "$box" "$@" || fail "the box took no focus"
  poll 60 gone "$box" || fail "the box did not close"
}

start_program
open_analysis
move_to "$analysis" 0 0
keys_in "$analysis" ctrl+Return || fail "the analysis window took no focus"
poll 60 holds "$autosave" 1 || fail "記録 did not add a run"

keys_in "$analysis" ctrl+o
dialog=$(wait_dialog "$window" "$analysis") || fail "Ctrl+O opened no file dialog"
choose_file "$dialog" "$(basename "$autosave")" || fail "the open dialog took no name"
refusal=$(wait_dialog "$window" "$analysis" "$dialog") || fail "opening the autosave was not refused"
answer "$refusal" "自動保存" Return
holds "$autosave" 1 || fail "the refused open changed the notebook"

keys_in "$analysis" ctrl+Return
poll 60 holds "$autosave" 2 || fail "the second 記録 did not add a run"
keys_in "$analysis" ctrl+s
dialog=$(wait_dialog "$window" "$analysis") || fail "Ctrl+S opened no file dialog"
choose_file "$dialog" "$(basename "$autosave")" || fail "the save dialog took no name"
# the file dialog asks before it names a file that is there; yes, and the program refuses it
overwrite=$(wait_dialog "$window" "$analysis" "$dialog") || fail "the file dialog did not ask"
keys_in "$overwrite" alt+y || fail "the file dialog's question took no focus"
refusal=$(wait_dialog "$window" "$analysis" "$dialog" "$overwrite") ||
  fail "saving over the autosave was not refused"
answer "$refusal" "自動保存" Return
holds "$autosave" 2 || fail "the refused save changed the autosave"

keys_in "$analysis" ctrl+n
question=$(wait_dialog "$window" "$analysis") || fail "Ctrl+N did not ask about the two runs"
answer "$question" "2 件" alt+n
poll 60 holds "$autosave" 0 || fail "Ctrl+N did not start a new notebook"
kept=$(ls "$XDG_DATA_HOME"/helvarin/kept/*.helvarin 2>/dev/null | head -n 1)
[ -n "$kept" ] && holds "$kept" 2 || fail "the two runs were not kept aside"

close_analysis
close_program
echo "$name: the autosave was refused for opening and saving; both runs were kept aside"
