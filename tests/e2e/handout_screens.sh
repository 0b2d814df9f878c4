#!/usr/bin/env bash
# The handouts of both windows made on a private X server of the given size: each PDF is one A4
# page, and its page as poppler draws it at 100 dpi is kept beside the PNG the program wrote.
#   handout_screens.sh <handout_screen> <WIDTHxHEIGHT> [folder]
set -euo pipefail
program=$1
size=$2
folder=${3:-}
name=handout_screens_$size
screen=${size}x24
source "$(dirname "$0")/private_display.sh"

QT_QPA_PLATFORM=xcb LC_ALL=C LSAN_OPTIONS="suppressions=$here/lsan.supp:${LSAN_OPTIONS:-}" \
  "$program" "$work" || fail "the handouts were not written"
for page in analysis module; do
  info=$(pdfinfo "$work/$page.pdf")
  grep -q '^Pages: *1$' <<<"$info" || fail "$page.pdf is not one page"
  grep -q '(A4)' <<<"$info" || fail "$page.pdf is not A4: $(grep 'Page size' <<<"$info")"
  pdftoppm -r 100 -singlefile -png "$work/$page.pdf" "$work/$page-pdf"
  [ "$(identify -format '%wx%h' "$work/$page.png")" = 1240x1754 ] || fail "$page.png is not A4 at 150 dpi"
  [ -z "$folder" ] || cp "$work/$page-pdf.png" "$folder/handout_${page}_${size}.png"
done
echo "$name: both handouts one A4 page"
