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
source "$here/program_steps.sh"

# The program takes no options: Qt's own would mirror the window and move it under the clicks.
start_program -reverse -geometry 500x400+10+10
shown=$window
results="393x169+320+$((392 + menu))"  # GroupBox2 with the nine result boxes
chart="313x313+320+$((64 + menu))"      # PaintBox1

poll 60 settled || fail "the window did not settle"
convert "$work/b.png" -crop "$results" +repage "$work/before.png"

click_go
changed() {
  capture "$work/now.png"
  convert "$work/now.png" -crop "$results" +repage "$work/after.png"
  differs "$work/before.png" "$work/after.png"
}
poll 120 changed || fail "the result boxes did not change after Go!"
poll 60 settled || fail "the window did not settle after Go!"
[ -z "$screenshot" ] || cp "$work/b.png" "$screenshot"
red=$(pixels '#FF0000' "$chart")
[ "$red" -eq 309 ] || fail "the chart shows $red red pixels, not 309"

close_program
echo "go_and_close: result boxes changed, 309 red pixels on the chart, exit code 0"
