#!/usr/bin/env bash
# Starts the real program on a private X server, clicks "Go!", checks on screen that the result
# boxes changed and that the chart shows the default curve's 309 red pixels, and closes the
# program with "閉じる", which must end it with exit code 0.
#   go_and_close.sh <helvarin executable> [screenshot.png]
set -euo pipefail
program=$1
screenshot=${2:-}
name=go_and_close
screen=1024x768x24
source "$(dirname "$0")/private_display.sh"

# The program takes no options: Qt's own would mirror the window and move it under the clicks.
QT_QPA_PLATFORM=xcb LC_ALL=C LSAN_OPTIONS="suppressions=$here/lsan.supp:${LSAN_OPTIONS:-}" \
  "$program" -reverse -geometry 500x400+10+10 &
app_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Helvarin$' | head -n 1)
[ -n "$window" ] || fail "no window titled Helvarin"

# The layout's positions are below the menu bar, whose height is what the client area's
# 601 rows leave of the window.
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - 601))
results="393x169+320+$((392 + menu))"  # GroupBox2 with the nine result boxes
chart="313x313+320+$((64 + menu))"      # PaintBox1

capture() { xwd -silent -id "$window" | convert xwd:- "png:$1"; }
differs() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != "0" ]; }
# Two captures a little apart that agree: the window has finished painting.
settled() {
  capture "$work/a.png"
  sleep 0.2
  capture "$work/b.png"
  ! differs "$work/a.png" "$work/b.png"
}

poll 100 settled || fail "the window did not settle"
convert "$work/b.png" -crop "$results" +repage "$work/before.png"

xdotool mousemove --window "$window" $((176 + 56)) $((296 + 16 + menu)) click 1
changed() {
  capture "$work/now.png"
  convert "$work/now.png" -crop "$results" +repage "$work/after.png"
  differs "$work/before.png" "$work/after.png"
}
poll 1200 changed || fail "the result boxes did not change after Go!"
poll 100 settled || fail "the window did not settle after Go!"
[ -z "$screenshot" ] || cp "$work/b.png" "$screenshot"
red=$(convert "$work/b.png" -crop "$chart" +repage -fill black +opaque '#FF0000' \
  -fill white -opaque '#FF0000' -format '%[fx:round(mean*w*h)]' info:)
[ "$red" -eq 309 ] || fail "the chart shows $red red pixels, not 309"

xdotool mousemove --window "$window" $((568 + 56)) $((568 + 12 + menu)) click 1
code=0
poll 100 bash -c "! kill -0 $app_pid 2>/dev/null" || fail "閉じる did not end the program"
wait "$app_pid" || code=$?
app_pid=""
[ "$code" -eq 0 ] || fail "exit code $code after 閉じる"
echo "go_and_close: result boxes changed, 309 red pixels on the chart, exit code 0"
