#!/usr/bin/env bash
# The analysis window's light and temperature pictures on a real display of the given size:
# the panel away from the reference, a temperature sweep and a light sweep, and the sweep
# charts of the lesson. The pictures are kept in the folder.
#   light_screens.sh <light_panel_test> <WIDTHxHEIGHT> <folder>
set -euo pipefail
test_program=$1
size=$2
folder=$(mkdir -p "$3" && cd "$3" && pwd)
name=light_screens_$size
screen=${size}x24
source "$(dirname "$0")/private_display.sh"
HELVARIN_SCREENSHOTS=$folder HELVARIN_SCREEN_NAME=$size QT_QPA_PLATFORM=xcb LC_ALL=C \
  LSAN_OPTIONS="suppressions=$here/lsan.supp:${LSAN_OPTIONS:-}" "$test_program" screenshots >"$work/log" 2>&1 || { cat "$work/log"; fail "the screenshots failed"; }
grep -q "SKIP" "$work/log" && fail "the screenshots were skipped"
for what in panel temperature light; do
  picture="$folder/light_${size}_$what.png"
  [ -s "$picture" ] || fail "no $picture"
  dimensions=$(identify -format '%wx%h' "$picture")
  [ "$dimensions" = "$((${size%x*} * 9 / 10))x$((${size#*x} * 9 / 10))" ] ||
    fail "$picture is $dimensions, not 90 % of the screen"
done
echo "$name: panel, temperature and light sweeps"
