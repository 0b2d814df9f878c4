#!/usr/bin/env bash
# The module window on a real display of the given size, opened from the analysis window at
# 200 W/m² and 330 K with a leaf on one cell: it shows the light and temperature it uses. The
# picture is kept in the folder.
#   module_conditions_screens.sh <module_window_test> <WIDTHxHEIGHT> <folder>
set -euo pipefail
test_program=$1
size=$2
folder=$(mkdir -p "$3" && cd "$3" && pwd)
name=module_conditions_screens_$size
screen=${size}x24
source "$(dirname "$0")/private_display.sh"
HELVARIN_SCREENSHOTS=$folder HELVARIN_SCREEN_NAME=$size QT_QPA_PLATFORM=xcb LC_ALL=C \
  LSAN_OPTIONS="suppressions=$here/lsan.supp:${LSAN_OPTIONS:-}" "$test_program" screenshots >"$work/log" 2>&1 || { cat "$work/log"; fail "the screenshot failed"; }
grep -q "SKIP" "$work/log" && fail "the screenshot was skipped"
picture="$folder/module_conditions_$size.png"
[ -s "$picture" ] || fail "no $picture"
dimensions=$(identify -format '%wx%h' "$picture")
[ "$dimensions" = "$((${size%x*} * 9 / 10))x$((${size#*x} * 9 / 10))" ] ||
  fail "$picture is $dimensions, not 90 % of the screen"
echo "$name: the module at the analysis window's light and temperature"
