#!/usr/bin/env bash
# The analysis window as it opens on a screen of the given size, under a private X server: with
# the default cell, with a measured curve and its fit (opened through the file dialog, fitted by
# its shortcut), and with a notebook of 25 runs. It must open at 90 % of the screen; each
# picture must show the exact curve, the fit's its dashed line. The screenshots are kept.
#   analysis_screens.sh <helvarin> <sweep_notebook> <measurement file> <WIDTHxHEIGHT> [folder]
set -euo pipefail
program=$(realpath "$1")
notebook_tool=$(realpath "$2")
measurement=$(basename "$3")
size=$4
folder=${5:-}
name=analysis_screens_$size
screen=${size}x24
source "$(dirname "$0")/private_display.sh"
source "$here/program_steps.sh"
# The file dialog opens in the program's working folder, so only the file's name is typed.
cd "$(dirname "$3")"
autosave="$XDG_DATA_HOME/helvarin/notebook.helvarin"

start() {
  start_program
  open_analysis
  shown=$analysis
  eval "$(xdotool getwindowgeometry --shell "$analysis")"
  local expected_width=$((${size%x*} * 9 / 10)) expected_height=$((${size#*x} * 9 / 10))
  [ "$WIDTH" -eq "$expected_width" ] && [ "$HEIGHT" -eq "$expected_height" ] ||
    fail "the analysis window opened at ${WIDTH}x$HEIGHT, not ${expected_width}x$expected_height"
}
stop() {
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}
keep() {
  poll 100 settled || fail "the analysis window did not settle ($1)"
  local blue
  blue=$(pixels '#0000A0')
  [ "$blue" -gt 200 ] || fail "no exact curve in the $1 picture ($blue pixels)"
  [ -z "$folder" ] || cp "$work/b.png" "$folder/analysis_${size}_$1.png"
}

start
keep defaults
xdotool key --window "$analysis" ctrl+shift+o
# xdotool cannot match a Japanese title: the dialog is the program's third visible window
dialog_open() { [ "$(visible_dialogs | wc -l)" -gt 2 ]; }
dialog_gone() { ! dialog_open; }
poll 100 dialog_open || fail "no file dialog after Ctrl+Shift+O"
# The name is typed into the dialog's name box; a busy machine may take the first keys before the
# box has the focus, or lose one while the box's completion list opens. Then the dialog says that
# no such file exists: the message is answered, and the name typed again.
dialogs() {
  visible_dialogs | grep -vx "$window" | grep -vx "$analysis" | sort -n
}
message_shown() { [ -n "$(dialogs | sed -n 2p)" ]; }
message_gone() { ! message_shown; }
opened_or_refused() { dialog_gone || message_shown; }
open_file() {
  local box
  if message_shown; then
    box=$(dialogs | sed -n 2p)
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key Return
    poll 20 message_gone || true
  fi
  xdotool windowfocus --sync "$(dialogs | head -n 1)" 2>/dev/null || true
  sleep 0.5
  xdotool key ctrl+a
  xdotool type --delay 20 "$measurement"
  xdotool key Return
  # reading the file takes a while in the sanitizer build
  poll 100 opened_or_refused
  dialog_gone
}
poll 5 open_file || fail "the file dialog stayed open"
# Without a window manager the focus is nowhere once the dialog has gone, and on a busy machine
# it may still be on its way when the key comes: the fit's key is pressed again while no fitted
# curve shows.
fitted_shown() { settled && [ "$(pixels '#E60078')" -gt 100 ]; }
fit() {
  xdotool windowfocus --sync "$analysis" 2>/dev/null || true
  xdotool key ctrl+shift+f
  poll 100 fitted_shown
}
poll 3 fit || fail "no fitted curve in the fit picture ($(pixels '#E60078') pixels)"
keep fit
stop

"$notebook_tool" "$autosave"
start
keep runs
stop
echo "$name: defaults, fit and 25 runs at ${WIDTH}x$HEIGHT"
