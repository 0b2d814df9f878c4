#!/usr/bin/env bash
# helvarin-plot writes the default cell's chart as PNG (at twice its 900 × 620 size) and SVG
# without a display, refuses a cell outside the model with exit code 1 and a bad command line
# with 2, and leaves no file behind when it fails.
#   plot_tool.sh <helvarin-plot executable>
set -euo pipefail
plot=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "plot_tool: $*" >&2; exit 1; }
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
cell=(0.5 0.01 10 5000 1e-13 1 300)

"$plot" --out "$work/iv.png" "${cell[@]}" || fail "PNG: exit $?"
[ "$(identify -format '%wx%h' "$work/iv.png")" = "1800x1240" ] || fail "PNG has the wrong size"
"$plot" --view log --grid --generator --out "$work/log.svg" -- "${cell[@]}" || fail "SVG: exit $?"
xmllint --noout "$work/log.svg" || fail "the SVG is not well-formed XML"
grep -q '<svg' "$work/log.svg" || fail "no <svg> element"
"$plot" --view pv --tangents --main-range --out "$work/pv.png" "${cell[@]}" || fail "P-V: exit $?"

code=0
"$plot" --out "$work/bad.png" 0.5 0.01 -1 5000 1e-13 1 300 2>"$work/err" || code=$?
[ "$code" -eq 1 ] || fail "a negative Rs gave exit $code"
grep -q '^helvarin-plot: Rs: ' "$work/err" || fail "no reason for the negative Rs: $(cat "$work/err")"
[ ! -e "$work/bad.png" ] || fail "a file was written for a refused cell"
for args in "--out $work/x.gif ${cell[*]}" "--view xy --out $work/x.png ${cell[*]}" \
            "--out $work/x.png 1 2 3"; do
  code=0
  # shellcheck disable=SC2086
  "$plot" $args 2>/dev/null || code=$?
  [ "$code" -eq 2 ] || fail "'$args' gave exit $code, not 2"
done
code=0
"$plot" --out "$work/missing/x.png" "${cell[@]}" 2>/dev/null || code=$?
[ "$code" -eq 1 ] || fail "an unwritable file gave exit $code"
echo "plot_tool: PNG 1800x1240, SVG, refusals as expected"
