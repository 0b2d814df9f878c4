#!/usr/bin/env bash
# The notebook survives a crash: the real program under Xvfb gets "Go!" with Rs 5 and is killed
# with SIGKILL right after; the autosave file holds that run. Started again, it has the run
# back: a second "Go!" leaves two runs in the file. The analysis window then adds a sweep and
# shows the notebook (its screenshot is the README's); "閉じる" ends the program with exit code 0.
#   notebook_kill.sh <helvarin executable> [screenshot.png]
set -euo pipefail
program=$1
screenshot=${2:-}
name=notebook_kill
screen=1280x1024x24
source "$(dirname "$0")/private_display.sh"
autosave="$XDG_DATA_HOME/helvarin/notebook.helvarin"

start() {
  QT_QPA_PLATFORM=xcb LC_ALL=C LSAN_OPTIONS="suppressions=$here/lsan.supp:${LSAN_OPTIONS:-}" \
    "$program" &
  app_pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app_pid" --name '^Helvarin$' | head -n 1)
  [ -n "$window" ] || fail "no window titled Helvarin"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  menu=$((HEIGHT - 601))
}
runs_saved() { [ -f "$autosave" ] && [ "$(grep -c '"inputs"' "$autosave")" -eq "$1" ]; }
# Rs is the third input box (Edit3 at 80, 136 in the layout); Go! is at 176, 296
go_with_rs() {
  xdotool mousemove --window "$window" $((80 + 50)) $((136 + 10 + menu)) click 1
  xdotool key ctrl+a
  xdotool type "$1"
  xdotool mousemove --window "$window" $((176 + 56)) $((296 + 16 + menu)) click 1
}

start
go_with_rs 5
poll 300 runs_saved 1 || fail "no run in $autosave after Go!"
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
grep -q '"Rs 10 → 5"' "$autosave" || fail "the killed run is not named Rs 10 → 30"

start
go_with_rs 15
poll 300 runs_saved 2 || fail "the run before the kill did not come back"
grep -q '"Rs 5 → 15"' "$autosave" || fail "the second run is not named after the restored one"

open_analysis() {
  xdotool mousemove --window "$window" 30 $((menu / 2)) click 1
  sleep 0.5
  xdotool key a
  timeout 5 xdotool search --sync --onlyvisible --name ' - Helvarin$' >/dev/null
}
poll 5 open_analysis || fail "the File menu did not open the analysis window"
analysis=$(xdotool search --onlyvisible --name ' - Helvarin$' | head -n 1)
xdotool windowmove "$analysis" 0 0
xdotool windowsize "$analysis" 1240 900
# the sweep as the boxes offer it, Rs 0…50 Ω in 11 steps, from the notebook menu
sweep() {
  xdotool key --window "$analysis" alt+n
  sleep 0.5
  xdotool key w
  poll 50 runs_saved 13
}
poll 3 sweep || fail "the sweep did not add 11 runs"
capture() { xwd -silent -id "$analysis" | convert xwd:- "png:$1"; }
differs() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != "0" ]; }
settled() {
  capture "$work/a.png"
  sleep 0.3
  capture "$work/b.png"
  ! differs "$work/a.png" "$work/b.png"
}
poll 100 settled || fail "the analysis window did not settle"
# the two runs are drawn in the first two colours of the palette
for colour in '#332288' '#CC6677'; do
  pixels=$(convert "$work/b.png" -fill black +opaque "$colour" -fill white -opaque "$colour" \
    -format '%[fx:round(mean*w*h)]' info:)
  [ "$pixels" -gt 20 ] || fail "no run drawn in $colour ($pixels pixels)"
done
[ -z "$screenshot" ] || cp "$work/b.png" "$screenshot"

xdotool windowraise "$window"
xdotool mousemove --window "$window" $((568 + 56)) $((568 + 12 + menu)) click 1
code=0
poll 100 bash -c "! kill -0 $app_pid 2>/dev/null" || fail "閉じる did not end the program"
wait "$app_pid" || code=$?
app_pid=""
[ "$code" -eq 0 ] || fail "exit code $code after 閉じる"
runs_saved 13 || fail "the notebook changed at exit"
echo "notebook_kill: the run killed after Go! came back at the next start, exit code 0"
