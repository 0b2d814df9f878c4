#!/usr/bin/env bash
# The notebook survives a crash: the real program under Xvfb gets "Go!" with Rs 5 and is killed
# with SIGKILL right after; the autosave file holds that run. Started again, it has the run
# back: a second "Go!" leaves two runs in the file. The analysis window then adds a sweep and
# shows the notebook (its screenshot is the user guide's); "閉じる" ends the program with exit code 0.
#   notebook_kill.sh <helvarin executable> [screenshot.png]
set -euo pipefail
program=$1
screenshot=${2:-}
name=notebook_kill
screen=1280x1024x24
source "$(dirname "$0")/private_display.sh"
source "$here/program_steps.sh"
autosave="$XDG_DATA_HOME/helvarin/notebook.helvarin"

runs_saved() { [ -f "$autosave" ] && [ "$(grep -c '"inputs"' "$autosave")" -eq "$1" ]; }

start_program
go_with_rs 5
poll 60 runs_saved 1 || fail "no run in $autosave after Go!"
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
grep -q '"Rs 10 → 5"' "$autosave" || fail "the killed run is not named Rs 10 → 5"

start_program
go_with_rs 15
poll 60 runs_saved 2 || fail "the run before the kill did not come back"
grep -q '"Rs 5 → 15"' "$autosave" || fail "the second run is not named after the restored one"

open_analysis
move_to "$analysis" 0 0 1240 900
# the sweep as the boxes offer it, Rs 0…50 Ω in 11 steps, from the notebook menu
keys_in "$analysis" alt+n && press_in_menus w || fail "the notebook menu did not open"
poll 60 runs_saved 13 || fail "the sweep did not add 11 runs"
shown=$analysis
poll 60 settled || fail "the analysis window did not settle"
# the two runs are drawn in the first two colours of the palette
for colour in '#332288' '#CC6677'; do
  drawn=$(pixels "$colour")
  [ "$drawn" -gt 20 ] || fail "no run drawn in $colour ($drawn pixels)"
done
[ -z "$screenshot" ] || cp "$work/b.png" "$screenshot"

xdotool windowraise "$window"
close_program
runs_saved 13 || fail "the notebook changed at exit"
echo "notebook_kill: the run killed after Go! came back at the next start, exit code 0"
