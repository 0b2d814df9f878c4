#!/usr/bin/env bash
# Starts the real program on a private X server, opens "ファイル(&F)" → "解析ウィンドウ(&A)...",
# checks that the analysis window appears and draws its chart, keeps a screenshot of it, and
# closes the program with "閉じる", which must end it with exit code 0.
#   analysis_window.sh <helvarin executable> [screenshot.png]
set -euo pipefail
program=$1
screenshot=${2:-}
name=analysis_window
screen=1280x1024x24
source "$(dirname "$0")/private_display.sh"
QT_QPA_PLATFORM=xcb LC_ALL=C LSAN_OPTIONS="suppressions=$here/lsan.supp:${LSAN_OPTIONS:-}" \
  "$program" &
app_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Helvarin$' | head -n 1)
[ -n "$window" ] || fail "no window titled Helvarin"
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - 601))

# the File menu opens under a click on its title; its access key A picks the item
open_analysis() {
  xdotool mousemove --window "$window" 30 $((menu / 2)) click 1
  sleep 0.5
  xdotool key a
  timeout 5 xdotool search --sync --onlyvisible --name ' - Helvarin$' >/dev/null
}
poll 5 open_analysis || fail "the File menu did not open the analysis window"
analysis=$(xdotool search --onlyvisible --name ' - Helvarin$' | head -n 1)

capture() { xwd -silent -id "$analysis" | convert xwd:- "png:$1"; }
differs() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != "0" ]; }
settled() {
  capture "$work/a.png"
  sleep 0.3
  capture "$work/b.png"
  ! differs "$work/a.png" "$work/b.png"
}
poll 100 settled || fail "the analysis window did not settle"
# the exact curve is drawn in dark blue and the marked figures in green
blue=$(convert "$work/b.png" -fill black +opaque '#0000A0' -fill white -opaque '#0000A0' \
  -format '%[fx:round(mean*w*h)]' info:)
[ "$blue" -gt 200 ] || fail "the chart shows no exact curve ($blue curve pixels)"
[ -z "$screenshot" ] || cp "$work/b.png" "$screenshot"

kill -0 "$app_pid" || fail "the program ended"
# the analysis window opens over most of the screen, the main window's buttons included
xdotool windowfocus --sync "$analysis"
xdotool key ctrl+w
poll 50 bash -c "! xdotool search --onlyvisible --name ' - Helvarin\$' >/dev/null" ||
  fail "Ctrl+W did not close the analysis window"
xdotool mousemove --window "$window" $((568 + 56)) $((568 + 12 + menu)) click 1
code=0
poll 100 bash -c "! kill -0 $app_pid 2>/dev/null" || fail "閉じる did not end the program"
wait "$app_pid" || code=$?
app_pid=""
[ "$code" -eq 0 ] || fail "exit code $code after 閉じる"
echo "analysis_window: opened from the menu, $blue curve pixels, exit code 0"
