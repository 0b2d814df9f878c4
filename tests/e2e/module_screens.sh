#!/usr/bin/env bash
# The module window under a private X server of the given size: it opens at 90 % of the screen;
# a real click shades one cell with the brush (a leaf at 20 %), and that cell then turns from the
# scale's delivering blue to its dissipating red: the hot spot. The screenshot is kept.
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
# red minus blue of the screen's 3×3 pixels around a point, from -255 (blue) to 255 (red)
redness() {
  xwd -silent -root | convert xwd:- -crop "3x3+$(($1 - 1))+$(($2 - 1))" -scale 1x1 \
    -format '%[fx:round(255*(r-b))]' info:
}
read -r x y plain_x plain_y <"$work/where"
lit() {
  before=$(redness "$plain_x" "$plain_y")
  [ "$before" -lt -40 ]
}
poll 60 lit || fail "the lit cell is not on the delivering side of the scale ($before)"
xdotool mousemove "$x" "$y" click 1
shaded() {
  hot=$(redness "$plain_x" "$plain_y")
  [ "$hot" -gt 40 ]
}
poll 60 shaded || fail "no hot spot after shading a cell (red minus blue $hot)"
capture "$work/after.png"
[ -z "$folder" ] || cp "$work/after.png" "$folder/module_window_${size}.png"
echo "$name: a leaf on one cell at ${WIDTH}x$HEIGHT turns it from $before to $hot"
