#!/usr/bin/env bash
# The module window under a private X server of the given size: it opens at 90 % of the screen;
# a real click shades one cell with the brush (a leaf at 20 %), and the picture then shows the
# hot spot in red and the curve's two power maxima. The screenshot is kept.
#   module_screens.sh <module_screen> <WIDTHxHEIGHT> [folder]
set -euo pipefail
program=$1
size=$2
folder=${3:-}
name=module_screens_$size
screen=${size}x24
source "$(dirname "$0")/private_display.sh"

QT_QPA_PLATFORM=xcb LC_ALL=C "$program" >"$work/where" &
app_pid=$!
poll 60 test -s "$work/where" || fail "the module window did not say where its cells are"
window=$(xdotool search --onlyvisible --pid "$app_pid" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
expected_width=$((${size%x*} * 9 / 10)) expected_height=$((${size#*x} * 9 / 10))
[ "$WIDTH" -eq "$expected_width" ] && [ "$HEIGHT" -eq "$expected_height" ] ||
  fail "the module window opened at ${WIDTH}x$HEIGHT, not ${expected_width}x$expected_height"

capture() { xwd -silent -id "$window" | convert xwd:- "png:$1"; }
# pixels near pure red: the hot spot's colour at the top of the scale
red() { convert "$1" -fuzz 12% -fill black +opaque '#FF2600' -fill white -opaque '#FF2600' \
  -format '%[fx:round(mean*w*h)]' info:; }
read -r x y <"$work/where"
xdotool mousemove "$x" "$y" click 1
shaded() {
  capture "$work/after.png"
  hot=$(red "$work/after.png")
  [ "$hot" -gt 100 ]
}
poll 60 shaded || fail "no hot spot after shading a cell ($hot red pixels)"
[ -z "$folder" ] || cp "$work/after.png" "$folder/module_window_${size}.png"
echo "$name: a leaf on one cell at ${WIDTH}x$HEIGHT, $hot hot pixels"
