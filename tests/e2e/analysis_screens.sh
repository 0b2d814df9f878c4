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
  poll 60 settled || fail "the analysis window did not settle ($1)"
  local blue
  blue=$(pixels '#0000A0')
  [ "$blue" -gt 200 ] || fail "no exact curve in the $1 picture ($blue pixels)"
  [ -z "$folder" ] || cp "$work/b.png" "$folder/analysis_${size}_$1.png"
}

start
keep defaults
keys_in "$analysis" ctrl+shift+o || fail "the analysis window took no focus"
dialog=$(wait_dialog "$window" "$analysis") || fail "no file dialog after Ctrl+Shift+O"
choose_file "$dialog" "$measurement" || fail "the file dialog took no name"
# reading the file takes a while in the sanitizer build
poll 120 bash -c "! xdotool search --onlyvisible --pid $app_pid | grep -qx $dialog" ||
  fail "the file dialog stayed open"
fitted_shown() { settled && [ "$(pixels '#E60078')" -gt 100 ]; }
keys_in "$analysis" ctrl+shift+f || fail "the analysis window took no focus after the dialog"
poll 120 fitted_shown || fail "no fitted curve in the fit picture ($(pixels '#E60078') pixels)"
keep fit
stop

"$notebook_tool" "$autosave"
start
keep runs
stop
echo "$name: defaults, fit and 25 runs at ${WIDTH}x$HEIGHT"
